// The player panel's entry rules: Enter, the apostrophe and the length cuts
// of the name-like boxes, the phone formatter, and the focus rule.

#include "tests/player/PlayerFixture.h"

#include "platform/ui/Types.h"

namespace pk::player_test {
namespace {

// Types into the player panel's boxes key by key and checks the text, the beeps and the rows
// written. SetUp leaves the panel open for adding on Alpha League's Hawks, and a test then puts
// the focus in a box before it types. Name, address and team boxes share length cuts, while the
// two phone boxes format digits and refuse other characters. Enter leads from a box to Another or
// Done, so some tests also follow an entry into the file. Beeps are mostly compared with a count
// taken just before the keys under test.
class PlayerEntryTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        load(1, "Alpha League", "Hawks");
        open_for_adding();
    }

    // Runs the posted work before returning, so that whatever taking the focus sets off is over
    // before a test types or looks at the text.
    void focus(ui::TextBox& box)
    {
        box.set_focus();
        app.run_posted();
    }
};

// A key typed into a full box first cuts the text by one character, with a beep, and is then
// added. The name box holds 21: of the 25 letters a to y, the last four (v, w, x, y) each replace
// the 21st, which leaves a to t plus y and gives 4 beeps. The address box holds 56 in the same
// way, the team box 21.
TEST_F(PlayerEntryTest, LengthCutsOfTheNameLikeBoxes)
{
    struct Case {
        ui::TextBox& (*box)();
        int mode;
        std::string typed;
        std::string shown;
        int beeps;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz";
    const Case cases[] {
        { [] () -> ui::TextBox& { return panel().txtName; }, 1, letters.substr(0, 21), letters.substr(0, 21), 0 },
        { [] () -> ui::TextBox& { return panel().txtName; }, 1, letters.substr(0, 25), letters.substr(0, 20) + "y", 4 },
        { [] () -> ui::TextBox& { return panel().txtAddress; }, 1, letters.substr(0, 56), letters.substr(0, 56), 0 },
        { [] () -> ui::TextBox& { return panel().txtAddress; }, 1, letters.substr(0, 58), letters.substr(0, 55) + "v", 2 },
        { [] () -> ui::TextBox& { return panel().txtTeam; }, 3, letters.substr(0, 23), letters.substr(0, 20) + "w", 2 },
    };
    for (const Case& c : cases) {
        ui::TextBox& box = c.box();
        SCOPED_TRACE(box.name() + " " + std::to_string(c.typed.size()));
        // The team box shows in mode 3 only, so the panel opened by SetUp is closed and opened
        // again on a career roster. This case stands last because nothing switches back to mode 1.
        if (c.mode == 3) {
            driver.click(panel().lblBack);
            load(3, "", "", "Joe Example");
            open_for_adding();
        }
        box.set_text({});
        focus(box);
        const int before = driver.beeps();
        driver.type(c.typed);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_EQ(driver.beeps() - before, c.beeps);
    }
}

// The length cut applies to Backspace too: the 21 letters a to u are cut to a to t with a beep,
// then the key deletes the t, leaving 19.
TEST_F(PlayerEntryTest, BackspaceInAFullNameBoxCutsThenDeletes)
{
    focus(panel().txtName);
    driver.type("abcdefghijklmnopqrstu");
    driver.key(ui::key::Back);
    EXPECT_EQ(panel().txtName.text(), "abcdefghijklmnopqrs");
    EXPECT_EQ(driver.beeps(), 1);
}

TEST_F(PlayerEntryTest, AnApostropheEmptiesTheWholeBox)
{
    for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress }) {
        SCOPED_TRACE(box->name());
        focus(*box);
        driver.type("12 Main");
        const int before = driver.beeps();
        // The caret is put inside the text to show that what stands on both sides of it goes, not
        // just the part before it.
        box->set_sel_start(3);
        driver.type("'");
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(driver.beeps() - before, 1);
        driver.type("ok");
        EXPECT_EQ(box->text(), "ok");
    }
}

TEST_F(PlayerEntryTest, EnterInAnEmptyNameLikeBoxDoesNothing)
{
    for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress }) {
        focus(*box);
        driver.key(ui::key::Return);
    }
    EXPECT_EQ(driver.beeps(), 0);
    EXPECT_TRUE(panel().is_visible());
    // The five BREVOLT rows of small_tables: Enter added none.
    EXPECT_EQ(rows("BREVOLT").size(), 5u);
}

TEST_F(PlayerEntryTest, EnterInTheNameBoxRunsAnotherAndInTheAddressRunsDone)
{
    focus(panel().txtName);
    driver.type("Ann Arch");
    driver.key(ui::key::Return);
    EXPECT_TRUE(panel().is_visible());
    EXPECT_EQ(rows("BREVOLT").back().player, "Ann Arch");
    EXPECT_EQ(panel().txtName.text(), "");
    EXPECT_TRUE(panel().txtName.has_focus());

    // The address with an empty name: Done refuses.
    focus(panel().txtAddress);
    driver.type("5 Oak");
    driver.key(ui::key::Return);
    EXPECT_EQ(panel().lblHelp.caption(), "Must fill Name information...");
    EXPECT_EQ(driver.beeps(), 1);

    // The refused Done kept the address, so only the name is supplied here and 5 Oak is expected
    // in the row.
    panel().txtName.set_text("Ben Bay");
    focus(panel().txtAddress);
    driver.key(ui::key::Return);
    EXPECT_FALSE(panel().is_visible());
    EXPECT_EQ(rows("BREVOLT").back().player, "Ben Bay");
    EXPECT_EQ(rows("BREVOLT").back().address, "5 Oak");
}

