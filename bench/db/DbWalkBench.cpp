// Walks a league of 1,000 to 1,000,000 rows ordered by AVG, reading all 19
// fields of every row, through the record-set layer in each of its two walks
// and through the bare engine, and prints one line a walk and size:
//   db-walk mode=once rows=N ms=T raw_ms=R ratio=T/R
//   db-walk mode=again rows=N ms=T raw_ms=R ratio=T/R
// once is the single walk that reads each row straight from the engine (the
// fills' walk); again keeps a copy of every row so that the record set can be
// walked again (the name lists'). Each figure is the best of several runs
// taken in turn with the bare side, the file opened anew each time; each size
// has a file of its own.

#include "bench/support/Bench.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kFile = "BREVOLT.MDB";
constexpr const char* kQuery = "SELECT * FROM BREVOLT WHERE LEAGUENAME = ? ORDER BY AVG DESC";

struct Mode {
    const char* name;
    db::Database::Walk walk;
};

constexpr Mode kModes[] {
    { "once", db::Database::Walk::Once },
    { "again", db::Database::Walk::Again },
};

// Both walks read the texts where they stand, as the bare side reads the
// engine's: what sets the two walks apart is then the copy the second one
// keeps, not copies of the texts read.
void walk_record_set(const std::string& league, db::Database::Walk walk)
{
    auto database = db::Database::open(kFile);
    auto rs = database->open_query(kQuery, { league }, walk);
    for (; !rs->is_eof(); rs->move_next()) {
        for (int i = 0; i < 19; ++i) {
            if (i >= 3 && i <= 15)
                bench::g_sink += static_cast<std::uint16_t>(rs->integer(i));
            else
                bench::g_sink += rs->text_view(i).size();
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
        for (const Mode& mode : kModes) {
            const bench::Figures f = bench::best_in_turn([&] { walk_record_set(league, mode.walk); },
                [&] { bench::walk_bare(kFile, kQuery, { league }, 19); }, {}, bench::runs_for(size));
            bench::print_figures(std::string("db-walk mode=") + mode.name, size, f);
        }
    }
    return bench::g_sink == 0;
}
