// The duplicate check over several Dones on one opening of the player panel:
// a refusal is for that Done only.

#include "tests/player/PlayerFixture.h"

#include <algorithm>

namespace pk::player_test {
namespace {

// Checks that a name refused as a duplicate does not spoil later entries, in modes 1, 2 and 3,
// which write to BREVOLT, COACH and PLAYER. Each pass restarts on a new small file, tries a name
// already on the roster, corrects it on the same opening of the panel, then adds one more on a
// second opening.
class PlayerDuplicatesTest : public PlayerFixture { };

TEST_F(PlayerDuplicatesTest, ARefusedDuplicateDoesNotRefuseTheNextNewName)
{
    struct Case {
        int mode;
        const char* shown;
        const char* message;
        const char* fresh;
        const char* table;
    };
    const Case cases[] {
        { 1, "Al Abbott", "Player already exists...", "Ann Arch", "BREVOLT" },
        { 2, "Ed Ek", "Player already exists...", "Fay Fry", "COACH" },
        { 3, "Beta League", "League already exists...", "Gamma League", "PLAYER" },
    };
    // The row count goes from before to before, then before + 1 and before + 2, so a refusal that
    // stuck would show at the second or third Done.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        restart(small_tables());
        load_mode(c.mode);
        open_for_adding();
        const std::size_t before = rows(c.table).size();

        panel().txtName.set_text(c.shown);
        driver.click(panel().picDone);
        ASSERT_TRUE(panel().is_visible());
        EXPECT_EQ(panel().lblHelp.caption(), c.message);
        EXPECT_EQ(rows(c.table).size(), before);

        // Taken after the refusal, so that only a beep from the accepted Done counts.
        const int beeps = driver.beeps();
        panel().txtName.set_text(c.fresh);
        driver.click(panel().picDone);
        EXPECT_EQ(driver.beeps(), beeps);
        EXPECT_FALSE(panel().is_visible());
        EXPECT_TRUE(frmRoster().is_enabled());
        EXPECT_EQ(rows(c.table).size(), before + 1);
        const Names shown = roster_names();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.fresh), shown.end());

        // And on the next opening too.
        open_for_adding();
        panel().txtName.set_text("Zed Zane");
        driver.click(panel().picDone);
        EXPECT_FALSE(panel().is_visible());
        EXPECT_EQ(rows(c.table).size(), before + 2);
    }
}

}
}
