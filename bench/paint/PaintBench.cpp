// Click to painted on a league table of 1,000 to 1,000,000 players, a file
// for each size, through the Qt host on the offscreen platform: the roster
// fill LISTLEAGUE of a team of that many players, or the leaders fill
// LISTACCOLADE of a league of that many, then one full paint of the main
// window that shows the roster window or the leaders view; against the same
// query walked through the bare engine in the same run, reading the fields
// the fill shows. One line a case:
//   paint name=ROSTER rows=N ms=T raw_ms=R ratio=T/R first_ms=F first_ratio=F/R
// ms is the best warm refill and paint, first_ms the best into a program
// started anew (new windows, new grid), raw_ms the best bare walk, taken in
// turn; what Qt has queued is let run before each.

#include "bench/support/Bench.h"
#include "bench/support/Program.h"
#include "roster/RosterFills.h"
#include "leaders/LeadersFill.h"
#include "leaders/FrmAccolade.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/Application.h"
#include "roster/FrmRoster.h"
#include "shell/FrmBrevolt.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

struct Case {
    const char* name;
    int mode;
    void (*fill)();
    ui::Form& (*view)();
    ui::Grid& (*grid)();
};

const Case kCases[] {
    { "ROSTER", 1, pk::LISTLEAGUE, [] () -> ui::Form& { return pk::frmRoster(); }, [] () -> ui::Grid& { return pk::frmRoster().grdRoster; } },
    { "ACCOLADE", 4, pk::LISTACCOLADE, [] () -> ui::Form& { return pk::frmAccolade(); }, [] () -> ui::Grid& { return pk::frmAccolade().grdAccolade; } },
};

void set_state(const Case& c)
{
    pk::gMode = static_cast<std::int16_t>(c.mode);
    pk::gLeagueName = bench::kLeague;
    pk::gTeamName = bench::kTeam;
    pk::gSortColumn = "AVG";
    pk::gAccoladeSortColumn = "AVG";
    pk::gSortOrder = "DESC";
}

// The rounds of one case. Each round starts the program anew in the case's
// mode with its view on show, then fills and paints it (first), and again
// (warm); the bare side walks the fill's query, as the fill builds it from the
// program-wide state, in between.
bench::Figures run_case(const Case& c, host::QtHost& host, ui::Driver& driver, int runs)
{
    ui::Application& app = ui::Application::instance();
    auto fresh = [&] {
        bench::end_program();
        QApplication::processEvents();
        bench::start_in_mode(driver, c.mode);
        set_state(c);
        c.view().show();
        app.run_posted();
    };
    set_state(c);
    // The roster fill reads the whole record and its key, the leaders fill
    // the first sixteen fields.
    const bool leaders = c.mode == 4;
    const pk::FillQuery query = leaders ? pk::accolade_query() : pk::roster_query(pk::ModeFill::League);
    const int fields = leaders ? 16 : 20;
    auto ours = [&] {
        c.fill();
        app.run_posted();
        host.repaint_now(pk::frmBrevolt());
    };
    auto bare = [&] { bench::walk_bare(pk::kDatabaseFile, query.sql, query.params, fields); };
    auto before = [] { QApplication::processEvents(); };
    return bench::best_first_and_warm(fresh, ours, bare, before, runs);
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    bench::ScratchFolder folder("pennantkeeper-bench-paint");
    int status = 0;
    for (int size : bench::kSizes) {
        bench::write_team(pk::kDatabaseFile, size, false);
        for (const Case& c : kCases) {
            host::QtHost host(qt);
            ui::Application app { host };
            ui::Driver driver { app };
            const bench::Figures f = run_case(c, host, driver, bench::runs_for(size));
            if (c.grid().rows() != size) {
                std::fprintf(stderr, "bench_paint: %s showed %d rows of %d\n", c.name, c.grid().rows(), size);
                status = 1;
            }
            bench::print_figures(std::string("paint name=") + c.name, size, f);
            bench::end_program();
            QApplication::processEvents();
        }
    }
    return status == 0 && bench::g_sink != 0 ? 0 : 1;
}
