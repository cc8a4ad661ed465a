// The roster fills on big rosters: LISTLEAGUE for a team of 1,000, 10,000 and
// 100,000 players and LISTPLAYER over a PLAYER table of as many league lines
// (all of one player, so every row reaches the grid), each against the same
// SQL walked through the bare engine in the same run, reading the fields the
// fill reads. One line a case:
//   fill name=LISTLEAGUE rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs taken in turn with the bare side,
// each size in a file of its own. A fill's time per row that stays
// level from 1,000 to 100,000 rows shows the grid grows in linear time.

#include "bench/support/Bench.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "roster/FrmRoster.h"
#include "roster/RosterFills.h"
#include "shell/Forms.h"
#include "tools/sample/SampleDatabase.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kTeam = "Harbor Gulls";
constexpr const char* kPlayer = "Pat Ames";

// BREVOLT holds the team of `size` players and a second team; PLAYER holds
// `size` league lines of one player.
void write_file(int size)
{
    sample::Tables tables;
    bench::Counts counts;
    for (int i = 0; i < size; ++i) {
        sample::Row row = bench::made_up_row("League " + std::to_string(i % 7), kTeam, bench::player_name(i), counts);
        tables.brevolt.push_back(row);
        row.league = "League " + std::to_string(i);
        row.player = kPlayer;
        tables.player.push_back(row);
    }
    tables.brevolt.push_back({ "League 0", "Night Owls", "Flo Fox" });
    std::filesystem::remove(pk::kDatabaseFile);
    sample::write_database(pk::kDatabaseFile, tables);
}

struct Case {
    const char* name;
    void (*fill)();
    const char* sql;
    db::Params params;
};

const Case kCases[] {
    { "LISTLEAGUE", pk::LISTLEAGUE, "SELECT * FROM BREVOLT WHERE TEAMNAME = ? ORDER BY AVG DESC;", { kTeam } },
    { "LISTPLAYER", pk::LISTPLAYER, "SELECT * FROM PLAYER ORDER BY AVG DESC;", {} },
};

}

// The LISTLEAGUE and LISTPLAYER lines; false when a fill showed the wrong
// number of rows.
bool bench_roster_fills()
{
    bench::ScratchFolder folder("pennantkeeper-bench-fills");
    ui::NullHost host;
    ui::Application app { host };
    for (int size : bench::kSizes) {
        write_file(size);
        for (const Case& c : kCases) {
            pk::gMode = 1;
            pk::gLeagueName = "League 0";
            pk::gTeamName = kTeam;
            pk::gPlayerName = kPlayer;
            pk::gSortColumn = "AVG";
            pk::gSortOrder = "DESC";
            const bench::Figures f = bench::best_in_turn(
                [&] { c.fill(); }, [&] { bench::walk_bare(pk::kDatabaseFile, c.sql, c.params, 16); });
            if (pk::frmRoster().grdRoster.rows() != size) {
                std::fprintf(stderr, "bench_fills: %s showed %d rows of %d\n", c.name, pk::frmRoster().grdRoster.rows(), size);
                pk::forms::unload_all();
                pk::reset_program_state();
                return false;
            }
            bench::print_figures("fill", c.name, size, f);
        }
    }
    pk::forms::unload_all();
    pk::reset_program_state();
    return true;
}
