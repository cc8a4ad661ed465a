// The real windows of the top-level forms, the window system's events that go
// back to the forms, and the host's services.

#include "platform/qt/Fonts.h"
#include "platform/ui/Timer.h"
#include "tests/qt/HostFixture.h"

#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <string>

namespace qttest {
namespace {

// Checks the host's real top-level windows from both sides, the Qt widget and the form. A test
// changes one side, through a form's setter or a window event, and reads the result on the other,
// often after process_events has let the event loop deliver what is waiting. The form, its window,
// the host and the application come from the base fixture, and a test adds its own timers,
// handlers or splash form to them. The resize rule is not part of the set-up: a test that needs it
// installs it first.
class WindowTest : public SampleWindowTest {
protected:
    // The main window's resize rule: minimised, nothing; maximised, back to
    // normal first; then height and width to the fixed outer size.
    void install_resize_rule()
    {
        // The rule writes fixed numbers and derives nothing from the current size, so running it
        // again ends in the same place.
        form.main.on_resize = [this] {
            if (form.main.window_state() == ui::Form::WindowState::Minimised)
                return;
            if (form.main.window_state() == ui::Form::WindowState::Maximised)
                form.main.set_window_state(ui::Form::WindowState::Normal);
            form.main.set_height(7320);
            form.main.set_width(9720);
        };
    }
};

TEST_F(WindowTest, MainWindowCarriesCaptionIconPlaceAndClientSize)
{
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pennantkeeper '96 "));
    EXPECT_FALSE(window->windowIcon().isNull());
    // 9720 x 7320 outer less the frame (60 a side, 330 with the caption).
    EXPECT_EQ(window->size(), QSize(640, 462));
    // Twips divide by 15 into pixels: (1500, 1200) lands on (100, 80), and the move to (3000,
    // 1500) below on (200, 100).
    EXPECT_EQ(window->pos(), QPoint(100, 80));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));

    form.main.set_caption("Renamed");
    form.main.move(3000, 1500);
    process_events();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Renamed"));
    EXPECT_EQ(window->pos(), QPoint(200, 100));
}

// Counts the paints a window receives.
class PaintCounter : public QObject {
public:
    // Runs on without a reset, so a reader keeps an earlier value to compare with.
    int paints { 0 };

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on to the window; true would swallow the paint that is being
        // counted.
        return false;
    }
};

// Many changes before a paint ask the window system once; a change after a
// paint asks again, so the window always comes to show what changed last.
TEST_F(WindowTest, EveryChangeAfterAPaintIsPaintedAgain)
{
    PaintCounter counter;
    window->installEventFilter(&counter);
    // Rounds two and three matter most: a paint request still marked as pending from the round
    // before would leave them without a new paint.
    for (int round = 1; round <= 3; ++round) {
        const int before = counter.paints;
        for (int i = 0; i < 50; ++i)
            form.lblTip.set_caption("Tip " + std::to_string(round) + "." + std::to_string(i));
        process_events(20);
        // Asks for more paints than before and not for a number, since the window system decides
        // when it paints.
        EXPECT_GT(counter.paints, before) << "round " << round;
    }
    window->removeEventFilter(&counter);
}

