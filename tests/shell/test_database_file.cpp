// The program started on a BREVOLT.MDB it cannot work with (none, not a
// database, a table missing or laid out otherwise than the statistics record)
// says so, naming the file, the folder and the fault, ends with a failure
// status and leaves the folder and the file as it found them. On a file it
// can work with it starts, and what it then writes is read back as numbers.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/FrmTools.h"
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
#include <set>
#include <string>
#include <vector>

namespace pk {
namespace {

namespace fs = std::filesystem;

// The program beside this test's build: the nearest folder up from the test
// executable that holds `pennantkeeper`.
std::optional<fs::path> program_path()
{
    // On Linux this link names the running test binary, so the search does not depend on the
    // current folder. If it cannot be read the path is empty, the loop does not run and the result
    // is nullopt.
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "pennantkeeper";
        if (fs::is_regular_file(candidate))
            return candidate;
        // The parent of the root is the root itself, so without this stop the loop would not end.
        if (dir == dir.root_path())
            break;
    }
    return std::nullopt;
}

std::set<std::string> listing(const fs::path& folder)
{
    // A set sorts the names, so two listings compare equal whatever order the folder gives them
    // in.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string read_all(const fs::path& file)
{
    // Binary mode keeps the bytes as they are for the comparison before and after a run.
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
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
    // The tail goes behind the closing parenthesis, where table options such as WITHOUT ROWID
    // belong.
    return sql + ")" + tail + ";";
}

// The three tables with the record's columns, but `table` made by `special`.
std::vector<std::string> tables_with(const std::string& table, const std::string& special)
{
    std::vector<std::string> out;
    // An empty `table` matches none of the three names, so tables_with("", "") gives three plain
    // tables.
    for (const char* name : { "BREVOLT", "COACH", "PLAYER" })
        out.push_back(name == table ? special : create(name, record_columns()));
    return out;
}

// Which tables get a row. None is also needed where BREVOLT is a view or COACH is missing, because
// the insert would fail there.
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
    // Closed here so that the test has no connection open when the file's bytes are read or the
    // program starts on it.
    database->close();
}

Columns reordered(Columns columns)
{
    // Rotating the reversed range by one moves the last element to the front and the others one
    // place back: A, B, C becomes C, A, B.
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
    // The whole declaration is compared, so this text has to match the default number_type of
    // record_columns. With another type nothing would be removed.
    std::erase(columns, "SB INTEGER NOT NULL DEFAULT 0");
    return columns;
}

Columns lower_case(Columns columns)
{
    for (std::string& column : columns) {
        // Only the part before the first space, the name, is changed. Each declaration must
        // therefore have a type, which the untyped columns do not.
        const auto end = column.find(' ');
        std::transform(column.begin(), column.begin() + static_cast<long>(end), column.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return columns;
}

// ---- the table of files ------------------------------------------------------

enum class Outcome { Refuses, Starts, StartsAndWrites };

// One file to start the program on. `prepare` builds it at the given path and `outcome` selects
// how far the test goes with it.
struct Case {
    const char* name;
    std::function<void(const fs::path& database)> prepare;
    Outcome outcome;
    // Besides the file and the folder, what the refusal names.
    std::vector<std::string> named {};
};

// The words in `named` tie a refusal to its cause. With the columns reordered, WORKPHONE stands
// where LEAGUENAME is expected, so the message has to name both.
const Case kCases[] {
    { "NoFile", [](const fs::path&) { }, Outcome::Refuses },
    { "TextFile", [](const fs::path& f) { std::ofstream(f) << "League standings, 1996\n"; }, Outcome::Refuses },
    { "ZeroByteFile", [](const fs::path& f) { std::ofstream { f }; }, Outcome::Refuses, { "BREVOLT" } },
    { "TableMissing", [](const fs::path& f) { write_file(f, { create("BREVOLT", record_columns()), create("PLAYER", record_columns()) }, Rows::None); },
        Outcome::Refuses, { "COACH" } },
    { "ColumnsReordered", [](const fs::path& f) { write_file(f, tables_with("BREVOLT", create("BREVOLT", reordered(record_columns())))); },
        Outcome::Refuses, { "BREVOLT", "column WORKPHONE", "LEAGUENAME" } },
    { "ExtraColumn", [](const fs::path& f) { write_file(f, tables_with("COACH", create("COACH", with_id(record_columns())))); },
        Outcome::Refuses, { "COACH", "column ID" } },
    { "MissingColumn", [](const fs::path& f) { write_file(f, tables_with("PLAYER", create("PLAYER", without_sb(record_columns())))); },
        Outcome::Refuses, { "PLAYER", "column SB" } },
    { "View", [](const fs::path& f) {
         // The table goes by another name and the view takes BREVOLT, so the columns are right and
         // only the kind of object is wrong.
         auto statements = tables_with("BREVOLT", create("BREVOLT_ROWS", record_columns()));
         statements.push_back("CREATE VIEW BREVOLT AS SELECT * FROM BREVOLT_ROWS;");
         write_file(f, statements, Rows::None);
     },
        Outcome::Refuses, { "BREVOLT", "view" } },
    { "WithoutRowid", [](const fs::path& f) {
         // SQLite demands a primary key for a WITHOUT ROWID table. It is added as a table
         // constraint, which leaves the columns themselves as the record has them.
         Columns columns = record_columns();
         columns.push_back("PRIMARY KEY (LEAGUENAME, TEAMNAME, PLAYERNAME)");
         write_file(f, tables_with("COACH", create("COACH", columns, " WITHOUT ROWID")));
     },
        Outcome::Refuses, { "COACH", "WITHOUT ROWID" } },
    { "NumbersWithoutDefaults", [](const fs::path& f) {
         // The row of names leaves these numbers NULL, so the later posting has to turn them into
         // integers.
         write_file(f, { create("BREVOLT", record_columns("INTEGER")), create("COACH", record_columns("INTEGER")), create("PLAYER", record_columns("INTEGER")) });
     },
        Outcome::StartsAndWrites },
    { "UntypedNumbers", [](const fs::path& f) {
         // A column without a type converts nothing, so a number written as text would stay text
         // and show up in the typeof check.
         write_file(f, { create("BREVOLT", record_columns("")), create("COACH", record_columns("")), create("PLAYER", record_columns("")) });
     },
        Outcome::StartsAndWrites },
    { "LowerCaseNames", [](const fs::path& f) {
         // SQLite ignores case in table and column names, so the upper-case inserts of write_file
         // work on these tables too.
         write_file(f, { create("brevolt", lower_case(record_columns())), create("coach", lower_case(record_columns())), create("player", lower_case(record_columns())) });
     },
        Outcome::StartsAndWrites },
    { "OneTableEmpty", [](const fs::path& f) { write_file(f, tables_with("", ""), Rows::NoneInPlayer); }, Outcome::StartsAndWrites },
    { "AllTablesEmpty", [](const fs::path& f) { write_file(f, tables_with("", ""), Rows::None); }, Outcome::Starts },
};

// GoogleTest finds this function by its argument type and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The status stays -1 when the program could not be found or the shell did not exit normally.
struct ProgramRun {
    int status { -1 };
    std::string error_output;
};

// Looks at a file in two ways. run_program starts the real program as a separate process and
// reports how it ended, while post_and_add drives the panels inside the test process. numbers_of
// then reads the result from the file itself.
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
        // The process id keeps test processes running side by side from sharing one error file.
        const fs::path errors = fs::temp_directory_path() / ("pk_start_" + std::to_string(::getpid()) + ".txt");
        // The offscreen platform lets Qt run without a display. The single quotes allow spaces in
        // the paths, but the paths must not contain an apostrophe.
        const std::string command = "cd '" + folder().string() + "' && QT_QPA_PLATFORM=offscreen timeout "
            + std::to_string(seconds) + " '" + program->string() + "' 2> '" + errors.string() + "'";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        // std::system returns a wait status that has to be unpacked. When the program ends in
        // time, `timeout` passes on its exit code.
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
            driver.click(frmRoster().lblUAB);
        driver.click(frmRoster().lblUH);
        driver.click(frmRoster().btnCancel);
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
        // Cuts the ", " left after the last column.
        sql.resize(sql.size() - 2);
        auto rs = database->open_query(sql + " FROM BREVOLT WHERE PLAYERNAME = ?;", { player });
        std::vector<std::pair<std::string, int>> out;
        if (rs->is_eof()) {
            ADD_FAILURE() << "no row of " << player;
            return out;
        }
        // Each of the 13 columns was selected as a pair, so column i has its type at 2 * i and its
        // value at 2 * i + 1.
        for (int i = 0; i < 13; ++i)
            out.emplace_back(rs->text(2 * i), rs->integer(2 * i + 1));
        return out;
    }
};

TEST_P(DatabaseFileTest, StartsOnlyOnAFileItCanWorkWith)
{
    const Case& c = GetParam();
    c.prepare(database_path());
    const auto before = listing(folder());
    // A missing file counts as empty content, and it is compared later only if a file is there.
    const std::string content = fs::exists(database_path()) ? read_all(database_path()) : "";

    if (c.outcome == Outcome::Refuses) {
        const ProgramRun run = run_program(30);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.status, 124) << "the program did not end by itself";
        for (const std::string& word : { std::string("BREVOLT.MDB"), folder().string() })
            EXPECT_NE(run.error_output.find(word), std::string::npos) << run.error_output;
        for (const std::string& word : c.named)
            EXPECT_NE(run.error_output.find(word), std::string::npos) << "no \"" << word << "\" in: " << run.error_output;
        // The listing was taken after `prepare`, so in the NoFile case a program that created the
        // database would fail here.
        EXPECT_EQ(listing(folder()), before);
        if (fs::exists(database_path())) {
            EXPECT_EQ(read_all(database_path()), content);
        }
        return;
    }

    // Still running after its splash and start-up: it started.
    const ProgramRun run = run_program(3);
    // Here 124 is the good result: the program was still running when its three seconds were up.
    EXPECT_EQ(run.status, 124) << run.error_output;
    EXPECT_EQ(run.error_output.find("cannot start"), std::string::npos) << run.error_output;
    // With all tables empty there is no Hawks row to post on, so that case ends with the start.
    if (c.outcome != Outcome::StartsAndWrites)
        return;

    post_and_add();
    using Numbers = std::vector<std::pair<std::string, int>>;
    // One single in three at bats gives 1 / 3, kept as 333, for AVG, SLG and OBP alike, then 3 at
    // bats, 0 runs and 1 hit.
    const Numbers posted { { "integer", 333 }, { "integer", 333 }, { "integer", 333 }, { "integer", 3 }, { "integer", 0 },
        { "integer", 1 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 }, { "integer", 0 },
        { "integer", 0 }, { "integer", 0 } };
    EXPECT_EQ(numbers_of("Al Abbott"), posted);
    // The added player has to hold thirteen integer zeros even where the file declares no default.
    EXPECT_EQ(numbers_of("Bo Bell"), Numbers(13, { "integer", 0 }));
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, DatabaseFileTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}
}
