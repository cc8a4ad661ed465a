// The scope guard: its callable runs once on every way out of the scope, and
// not at all once dismissed.

#include "platform/ui/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

enum class Exit { EndOfBlock, Return, Exception };

// Leaves a guarded scope by `exit`, with the guard dismissed first or not.
int runs_on(Exit exit, bool dismissed)
{
    int runs = 0;
    auto scope = [&] {
        ui::ScopeGuard guard { [&] { ++runs; } };
        if (dismissed)
            guard.dismiss();
        if (exit == Exit::Return)
            return;
        if (exit == Exit::Exception)
            throw std::runtime_error("the fill failed");
    };
    try {
        scope();
    } catch (const std::runtime_error&) {
        EXPECT_EQ(exit, Exit::Exception);
    }
    return runs;
}

TEST(ScopeGuardTest, RunsOnceOnEveryWayOutUnlessDismissed)
{
    struct Case {
        Exit exit;
        bool dismissed;
        int runs;
    };
    const Case cases[] {
        { Exit::EndOfBlock, false, 1 },
        { Exit::Return, false, 1 },
        { Exit::Exception, false, 1 },
        { Exit::EndOfBlock, true, 0 },
        { Exit::Exception, true, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(runs_on(c.exit, c.dismissed), c.runs) << "exit " << static_cast<int>(c.exit) << ", dismissed " << c.dismissed;
}

// The exception the scope was left by is the one the caller sees, though the
// guard's own callable throws as well.
TEST(ScopeGuardTest, ACallableThatThrowsNeverEscapesTheGuard)
{
    bool ran = false;
    const auto guarded = [&](bool failing) {
        ui::ScopeGuard guard { [&] {
            ran = true;
            throw std::logic_error("the look could not be put back");
        } };
        if (failing)
            throw std::runtime_error("the fill failed");
    };
    EXPECT_NO_THROW(guarded(false));
    EXPECT_TRUE(ran);
    ran = false;
    EXPECT_THROW(guarded(true), std::runtime_error);
    EXPECT_TRUE(ran);
}

}