TEST_F(WindowTest, SplashIsFramelessAndOutOfTheTaskBar)
{
    ui::Form splash { "frmCover", ui::Form::Style::Splash };
    splash.set_bounds(1500, 1500, 6345, 3885);
    splash.show();
    process_events();
    QWidget* real = m_host.window_for(splash);
    ASSERT_NE(real, nullptr);
    EXPECT_TRUE(real->isVisible());
    EXPECT_EQ(real->windowType(), Qt::SplashScreen);
    EXPECT_TRUE(real->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A frameless window has nothing to take off, so the whole size counts: 6345 / 15 = 423 and
    // 3885 / 15 = 259.
    EXPECT_EQ(real->size(), QSize(423, 259));

    splash.hide();
    // No events are processed in between: hiding must take effect at once, and the widget must
    // still exist to be asked.
    EXPECT_FALSE(real->isVisible());
}

TEST_F(WindowTest, ChildPanelsHaveNoWindowOfTheirOwn)
{
    EXPECT_EQ(m_host.window_for(form.panel), window);
    EXPECT_EQ(QApplication::topLevelWidgets().count(window), 1);
}

TEST_F(WindowTest, DestroyedFormTakesItsWindowAway)
{
    // A QPointer turns null by itself when its widget is deleted, so it can be tested after the
    // form is gone.
    QPointer<QWidget> real;
    {
        ui::Form splash { "frmCover", ui::Form::Style::Splash };
        splash.set_bounds(0, 0, 6345, 3885);
        splash.show();
        real = m_host.window_for(splash);
        ASSERT_FALSE(real.isNull());
    }
    // The widget outlives its form for a moment: it is hidden at once but deleted when the event
    // loop next runs. That order lets this line still dereference it.
    EXPECT_FALSE(real->isVisible());
    process_events();
    EXPECT_TRUE(real.isNull());
}

TEST_F(WindowTest, ResizeRuleHoldsTheMainWindowToItsSize)
{
    ASSERT_NE(window, nullptr);
    install_resize_rule();

    window->resize(800, 600);
    process_events(50);
    EXPECT_EQ(window->size(), QSize(640, 462));
    EXPECT_EQ(form.main.width(), 9720);
    EXPECT_EQ(form.main.height(), 7320);

    window->showMaximized();
    process_events(50);
    // Maximising runs the resize handler, whose first step puts the form back to Normal, so
    // Maximised is no longer seen here.
    EXPECT_EQ(form.main.window_state(), ui::Form::WindowState::Normal);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), QSize(640, 462));

    window->showMinimized();
    process_events(50);
    EXPECT_EQ(form.main.window_state(), ui::Form::WindowState::Minimised);
    // The rule returns early for a minimised form, and the form must keep its normal width
    // meanwhile so that showNormal can bring it back.
    EXPECT_EQ(form.main.width(), 9720);

    window->showNormal();
    process_events(50);
    EXPECT_EQ(form.main.window_state(), ui::Form::WindowState::Normal);
    EXPECT_EQ(window->size(), QSize(640, 462));
}

TEST_F(WindowTest, CloseBoxAsksTheForm)
{
    ASSERT_NE(window, nullptr);
    int closes = 0;
    form.main.on_close = [&] { ++closes; };
    window->close();
    process_events();
    // Exactly one: the request is neither lost nor raised a second time while events are
    // processed.
    EXPECT_EQ(closes, 1);
}

TEST_F(WindowTest, TimersRunOnRealTime)
{
    ui::Timer& tick = form.main.add<ui::Timer>("tmrTick");
    int ticks = 0;
    tick.on_timer = [&] { ++ticks; };
    tick.set_interval(40);
    tick.set_enabled(true);
    // The application's clock is brought up to date before each reading of now(), here and after
    // the wait, so that the difference covers the real time spent.
    m_host.sync_clock();
    const std::int64_t start = m_app.now();
    process_events(300);
    m_host.sync_clock();
    // 300 holds seven whole intervals of 40; asking for three leaves room for a slow machine.
    EXPECT_GE(ticks, 3);
    EXPECT_GE(m_app.now() - start, 300);
}

TEST_F(WindowTest, QuitEndsTheEventLoopWithItsStatus)
{
    ui::Timer& stop = form.main.add<ui::Timer>("tmrStop");
    stop.set_interval(30);
    // Quits from inside a handler that run() itself dispatches, so the status has to travel out of
    // a running loop.
    stop.on_timer = [&] { m_app.quit(5); };
    stop.set_enabled(true);
    EXPECT_EQ(m_host.run(), 5);
    EXPECT_TRUE(m_host.has_quit());
    // Once quit, run() returns at once.
    EXPECT_EQ(m_host.run(), 5);
}

TEST_F(WindowTest, CursorFollowsThePointerOfTheControlUnderIt)
{
    ASSERT_NE(window, nullptr);
    struct Case {
        ui::MousePointer pointer;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        { ui::MousePointer::Hourglass, Qt::WaitCursor },
        { ui::MousePointer::ArrowHourglass, Qt::BusyCursor },
        { ui::MousePointer::Arrow, Qt::ArrowCursor },
        { ui::MousePointer::Default, Qt::ArrowCursor },
    };
    const QPoint over_badge = client_pixels(form.picBadge).center();
    for (const Case& c : cases) {
        // The pointer is set on the panel while the mouse is over picBadge, so the cursor has to
        // be taken from the parent.
        form.panel.set_mouse_pointer(c.pointer);
        send_mouse(*window, QEvent::MouseMove, over_badge, Qt::NoButton);
        EXPECT_EQ(window->cursor().shape(), c.shape) << static_cast<int>(c.pointer);
    }
    // A pointer set by a timer's handler shows without the mouse moving.
    ui::Timer& busy = form.main.add<ui::Timer>("tmrBusy");
    busy.set_interval(10);
    // The table's last case left the arrow showing, so an hourglass afterwards can come from this
    // handler alone. It stops its own timer after one tick.
    busy.on_timer = [&] {
        form.panel.set_mouse_pointer(ui::MousePointer::Hourglass);
        busy.set_enabled(false);
    };
    busy.set_enabled(true);
    process_events(60);
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
}

