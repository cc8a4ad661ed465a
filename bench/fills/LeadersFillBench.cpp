// LISTACCOLADE over a league of 1,000, 10,000 and 100,000 players with every
// minimum at 0, against the same query (same text, same bound values) walked
// through the bare engine reading the fields the fill shows. One line a size:
//   fill name=LISTACCOLADE rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs taken in turn with the bare side, the
// file opened anew each time, each size in a file of its own; the fill runs
// headless, into the leaders view of a program that is not shown.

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
    int status = 0;
    ui::NullHost host;
    ui::Application app { host };
    for (int size : bench::kSizes) {
        bench::write_league(pk::kDatabaseFile, size);
        pk::gLeagueName = bench::league_name(size);
        pk::gAccoladeSortColumn = "AVG";
        pk::gSortOrder = "DESC";
        const pk::AccoladeQuery query = pk::accolade_query();
        const bench::Figures f = bench::best_in_turn([] { pk::LISTACCOLADE(); },
            [&] { bench::walk_bare(pk::kDatabaseFile, query.sql, query.params, 16); });
        if (pk::rsAccolade->record_count() != size)
            status = 1;
        bench::print_figures("fill", "LISTACCOLADE", size, f);
        // The record sets let go of the file before it is written again.
        pk::rsAccolade.reset();
        pk::gDb.reset();
    }
    pk::forms::unload_all();
    pk::reset_program_state();
    return status == 0;
}
