// Timers on the application's clock, and what their handlers may do to them.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Timer.h"

namespace uitest {
namespace {

class TimerTest : public UiFixture {
protected:
    // The timer belongs to `owner`, so the returned reference is good only while that control
    // lives. The timer is left disabled, and each test enables it.
    ui::Timer& make_timer(ui::Control& owner, const std::string& name, int interval)
    {
        auto& timer = owner.add<ui::Timer>(name);
        timer.set_interval(interval);
        // `name` is captured by value because the handler runs long after this call has returned.
        timer.on_timer = [this, name] { log.push_back(name + " " + std::to_string(app.now())); };
        return timer;
    }

    ui::Form& panel { make_panel("frmMode") };
};

TEST_F(TimerTest, TimersFireInTimeOrderOnlyWhileEnabled)
{
    ui::Timer& tmrPearl = make_timer(panel, "tmrPearl", 35);
    ui::Timer& tmrStart = make_timer(panel, "tmrStart", 100);
    EXPECT_FALSE(tmrPearl.is_enabled()); // made disabled
    EXPECT_EQ(app.next_timer_due(), -1);

    tmrPearl.set_enabled(true);
    tmrStart.set_enabled(true);
    EXPECT_EQ(app.next_timer_due(), 35);
    driver.advance(110);
    // The 35 ms timer is due at 35, 70 and 105, so the other's single tick at 100 falls between
    // its last two.
    EXPECT_EQ(log, (Log { "tmrPearl 35", "tmrPearl 70", "tmrStart 100", "tmrPearl 105" }));
    EXPECT_EQ(app.now(), 110);

    // Disabled, a timer is silent; enabled again, it counts a new interval.
    log.clear();
    tmrPearl.set_enabled(false);
    driver.advance(20);
    tmrPearl.set_enabled(true);
    // The clock stands at 130, so the new due time is 130 + 35 = 165, not the 140 left from the
    // old rhythm. The next, 200, lies past the 190 reached below.
    EXPECT_EQ(tmrPearl.due(), 165);
    driver.advance(60);
    EXPECT_EQ(log, (Log { "tmrPearl 165" }));
}

TEST_F(TimerTest, PostedEventsRunAfterEachTick)
{
    ui::Timer& tmrPearl = make_timer(panel, "tmrPearl", 35);
    panel.on_paint = [&] { log.push_back("Paint " + std::to_string(app.now())); };
    int ticks = 0;
    tmrPearl.on_timer = [&] {
        log.push_back("tick " + std::to_string(app.now()));
        if (++ticks == 1)
            panel.show();
        else
            tmrPearl.set_enabled(false); // stops itself from its handler
    };
    tmrPearl.set_enabled(true);
    driver.advance(200);
    // One advance covers both ticks, yet the paint is logged at 35, before the clock moves on to
    // 70.
    EXPECT_EQ(log, (Log { "tick 35", "Paint 35", "tick 70" }));
    EXPECT_EQ(app.next_timer_due(), -1);
}

TEST_F(TimerTest, AHandlerMayDestroyItsOwnWindow)
{
    auto splash = std::make_unique<ui::Form>("frmCover", ui::Form::Style::Splash);
    ui::Timer& tmrStart = splash->add<ui::Timer>("tmrStart");
    tmrStart.set_interval(750);
    tmrStart.on_timer = [&] {
        log.push_back("tick");
        // Destroys the form and with it the timer whose handler is running, so nothing after this
        // may touch `tmrStart`.
        splash.reset();
    };
    tmrStart.set_enabled(true);
    driver.advance(2000);
    // 2000 would leave room for a second tick at 1500.
    EXPECT_EQ(log, (Log { "tick" }));
    EXPECT_EQ(splash, nullptr);
    EXPECT_EQ(app.next_timer_due(), -1);
}

TEST_F(TimerTest, ADestructionPostedByTheHandlerRunsAfterIt)
{
    auto splash = std::make_unique<ui::Form>("frmCover", ui::Form::Style::Splash);
    ui::Timer& tmrStart = splash->add<ui::Timer>("tmrStart");
    tmrStart.set_interval(750);
    tmrStart.on_timer = [&] {
        tmrStart.set_enabled(false);
        // Only queued here, so `splash` is still set on the next line.
        app.post([&] { splash.reset(); });
        log.push_back(splash ? "still there" : "gone");
    };
    tmrStart.set_enabled(true);
    driver.advance(750);
    EXPECT_EQ(log, (Log { "still there" }));
    EXPECT_EQ(splash, nullptr);
}

}
}
