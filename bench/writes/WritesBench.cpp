// The two writes of the roster window on a league table of 1,000, 10,000 and
// 100,000 players, a file for each size, against the same change made through
// the bare engine in the same run. One line a case:
//   write name=POST rows=N ms=T raw_ms=R ratio=T/R
// POST: Yes of the update row up to the record saved (OPENTABLE, then in one
// transaction the find of the picked line's record, its check against the
// line, the edit and FLLROSTER), the refill not counted,
// each run right after a leaders fill of the whole league; the bare side is
// the UPDATE of the same record in its own transaction. REMOVE: Remove
// Player's change to the file (remove_line_entries: the check of the line's
// record, its deletion by key and the one-entry guard's look for a record
// that remains, in one transaction); the bare side sends the table's query
// standing on its first row, then BEGIN IMMEDIATE, the DELETE with the same
// match, the guard's query and COMMIT. Each figure is the best of several runs
// taken in turn with the bare side; the removed row is put back, and its line
// read, before each run.

#include "bench/support/Bench.h"
#include "leaders/LeadersFill.h"
#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "roster/FrmRoster.h"
#include "roster/RemovePlayer.h"
#include "roster/RosterLine.h"
#include "shell/Forms.h"

#include <cstdio>
#include <string>

namespace {

using bench::run_bare;

constexpr const char* kUpdate = "UPDATE BREVOLT SET AVG = ?, SLG = ?, OBP = ?, AB = ?, RUNS = ?, HITS = ?, DOUBLE = ?, "
                                "TRIPLE = ?, HOMERUN = ?, RBI = ?, SO = ?, BB = ?, SB = ? WHERE rowid = ?;";

// The record of the player of that league and team, as the roster line that
// shows it remembers it.
pk::RosterLine line_of(const std::string& league, const std::string& team, const std::string& player)
{
    auto file = db::Database::open(pk::kDatabaseFile);
    auto rows = file->open_query("SELECT *, rowid AS LINEKEY FROM BREVOLT WHERE LEAGUENAME = ? AND TEAMNAME = ? AND PLAYERNAME = ?;",
        { league, team, player });
    return rows->is_eof() ? pk::RosterLine {} : pk::read_line(*rows);
}
constexpr const char* kDelete = "DELETE FROM BREVOLT WHERE PLAYERNAME = ? AND LEAGUENAME = ? AND TEAMNAME = ?;";
// The one-entry guard: does the roster of the team still show a record.
constexpr const char* kGuard = "SELECT EXISTS (SELECT 1 FROM BREVOLT WHERE TEAMNAME = ? AND PLAYERNAME <> 'xxx');";

// OPENTABLE through the bare engine: the whole table's query, standing on its
// first row with that row's 19 fields read.
void open_table_bare(sqlite3* handle)
{
    sqlite3_stmt* table = bench::prepare_bare(handle, "SELECT * FROM BREVOLT;");
    const int rc = sqlite3_step(table);
    bench::check(rc, handle);
    if (rc == SQLITE_ROW) {
        for (int i = 0; i < 19; ++i)
            bench::g_sink += static_cast<std::uint64_t>(sqlite3_column_bytes(table, i));
    }
    sqlite3_finalize(table);
}

}

int main()
{
    bench::ScratchFolder folder("pennantkeeper-bench-writes");
    ui::NullHost host;
    ui::Application app { host };
    int status = 0;
    for (int size : bench::kSizesTo100k) {
        bench::write_league(pk::kDatabaseFile, size);
        const std::string league = bench::league_name(size);
        const std::string player = bench::player_name(size / 2);
        const std::string team = bench::team_name(size / 2);
        pk::gMode = 1;
        pk::gLeagueName = league;
        pk::gTeamName = team;
        pk::gPlayerName = player;

        // POST, after a leaders fill of the whole league.
        auto leaders_fill = [] {
            pk::gAccoladeSortColumn = "AVG";
            pk::gSortOrder = "DESC";
            pk::LISTACCOLADE();
        };
        // The line as a fill read it, read again before each run since each
        // posting changes the record.
        pk::RosterLine line = line_of(league, team, player);
        auto before_post = [&] {
            leaders_fill();
            line = line_of(league, team, player);
        };
        auto post = [&] {
            pk::gTableName = "BREVOLT";
            pk::OPENTABLE();
            if (!pk::frmRoster().post_into(line))
                status = 1;
        };
        auto bare_post = [&] {
            bench::BareFile file(pk::kDatabaseFile);
            db::Params values;
            for (std::int64_t n : { 250, 300, 310, 40, 5, 10, 2, 1, 1, 4, 7, 3, 1 })
                values.push_back(n);
            values.push_back(line.key);
            run_bare(file.handle(), "BEGIN IMMEDIATE;");
            run_bare(file.handle(), kUpdate, values);
            run_bare(file.handle(), "COMMIT;");
        };
        bench::print_figures("write name=POST", size, bench::best_in_turn(post, bare_post, before_post));
        if (pk::rsAccolade->record_count() != size)
            status = 1;
        pk::rsAccolade.reset();

        // REMOVE, the row put back before each run.
        const db::Params match { player, league, team };
        auto put_back = [&] {
            bench::BareFile file(pk::kDatabaseFile);
            run_bare(file.handle(), "INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) SELECT ?, ?, ? "
                                    "WHERE NOT EXISTS (SELECT 1 FROM BREVOLT WHERE PLAYERNAME = ? AND LEAGUENAME = ? AND TEAMNAME = ?);",
                { league, team, player, player, league, team });
        };
        pk::RosterLine removed;
        auto before_remove = [&] {
            put_back();
            removed = line_of(league, team, player);
        };
        auto remove = [&] {
            if (pk::remove_line_entries(removed, { removed }) != pk::RemovalOutcome::Removed)
                status = 1;
        };
        auto bare_remove = [&] {
            bench::BareFile file(pk::kDatabaseFile);
            open_table_bare(file.handle());
            run_bare(file.handle(), "BEGIN IMMEDIATE;");
            run_bare(file.handle(), kDelete, match);
            run_bare(file.handle(), kGuard, { team });
            run_bare(file.handle(), "COMMIT;");
        };
        bench::print_figures("write name=REMOVE", size, bench::best_in_turn(remove, bare_remove, before_remove));

        pk::rsTable.reset();
        pk::gDb.reset();
    }
    pk::forms::unload_all();
    pk::reset_program_state();
    if (status != 0)
        std::fprintf(stderr, "bench_writes: a write did not find its row\n");
    return status;
}
