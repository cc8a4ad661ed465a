// The create-league panel, driven directly (no path of the program opens it):
// its prompts by mode, the entry, Enter and apostrophe rules of its two
// boxes, Create with its refusals and its rows in each mode, OK and Cancel.

#include "data/modData.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Types.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmCreatePnk.h"
#include "shell/FrmSelect.h"
#include "shell/Forms.h"
#include "tests/support/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace pk {
namespace {

using pktest::Names;

class CreateLeagueTest : public pktest::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        open_main_window({
            .brevolt = { { "Alpha League", "Hawks", "Al Abbott" } },
            .coach = { { "Alpha League", "Cubs", "Ed Ek" } },
            .player = { { "Alpha League", "Hawks", "Joe Example" } },
        });
    }

    void open(int mode)
    {
        gMode = static_cast<std::int16_t>(mode);
        frmCreatePnk().show();
        app.run_posted();
    }

    void add_entries(const Names& entries)
    {
        driver.click(panel().txtTeamname);
        for (const std::string& entry : entries) {
            driver.type(entry);
            driver.key(ui::key::Return);
        }
    }

    static Names list()
    {
        Names out;
        for (int i = 0; i < panel().lstTeams.list_count(); ++i)
            out.push_back(panel().lstTeams.list(i));
        return out;
    }

    static Names league_names()
    {
        Names out;
        for (rsLeagueNames->move_first(); !rsLeagueNames->is_eof(); rsLeagueNames->move_next())
            out.push_back(rsLeagueNames->text(0));
        return out;
    }

    static FrmCreatePnk& panel() { return frmCreatePnk(); }
};

TEST_F(CreateLeagueTest, FirstLoadingLocksTheToolPanelAndActivationSetsThePrompts)
{
    EXPECT_EQ(panel().lblOne.caption(), "Enter new League's Name...");
    EXPECT_EQ(panel().lblTwo.caption(), "Add Teams to Roster...");
    EXPECT_FALSE(frmSelect().is_enabled());

    struct Case {
        int mode;
        const char* one;
        const char* two;
    };
    const Case cases[] {
        { 2, "Enter New Team's Name...", "Add League's to Roster..." },
        { 3, "Enter New Player's Name...", "Add League's to Roster..." },
        { 4, "Enter New Player's Name...", "Add League's to Roster..." }, // left as it was
        { 1, "Enter New League's Name...", "Add Teams to Roster..." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.mode);
        EXPECT_EQ(panel().lblOne.caption(), c.one);
        EXPECT_EQ(panel().lblTwo.caption(), c.two);
        EXPECT_TRUE(panel().txtLeaguename.has_focus());
        EXPECT_EQ(panel().lblZero.caption(), "CREATE LEAGUE");
        driver.click(panel().btnCancel);
        EXPECT_FALSE(panel().is_visible());
        EXPECT_TRUE(frmSelect().is_enabled());
    }
}

TEST_F(CreateLeagueTest, EntryEnterAndApostropheRules)
{
    open(1);
    // Enter in the empty entry box and in the name box adds nothing.
    driver.type("Gamma");
    driver.key(ui::key::Return);
    driver.click(panel().txtTeamname);
    driver.key(ui::key::Return);
    EXPECT_EQ(list(), Names {});
    EXPECT_EQ(panel().txtLeaguename.text(), "Gamma");

    add_entries({ "Owls", "Bats" });
    EXPECT_EQ(list(), (Names { "Bats", "Owls" }));
    EXPECT_EQ(panel().txtTeamname.text(), "");
    EXPECT_EQ(driver.beeps(), 0);

    for (ui::TextBox* box : { &panel().txtLeaguename, &panel().txtTeamname }) {
        SCOPED_TRACE(box->name());
        driver.click(*box);
        box->set_text("Mo");
        const int before = driver.beeps();
        driver.type("'");
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(driver.beeps() - before, 1);
        // 25 characters keep the first 20 and the last typed.
        driver.type("abcdefghijklmnopqrstuvwxy");
        EXPECT_EQ(box->text(), "abcdefghijklmnopqrsty");
        EXPECT_EQ(driver.beeps() - before, 5);
        box->set_text({});
    }
}

