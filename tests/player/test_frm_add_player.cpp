// The player panel's two layouts, its activation in each mode, the two Backs
// and the hover faces of its picture buttons.

#include "tests/player/PlayerFixture.h"

#include "platform/ui/ImageList.h"
#include "shell/FrmTeamRoster.h"

namespace pk::player_test {
namespace {

// Drives the player panel through user input and checks what it then shows: its Add and View
// layouts, its captions and side effects in modes 1 to 3, where the focus lands, what its two ways
// back leave behind, and which button face is lit. A test first opens a roster with load or
// load_mode, then the panel with open_for_adding or view. The same panel is opened again and
// again, so several tests close it and reopen it to show that the layout or state of one opening
// does not leak into the next.
class PlayerPanelTest : public PlayerFixture {
protected:
    // The face number (39 normal, 40 hover) each button shows.
    static std::vector<int> faces()
    {
        const ui::ImageList& list = frmBrevolt().imgListPearl;
        std::vector<int> out;
        // The result is in the order Done, Another, Back, so { 39, 40, 39 } means that only
        // Another is lit. A button showing neither face gives 0, which keeps a wrong or absent
        // picture from passing as the normal face.
        for (ui::PictureBox* button : { &panel().picDone, &panel().picAnother, &panel().picBack })
            out.push_back(button->picture() == list.picture(40) ? 40 : button->picture() == list.picture(39) ? 39 : 0);
        return out;
    }
};

// A view moves Back to 1830, the very place where Add puts Another, and hides Another. If Add did
// not undo that, the two buttons would lie on top of each other. The view is left once by Change
// and once by the Back caption, since either could leave different state behind.
TEST_F(PlayerPanelTest, AddLayoutAfterAViewClosedByItsCaptionOrByChange)
{
    for (const bool by_change : { false, true }) {
        SCOPED_TRACE(by_change ? "closed by Change" : "closed by the Back caption");
        load(1, "Alpha League", "Hawks");
        view("Al Abbott");
        ASSERT_TRUE(panel().is_visible());
        EXPECT_EQ(panel().lblDone.caption(), "Change");
        EXPECT_FALSE(panel().picAnother.is_visible());
        EXPECT_EQ(panel().picBack.left(), 1830);
        EXPECT_EQ(panel().top(), 3685);
        EXPECT_TRUE(panel().txtAddress.has_focus());
        if (by_change)
            driver.click(panel().lblDone);
        else
            driver.click(panel().lblBack);
        ASSERT_FALSE(panel().is_visible());

        open_for_adding();
        EXPECT_EQ(panel().lblDone.caption(), "Done");
        EXPECT_EQ(panel().picDone.left(), 510);
        EXPECT_EQ(panel().picAnother.left(), 1830);
        EXPECT_TRUE(panel().picAnother.is_visible());
        EXPECT_EQ(panel().picBack.left(), 3150);
        EXPECT_EQ(panel().top(), 3700);
        EXPECT_TRUE(panel().txtName.is_enabled());
        EXPECT_TRUE(panel().txtName.has_focus());
        driver.click(panel().picBack);
    }
}

TEST_F(PlayerPanelTest, ActivationFollowsTheModeEveryTime)
{
    struct Case {
        int mode;
        const char* header;
        const char* name_caption;
        const char* address_caption;
        const char* work_caption;
        bool work_shown;
    };
    // Mode 3 comes both before and after mode 1, so the captions must change in both directions. A
    // caption set for one mode and not set back for the other would fail on the second or third
    // case.
    const Case cases[] {
        { 3, "LEAGUE INFORMATION", "New League -", "Contact -", "Team Name -", false },
        { 1, "PERSONAL INFORMATION", "Player Name -", "Address - ", "Work Phone -", true },
        { 3, "LEAGUE INFORMATION", "New League -", "Contact -", "Team Name -", false },
        { 2, "PERSONAL INFORMATION", "Player Name -", "Address - ", "Work Phone -", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        load_mode(c.mode);
        open_for_adding();
        EXPECT_EQ(panel().lblHeader.caption(), c.header);
        EXPECT_EQ(panel().lblEnterName.caption(), c.name_caption);
        EXPECT_EQ(panel().lblAddress.caption(), c.address_caption);
        EXPECT_EQ(panel().lblWork.caption(), c.work_caption);
        EXPECT_EQ(panel().lblHome.caption(), "Home Phone -");
        EXPECT_EQ(panel().txtWork.is_visible(), c.work_shown);
        // The team box and the work phone box are alternatives: mode 3 shows the first, modes 1
        // and 2 the second.
        EXPECT_EQ(panel().txtTeam.is_visible(), !c.work_shown);
        EXPECT_FALSE(frmRoster().is_enabled());
        EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::MidGrey);
        driver.click(panel().picBack);
    }
}

// The team chooser starts hidden here, so that only the activation can show it.
TEST_F(PlayerPanelTest, ActivationShowsTheTeamChooserOnlyOutsidePlayerMode)
{
    struct Case {
        int mode;
        bool shown;
    };
    for (const Case c : { Case { 1, true }, Case { 3, false }, Case { 2, true } }) {
        SCOPED_TRACE(c.mode);
        load_mode(c.mode);
        // Hidden after load_mode, because that opens the roster through the choosers and could
        // bring this one up again.
        frmTeamRoster().hide();
        app.run_posted();
        open_for_adding();
        EXPECT_EQ(frmTeamRoster().is_visible(), c.shown);
        driver.click(panel().picBack);
    }
}

TEST_F(PlayerPanelTest, ReturningToTheOpenPanelMovesTheFocusAgain)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    driver.click(panel().txtAddress);
    EXPECT_TRUE(panel().txtAddress.has_focus());
    frmTeamRoster().set_enabled(true);
    frmTeamRoster().activate();
    app.run_posted();
    // The panel must really have lost the activation; otherwise the click below would not be a
    // return to it and the focus check would prove nothing.
    ASSERT_FALSE(panel().is_active());
    // A point on the panel's bare ground, so that no box takes the focus from the click itself and
    // only the activation can move it from the address to the name.
    driver.click(panel(), ui::LeftButton, 0, ui::Point { 5000, 450 });
    app.run_posted();
    EXPECT_TRUE(panel().is_active());
    EXPECT_TRUE(panel().txtName.has_focus());
}

// The Back picture and its caption do not do the same. The picture turns the grid dark green
// again, puts Back at 3150 and empties the five boxes. The caption leaves the grid grey and Back
// where it was, and empties the name and address only. Both hide the panel and enable the roster.
TEST_F(PlayerPanelTest, TheTwoBacks)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    const auto fill_boxes = [] {
        for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress, &panel().txtHome, &panel().txtWork, &panel().txtTeam })
            box->set_text("x");
    };
    fill_boxes();
    // Moved off its Add place by hand, so that the 3150 expected after the click can only come
    // from the click.
    panel().picBack.set_left(1830);
    // On the picture, right of its caption.
    driver.click(panel().picBack, ui::LeftButton, 0, ui::Point { 1000, 100 });
    EXPECT_FALSE(panel().is_visible());
    EXPECT_TRUE(frmRoster().is_enabled());
    EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::DarkGreen);
    EXPECT_EQ(panel().picBack.left(), 3150);
    for (ui::TextBox* box : { &panel().txtName, &panel().txtAddress, &panel().txtHome, &panel().txtWork, &panel().txtTeam })
        EXPECT_EQ(box->text(), "") << box->name();

    open_for_adding();
    fill_boxes();
    panel().picBack.set_left(1830);
    driver.click(panel().lblBack);
    EXPECT_FALSE(panel().is_visible());
    EXPECT_TRUE(frmRoster().is_enabled());
    EXPECT_EQ(frmRoster().grdRoster.fore_colour(), ui::colour::MidGrey);
    EXPECT_EQ(panel().picBack.left(), 1830);
    EXPECT_EQ(panel().txtName.text(), "");
    EXPECT_EQ(panel().txtAddress.text(), "");
    // The caption's Back leaves these three boxes filled, so their text is still there after the
    // panel closes.
    EXPECT_EQ(panel().txtHome.text(), "x");
    EXPECT_EQ(panel().txtWork.text(), "x");
    EXPECT_EQ(panel().txtTeam.text(), "x");
    EXPECT_EQ(gEditExisting, 0);
    EXPECT_EQ(driver.beeps(), 0);
}

