// Walks a league of 1,000, 10,000 and 100,000 rows ordered by AVG, reading
// all 19 fields of every row, once through the record-set layer and once
// through the bare engine, and prints one line a size:
//   db-walk rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs taken in turn with the bare side,
// the file opened anew each time; each size has a file of its own.

#include "bench/support/Bench.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kFile = "BREVOLT.MDB";
constexpr const char* kQuery = "SELECT * FROM BREVOLT WHERE LEAGUENAME = ? ORDER BY AVG DESC";

void walk_record_set(const std::string& league)
{
    auto database = db::Database::open(kFile);
    auto rs = database->open_query(kQuery, { league });
    for (; !rs->is_eof(); rs->move_next()) {
        for (int i = 0; i < 19; ++i) {
            if (i >= 3 && i <= 15)
                bench::g_sink += static_cast<std::uint16_t>(rs->integer(i));
            else
                bench::g_sink += rs->text(i).size();
        }
    }
}

}

int main()
{
    bench::ScratchFolder folder("pennantkeeper-bench-db");
    for (int size : bench::kSizes) {
        bench::write_league(kFile, size);
        const std::string league = bench::league_name(size);
        const bench::Figures f = bench::best_in_turn(
            [&] { walk_record_set(league); }, [&] { bench::walk_bare(kFile, kQuery, { league }, 19); });
        bench::print_figures("db-walk", nullptr, size, f);
    }
    return bench::g_sink == 0;
}
