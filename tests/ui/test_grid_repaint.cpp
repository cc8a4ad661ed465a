// A grid asks its window for a repaint once for all the cells written until
// it is painted, not once a cell, and a number label once for the numbers
// written until it is painted; what the window then paints shows every
// write, and only the rows on view are drawn. A panel's Refresh asks the host
// for that panel only, and a paint of one part of a window draws the controls
// that reach into it and leaves out those wholly outside it.

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/Label.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// The null host's answers, counting the repaint requests.
class CountingHost final : public ui::Host {
public:
    ui::Size screen_size() const override { return m_null.screen_size(); }
    std::string short_date() const override { return m_null.short_date(); }
    ui::Size measure_text(std::string_view text, const ui::Font& font) const override { return m_null.measure_text(text, font); }
    void beep() override { }
    void window_shown(ui::Form&) override { }
    void window_hidden(ui::Form&) override { }
    void window_destroyed(ui::Form&) override { }
    void window_geometry_changed(ui::Form&) override { }
    void invalidate(ui::Form&) override { ++requests; }
    void repaint_now(ui::Form& form) override { repainted.push_back(form.name()); }
    void set_cursor(ui::MousePointer) override { }
    void popup_menu(ui::Form&, ui::Menu&, ui::Point) override { }
    void quit(int) override { }

    int requests { 0 };
    std::vector<std::string> repainted;

private:
    ui::NullHost m_null;
};

// Keeps the texts drawn.
class TextPainter final : public ui::Painter {
public:
    void fill_rect(const ui::Rect&, ui::Rgb) override { }
    void draw_rect(const ui::Rect&, ui::Rgb) override { }
    void draw_line(ui::Point, ui::Point, ui::Rgb) override { }
    void draw_text(const ui::Rect&, std::string_view text, const ui::Font&, ui::Rgb, ui::Alignment, bool) override
    {
        texts.emplace_back(text);
    }
    void draw_picture(const ui::Rect&, const ui::Picture&, bool) override { }
    void draw_bevel(const ui::Rect&, bool) override { }
    void push_clip(const ui::Rect&) override { }
    void pop_clip() override { }

    bool drew(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    std::vector<std::string> texts;
};

// A shown main window on the counting host, with one control of type T.
template <typename T>
class RepaintTest : public ::testing::Test {
protected:
    RepaintTest()
    {
        main.set_bounds(0, 0, 9720, 7320);
        // For a grid, ten rows of 180 on view inside the one-pixel border.
        control.set_bounds(0, 0, 3000, 1830);
        main.show();
        app.run_posted();
    }

    CountingHost host;
    ui::Application app { host };
    ui::Form main { "frmBrevolt", ui::Form::Style::MainWindow };
    T& control { main.add<T>(std::is_same_v<T, ui::Grid> ? "grdRoster" : "lblTAB") };
};
using GridRepaintTest = RepaintTest<ui::Grid>;
using LabelRepaintTest = RepaintTest<ui::Label>;

TEST_F(GridRepaintTest, OneRequestForAllTheWritesUntilThePaint)
{
    ui::Grid& grid = control;

    auto fill = [&grid](const std::string& word) {
        grid.set_rows(1000);
        for (int row = 0; row < 1000; ++row) {
            for (int col = 0; col < 2; ++col) {
                grid.set_row(row);
                grid.set_col(col);
                grid.set_text(word + " " + std::to_string(row) + "." + std::to_string(col));
            }
        }
    };
    host.requests = 0;
    fill("first");
    EXPECT_EQ(host.requests, 1);

    TextPainter painter;
    ui::paint_window(main, painter);
    EXPECT_EQ(painter.texts.size(), 20u) << "the ten rows on view, two cells each";
    EXPECT_EQ(painter.texts.front(), "first 0.0");

    fill("second");
    EXPECT_EQ(host.requests, 2) << "a write after the paint asks again";
    TextPainter again;
    ui::paint_window(main, again);
    EXPECT_EQ(again.texts.back(), "second 9.1");
}

TEST_F(LabelRepaintTest, NumberLabelAsksOnceUntilItIsPaintedAndShowsItsLastNumber)
{
    ui::Label& total = control;

    auto count_to = [&total](int last) {
        for (int n = 1; n <= last; ++n)
            total.set_number_caption(n);
    };
    const int before = host.requests;
    count_to(1000);
    EXPECT_EQ(host.requests, before + 1);
    TextPainter painter;
    ui::paint_window(main, painter);
    EXPECT_TRUE(painter.drew("1000"));

    count_to(2000);
    EXPECT_EQ(host.requests, before + 2) << "a number after the paint asks again";
    TextPainter again;
    ui::paint_window(main, again);
    EXPECT_TRUE(again.drew("2000"));

    // A text caption after the numbers asks again too.
    total.set_caption("Team Totals");
    EXPECT_EQ(host.requests, before + 3);
}

class PartialPaintTest : public ::testing::Test {
protected:
    PartialPaintTest()
    {
        main.set_bounds(0, 0, 9720, 7320);
        main.show();
        left.set_bounds(0, 0, 3000, 3000);
        right.set_bounds(4500, 0, 3000, 3000);
        for (auto [panel, label, caption] : { std::tuple { &left, &lblLeft, "left" }, std::tuple { &right, &lblRight, "right" } }) {
            label->set_bounds(150, 150, 1500, 300);
            label->set_caption(caption);
            panel->show();
        }
        app.run_posted();
    }

    CountingHost host;
    ui::Application app { host };
    ui::Form main { "frmMain", ui::Form::Style::MainWindow };
    ui::Form left { "frmLeft", ui::Form::Style::Panel, &main };
    ui::Form right { "frmRight", ui::Form::Style::Panel, &main };
    ui::Label& lblLeft { left.add<ui::Label>("lblLeft") };
    ui::Label& lblRight { right.add<ui::Label>("lblRight") };
};

TEST_F(PartialPaintTest, RefreshOfAPanelRepaintsThatPanel)
{
    host.repainted.clear();
    right.refresh();
    EXPECT_EQ(host.repainted, std::vector<std::string> { "frmRight" });
    main.refresh();
    EXPECT_EQ(host.repainted, (std::vector<std::string> { "frmRight", "frmMain" }));
}

TEST_F(PartialPaintTest, OnlyTheControlsThatReachIntoThePartAreDrawn)
{
    struct Case {
        ui::Rect dirty;
        bool left_drawn;
        bool right_drawn;
    };
    const Case cases[] = {
        { right.top_level_rect(), false, true },
        { left.top_level_rect(), true, false },
        { { 0, 0, 9600, 6930 }, true, true },
        // A sliver of each label's panel, away from the labels.
        { { 2985, 2985, 1530, 15 }, false, false },
        // One pixel of each label.
        { lblLeft.top_level_rect().translated(1485, 0), true, false },
        { { lblRight.top_level_rect().left, lblRight.top_level_rect().top, 15, 15 }, false, true },
    };
    for (const Case& c : cases) {
        TextPainter painter;
        ui::paint_window(main, painter, c.dirty);
        EXPECT_EQ(painter.drew("left"), c.left_drawn) << c.dirty.left << "," << c.dirty.top;
        EXPECT_EQ(painter.drew("right"), c.right_drawn) << c.dirty.left << "," << c.dirty.top;
    }
}

}
