// The message box of a start-up that cannot go on.

#include "platform/qt/ErrorBox.h"
#include "tests/support/Render.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace qttest {
namespace {

TEST(ErrorBox, ReturnsAtOnceWhereNobodyCanAnswer)
{
    pktest::ensure_qt();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    host::show_error("Pennantkeeper '96", "BREVOLT.MDB was not found.");
    SUCCEED();
}

}
}
