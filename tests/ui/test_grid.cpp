// The grid: the current cell made by a press before MouseDown and MouseUp run,
// rows that grow and shrink, invalid cells, and the scroll bar.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Grid.h"
#include "platform/ui/ScrollBar.h"

#include <stdexcept>

namespace uitest {
namespace {

class GridTest : public UiFixture {
protected:
    GridTest()
    {
        // Three columns of 600, 1400 and 400; rows of 180: ten rows fit in
        // 1830 twips inside the one-pixel border.
        grdRoster.set_bounds(0, 0, 3000, 1830);
        grdRoster.set_cols(3);
        grdRoster.set_rows(13);
        const int widths[] = { 600, 1400, 400 };
        for (int col = 0; col < 3; ++col)
            grdRoster.set_col_width(col, widths[col]);
        for (int row = 0; row < 13; ++row) {
            grdRoster.set_row(row);
            grdRoster.set_col(1);
            grdRoster.set_text("Player " + std::to_string(row + 1));
        }
        grdRoster.set_row(0);
        grdRoster.set_col(0);
        panel.show();
        app.run_posted();
    }

    // A point inside a cell, relative to the grid.
    ui::Point in_cell(int visible_row, int col) const
    {
        const int lefts[] = { 15, 615, 2015 };
        return { lefts[col] + 100, 15 + visible_row * 180 + 90 };
    }

