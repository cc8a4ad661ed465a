// The program started on a BREVOLT.MDB it cannot work with (none, not a
// database, held locked by another program, a table missing, laid out
// otherwise than the statistics record or with column types that would store
// the record otherwise than written) says so, naming the file, the folder and
// the fault, ends with a failure status and leaves the folder and every byte
// of its files as it found them, a pending WAL log included. On a file it can
// work with it starts, and what it then writes is read back as numbers. A
// file whose layout another program changes while the program runs is
// refused at the next write or fill, with nothing written.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/FrmTools.h"
#include "shell/Failures.h"
#include "shell/FrmBrevolt.h"
#include "player/FrmAddPlayer.h"
#include "tests/roster/RosterActionFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

// The program beside this test's build: the nearest folder up from the test
// executable that holds `pennantkeeper`.
std::optional<fs::path> program_path()
{
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "pennantkeeper";
        if (fs::is_regular_file(candidate))
            return candidate;
        if (dir == dir.root_path())
            break;
    }
    return std::nullopt;
}

std::string read_all(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = read_all(entry.path());
    return files;
}

// ---- files -------------------------------------------------------------------

using Columns = std::vector<std::string>;

// The record's columns as the sample writer declares them, the numbers with
// `number_type`.
Columns record_columns(const std::string& number_type = "INTEGER NOT NULL DEFAULT 0")
{
    Columns out { "LEAGUENAME TEXT", "TEAMNAME TEXT", "PLAYERNAME TEXT" };
    for (const char* name : { "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB" })
        out.push_back(number_type.empty() ? std::string(name) : std::string(name) + " " + number_type);
    for (const char* name : { "ADDRESS TEXT", "HOMEPHONE TEXT", "WORKPHONE TEXT" })
        out.push_back(name);
    return out;
}

std::string create(const std::string& table, const Columns& columns, const std::string& tail = "")
{
    std::string sql = "CREATE TABLE " + table + " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + columns[i];
    return sql + ")" + tail + ";";
}

// The three tables with the record's columns, but `table` made by `special`.
std::vector<std::string> tables_with(const std::string& table, const std::string& special)
{
    std::vector<std::string> out;
    for (const char* name : { "BREVOLT", "COACH", "PLAYER" })
        out.push_back(name == table ? special : create(name, record_columns()));
    return out;
}

enum class Rows { OnePerTable, NoneInPlayer, None };

// A new file made by `statements`, then one row of names in each table
// (counts and rates left to the file's defaults).
void write_file(const fs::path& file, const std::vector<std::string>& statements, Rows rows = Rows::OnePerTable)
{
    auto database = db::Database::create(file.string());
    for (const std::string& sql : statements)
        database->execute(sql);
    struct Names {
        const char* table;
        const char* league;
        const char* team;
        const char* player;
    };
    const Names kRows[] {
        { "BREVOLT", "Alpha League", "Hawks", "Al Abbott" },
        { "COACH", "Alpha League", "Cubs", "Ed Ek" },
        { "PLAYER", "Alpha League", "Hawks", "Joe Example" },
    };
    for (const Names& row : kRows) {
        if (rows == Rows::None || (rows == Rows::NoneInPlayer && std::string(row.table) == "PLAYER"))
            continue;
        database->execute(std::string("INSERT INTO ") + row.table + " (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES (?, ?, ?);",
            { std::string(row.league), std::string(row.team), std::string(row.player) });
    }
    database->close();
}

Columns reordered(Columns columns)
{
    std::rotate(columns.rbegin(), columns.rbegin() + 1, columns.rend()); // WORKPHONE first
    return columns;
}

Columns with_id(Columns columns)
{
    columns.insert(columns.begin(), "ID INTEGER PRIMARY KEY");
    return columns;
}

Columns without_sb(Columns columns)
{
    std::erase(columns, "SB INTEGER NOT NULL DEFAULT 0");
    return columns;
}

// The record's columns with column `name` declared `type` instead.
Columns retyped(const std::string& name, const std::string& type)
{
    Columns columns = record_columns();
    for (std::string& column : columns) {
        if (column.starts_with(name + " "))
            column = name + " " + type;
    }
    return columns;
}

Columns with_last(Columns columns, const std::string& column)
{
    columns.push_back(column);
    return columns;
}

