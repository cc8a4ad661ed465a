// LISTACCOLADE over a league of 1,000, 10,000 and 100,000 players with every
// minimum at 0, against the same query (same text, same bound values) walked
// through the bare engine reading the fields the fill shows. One line a size:
//   fill name=LISTACCOLADE rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs, the file opened anew each time; the
// fill runs headless, into the leaders view of a program that is not shown.

#include "bench/support/Bench.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "leaders/LeadersFill.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "shell/Forms.h"

#include <cstdio>
#include <string>

// The LISTACCOLADE lines; false when a run listed the wrong number of players.
bool bench_leaders_fill()
{
    bench::ScratchFolder folder("pennantkeeper-bench-leaders");
    bench::write_three_leagues(pk::kDatabaseFile);

    int status = 0;
    ui::NullHost host;
    ui::Application app { host };
    for (int size : bench::kSizes) {
        pk::gLeagueName = bench::league_name(size);
        pk::gAccoladeSortColumn = "AVG";
        pk::gSortOrder = "DESC";
        const pk::AccoladeQuery query = pk::accolade_query();
        const double ms = bench::best_ms([] { pk::LISTACCOLADE(); });
        if (pk::rsAccolade->record_count() != size)
            status = 1;
        const double raw_ms = bench::best_ms([&] { bench::walk_bare(pk::kDatabaseFile, query.sql, query.params, 16); });
        std::printf("fill name=LISTACCOLADE rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", size, ms, raw_ms, ms / raw_ms);
        std::fflush(stdout);
    }
    pk::forms::unload_all();
    pk::reset_program_state();
    return status == 0;
}