TEST_F(WindowTest, PopupMenuShowsTheMenuTreeAndReportsTheChoice)
{
    ASSERT_NE(window, nullptr);
    // The handler ignores which button was released, so the right click and the later left click
    // both open the menu.
    form.lblTip.on_mouse_up = [&](const ui::MouseEvent&) { form.main.popup_menu(form.mnuRoster); };
    int updates = 0;
    int exits = 0;
    form.mnuUplayer.on_click = [&] { ++updates; };
    form.mnuExit2.on_click = [&] { ++exits; };

    const QPoint at = client_pixels(form.lblTip).center();
    send_mouse(*window, QEvent::MouseButtonPress, at, Qt::RightButton);
    send_mouse(*window, QEvent::MouseButtonRelease, at, Qt::RightButton);
    process_events();

    QMenu* popup = m_host.open_popup();
    // The menu is open although the release has already been handled: popup_menu does not wait for
    // the choice, which arrives later through on_click.
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    const QList<QAction*> entries = popup->actions();
    ASSERT_EQ(entries.size(), 4); // the hidden entry is left out
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Al Abbott"));
    // An entry with children of its own becomes a submenu. The assertion guards the dereference
    // below.
    ASSERT_NE(entries[0]->menu(), nullptr);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), QStringLiteral("&Disabled"));
    EXPECT_FALSE(entries[2]->isEnabled());
    EXPECT_EQ(entries[3]->text(), QStringLiteral("E&xit"));
    const QList<QAction*> actions = entries[0]->menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Update Player"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&Remove Player"));

    // The mnemonic picks E&xit, as a user's key would.
    send_key(*popup, QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    process_events();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(m_host.open_popup(), nullptr);

    // Again, and the submenu's entry.
    send_mouse(*window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(*window, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Fetched anew, because the first menu closed with its choice and the actions read from it
    // belong to that showing.
    popup = m_host.open_popup();
    ASSERT_NE(popup, nullptr);
    popup->actions()[0]->menu()->actions()[0]->trigger();
    process_events();
    EXPECT_EQ(updates, 1);
}

TEST_F(WindowTest, MenuOfHiddenEntriesOnlyShowsNothing)
{
    // With mnuHidden already left out, these four calls hide the rest of the top level. The
    // children of mnuMirtand are not hidden themselves, but they cannot be reached without their
    // parent.
    form.mnuMirtand.hide();
    form.mnuSep.hide();
    form.mnuDisabled.hide();
    form.mnuExit2.hide();
    form.main.popup_menu(form.mnuRoster);
    process_events();
    EXPECT_EQ(m_host.open_popup(), nullptr);
}

TEST_F(WindowTest, ScreenDateAndTextMeasureComeFromQt)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(m_host.screen_size(), (ui::Size { screen.width() * 15, screen.height() * 15 }));
    const QLocale system = QLocale::system();
    // Under the C locale the host is expected to give month, day and two-digit year without
    // leading zeros, in place of the locale's own short form.
    if (system.language() == QLocale::C)
        EXPECT_EQ(m_host.short_date(), QDate::currentDate().toString(QStringLiteral("M/d/yy")).toStdString());
    else
        EXPECT_EQ(m_host.short_date(), system.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());

    const ui::Font arial { "Arial", 6.75, false };
    const ui::Size order = m_host.measure_text(" Order ", arial);
    const QFontMetrics metrics(host::to_qfont(arial));
    // The advance width includes the leading and trailing space, which a bounding box of the ink
    // would drop.
    EXPECT_EQ(order.width, metrics.horizontalAdvance(QStringLiteral(" Order ")) * 15);
    EXPECT_EQ(order.height, metrics.height() * 15);
    EXPECT_GT(m_host.measure_text("Version 1.1", { "Arial", 8.25, true }).width,
        m_host.measure_text("Version 1.1", { "Arial", 8.25, false }).width);
    EXPECT_EQ(m_host.measure_text("", arial).width, 0);
}

}
}