// Another program that ends without closing the file, in WAL mode and
// without checkpoints: what it ran stays in the -wal log, the file keeps its
// old pages, and the -wal and -shm files stay beside it.
void leave_in_wal_log(const fs::path& file, const std::vector<std::string>& statements)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            auto other = db::Database::open(file.string());
            other->execute("PRAGMA journal_mode = WAL;");
            other->execute("PRAGMA wal_autocheckpoint = 0;");
            for (const std::string& sql : statements)
                other->execute(sql);
            // Ends with the file still open.
            ::_exit(0);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program could not write its log";
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
}

Columns lower_case(Columns columns)
{
    for (std::string& column : columns) {
        const auto end = column.find(' ');
        std::transform(column.begin(), column.begin() + static_cast<long>(end), column.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return columns;
}

// ---- the table of files ------------------------------------------------------

enum class Outcome { Refuses, Starts, StartsAndWrites };

// What the refusals that ask for the file to be put there say; a file that
// is there is never told so.
const std::vector<std::string> kNotMissing { "missing", "put the league database there" };

struct Case {
    const char* name;
    std::function<void(const fs::path& database)> prepare;
    Outcome outcome;
    // Besides the file and the folder, what the refusal names.
    std::vector<std::string> named {};
    // What the refusal must not say.
    std::vector<std::string> absent {};
    // What another program holds while the program runs (a lock on the file).
    std::function<std::shared_ptr<void>(const fs::path& database)> hold {};
};

// A file of the record's tables, the one given by `special` made otherwise.
Case refused_layout(const char* name, const std::string& table, const std::string& special, std::vector<std::string> named)
{
    return { name, [=](const fs::path& f) { write_file(f, tables_with(table, special)); }, Outcome::Refuses, std::move(named), kNotMissing };
}

const Case kCases[] {
    { "NoFile", [](const fs::path&) { }, Outcome::Refuses, { "missing" } },
    { "TextFile", [](const fs::path& f) { std::ofstream(f) << "League standings, 1996\n"; }, Outcome::Refuses, {}, kNotMissing },
    { "ZeroByteFile", [](const fs::path& f) { std::ofstream { f }; }, Outcome::Refuses, { "BREVOLT" }, { "put the league database there" } },
    { "TableMissing", [](const fs::path& f) { write_file(f, { create("BREVOLT", record_columns()), create("PLAYER", record_columns()) }, Rows::None); },
        Outcome::Refuses, { "COACH" }, { "put the league database there" } },
    refused_layout("ColumnsReordered", "BREVOLT", create("BREVOLT", reordered(record_columns())), { "BREVOLT", "column WORKPHONE", "LEAGUENAME" }),
    refused_layout("ExtraColumn", "COACH", create("COACH", with_id(record_columns())), { "COACH", "column ID" }),
    refused_layout("ExtraColumnAfterWorkphone", "PLAYER", create("PLAYER", with_last(record_columns(), "NOTES TEXT")), { "PLAYER", "column NOTES" }),
    refused_layout("MissingColumn", "PLAYER", create("PLAYER", without_sb(record_columns())), { "PLAYER", "column SB" }),
    // Column types that would store the record otherwise than written: a
    // name or phone that reads as a number kept as that number, counts kept
    // as texts.
    refused_layout("NameDeclaredString", "BREVOLT", create("BREVOLT", retyped("PLAYERNAME", "STRING")), { "BREVOLT", "PLAYERNAME", "STRING" }),
    refused_layout("AddressDeclaredMemo", "COACH", create("COACH", retyped("ADDRESS", "MEMO")), { "COACH", "ADDRESS", "MEMO" }),
    refused_layout("PhoneDeclaredPhone", "PLAYER", create("PLAYER", retyped("HOMEPHONE", "PHONE")), { "PLAYER", "HOMEPHONE", "PHONE" }),
    refused_layout("LeagueDeclaredInteger", "BREVOLT", create("BREVOLT", retyped("LEAGUENAME", "INTEGER")), { "BREVOLT", "LEAGUENAME", "INTEGER" }),
    refused_layout("WorkPhoneDeclaredBlob", "COACH", create("COACH", retyped("WORKPHONE", "BLOB")), { "COACH", "WORKPHONE", "BLOB" }),
    refused_layout("RateDeclaredText", "COACH", create("COACH", retyped("AVG", "TEXT NOT NULL DEFAULT 0")), { "COACH", "AVG", "TEXT" }),
    refused_layout("CountDeclaredVarchar", "PLAYER", create("PLAYER", retyped("AB", "VARCHAR(5)")), { "PLAYER", "AB", "VARCHAR(5)" }),
    refused_layout("CountDeclaredClob", "BREVOLT", create("BREVOLT", retyped("SB", "CLOB")), { "BREVOLT", "SB", "CLOB" }),
    { "View", [](const fs::path& f) {
         auto statements = tables_with("BREVOLT", create("BREVOLT_ROWS", record_columns()));
         statements.push_back("CREATE VIEW BREVOLT AS SELECT * FROM BREVOLT_ROWS;");
         write_file(f, statements, Rows::None);
     },
        Outcome::Refuses, { "BREVOLT", "view" }, kNotMissing },
    { "WithoutRowid", [](const fs::path& f) {
         Columns columns = record_columns();
         columns.push_back("PRIMARY KEY (LEAGUENAME, TEAMNAME, PLAYERNAME)");
         write_file(f, tables_with("COACH", create("COACH", columns, " WITHOUT ROWID")));
     },
        Outcome::Refuses, { "COACH", "WITHOUT ROWID" }, kNotMissing },
    // The change that makes the file unusable is still in the log of
    // another program: it is read, refused, and the log stays unmerged.
    { "PendingWalLog", [](const fs::path& f) {
         write_file(f, tables_with("", ""));
         leave_in_wal_log(f, { "ALTER TABLE PLAYER ADD COLUMN NOTES TEXT;", "UPDATE BREVOLT SET AB = 7;" });
     },
        Outcome::Refuses, { "PLAYER", "column NOTES" }, kNotMissing },
    { "LockedByAnotherProgram", [](const fs::path& f) { write_file(f, tables_with("", "")); }, Outcome::Refuses, { "locked by another program" }, kNotMissing,
        [](const fs::path& f) -> std::shared_ptr<void> {
            auto other = db::Database::open(f.string());
            other->execute("BEGIN EXCLUSIVE;");
            return other;
        } },
    { "SoundTypes", [](const fs::path& f) {
         Columns columns = retyped("PLAYERNAME", "VARCHAR(40)");
         columns[field::ADDRESS] = "ADDRESS CLOB";
         columns[field::HOMEPHONE] = "HOMEPHONE NATIONAL CHARACTER(20)";
         columns[field::WORKPHONE] = "WORKPHONE";
         columns[field::AVG] = "AVG SMALLINT NOT NULL DEFAULT 0";
         columns[field::AB] = "AB NUMERIC NOT NULL DEFAULT 0";
         columns[field::SB] = "SB DECIMAL(5) NOT NULL DEFAULT 0";
         write_file(f, { create("BREVOLT", columns), create("COACH", columns), create("PLAYER", columns) });
     },
        Outcome::StartsAndWrites },
    { "RealRates", [](const fs::path& f) {
         Columns columns = record_columns("REAL NOT NULL DEFAULT 0");
         write_file(f, { create("BREVOLT", columns), create("COACH", columns), create("PLAYER", columns) });
     },
        Outcome::Starts },
    { "NumbersWithoutDefaults", [](const fs::path& f) {
         write_file(f, { create("BREVOLT", record_columns("INTEGER")), create("COACH", record_columns("INTEGER")), create("PLAYER", record_columns("INTEGER")) });
     },
        Outcome::StartsAndWrites },
    { "UntypedNumbers", [](const fs::path& f) {
         write_file(f, { create("BREVOLT", record_columns("")), create("COACH", record_columns("")), create("PLAYER", record_columns("")) });
     },
        Outcome::StartsAndWrites },
    { "LowerCaseNames", [](const fs::path& f) {
         write_file(f, { create("brevolt", lower_case(record_columns())), create("coach", lower_case(record_columns())), create("player", lower_case(record_columns())) });
     },
        Outcome::StartsAndWrites },
    { "OneTableEmpty", [](const fs::path& f) { write_file(f, tables_with("", ""), Rows::NoneInPlayer); }, Outcome::StartsAndWrites },
    { "AllTablesEmpty", [](const fs::path& f) { write_file(f, tables_with("", ""), Rows::None); }, Outcome::Starts },
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

struct ProgramRun {
    int status { -1 };
    std::string error_output;
};

class DatabaseFileTest : public roster_test::RosterActionFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Runs the program in the test's folder, its error output kept outside
    // it, for at most `seconds` (status 124 when it was still running).
    ProgramRun run_program(int seconds)
    {
        const auto program = program_path();
        if (!program) {
            ADD_FAILURE() << "pennantkeeper is not built beside the tests";
            return {};
        }
        const fs::path errors = fs::temp_directory_path() / ("pk_start_" + std::to_string(::getpid()) + ".txt");
        const std::string command = "cd '" + folder().string() + "' && QT_QPA_PLATFORM=offscreen timeout "
            + std::to_string(seconds) + " '" + program->string() + "' 2> '" + errors.string() + "'";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.error_output = read_all(errors);
        fs::remove(errors);
        return run;
    }

    // One posting on the file's first BREVOLT row (3 at bats, a single), then
    // one player added with Done, both through the panels.
    void post_and_add()
    {
        start_program();
        load(1, "Alpha League", "Hawks");
        act(0, "mnuUplayer");
        for (int i = 0; i < 3; ++i)
            driver.click(frmRoster().update.lblUAB);
        driver.click(frmRoster().update.lblUH);
        driver.click(frmRoster().update.btnCancel);
        driver.click(frmRoster().btnYes);

        driver.click(frmRoster().picTools);
        driver.click(frmTools().picT1, ui::LeftButton, 0, ui::Point { 300, 30 });
        frmAddPlayer().txtName.set_text("Bo Bell");
        driver.click(frmAddPlayer().picDone);
    }

    // The storage class and value of every rate and count of `player`.
    std::vector<std::pair<std::string, int>> numbers_of(const std::string& player) const
    {
        auto database = db::Database::open(database_path().string());
        std::string sql = "SELECT ";
        for (const char* column : { "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB" })
            sql += std::string("typeof(") + column + "), " + column + ", ";
        sql.resize(sql.size() - 2);
        auto rs = database->open_query(sql + " FROM BREVOLT WHERE PLAYERNAME = ?;", { player });
        std::vector<std::pair<std::string, int>> out;
        if (rs->is_eof()) {
            ADD_FAILURE() << "no row of " << player;
            return out;
        }
        for (int i = 0; i < 13; ++i)
            out.emplace_back(rs->text(2 * i), rs->integer(2 * i + 1));
        return out;
    }
};

TEST_P(DatabaseFileTest, StartsOnlyOnAFileItCanWorkWith)
{
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.prepare(database_path()));
    const auto before = snapshot(folder());
    // Taken after the snapshot: a process that closes a file of its own lets
    // go of every lock it holds on it.
    std::shared_ptr<void> held = c.hold ? c.hold(database_path()) : nullptr;

    if (c.outcome == Outcome::Refuses) {
        const ProgramRun run = run_program(30);
        held.reset();
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.status, 124) << "the program did not end by itself";
        for (const std::string& word : { std::string("BREVOLT.MDB"), folder().string() })
            EXPECT_NE(run.error_output.find(word), std::string::npos) << run.error_output;
        for (const std::string& word : c.named)
            EXPECT_NE(run.error_output.find(word), std::string::npos) << "no \"" << word << "\" in: " << run.error_output;
        for (const std::string& word : c.absent)
            EXPECT_EQ(run.error_output.find(word), std::string::npos) << "\"" << word << "\" in: " << run.error_output;
        const auto after = snapshot(folder());
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [name, bytes] : before) {
            // The wal-index is the engine's shared memory, not the file's
            // content: it has to be there, whatever it holds.
            const auto now = after.find(name);
            ASSERT_NE(now, after.end()) << name << " is gone";
            if (!name.ends_with("-shm")) {
                EXPECT_TRUE(now->second == bytes) << name << " was changed";
            }
        }
        return;
    }

    // Still running after its splash and start-up: it started.
    const ProgramRun run = run_program(3);
    EXPECT_EQ(run.status, 124) << run.error_output;
    EXPECT_EQ(run.error_output.find("cannot start"), std::string::npos) << run.error_output;
    if (c.outcome != Outcome::StartsAndWrites)
        return;

    post_and_add();
    using Numbers = std::vector<std::pair<std::string, int>>;
    const Numbers posted { { "integer", 333 }, { "integer", 333 }, { "integer", 333 }, { "integer", 3 }, { "integer", 0 },
        { "integer", 1 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 },
        { "integer", 0 }, { "integer", 0 } };
    EXPECT_EQ(numbers_of("Al Abbott"), posted);
    EXPECT_EQ(numbers_of("Bo Bell"), Numbers(13, { "integer", 0 }));
}