TEST_F(PlayerEntryTest, PhoneFormatter)
{
    struct Case {
        const char* typed;
        const char* shown;
        int beeps;
    };
    // The third digit brings the brackets and the sixth the dash, so ten digits fill 14
    // characters. Those ten give one beep; an eleventh gives a second and leaves the text alone. A
    // character that is no digit empties the box, even after formatting: 555: ends empty, the
    // colon being the character right after 9.
    const Case cases[] {
        { "12", "12", 0 },
        { "555", "(555) ", 0 },
        { "555123", "(555) 123-", 0 },
        { "5551234567", "(555) 123-4567", 1 },
        { "55512345678", "(555) 123-4567", 2 },
        // Every digit passes, the two ends of the range too.
        { "0123456789", "(012) 345-6789", 1 },
        { "9876543210", "(987) 654-3210", 1 },
        { "9", "9", 0 },
        { "0", "0", 0 },
        { "55a", "", 1 },
        { "555:", "", 1 },
        { "1 ", "", 1 },
    };
    for (ui::TextBox* box : { &panel().txtHome, &panel().txtWork }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(box->name() + " " + c.typed);
            box->set_text({});
            focus(*box);
            const int before = driver.beeps();
            driver.type(c.typed);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(driver.beeps() - before, c.beeps);
        }
    }
}

TEST_F(PlayerEntryTest, PhoneBoxRefusals)
{
    // Backspace empties the whole box with a beep.
    focus(panel().txtHome);
    driver.type("(555) 12");
    // Counted from here because the brackets and the space just typed are no digits and can beep
    // themselves.
    const int before = driver.beeps();
    driver.key(ui::key::Back);
    EXPECT_EQ(panel().txtHome.text(), "");
    EXPECT_EQ(driver.beeps() - before, 1);

    // A digit after the default makes 15 characters and is cut off again.
    panel().txtWork.set_text("(---) --------");
    focus(panel().txtWork);
    driver.type("5");
    EXPECT_EQ(panel().txtWork.text(), "(---) --------");

    // Enter with an empty name: the box is emptied with a beep, no message.
    panel().lblHelp.set_caption("x");
    panel().txtWork.set_text("(555) ");
    driver.key(ui::key::Return);
    EXPECT_EQ(panel().txtWork.text(), "");
    EXPECT_EQ(panel().lblHelp.caption(), "x");
    EXPECT_TRUE(panel().is_visible());

    // The last code decides a key that types none: after Enter, a Shift
    // release empties the other box too.
    panel().txtHome.set_text("(555) ");
    focus(panel().txtHome);
    driver.key_up(ui::key::Shift);
    EXPECT_EQ(panel().txtHome.text(), "");
}

TEST_F(PlayerEntryTest, EnterInAPhoneBoxWithANameRunsDone)
{
    panel().txtName.set_text("Ann Arch");
    focus(panel().txtHome);
    // Two digits are too few to be formatted, and Done stores the unfinished number as it stands.
    driver.type("55");
    driver.key(ui::key::Return);
    EXPECT_FALSE(panel().is_visible());
    EXPECT_EQ(rows("BREVOLT").back().player, "Ann Arch");
    EXPECT_EQ(rows("BREVOLT").back().home_phone, "55");
}

// Taking the focus empties an address or phone box that holds exactly one dash. The name box keeps
// its dash, and longer text such as a dash and a space, or the phone default, stays. In each case
// the caret ends up behind the text.
TEST_F(PlayerEntryTest, FocusRule)
{
    struct Case {
        ui::TextBox& (*box)();
        const char* before;
        const char* after;
    };
    const Case cases[] {
        { [] () -> ui::TextBox& { return panel().txtName; }, "-", "-" },
        { [] () -> ui::TextBox& { return panel().txtAddress; }, "-", "" },
        { [] () -> ui::TextBox& { return panel().txtAddress; }, "- ", "- " },
        { [] () -> ui::TextBox& { return panel().txtHome; }, "-", "" },
        { [] () -> ui::TextBox& { return panel().txtWork; }, "-", "" },
        { [] () -> ui::TextBox& { return panel().txtHome; }, "(---) --------", "(---) --------" },
    };
    for (const Case& c : cases) {
        ui::TextBox& box = c.box();
        SCOPED_TRACE(box.name() + " '" + c.before + "'");
        // The focus has to start in a different box, or focusing the one under test would be no
        // change and the rule might not run.
        ui::TextBox& other = &box == &panel().txtName ? panel().txtAddress : panel().txtName;
        focus(other);
        box.set_text(c.before);
        // Puts the caret at the front, so that finding it at the end is the work of the focus
        // change.
        box.set_sel_start(0);
        focus(box);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.sel_start(), static_cast<int>(box.text().size()));
    }
}

}
}
