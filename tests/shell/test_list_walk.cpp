// The lists the choosers fill from the file list every name the file holds,
// an empty or NULL one included: the team chooser's list on a load and the
// chooser's list read again after a deletion.

#include "tests/shell/ChooserFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/FrmBrevolt.h"
#include "tests/support/OddValues.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace pk::shell_test {
namespace {

// Rows without a name in `column` of `table` (the others named by `row`),
// then the chooser's action on `name` in `mode`: the list shows `listed`.
struct Case {
    int mode;
    const char* table;
    const char* column;
    Names row;
    const char* name;
    Names listed;
};

class ChooserEmptyNamesTest : public ChooserFixture {
protected:
    // Rows another tool added with these names, `column` NULL in one and
    // empty in the other.
    void add_rows_without_a_name(const std::string& table, const std::string& column, const Names& names)
    {
        auto file = db::Database::open(database_path().string());
        for (const char* value : { "NULL", "''" }) {
            file->execute("INSERT INTO " + table + " (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES (?, ?, ?);",
                { names[0], names[1], names[2] });
            file->execute("UPDATE " + table + " SET " + column + " = " + value + " WHERE rowid = last_insert_rowid();");
        }
        file->close();
    }
};

TEST_F(ChooserEmptyNamesTest, TeamChooserListsTeamsAndLeaguesWithoutANameToo)
{
    const Case cases[] {
        { 1, "BREVOLT", "TEAMNAME", { "Harbor League", "-", "Nat Null" }, "Harbor League", { "", "", "Gulls", "Piers", "Terns" } },
        { 2, "COACH", "LEAGUENAME", { "-", "Night Owls", "Nat Null" }, "Night Owls", { "", "", "Harbor League", "Zephyr League" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        add_rows_without_a_name(c.table, c.column, c.row);
        open_chooser(c.mode, 1);
        pick(frmSide().cmbSelect, c.name);
        driver.click(frmSide().btnStar);
        ASSERT_TRUE(frmTeamRoster().is_visible());
        EXPECT_EQ(frmTeamRoster().cmbSelect.items(), c.listed);
        restart(tables());
    }
}

TEST_F(ChooserEmptyNamesTest, ListReadAgainAfterADeletionListsNamesWithoutANameToo)
{
    const Case cases[] {
        { 1, "BREVOLT", "LEAGUENAME", { "-", "Rays", "Nat Null" }, "Zephyr League",
            { "", "", "Coaches League", "Harbor League", "Mo's League", "Tellumvale League" } },
        { 2, "COACH", "TEAMNAME", { "Harbor League", "-", "Nat Null" }, "Night Owls", { "", "", "Tellumvale Software", "xxx" } },
        { 3, "PLAYER", "PLAYERNAME", { "Harbor League", "Rays", "-" }, "Gil Gray", { "", "", "Joe Example", "Mo O'Neil", "xxx" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        add_rows_without_a_name(c.table, c.column, c.row);
        open_chooser(c.mode, 3);
        FrmSide& side = frmSide();
        pick(side.cmbSelect, c.name);
        driver.click(side.btnStar);
        driver.click(side.btnYes);
        EXPECT_EQ(side.cmbSelect.items(), c.listed);
        EXPECT_EQ(side.cmbSelect.text(), "");
        restart(tables());
    }
}

// Rows gone, but the list cannot be read again: the file's index of league
// names breaks after the deletion. The box, emptied before the reading,
// lists none of the names it showed, and the status line says what was done.
TEST_F(ChooserEmptyNamesTest, ListThatCannotBeReadAgainShowsWhatWasRead)
{
    constexpr int kLeagues = 2000;
    {
        auto file = db::Database::open(database_path().string());
        db::Transaction rows { *file };
        for (int i = 0; i < kLeagues; ++i) {
            char league[32];
            std::snprintf(league, sizeof league, "League %04d", i);
            file->execute("INSERT INTO BREVOLT (LEAGUENAME, TEAMNAME, PLAYERNAME) VALUES (?, 'Rays', 'xxx');", { std::string(league) });
        }
        // The deletion finds its rows through an index of its own, made
        // first, so that the page broken below is one only the reading of
        // the list goes through.
        file->execute("CREATE INDEX BREVOLT_AS_SHOWN ON BREVOLT (IFNULL(CAST(LEAGUENAME AS TEXT), ''));");
        file->execute("CREATE INDEX BREVOLT_LEAGUES ON BREVOLT (LEAGUENAME);");
        rows.commit();
    }
    open_chooser(1, 3);
    FrmSide& side = frmSide();
    ASSERT_EQ(side.cmbSelect.list_count(), kLeagues + 5);
    type_into(side.cmbSelect, "Zephyr League");
    driver.click(side.btnStar);

    // The page of the index that holds "League 0150", among the first names
    // the reading takes, breaks.
    ASSERT_TRUE(pktest::break_page_holding(database_path(), "League 0150"));
    const int beeps = driver.beeps();
    driver.click(side.btnYes);

    EXPECT_EQ(driver.beeps(), beeps + 1);
    EXPECT_TRUE(frmBrevolt().lblStatus.caption().starts_with("The rows of \"Zephyr League\" were removed.")) << frmBrevolt().lblStatus.caption();
    const Names listed = side.cmbSelect.items();
    EXPECT_LT(listed.size(), static_cast<std::size_t>(kLeagues));
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "Zephyr League"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "League 1999"), listed.end());
    EXPECT_EQ(side.cmbSelect.text(), "");
}

}
}