INSTANTIATE_TEST_SUITE_P(Files, DatabaseFileTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---- the layout changed while the program runs ------------------------------

// What another program does to the league table between the user's look at
// the roster and the user's next action, and the column the refusal names.
struct Alteration {
    const char* name;
    const char* sql;
    const char* column;
};

const Alteration kAlterations[] {
    { "DropRuns", "ALTER TABLE BREVOLT DROP COLUMN RUNS;", "RUNS" },
    { "AddNotes", "ALTER TABLE BREVOLT ADD COLUMN NOTES TEXT;", "NOTES" },
};

// One action of the roster on Alpha League's Hawks: what the user does before
// the other program's change, then the action that writes or fills.
class LayoutChangeTest;
struct RosterAction {
    const char* name;
    void (*before)(LayoutChangeTest&);
    void (*act)(LayoutChangeTest&);
};

void PrintTo(const Alteration& a, std::ostream* out)
{
    *out << a.name;
}

void PrintTo(const RosterAction& a, std::ostream* out)
{
    *out << a.name;
}

class LayoutChangeTest : public roster_test::RosterActionFixture,
                         public ::testing::WithParamInterface<std::tuple<RosterAction, Alteration>> {
public:
    // What the actions below do, as the user does it.
    void act_on(int row, const char* entry) { act(row, entry); }
    void click(ui::Control& control) { driver.click(control); }
    void run_posted() { app.run_posted(); }

protected:
    // Every field of every row of BREVOLT as text, in key order.
    std::vector<std::vector<std::string>> league_table() const
    {
        auto database = db::Database::open(database_path().string());
        auto rs = database->open_query("SELECT * FROM BREVOLT ORDER BY rowid;");
        std::vector<std::vector<std::string>> out;
        for (; !rs->is_eof(); rs->move_next()) {
            std::vector<std::string> row;
            for (int i = 0; i < rs->field_count(); ++i)
                row.push_back(rs->text(i));
            out.push_back(std::move(row));
        }
        return out;
    }

    // The lines where the program tells the user of a refusal.
    static std::vector<std::string> told()
    {
        std::vector<std::string> lines { frmRoster().lblHelp.caption(), frmBrevolt().lblStatus.caption() };
        if (forms::is_loaded<FrmAddPlayer>())
            lines.push_back(frmAddPlayer().lblHelp.caption());
        return lines;
    }
};

const RosterAction kRosterActions[] {
    { "Posting",
        [](LayoutChangeTest& t) {
            t.act_on(0, "mnuUplayer");
            for (int i = 0; i < 3; ++i)
                t.click(frmRoster().update.lblUAB);
            t.click(frmRoster().update.lblUH);
            t.click(frmRoster().update.btnCancel);
        },
        [](LayoutChangeTest& t) { t.click(frmRoster().btnYes); } },
    { "Change",
        [](LayoutChangeTest& t) {
            t.act_on(0, "mnuVplayer");
            t.run_posted();
            frmAddPlayer().txtAddress.set_text("9 Elm Street");
        },
        [](LayoutChangeTest& t) { t.click(frmAddPlayer().picDone); } },
    { "RemovePlayer", [](LayoutChangeTest&) { }, [](LayoutChangeTest& t) { t.act_on(1, "mnuRplayer"); } },
    { "Refill", [](LayoutChangeTest&) { }, [](LayoutChangeTest& t) { t.click(frmRoster().header(3)); } },
};

TEST_P(LayoutChangeTest, WritesNothingAndSaysSo)
{
    const auto& [action, alteration] = GetParam();
    // As the program installs it: a refusal that escapes a handler is told.
    app.on_handler_error = report_failure;
    start_program({ .brevolt = {
                        { "Alpha League", "Hawks", "Al Abbott", { 250, 250, 250, 8, 2, 2 } },
                        { "Alpha League", "Hawks", "Bo Baker", { 200, 200, 200, 10, 1, 2 } },
                    },
        .coach = { { "Alpha League", "Cubs", "Ed Ek" } },
        .player = { { "Alpha League", "Hawks", "Joe Example" } } });
    load(1, "Alpha League", "Hawks");
    ASSERT_EQ(gRow, 3);
    action.before(*this);

    db::Database::open(database_path().string())->execute(alteration.sql);
    const auto table = league_table();
    const int beeps = driver.beeps();
    action.act(*this);

    EXPECT_EQ(league_table(), table) << "something was written";
    EXPECT_GT(driver.beeps(), beeps);
    const auto lines = told();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("can no longer be used") != std::string::npos && line.find(alteration.column) != std::string::npos;
    })) << "no refusal naming " << alteration.column << " in: " << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(WhileRunning, LayoutChangeTest, ::testing::Combine(::testing::ValuesIn(kRosterActions), ::testing::ValuesIn(kAlterations)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "After" + std::get<1>(info.param).name; });

}
}
