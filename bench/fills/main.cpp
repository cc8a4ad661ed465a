// The fills against the bare engine: the roster fills, then the leaders fill.
// One line a case:
//   fill name=NAME rows=N ms=T raw_ms=R ratio=T/R

#include "bench/support/Bench.h"

bool bench_roster_fills();
bool bench_leaders_fill();

int main()
{
    const bool roster = bench_roster_fills();
    const bool leaders = bench_leaders_fill();
    return roster && leaders && bench::g_sink != 0 ? 0 : 1;
}
