// The fills against the bare engine, on a file for each size of 1,000 to
// 1,000,000 rows written once and used by every case of that size: LISTLEAGUE
// for a team of that many players, LISTPLAYER over a PLAYER table of as many
// league lines (all of one player, so every row reaches the grid) and
// LISTACCOLADE over a league of that many players with every minimum at 0;
// each against the same SQL (same text, same bound values) walked through the
// bare engine, reading the fields the fill reads. One line a case:
//   fill name=LISTLEAGUE rows=N ms=T raw_ms=R ratio=T/R first_ms=F first_ratio=F/R bytes_per_row=B
// ms is the best warm refill, first_ms the best fill into new windows, raw_ms
// the best bare walk, each size and fill in a child process of its own. B is
// what the first fill of that process added to its peak memory, a row. The
// fills run headless, into windows that are not shown. A fill's time per row
// that stays level from 1,000 to 1,000,000 rows shows the grid grows in
// linear time.

#include "bench/support/Bench.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "leaders/LeadersFill.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/Forms.h"

#include <cstdio>
#include <string>

namespace {

struct Case {
    const char* name;
    void (*fill)();
    ui::Grid& (*grid)();
    // The program-wide state the fill's caller sets.
    void (*set_state)();
    // The fill's query, from that state, and the fields of each row that
    // the fill reads: the roster fills read the whole record and its key.
    pk::FillQuery (*query)();
    int fields;
};

void set_roster_state()
{
    pk::gLeagueName = bench::kLeague;
    pk::gTeamName = bench::kTeam;
    pk::gPlayerName = bench::kPlayer;
    pk::gSortColumn = "AVG";
    pk::gSortOrder = "DESC";
}

const Case kCases[] {
    { "LISTLEAGUE", pk::LISTLEAGUE, [] () -> ui::Grid& { return pk::frmRoster().grdRoster; },
        [] {
            pk::gMode = 1;
            set_roster_state();
        },
        [] { return pk::roster_query(pk::ModeFill::League); }, 20 },
    { "LISTPLAYER", pk::LISTPLAYER, [] () -> ui::Grid& { return pk::frmRoster().grdRoster; },
        [] {
            pk::gMode = 3;
            set_roster_state();
        },
        [] { return pk::roster_query(pk::ModeFill::Player); }, 20 },
    { "LISTACCOLADE", pk::LISTACCOLADE, [] () -> ui::Grid& { return pk::frmAccolade().grdAccolade; },
        [] {
            pk::gMode = 4;
            pk::gLeagueName = bench::kLeague;
            pk::gAccoladeSortColumn = "AVG";
            pk::gSortOrder = "DESC";
        },
        pk::accolade_query, 16 },
};

bool shows_all(const Case& c, int size)
{
    const int rows = c.grid().rows();
    if (rows == size)
        return true;
    std::fprintf(stderr, "bench_fills: %s showed %d rows of %d\n", c.name, rows, size);
    return false;
}

// One line, measured in the calling process, which is fresh: the peak of its
// first fill, then the rounds of first and warm fills in turn with the bare
// walk.
bool measure(const Case& c, int size)
{
    ui::NullHost host;
    ui::Application app { host };
    c.set_state();
    const pk::FillQuery query = c.query();
    const double bytes_per_row = bench::peak_bytes_per_row(size, c.fill);
    bool ok = shows_all(c, size);
    auto fresh = [&] {
        pk::forms::unload_all();
        pk::reset_program_state();
        c.set_state();
    };
    auto bare = [&] { bench::walk_bare(pk::kDatabaseFile, query.sql, query.params, c.fields); };
    const bench::Figures f = bench::best_first_and_warm(fresh, c.fill, bare, {}, bench::runs_for(size));
    ok = shows_all(c, size) && ok;
    bench::print_figures(std::string("fill name=") + c.name, size, f, bytes_per_row);
    pk::forms::unload_all();
    pk::reset_program_state();
    return ok;
}

}

int main()
{
    bench::ScratchFolder folder("pennantkeeper-bench-fills");
    bool ok = true;
    for (int size : bench::kSizes) {
        bench::write_team(pk::kDatabaseFile, size, true);
        for (const Case& c : kCases)
            ok = bench::in_child([&] { return measure(c, size); }) && ok;
    }
    return ok ? 0 : 1;
}