TEST_F(CreateLeagueTest, CreateRefusals)
{
    struct Case {
        int mode;
        const char* name;
        bool entry;
        const char* message;
    };
    const Case cases[] {
        { 1, "", false, "Must enter Name..." },
        { 1, "", true, "Must enter Name..." },
        { 1, "Gamma", false, "Must add one team..." },
        { 2, "Gamma", false, "Must add one League..." },
        { 3, "Gamma", false, "Must add one League..." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.name);
        open(c.mode);
        panel().lstTeams.clear();
        if (c.entry)
            panel().lstTeams.add_item("Owls");
        panel().txtLeaguename.set_text(c.name);
        const auto db_before = gDb;
        const int before = driver.beeps();
        driver.click(panel().btnStar);
        EXPECT_EQ(panel().lblOne.caption(), c.message);
        EXPECT_EQ(driver.beeps() - before, 1);
        EXPECT_FALSE(panel().picSure.is_visible());
        EXPECT_TRUE(panel().btnStar.is_enabled());
        // The lists are read again on the refusals too.
        EXPECT_NE(gDb, db_before);
        EXPECT_EQ(rows("BREVOLT").size() + rows("COACH").size() + rows("PLAYER").size(), 3u);
        driver.click(panel().btnCancel);
    }
}

TEST_F(CreateLeagueTest, CreateWritesOneRowPerEntry)
{
    struct Case {
        int mode;
        const char* table;
        Names entries;
        std::vector<sample::Row> added;
    };
    const Case cases[] {
        { 1, "BREVOLT", { "Owls", "Bats", "Cats" },
            { { "Gamma", "Bats", "xxx" }, { "Gamma", "Cats", "xxx" }, { "Gamma", "Owls", "xxx" } } },
        { 2, "COACH", { "Beta League" }, { { "Beta League", "Gamma", "xxx" } } },
        { 3, "PLAYER", { "Zeta", "Beta" },
            { { "Beta", "---", "Gamma", {}, "-", "-", "-" }, { "Zeta", "---", "Gamma", {}, "-", "-", "-" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        open(c.mode);
        panel().lstTeams.clear();
        driver.type("Gamma");
        add_entries(c.entries);
        const std::size_t before = rows(c.table).size();
        driver.click(panel().btnStar);
        auto written = rows(c.table);
        ASSERT_EQ(written.size(), before + c.added.size());
        EXPECT_EQ(std::vector<sample::Row>(written.begin() + static_cast<long>(before), written.end()), c.added);
        EXPECT_TRUE(panel().picSure.is_visible());
        EXPECT_EQ(panel().lblSure.caption(), "League Complete");
        for (ui::Control* control : std::initializer_list<ui::Control*> { &panel().btnStar, &panel().btnCancel,
                 &panel().txtLeaguename, &panel().txtTeamname, &panel().lstTeams })
            EXPECT_FALSE(control->is_enabled()) << control->name();
        EXPECT_EQ(panel().lstTeams.list_index(), panel().lstTeams.list_count() - 1);
        if (c.mode == 1) {
            const Names leagues = league_names();
            EXPECT_NE(std::find(leagues.begin(), leagues.end(), "Gamma"), leagues.end());
        }
        driver.click(panel().btnYes);
        EXPECT_FALSE(panel().is_visible());
        EXPECT_FALSE(panel().picSure.is_visible());
        EXPECT_TRUE(frmSelect().is_enabled());
        EXPECT_EQ(gTableName, "BREVOLT");
        panel().txtLeaguename.set_text({});
    }
}

TEST_F(CreateLeagueTest, AfterOKTheNextCreateWritesTheSameRowsAgain)
{
    open(1);
    driver.type("Gamma");
    add_entries({ "Owls" });
    driver.click(panel().btnStar);
    driver.click(panel().btnYes);
    open(1);
    EXPECT_TRUE(panel().btnStar.is_enabled());
    EXPECT_EQ(panel().txtLeaguename.text(), "Gamma");
    EXPECT_EQ(list(), Names { "Owls" });
    driver.click(panel().btnStar);
    const auto written = rows("BREVOLT");
    EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const sample::Row& r) { return r.league == "Gamma"; }), 2);
}