    ui::Form& panel { make_panel("frmRoster", 3065, 45, 6060, 3615) };
    ui::Grid& grdRoster { panel.add<ui::Grid>("grdRoster") };
};

TEST_F(GridTest, PressMakesTheCellCurrentBeforeTheHandlersRun)
{
    std::string seen_down;
    std::string seen_up;
    grdRoster.on_mouse_down = [&](const ui::MouseEvent&) { seen_down = std::to_string(grdRoster.col()) + " " + grdRoster.text(); };
    grdRoster.on_mouse_up = [&](const ui::MouseEvent&) { seen_up = std::to_string(grdRoster.col()) + " " + grdRoster.text(); };
    struct Case {
        int button;
        int row;
        int col;
        const char* seen;
    };
    const Case cases[] = {
        { ui::LeftButton, 2, 1, "1 Player 3" },
        { ui::RightButton, 4, 1, "1 Player 5" },
        { ui::LeftButton, 3, 0, "0 " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        driver.press(grdRoster, c.button, 0, in_cell(c.row, c.col));
        // The release lands elsewhere: the cell of the press stays current.
        driver.release(grdRoster, c.button, 0, in_cell(0, 2));
        EXPECT_EQ(seen_down, c.seen);
        EXPECT_EQ(seen_up, c.seen);
        EXPECT_EQ(grdRoster.row(), c.row);
    }
}

// A press that hits no cell leaves the current cell as it was and tells the
// release that it picked nothing; the next press on a cell picks again.
TEST_F(GridTest, PressOutsideEveryCellKeepsTheCurrentCellAndPicksNothing)
{
    // Twenty twips taller: a strip below the tenth row, where the top of the
    // eleventh would be.
    grdRoster.set_height(1850);
    ASSERT_EQ(grdRoster.visible_rows(), 10);
    const ui::Rect bar = grdRoster.scroll_bar_rect();
    struct Case {
        const char* where;
        ui::Point at;
    };
    const Case cases[] = {
        { "right of the last column, left of the scroll bar", { 2700, 100 } },
        { "the strip below the last whole row", { 700, 1825 } },
        { "the left border", { 5, 100 } },
        { "the top border", { 700, 5 } },
        { "the bottom border", { 700, 1845 } },
        { "the scroll bar", { bar.left + bar.width / 2, bar.top + 60 } },
    };
    EXPECT_FALSE(grdRoster.has_pressed_cell());
    for (const Case& c : cases) {
        for (const int button : { ui::LeftButton, ui::RightButton }) {
            SCOPED_TRACE(testing::Message() << c.where << ", button " << button);
            driver.click(grdRoster, button, 0, in_cell(5, 1));
            ASSERT_TRUE(grdRoster.has_pressed_cell());
            ASSERT_EQ(grdRoster.row(), 5);
            driver.press(grdRoster, button, 0, c.at);
            EXPECT_FALSE(grdRoster.has_pressed_cell());
            EXPECT_EQ(grdRoster.row(), 5);
            EXPECT_EQ(grdRoster.col(), 1);
            driver.release(grdRoster, button, 0, c.at);
        }
    }
}

TEST_F(GridTest, RowsGrowAndShrinkKeepingTheCells)
{
    grdRoster.set_rows(15);
    EXPECT_EQ(grdRoster.cell(12, 1), "Player 13");
    EXPECT_EQ(grdRoster.cell(14, 1), "");

    grdRoster.set_row(14);
    grdRoster.set_rows(3);
    EXPECT_EQ(grdRoster.rows(), 3);
    EXPECT_EQ(grdRoster.row(), 2);
    EXPECT_EQ(grdRoster.cell(2, 1), "Player 3");

    // Grown again, the dropped rows come back empty.
    grdRoster.set_rows(13);
    EXPECT_EQ(grdRoster.cell(12, 1), "");
}

TEST_F(GridTest, AnInvalidCellIsAnError)
{
    EXPECT_THROW(grdRoster.set_row(13), std::out_of_range);
    EXPECT_THROW(grdRoster.set_row(-1), std::out_of_range);
    EXPECT_THROW(grdRoster.set_col(3), std::out_of_range);
    EXPECT_THROW((void)grdRoster.cell(0, 3), std::out_of_range);
    EXPECT_THROW(grdRoster.set_col_width(3, 100), std::out_of_range);
    EXPECT_THROW(grdRoster.set_col_alignment(0, 3), std::out_of_range);
    EXPECT_THROW(grdRoster.set_rows(0), std::out_of_range);
    // The failed calls changed nothing.
    EXPECT_EQ(grdRoster.row(), 0);
    EXPECT_EQ(grdRoster.col(), 0);
}

TEST_F(GridTest, TextTakesANumberAsItsDecimalText)
{
    grdRoster.set_row(1);
    grdRoster.set_col(2);
    grdRoster.set_text(-42LL);
    EXPECT_EQ(grdRoster.cell(1, 2), "-42");
}

TEST_F(GridTest, TheScrollBarScrollsWithoutChangingTheCurrentCell)
{
    ASSERT_EQ(grdRoster.visible_rows(), 10);
    ASSERT_TRUE(grdRoster.has_scroll_bar());
    const ui::Rect bar = grdRoster.scroll_bar_rect();
    const int x = bar.left + bar.width / 2;
    struct Case {
        const char* part;
        int y;
        int top_row;
    };
    const Case cases[] = {
        { "down arrow", bar.bottom() - 60, 1 },
        { "down arrow", bar.bottom() - 60, 2 },
        { "down arrow at the end", bar.bottom() - 60, 3 },
        { "up arrow", bar.top + 60, 2 },
        { "track above the thumb", bar.top + 300, 0 },
        { "track below the thumb", bar.bottom() - 300, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        driver.click(grdRoster, ui::LeftButton, 0, ui::Point { x, c.y });
        EXPECT_EQ(grdRoster.top_row(), c.top_row);
        EXPECT_EQ(grdRoster.row(), 0);
    }

    // Scrolled by three, the first row on view is row 3.
    driver.click(grdRoster, ui::LeftButton, 0, in_cell(0, 1));
    EXPECT_EQ(grdRoster.row(), 3);
    EXPECT_EQ(grdRoster.text(), "Player 4");
}

// A press on the bar works the bar alone: the grid's handlers hear nothing of
// it (no pick of the old current cell by a MouseUp), whatever the button, and
// neither of a move it holds.
TEST_F(GridTest, TheScrollBarRaisesNoMouseEventOfTheGrid)
{
    log_mouse(grdRoster);
    grdRoster.on_mouse_move = [&](const ui::MouseEvent&) { log.push_back("grdRoster Move"); };
    const ui::Rect bar = grdRoster.scroll_bar_rect();
    const ui::Point down_arrow { bar.left + bar.width / 2, bar.bottom() - 60 };
    driver.click(grdRoster, ui::LeftButton, 0, in_cell(2, 1));
    ASSERT_EQ(log, (Log { "grdRoster Down1", "grdRoster Up1", "grdRoster Click" }));
    log.clear();

    int top_row = grdRoster.top_row();
    for (const int button : { ui::LeftButton, ui::RightButton, ui::MiddleButton }) {
        SCOPED_TRACE(button);
        driver.press(grdRoster, button, 0, down_arrow);
        driver.move(grdRoster, button, 0, in_cell(4, 1));
        driver.release(grdRoster, button, 0, in_cell(4, 1));
        EXPECT_EQ(grdRoster.top_row(), ++top_row);
    }
    // A second button pressed while the bar holds the mouse is silent too.
    driver.press(grdRoster, ui::LeftButton, 0, down_arrow);
    driver.press(grdRoster, ui::RightButton, 0, in_cell(0, 1));
    driver.release(grdRoster, ui::RightButton, 0, in_cell(0, 1));
    driver.release(grdRoster, ui::LeftButton, 0, in_cell(0, 1));
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(grdRoster.row(), 2);
    EXPECT_EQ(grdRoster.text(), "Player 3");
    EXPECT_EQ(app.captured(), nullptr);

    // The next press on a cell is heard again.
    driver.click(grdRoster, ui::LeftButton, 0, in_cell(0, 1));
    EXPECT_EQ(log, (Log { "grdRoster Down1", "grdRoster Up1", "grdRoster Click" }));
}

// A button held on a cell, then a press of another on the bar: the bar
// scrolls and its press and release are silent; the held button's release is
// heard, and the grid tells it that the last press picked nothing.
TEST_F(GridTest, TheScrollBarIsSilentUnderAHeldButtonToo)
{
    log_mouse(grdRoster);
    const ui::Rect bar = grdRoster.scroll_bar_rect();
    const ui::Point down_arrow { bar.left + bar.width / 2, bar.bottom() - 60 };
    struct Case {
        int held;
        int on_bar;
    };
    const Case cases[] = {
        { ui::RightButton, ui::LeftButton },
        { ui::LeftButton, ui::RightButton },
        { ui::RightButton, ui::MiddleButton },
    };
    int top_row = grdRoster.top_row();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << ", on the bar " << c.on_bar);
        log.clear();
        driver.press(grdRoster, c.held, 0, in_cell(0, 1));
        driver.press(grdRoster, c.on_bar, 0, down_arrow);
        driver.release(grdRoster, c.on_bar, 0, down_arrow);
        EXPECT_EQ(grdRoster.top_row(), ++top_row);
        EXPECT_FALSE(grdRoster.has_pressed_cell());
        driver.release(grdRoster, c.held, 0, down_arrow);
        const std::string held = std::to_string(c.held);
        Log heard { "grdRoster Down" + held, "grdRoster Up" + held };
        if (c.held == ui::LeftButton)
            heard.push_back("grdRoster Click");
        EXPECT_EQ(log, heard);
        EXPECT_EQ(app.captured(), nullptr);
    }
}

// A million rows: the thumb stands where the rows on view put it, down to
// the end of the track; dragged with the left button it takes the rows on
// view with it, from the first to the last. Another button on the thumb, and
// a move after the release, drag nothing; none of it is heard by the grid's
// events, nor moves the current cell.
TEST_F(GridTest, TheThumbDragsTheRowsOnViewAcrossAMillionRows)
{
    constexpr int kRows = 1'000'000;
    // As tall as the roster's grid and more, so that the thumb's travel in
    // twips times the rows passes 32 bits.
    grdRoster.set_bounds(0, 0, 3000, 4000);
    grdRoster.set_rows(kRows);
    log_mouse(grdRoster);
    grdRoster.on_mouse_move = [&](const ui::MouseEvent&) { log.push_back("grdRoster Move"); };
    const ui::Rect bar = grdRoster.scroll_bar_rect();
    const int arrow = ui::ScrollBar::Width;
    const int last = kRows - grdRoster.visible_rows();
    auto thumb = [&] { return ui::ScrollBar(bar, grdRoster.rows(), grdRoster.visible_rows(), grdRoster.top_row()).thumb(); };

    int previous = -1;
    for (const int first : { 0, 1000, 300'000, 600'000, 900'000, last }) {
        grdRoster.set_top_row(first);
        EXPECT_GT(thumb().top, previous) << first;
        previous = thumb().top;
    }
    EXPECT_EQ(thumb().bottom(), bar.bottom() - arrow);

    grdRoster.set_top_row(0);
    const int x = bar.left + bar.width / 2;
    const int grab = thumb().height / 2;
    const int track_top = bar.top + arrow;
    const int travel = bar.height - 2 * arrow - thumb().height;
    driver.press(grdRoster, ui::LeftButton, 0, ui::Point { x, thumb().top + grab });
    driver.move(grdRoster, ui::LeftButton, 0, ui::Point { x, bar.bottom() + 3000 });
    EXPECT_EQ(grdRoster.top_row(), last) << "past the end of the track";
    driver.move(grdRoster, ui::LeftButton, 0, ui::Point { x, track_top + travel / 2 + grab });
    EXPECT_NEAR(grdRoster.top_row(), last / 2, last / 100);
    driver.move(grdRoster, ui::LeftButton, 0, ui::Point { x, track_top + grab });
    EXPECT_EQ(grdRoster.top_row(), 0);
    driver.move(grdRoster, ui::LeftButton, 0, ui::Point { x, track_top + travel + grab });
    EXPECT_EQ(grdRoster.top_row(), last);
    driver.release(grdRoster, ui::LeftButton, 0, ui::Point { x, track_top + travel + grab });
    EXPECT_EQ(log, Log {});

    // A move over the grid with no button held is heard, and drags nothing.
    driver.move(grdRoster, 0, 0, ui::Point { x, track_top + grab });
    EXPECT_EQ(grdRoster.top_row(), last) << "a move after the release";
    EXPECT_EQ(log, Log { "grdRoster Move" });
    log.clear();
    driver.press(grdRoster, ui::RightButton, 0, ui::Point { x, thumb().top + grab });
    driver.move(grdRoster, ui::RightButton, 0, ui::Point { x, track_top });
    driver.release(grdRoster, ui::RightButton, 0, ui::Point { x, track_top });
    EXPECT_EQ(grdRoster.top_row(), last) << "the right button";
    EXPECT_EQ(log, Log {});

    EXPECT_EQ(grdRoster.row(), 0);
    EXPECT_EQ(grdRoster.col(), 0);
}

// The wheel scrolls like the bar, leaving the current cell where it is, and
// picks nothing; Page Down and Page Up move the current cell a page and bring
// it into view. Both stop at the ends.
TEST_F(GridTest, TheWheelAndThePageKeysReachRowsBeyondTheView)
{
    grdRoster.set_rows(1000);
    log_mouse(grdRoster);
    const int last_top = 1000 - grdRoster.visible_rows();
    struct Step {
        const char* what;
        int rows;
        int top_row;
    };
    const Step wheel[] = {
        { "three rows down", 3, 3 },
        { "three more", 3, 6 },
        { "back up by one", -1, 5 },
        { "past the top", -100, 0 },
        { "past the end", 5000, last_top },
    };
    for (const Step& s : wheel) {
        SCOPED_TRACE(s.what);
        driver.wheel(grdRoster, s.rows, in_cell(2, 1));
        EXPECT_EQ(grdRoster.top_row(), s.top_row);
        EXPECT_EQ(grdRoster.row(), 0);
    }
    EXPECT_EQ(log, Log {});

    grdRoster.set_top_row(0);
    driver.click(grdRoster, ui::LeftButton, 0, in_cell(0, 2));
    log.clear();
    struct Key {
        int key_code;
        int row;
    };
    const Key keys[] = {
        { ui::key::PageDown, 10 },
        { ui::key::PageDown, 20 },
        { ui::key::PageUp, 10 },
        { ui::key::PageUp, 0 },
        { ui::key::PageUp, 0 },
    };
    for (const Key& k : keys) {
        driver.key(k.key_code);
        EXPECT_EQ(grdRoster.row(), k.row);
        EXPECT_EQ(grdRoster.col(), 2);
        EXPECT_LE(grdRoster.top_row(), k.row);
        EXPECT_GT(grdRoster.top_row() + grdRoster.visible_rows(), k.row);
    }
    driver.hold_key(ui::key::PageDown, 200);
    EXPECT_EQ(grdRoster.row(), 999);
    EXPECT_EQ(grdRoster.top_row(), last_top);
}

TEST_F(GridTest, AFewRowsNeedNoScrollBar)
{
    grdRoster.set_rows(10);
    EXPECT_FALSE(grdRoster.has_scroll_bar());
    int row = -1;
    int col = -1;
    EXPECT_TRUE(grdRoster.cell_at({ 2900, 100 }, row, col) == false);
    EXPECT_TRUE(grdRoster.cell_at(in_cell(9, 2), row, col));
    EXPECT_EQ(row, 9);
    EXPECT_EQ(col, 2);
}

}
}
