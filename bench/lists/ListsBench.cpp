// The chooser's Load lists on files of 1,000, 10,000 and 100,000 names, each
// name in its own row and the rows in random order, a file for each case and
// size: Player mode's Load
// (OPENPLAYERS, then the press of Load walking rsPlayerNames into the sorted
// list) and the league-building mode's Load (OPENLISTS, then the press of Load
// walking rsLeagueNames), each against the same queries walked through the
// bare engine on one connection in the same run, the names of the list shown
// gathered as the press of Load gathers them (the left-out name left out) and
// sorted as the list sorts them: alphabetically without regard to letter
// case, names that compare equal in the order read. One line a case:
//   list name=LOADPLAYERS rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs taken in turn with the bare side.

#include "bench/support/Bench.h"
#include "bench/support/Program.h"
#include "data/Modes.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Host.h"
#include "shell/FrmSelect.h"
#include "shell/FrmSide.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// `size` names, one row each, in an order that is the same on every run and
// far from alphabetical: players in PLAYER, or leagues in BREVOLT; and the
// sample entries.
void write_file(int size, bool leagues)
{
    std::vector<int> order(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937 { 96 });

    sample::Tables tables;
    bench::Counts counts;
    for (int i : order) {
        if (leagues)
            tables.brevolt.push_back(bench::made_up_row("League " + std::to_string(i), "Team", "Player", counts));
        else
            tables.player.push_back(bench::made_up_row("League " + std::to_string(i % 7), "Team", bench::player_name(i), counts));
    }
    bench::write_with_samples(pk::kDatabaseFile, std::move(tables));
}

struct Case {
    const char* name;
    int mode;
    void (*open)();
    // The modes whose name lists `open` reads, in its order; the last is the
    // list shown.
    std::vector<pk::Mode> lists;
    // The name the list leaves out.
    const char* left_out;
};

const Case kCases[] {
    { "LOADPLAYERS", 3, pk::OPENPLAYERS, { pk::Mode::Player }, "xxx" },
    { "LOADLEAGUES", 1, pk::OPENLISTS, { pk::Mode::Player, pk::Mode::Coach, pk::Mode::LeagueBuilding }, "Coaches League" },
};

// Each byte as the list compares it, its lower case.
const std::array<unsigned char, 256> kLower = [] {
    std::array<unsigned char, 256> lower {};
    for (int c = 0; c < 256; ++c)
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
    return lower;
}();

bool less_ignoring_case(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return kLower[static_cast<unsigned char>(x)] < kLower[static_cast<unsigned char>(y)];
    });
}

// The names of `sql` but `left_out` and the empty ones, through the bare
// engine, sorted as the list sorts them.
std::vector<std::string> sorted_names(sqlite3* handle, const std::string& sql, const char* left_out)
{
    std::vector<std::string> names;
    sqlite3_stmt* statement = bench::prepare_bare(handle, sql);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        std::string name(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        if (!name.empty() && name != left_out)
            names.push_back(std::move(name));
    }
    bench::check(rc, handle);
    sqlite3_finalize(statement);
    std::stable_sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

}

int main()
{
    bench::ScratchFolder folder("pennantkeeper-bench-lists");
    int status = 0;
    for (int size : bench::kSizesTo100k) {
        for (const Case& c : kCases) {
            write_file(size, c.mode == 1);
            ui::NullHost host;
            ui::Application app { host };
            ui::Driver driver { app };
            bench::start_in_mode(driver, c.mode);
            pk::FrmSelect& tools = pk::frmSelect();
            pk::FrmSide& chooser = pk::frmSide();
            // The program's own queries of those lists.
            std::vector<std::string> queries;
            for (const pk::Mode mode : c.lists)
                queries.emplace_back(pk::mode_row(mode)->names_query);

            auto ours = [&] {
                c.open();
                driver.press(tools.picTool1);
                driver.release(tools.picTool1);
            };
            auto bare = [&] {
                bench::BareFile file(pk::kDatabaseFile);
                for (std::size_t i = 0; i + 1 < queries.size(); ++i)
                    bench::walk_bare_on(file.handle(), queries[i], {}, 1);
                bench::g_sink += sorted_names(file.handle(), queries.back(), c.left_out).size();
            };
            // The chooser handed back, as its Cancel does.
            auto before = [&] {
                if (chooser.is_visible())
                    driver.click(chooser.btnCancel);
            };
            const bench::Figures f = bench::best_in_turn(ours, bare, before);
            // Every name, and the sample entry.
            if (chooser.cmbSelect.list_count() != size + 1) {
                std::fprintf(stderr, "bench_lists: %s listed %d names of %d\n", c.name, chooser.cmbSelect.list_count(), size);
                status = 1;
            }
            // The bare side's work is the list ours shows.
            bench::BareFile file(pk::kDatabaseFile);
            if (sorted_names(file.handle(), queries.back(), c.left_out) != chooser.cmbSelect.items()) {
                std::fprintf(stderr, "bench_lists: %s: the bare side's list is not the chooser's\n", c.name);
                status = 1;
            }
            bench::print_figures(std::string("list name=") + c.name, size, f);
            bench::end_program();
        }
    }
    return status == 0 && bench::g_sink != 0 ? 0 : 1;
}
