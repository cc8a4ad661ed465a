// A grid asks its window for a repaint once for all the cells written until
// it is painted, not once a cell; what the window then paints shows every
// write, and only the rows on view are drawn.

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

#include <string>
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
    void repaint_now(ui::Form&) override { }
    void set_cursor(ui::MousePointer) override { }
    void popup_menu(ui::Form&, ui::Menu&, ui::Point) override { }
    void quit(int) override { }

    int requests { 0 };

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

    std::vector<std::string> texts;
};

TEST(GridRepaintTest, OneRequestForAllTheWritesUntilThePaint)
{
    CountingHost host;
    ui::Application app { host };
    ui::Form main("frmBrevolt", ui::Form::Style::MainWindow);
    main.set_bounds(0, 0, 9720, 7320);
    ui::Grid& grid = main.add<ui::Grid>("grdRoster");
    // Ten rows of 180 on view inside the one-pixel border.
    grid.set_bounds(0, 0, 3000, 1830);
    main.show();
    app.run_posted();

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

}
