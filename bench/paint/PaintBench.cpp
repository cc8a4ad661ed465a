// Click to painted on a league table of 1,000, 10,000 and 100,000 players, a
// file for each size, through the Qt host on the offscreen platform: the
// roster fill LISTLEAGUE of a team of that many players, or the leaders fill
// LISTACCOLADE of a league of that many, then one full paint of the main
// window that shows the roster window or the leaders view; against the same
// query walked through the bare engine in the same run, reading the fields
// the fill shows. One line a case:
//   paint name=ROSTER rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs taken in turn with the bare side;
// what Qt has queued is let run before each.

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
#include <utility>

namespace {

constexpr const char* kLeague = "Harbor League";
constexpr const char* kTeam = "Harbor Gulls";

// BREVOLT holds one league of one team of `size` players, and the sample
// entries.
void write_file(int size)
{
    sample::Tables tables;
    bench::Counts counts;
    for (int i = 0; i < size; ++i)
        tables.brevolt.push_back(bench::made_up_row(kLeague, kTeam, bench::player_name(i), counts));
    bench::write_with_samples(pk::kDatabaseFile, std::move(tables));
}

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

// The fill's query, as the fill builds it from the program-wide state.
bench::Figures run_case(const Case& c, host::QtHost& host)
{
    pk::gMode = static_cast<std::int16_t>(c.mode);
    pk::gLeagueName = kLeague;
    pk::gTeamName = kTeam;
    pk::gSortColumn = "AVG";
    pk::gAccoladeSortColumn = "AVG";
    pk::gSortOrder = "DESC";
    std::string sql = "SELECT * FROM BREVOLT WHERE TEAMNAME = ? ORDER BY AVG DESC;";
    db::Params params { std::string(kTeam) };
    if (c.mode == 4) {
        const pk::AccoladeQuery query = pk::accolade_query();
        sql = query.sql;
        params = query.params;
    }
    c.view().show();
    ui::Application& app = ui::Application::instance();
    app.run_posted();
    auto ours = [&] {
        c.fill();
        app.run_posted();
        host.repaint_now(pk::frmBrevolt());
    };
    auto bare = [&] { bench::walk_bare(pk::kDatabaseFile, sql, params, 16); };
    auto before = [] { QApplication::processEvents(); };
    return bench::best_in_turn(ours, bare, before);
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
        write_file(size);
        for (const Case& c : kCases) {
            host::QtHost host(qt);
            ui::Application app { host };
            ui::Driver driver { app };
            bench::start_in_mode(driver, c.mode);
            const bench::Figures f = run_case(c, host);
            if (c.grid().rows() != size) {
                std::fprintf(stderr, "bench_paint: %s showed %d rows of %d\n", c.name, c.grid().rows(), size);
                status = 1;
            }
            bench::print_figures("paint", c.name, size, f);
            bench::end_program();
            QApplication::processEvents();
        }
    }
    return status == 0 && bench::g_sink != 0 ? 0 : 1;
}
