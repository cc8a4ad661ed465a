// The two writes of the roster window on a league table of 1,000, 10,000 and
// 100,000 players, a file for each size, against the same statements sent
// through the bare engine in the same run. One line a case:
//   write name=POST rows=N ms=T raw_ms=R ratio=T/R
// POST: Yes of the update row up to the record saved (OPENTABLE, then in one
// transaction the find of the picked line's record by its key, its check
// against the line, the edit and FLLROSTER), the refill not counted, each
// run right after a leaders fill of the whole league. REMOVE: Remove
// Player's change to the file (remove_line_entries: OPENTABLE, then in one
// transaction the check of the line's record, its deletion by key, the count
// of rows deleted and the one-entry guard's walk to a record that remains).
// The bare side of each opens the file as the program does and sends the
// program's statements: the schema's version, the whole table opened on its
// first row, BEGIN IMMEDIATE, the find by key and the read of the record,
// compared field by field with the line, then the UPDATE and the record read
// again, or the DELETE and the guard's query, and COMMIT. Each figure is the
// best of several runs taken in turn with the bare side; the removed row is
// put back, and its line read, before each run.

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

// The record of the player of that league and team, as the roster line that
// shows it remembers it.
pk::RosterLine line_of(const std::string& league, const std::string& team, const std::string& player)
{
    auto file = db::Database::open(pk::kDatabaseFile);
    auto rows = file->open_query("SELECT *, rowid AS LINEKEY FROM BREVOLT WHERE LEAGUENAME = ? AND TEAMNAME = ? AND PLAYERNAME = ?;",
        { league, team, player });
    return rows->is_eof() ? pk::RosterLine {} : pk::read_line(*rows);
}

std::string_view text_of(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string_view();
}

// Whether the row `statement` stands on, a record of the table, holds what
// `line` showed and numbers the program's fields hold as they stand.
bool holds_line(sqlite3_stmt* statement, const pk::RosterLine& line)
{
    pk::LineTexts texts;
    for (int i = 0; i < 3; ++i)
        texts.names[static_cast<std::size_t>(i)] = text_of(statement, pk::field::LEAGUENAME + i);
    std::array<std::int16_t, pk::field::SB - pk::field::AVG + 1> numbers {};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int column = pk::field::AVG + static_cast<int>(i);
        const int type = sqlite3_column_type(statement, column);
        if (type != SQLITE_INTEGER && type != SQLITE_NULL)
            return false;
        const sqlite3_int64 n = sqlite3_column_int64(statement, column);
        if (n < 0 || n > 32767)
            return false;
        numbers[i] = static_cast<std::int16_t>(n);
    }
    for (std::size_t i = 0; i < texts.details.size(); ++i)
        texts.details[i] = text_of(statement, pk::field::ADDRESS + static_cast<int>(i));
    return pk::line_of(line.key, texts, numbers).shown == line.shown;
}

// OPENTABLE and the whole-table record set through the bare engine, with the
// statements the record set sends: the schema's version, the table's columns,
// its largest key, the first row's key and that row's fields; then its find
// by key and its read of a record by key.
class BareTable {
public:
    explicit BareTable(sqlite3* handle)
        : m_handle(handle)
    {
        run_bare(m_handle, "PRAGMA schema_version;");
        sqlite3_stmt* columns = bench::prepare_bare(m_handle, "SELECT * FROM \"BREVOLT\" LIMIT 0;");
        std::string names;
        for (int i = 0; i < sqlite3_column_count(columns); ++i) {
            names += (names.empty() ? "\"" : ", \"") + std::string(sqlite3_column_name(columns, i)) + "\"";
            const char* type = sqlite3_column_decltype(columns, i);
            bench::g_sink += type ? 1 : 0;
        }
        sqlite3_finalize(columns);
        m_fetch = bench::prepare_bare(m_handle, "SELECT " + names + " FROM \"BREVOLT\" WHERE rowid = ?;");
        m_next = bench::prepare_bare(m_handle, "SELECT rowid FROM \"BREVOLT\" WHERE rowid >= ? AND rowid <= ? ORDER BY rowid LIMIT 1;");
        sqlite3_stmt* last = bench::prepare_bare(m_handle, "SELECT max(rowid) FROM \"BREVOLT\";");
        bench::check(sqlite3_step(last), m_handle);
        const sqlite3_int64 largest = sqlite3_column_int64(last, 0);
        sqlite3_finalize(last);
        sqlite3_bind_int64(m_next, 1, INT64_MIN);
        sqlite3_bind_int64(m_next, 2, largest);
        if (sqlite3_step(m_next) == SQLITE_ROW)
            fetch(sqlite3_column_int64(m_next, 0), nullptr);
        sqlite3_reset(m_next);
    }
    ~BareTable()
    {
        sqlite3_finalize(m_fetch);
        sqlite3_finalize(m_next);
    }
    BareTable(const BareTable&) = delete;
    BareTable& operator=(const BareTable&) = delete;