TEST_F(CreateLeagueTest, ARefusedCreateWritesNothing)
{
    app.on_handler_error = [](ui::Control*, const std::exception&) { ui::beep(); };
    open(1);
    driver.type("Gamma");
    add_entries({ "Owls", "Bats" });
    // Another program holds the file locked for writing.
    auto other = db::Database::open(database_path().string());
    other->execute("BEGIN IMMEDIATE;");
    const int before = driver.beeps();
    driver.click(panel().btnStar);
    other->execute("ROLLBACK;");
    EXPECT_EQ(driver.beeps() - before, 1);
    EXPECT_FALSE(panel().picSure.is_visible());
    EXPECT_TRUE(panel().btnStar.is_enabled());
    EXPECT_EQ(rows("BREVOLT").size(), 1u);
}

// The engine refusing the third of three new rows, part-way through the
// create, leaves the first two out of the file too.
TEST_F(CreateLeagueTest, ACreateRefusedPartWayWritesNothing)
{
    app.on_handler_error = [](ui::Control*, const std::exception&) { ui::beep(); };
    {
        auto file = db::Database::open(database_path().string());
        file->execute("CREATE TRIGGER third_refused BEFORE INSERT ON BREVOLT WHEN new.TEAMNAME = 'Owls' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    open(1);
    driver.type("Gamma");
    // Added in sorted order: Bats, Cats, Owls.
    add_entries({ "Owls", "Bats", "Cats" });
    const auto before = rows("BREVOLT");
    driver.click(panel().btnStar);
    EXPECT_EQ(driver.beeps(), 1);
    EXPECT_EQ(rows("BREVOLT"), before);
    EXPECT_FALSE(panel().picSure.is_visible());
}

// A refused write still reads the chooser's lists again: they show what
// another program added meanwhile.
TEST_F(CreateLeagueTest, ARefusedCreateReadsTheListsAgain)
{
    app.on_handler_error = [](ui::Control*, const std::exception&) { ui::beep(); };
    {
        auto file = db::Database::open(database_path().string());
        file->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES ('Delta League', 'Rays', 'xxx');");
        file->execute("CREATE TRIGGER all_refused BEFORE INSERT ON BREVOLT BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    open(1);
    driver.type("Gamma");
    add_entries({ "Owls" });
    driver.click(panel().btnStar);
    EXPECT_EQ(driver.beeps(), 1);
    const Names leagues = league_names();
    EXPECT_NE(std::find(leagues.begin(), leagues.end(), "Delta League"), leagues.end());
    EXPECT_EQ(std::find(leagues.begin(), leagues.end(), "Gamma"), leagues.end());
}

// The file's numbers declared without a default: every added row still
// holds 0, as a number, in each rate and count.
TEST_F(CreateLeagueTest, NewRowsHoldZerosWhereTheFileGivesNoDefault)
{
    end_run();
    std::filesystem::remove(database_path());
    const char* const numbers[] { "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB" };
    {
        std::string columns = "LEAGUENAME TEXT, TEAMNAME TEXT, PLAYERNAME TEXT";
        for (const char* number : numbers)
            columns += std::string(", ") + number + " INTEGER";
        columns += ", ADDRESS TEXT, HOMEPHONE TEXT, WORKPHONE TEXT";
        auto file = db::Database::create(database_path().string());
        for (const char* table : { "BREVOLT", "COACH", "PLAYER" })
            file->execute(std::string("CREATE TABLE ") + table + " (" + columns + ");");
    }
    frmBrevolt().show();
    app.run_posted();
    open(1);
    driver.type("Gamma");
    add_entries({ "Owls", "Bats" });
    driver.click(panel().btnStar);

    std::string zeros;
    for (const char* number : numbers)
        zeros += std::string(" AND typeof(") + number + ") = 'integer' AND " + number + " = 0";
    auto file = db::Database::open(database_path().string());
    auto count = file->open_query("SELECT count(*) FROM BREVOLT WHERE LEAGUENAME = ?" + zeros + ";", { std::string("Gamma") });
    EXPECT_EQ(count->integer(0), 2);
}

}
}
