#pragma once

#include "platform/ui/Control.h"

#include <cstdint>

namespace ui {

// A timer on the application's clock: while enabled it raises on_timer every
// interval milliseconds. Enabling it (again) starts a new interval. It is
// created disabled.
class Timer final : public Control {
public:
    Timer(Control* parent, std::string name);
    ~Timer() override;

    int interval() const { return m_interval; }
    void set_interval(int milliseconds);
    void set_enabled(bool) override;
    // When it fires next, on the application's clock (meaningful while enabled).
    std::int64_t due() const { return m_due; }

    std::function<void()> on_timer;

    bool is_hit_testable() const override { return false; }

private:
    friend class Application;
    void fire();

    int m_interval { 0 };
    std::int64_t m_due { 0 };
};

}
