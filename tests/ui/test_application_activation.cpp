// Activation, focus and paint: what Show() queues, what runs at once, and the
// paints of panels that become visible or are uncovered.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace uitest {
namespace {

// Checks the order in which showing, hiding and pressing panels changes state at once and raises
// events later. The fixture puts a trigger button on one panel and places two further panels over
// each other, then drains the queue, so a test starts with frmSelect active and an empty log.
// Tests show panels directly and call run_posted(), or do it inside picLoad's click handler, where
// driver.click() also delivers what was queued. The log then holds the events in delivery order.
// Members are initialised in declaration order, so each panel must stay above the controls added
// to it.
class ActivationTest : public UiFixture {
protected:
    ActivationTest()
    {
        log_window(frmSide);
        log_window(frmTeamRoster);
        // The panel's own focus is logged too, so a comparison fails if frmSide takes the focus
        // instead of cmbText.
        log_focus(frmSide);
        log_focus(cmbText);
        cmbText.set_bounds(100, 600, 2000, 285);
        // The button that shows the panels, on a panel of its own.
        picLoad.set_bounds(100, 100, 600, 600);
        frmSelect.show();
        app.run_posted();
    }

    ui::Form& frmSelect { make_panel("frmSelect", 15, 15, 2955, 1500) };
    ui::PictureBox& picLoad { frmSelect.add<ui::PictureBox>("picLoad") };
    ui::Form& frmSide { make_panel("frmSide", 105, 1725, 2850, 4125) };
    ui::TextBox& cmbText { frmSide.add<ui::TextBox>("cmbText") };
    // Same bounds as frmSide, so whichever of the two is in front covers the other completely.
    ui::Form& frmTeamRoster { make_panel("frmTeamRoster", 105, 1725, 2850, 4125) };
};

TEST_F(ActivationTest, ShowQueuesActivatePaintAndGotFocusAfterTheHandler)
{
    picLoad.on_click = [&] {
        frmSide.show();
        log.push_back("handler done");
        EXPECT_TRUE(frmSide.is_active());
        // The focus is given at once; its event waits.
        EXPECT_TRUE(cmbText.has_focus());
    };
    driver.click(picLoad);
    EXPECT_EQ(log, (Log { "handler done", "frmSide Activate", "frmSide Paint", "cmbText GotFocus" }));
}

TEST_F(ActivationTest, AWindowWithoutAControlForTheFocusTakesItItself)
{
    frmTeamRoster.on_got_focus = [&] { log.push_back("frmTeamRoster GotFocus"); };
    frmTeamRoster.show();
    app.run_posted();
    EXPECT_EQ(log, (Log { "frmTeamRoster Activate", "frmTeamRoster Paint", "frmTeamRoster GotFocus" }));
    EXPECT_EQ(app.focused(), &frmTeamRoster);
}

TEST_F(ActivationTest, ShowOfAVisibleWindowOnlyBringsItToTheFront)
{
    frmSide.show();
    frmTeamRoster.show();
    app.run_posted();
    log.clear();
    frmSide.show();
    app.run_posted();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(frmTeamRoster.is_active());
    // The last child is the frontmost, so z-order and activation can differ: frmSide is on top
    // while frmTeamRoster stays active.
    EXPECT_EQ(main.children().back(), &frmSide);
}

TEST_F(ActivationTest, AnActivateTheHandlerAlreadyOvertookIsSkipped)
{
    picLoad.on_click = [&] {
        frmSide.show();
        frmTeamRoster.show();
    };
    driver.click(picLoad);
    // Only frmSide's Activate is dropped, because frmTeamRoster is active by the time the queue
    // runs. Its Paint still comes, and cmbText gets no GotFocus since the focus has moved on.
    EXPECT_EQ(log, (Log { "frmSide Paint", "frmTeamRoster Activate", "frmTeamRoster Paint" }));
}

TEST_F(ActivationTest, AFocusSetByTheHandlerIsKept)
{
    auto& txtOther = frmSelect.add<ui::TextBox>("txtOther");
    txtOther.set_bounds(100, 900, 1000, 285);
    picLoad.on_click = [&] {
        frmSide.show();
        txtOther.set_focus();
    };
    driver.click(picLoad);
    EXPECT_TRUE(txtOther.has_focus());
}

TEST_F(ActivationTest, ReactivationGivesBackTheControlThatHadTheFocus)
{
    auto& txtSecond = frmSide.add<ui::TextBox>("txtSecond");
    txtSecond.set_bounds(100, 1000, 2000, 285);
    frmSide.show();
    app.run_posted();
    // The focus goes to the second box, not the first, so the last check can tell a remembered
    // control from a default choice.
    txtSecond.set_focus();
    driver.click(picLoad); // activates frmSelect, which has no text box
    EXPECT_EQ(app.focused(), &frmSelect);

    // The point misses both boxes, which end at y 885 and 1285, so the focus comes from the
    // activation and not from pressing a box.
    driver.click(frmSide, ui::LeftButton, 0, ui::Point { 2000, 3000 });
    EXPECT_TRUE(txtSecond.has_focus());
}

TEST_F(ActivationTest, AQueuedPaintIsSkippedWhenTheWindowIsHiddenFirst)
{
    picLoad.on_click = [&] {
        frmSide.show();
        frmSide.hide();
    };
    driver.click(picLoad);
    EXPECT_TRUE(log.empty());
    // Hiding the active panel leaves none active; frmSelect does not become active again by
    // itself.
    EXPECT_EQ(app.active_panel(), nullptr);
}

TEST_F(ActivationTest, PanelsOfAHiddenMainWindowPaintWhenItShows)
{
    main.hide();
    frmSide.show();
    app.run_posted();
    EXPECT_TRUE(log.empty());
    main.show();
    app.run_posted();
    // Showing the main window brings the paint alone, without a late Activate or GotFocus.
    EXPECT_EQ(log, (Log { "frmSide Paint" }));
}

TEST_F(ActivationTest, PanelUncoveredByAHiddenPanelIsPainted)
{
    // frmSide below, frmTeamRoster over it at the same place, and a third
    // panel elsewhere that nothing covers.
    auto& picSure = frmSide.add<ui::PictureBox>("picSure");
    picSure.set_bounds(510, 1710, 1845, 885);
    picSure.on_paint = [&] { log.push_back("picSure Paint"); };
    auto& picFar = frmSide.add<ui::PictureBox>("picFar");
    picFar.set_bounds(0, 4000, 100, 100);
    picFar.on_paint = [&] { log.push_back("picFar Paint"); };
    // Starts at x 3065, right of frmTeamRoster's edge at 105 + 2850 = 2955, so it is never
    // uncovered.
    ui::Form& frmRoster = make_panel("frmRoster", 3065, 45, 6060, 3615);
    log_window(frmRoster);
    frmSide.show();
    frmRoster.show();
    app.run_posted();
    // Covers only y 0 to 2000 of frmSide: picSure starts at 1710 and overlaps it, picFar at 4000
    // does not.
    frmTeamRoster.set_bounds(105, 1725, 2850, 2000);
    frmTeamRoster.show();
    app.run_posted();

    log.clear();
    frmTeamRoster.hide();
    app.run_posted();
    // The panel and its picture box in the uncovered area, container first.
    EXPECT_EQ(log, (Log { "frmSide Paint", "picSure Paint" }));

    // A panel above the hidden one was never covered.
    frmTeamRoster.show();
    frmSide.show();
    app.run_posted();
    log.clear();
    frmTeamRoster.hide();
    app.run_posted();
    EXPECT_TRUE(log.empty());
}

TEST_F(ActivationTest, RefreshPaintsAtOnce)
{
    auto& picBox = frmSide.add<ui::PictureBox>("picBox");
    picBox.set_bounds(0, 0, 100, 100);
    picBox.on_paint = [&] { log.push_back("picBox Paint"); };
    frmSide.show();
    app.run_posted();
    log.clear();

    // No run_posted() follows, so the paints must happen inside the call, container before child.
    frmSide.refresh();
    EXPECT_EQ(log, (Log { "frmSide Paint", "picBox Paint" }));
    log.clear();
    picBox.refresh();
    EXPECT_EQ(log, (Log { "picBox Paint" }));

    // A hidden window has nothing to paint.
    log.clear();
    frmSide.hide();
    frmSide.refresh();
    EXPECT_TRUE(log.empty());
}

TEST_F(ActivationTest, ADisabledPanelIsNotActivatedByAPress)
{
    frmSide.show();
    app.run_posted();
    // Makes frmSelect active first, so a wrong activation of frmSide would show.
    driver.click(picLoad);
    log.clear();
    frmSide.set_enabled(false);
    driver.click(frmSide, ui::LeftButton, 0, ui::Point { 2000, 3000 });
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(frmSelect.is_active());
}

}
}
