#pragma once

// A headless run of the forms layer: a main window of 9720 x 7320 twips (its
// client area 9600 x 6930, no strips) shown on the null host, child panels
// made on demand, and a log that handlers write their events into.

#include "platform/ui/Application.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {

using Log = std::vector<std::string>;

class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        main.set_bounds(0, 0, 9720, 7320);
        main.set_back_colour(ui::colour::White);
        main.show();
        app.run_posted();
    }

    // A borderless child panel of the main window at (left, top), hidden.
    ui::Form& make_panel(const std::string& name, int left = 15, int top = 15, int width = 3000, int height = 3000)
    {
        auto panel = std::make_unique<ui::Form>(name, ui::Form::Style::Panel, &main);
        panel->set_bounds(left, top, width, height);
        ui::Form& ref = *panel;
        m_panels.push_back(std::move(panel));
        return ref;
    }

    // Handlers that write "<name> <Event>" (mouse events with their button)
    // into the log.
    void log_mouse(ui::Control& c)
    {
        const std::string name = c.name();
        c.on_mouse_down = [this, name](const ui::MouseEvent& e) { log.push_back(name + " Down" + std::to_string(e.button)); };
        c.on_mouse_up = [this, name](const ui::MouseEvent& e) { log.push_back(name + " Up" + std::to_string(e.button)); };
        c.on_click = [this, name] { log.push_back(name + " Click"); };
        c.on_dbl_click = [this, name] { log.push_back(name + " DblClick"); };
    }

    void log_focus(ui::Control& c)
    {
        const std::string name = c.name();
        c.on_got_focus = [this, name] { log.push_back(name + " GotFocus"); };
        c.on_lost_focus = [this, name] { log.push_back(name + " LostFocus"); };
    }

    void log_window(ui::Form& f)
    {
        const std::string name = f.name();
        f.on_activate = [this, name] { log.push_back(name + " Activate"); };
        f.on_paint = [this, name] { log.push_back(name + " Paint"); };
    }

    ui::NullHost host;
    ui::Application app { host };
    ui::Driver driver { app };
    ui::Form main { "frmMain", ui::Form::Style::MainWindow };
    Log log;

private:
    std::vector<std::unique_ptr<ui::Form>> m_panels;
};

}