    // The record set's find of the line's key, then the record read and
    // checked against the line.
    bool find_holding(const pk::RosterLine& line)
    {
        sqlite3_stmt* matches = bench::prepare_bare(m_handle, "SELECT rowid FROM \"BREVOLT\" WHERE (rowid = ?) ORDER BY rowid;", { line.key });
        const bool found = sqlite3_step(matches) == SQLITE_ROW && fetch(sqlite3_column_int64(matches, 0), &line);
        sqlite3_finalize(matches);
        return found;
    }

    // Reads the record of key `rowid`, every field; with a line, true only
    // when the record holds it.
    bool fetch(sqlite3_int64 rowid, const pk::RosterLine* line)
    {
        sqlite3_bind_int64(m_fetch, 1, rowid);
        bool found = sqlite3_step(m_fetch) == SQLITE_ROW;
        if (found) {
            for (int i = 0; i < sqlite3_column_count(m_fetch); ++i)
                bench::g_sink += static_cast<std::uint64_t>(sqlite3_column_bytes(m_fetch, i));
            if (line)
                found = holds_line(m_fetch, *line);
        }
        sqlite3_reset(m_fetch);
        return found;
    }

private:
    sqlite3* m_handle;
    sqlite3_stmt* m_fetch { nullptr };
    sqlite3_stmt* m_next { nullptr };
};

// The UPDATE of the posting: the thirteen rates and counts of the record.
std::string update_sql()
{
    std::string sql = "UPDATE \"BREVOLT\" SET ";
    for (int i = pk::field::AVG; i <= pk::field::SB; ++i)
        sql += (i == pk::field::AVG ? "\"" : ", \"") + std::string(pk::kFieldNames[static_cast<std::size_t>(i)]) + "\" = ?";
    return sql + " WHERE rowid = ?;";
}

// The guard's walk, on the program's own query of the team's rows: true at
// the first row of the team that is of the league and not the placeholder.
bool one_entry_remains_bare(sqlite3* handle, const std::string& league, const std::string& team)
{
    sqlite3_stmt* rows = bench::prepare_bare(handle, pk::kTeamRowsQuery, { team });
    bool remains = false;
    while (!remains && sqlite3_step(rows) == SQLITE_ROW)
        remains = text_of(rows, pk::field::PLAYERNAME) != pk::kPlaceholder && text_of(rows, pk::field::TEAMNAME) == team
            && text_of(rows, pk::field::LEAGUENAME) == league;
    sqlite3_finalize(rows);
    return remains;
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
        const std::string update = update_sql();
        auto bare_post = [&] {
            bench::BareFile file(pk::kDatabaseFile);
            BareTable table(file.handle());
            run_bare(file.handle(), "BEGIN IMMEDIATE;");
            if (!table.find_holding(line))
                status = 1;
            db::Params values;
            for (std::int64_t n : { 250, 300, 310, 40, 5, 10, 2, 1, 1, 4, 7, 3, 1 })
                values.push_back(n);
            values.push_back(line.key);
            run_bare(file.handle(), update, values);
            if (sqlite3_changes(file.handle()) != 1)
                status = 1;
            table.fetch(line.key, nullptr);
            run_bare(file.handle(), "COMMIT;");
        };
        bench::print_figures("write name=POST", size, bench::best_in_turn(post, bare_post, before_post));
        if (pk::rsAccolade->record_count() != size)
            status = 1;
        pk::rsAccolade.reset();

        // REMOVE, the row put back before each run.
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
            if (pk::remove_line_entries(removed, { &removed, 1 }) != pk::RemovalOutcome::Removed)
                status = 1;
        };
        auto bare_remove = [&] {
            bench::BareFile file(pk::kDatabaseFile);
            BareTable table(file.handle());
            run_bare(file.handle(), "BEGIN IMMEDIATE;");
            if (!table.find_holding(removed))
                status = 1;
            run_bare(file.handle(), "DELETE FROM BREVOLT WHERE rowid = ?;", { removed.key });
            if (sqlite3_changes(file.handle()) != 1 || !one_entry_remains_bare(file.handle(), league, team))
                status = 1;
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
