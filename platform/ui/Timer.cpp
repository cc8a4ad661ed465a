#include "platform/ui/Timer.h"

#include "platform/ui/Application.h"

#include <algorithm>

namespace ui {

Timer::Timer(Control* parent, std::string name)
    : Control(parent, std::move(name), Kind::Timer)
{
    m_enabled = false;
    if (Application::exists())
        Application::instance().timer_changed(*this);
}

Timer::~Timer()
{
    if (Application::exists())
        Application::instance().timer_destroyed(*this);
}

void Timer::set_interval(int milliseconds)
{
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    if (Application::exists())
        Application::instance().timer_changed(*this);
}

void Timer::set_enabled(bool enabled)
{
    if (enabled == is_enabled())
        return;
    // A timer's own flag alone decides whether it runs; it takes no input.
    m_enabled = enabled;
    if (Application::exists())
        Application::instance().timer_changed(*this);
}

void Timer::fire()
{
    if (!on_timer || !Application::exists())
        return;
    // A copy: the handler may destroy this timer, or its whole window.
    const std::function<void()> handler = on_timer;
    Application::instance().run_handler(this, handler);
}

}