TEST_F(PlayerPanelTest, HoverFaces)
{
    load(1, "Alpha League", "Hawks");
    open_for_adding();
    // After a paint hoverBtn is 0: a first move onto Done changes nothing.
    panel().refresh();
    // Another is lit by hand as a marker: had the move onto Done changed the faces, Another would
    // have gone back to 39 and Done to 40.
    panel().picAnother.set_picture(frmBrevolt().imgListPearl.picture(40));
    driver.move(panel().picDone);
    EXPECT_EQ(faces(), (std::vector<int> { 39, 40, 39 }));

    struct Step {
        ui::Control& (*area)();
        std::vector<int> faces;
    };
    // The steps run in order and each starts from the faces the last one left. Done is lit by its
    // caption, stays lit over the address box and lblHome, and gives way when the pointer reaches
    // Back; lblAVG then puts the three back to normal. Reordering the steps changes what they
    // prove.
    const Step steps[] {
        { [] () -> ui::Control& { return panel().lblAnother; }, { 39, 40, 39 } },
        { [] () -> ui::Control& { return panel().lblDone; }, { 40, 39, 39 } },
        { [] () -> ui::Control& { return panel().txtAddress; }, { 40, 39, 39 } },
        { [] () -> ui::Control& { return panel().lblHome; }, { 40, 39, 39 } },
        { [] () -> ui::Control& { return panel().picBack; }, { 39, 39, 40 } },
        { [] () -> ui::Control& { return panel().Picture2; }, { 39, 39, 40 } },
        { [] () -> ui::Control& { return panel().lblAVG; }, { 39, 39, 39 } },
        { [] () -> ui::Control& { return panel().picAnother; }, { 39, 40, 39 } },
        { [] () -> ui::Control& { return panel().lblHelp; }, { 39, 39, 39 } },
        { [] () -> ui::Control& { return panel().lblBack; }, { 39, 39, 40 } },
        { [] () -> ui::Control& { return panel().lblEnterName; }, { 39, 39, 39 } },
    };
    for (const Step& s : steps) {
        ui::Control& area = s.area();
        SCOPED_TRACE(area.name());
        driver.move(area);
        EXPECT_EQ(faces(), s.faces);
    }
    // The panel's own ground, right of the buttons.
    driver.move(panel().picDone);
    driver.move(panel(), 0, 0, ui::Point { 5000, 450 });
    EXPECT_EQ(faces(), (std::vector<int> { 39, 39, 39 }));
}

}
}
