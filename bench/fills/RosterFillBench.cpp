// The roster fills on big rosters: LISTLEAGUE for a team of 1,000, 10,000 and
// 100,000 players and LISTPLAYER over a PLAYER table of as many league lines
// (all of one player, so every row reaches the grid), each against the same
// SQL walked through the bare engine in the same run, reading the fields the
// fill reads. One line a case:
//   fill name=LISTLEAGUE rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs. A fill's time per row that stays
// level from 1,000 to 100,000 rows shows the grid grows in linear time.

#include "data/Fills.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "tools/sample/SampleDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSizes[] { 1'000, 10'000, 100'000 };
constexpr int kRuns = 5;
constexpr const char* kTeam = "Harbor Gulls";
constexpr const char* kPlayer = "Pat Ames";

// What a walk does with a row, kept so the compiler cannot drop the reads.
std::uint64_t g_sink = 0;

// BREVOLT holds the team of `size` players and a second team; PLAYER holds
// `size` league lines of one player.
void write_file(const std::string& path, int size)
{
    sample::Tables tables;
    unsigned state = 96;
    auto number = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return static_cast<std::int16_t>((state >> 16) % range);
    };
    for (int i = 0; i < size; ++i) {
        sample::Row row { "League " + std::to_string(i % 7), kTeam, "Player " + std::to_string(i) };
        for (std::int16_t& n : row.numbers)
            n = number(1000);
        row.address = "1432 Prospect Hill Road";
        row.home_phone = "(503) 555-0142";
        row.work_phone = "(503) 555-0187";
        tables.brevolt.push_back(row);
        row.league = "League " + std::to_string(i);
        row.player = kPlayer;
        tables.player.push_back(row);
    }
    tables.brevolt.push_back({ "League 0", "Night Owls", "Flo Fox" });
    sample::write_database(path, tables);
}

void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench_fills: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
}

// The fill's query, with its one name (or none), walked through the engine.
void walk_raw(const char* sql, const char* name)
{
    sqlite3* handle = nullptr;
    check(sqlite3_open_v2(pk::kDatabaseFile, &handle, SQLITE_OPEN_READWRITE, nullptr), handle);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr), handle);
    if (name)
        sqlite3_bind_text(statement, 1, name, -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < 16; ++i) {
            if (i >= 3)
                g_sink += static_cast<std::uint16_t>(sqlite3_column_int(statement, i));
            else if (sqlite3_column_text(statement, i))
                g_sink += static_cast<std::uint64_t>(sqlite3_column_bytes(statement, i));
        }
    }
    check(rc, handle);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

double best_ms(const std::function<void()>& run)
{
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

struct Case {
    const char* name;
    void (*fill)();
    const char* sql;
    const char* bound_name;
};

const Case kCases[] {
    { "LISTLEAGUE", pk::LISTLEAGUE, "SELECT * FROM BREVOLT WHERE TEAMNAME = ? ORDER BY AVG DESC;", kTeam },
    { "LISTPLAYER", pk::LISTPLAYER, "SELECT * FROM PLAYER ORDER BY AVG DESC;", nullptr },
};

}

int main()
{
    ui::NullHost host;
    ui::Application app { host };
    const auto folder = std::filesystem::temp_directory_path() / ("pennantkeeper-bench-fills-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);

    for (int size : kSizes) {
        std::filesystem::remove(pk::kDatabaseFile);
        write_file(pk::kDatabaseFile, size);
        for (const Case& c : kCases) {
            pk::gMode = 1;
            pk::gLeagueName = "League 0";
            pk::gTeamName = kTeam;
            pk::gPlayerName = kPlayer;
            pk::gSortColumn = "AVG";
            pk::gSortOrder = "DESC";
            const double ms = best_ms([&] { c.fill(); });
            if (pk::frmRoster().grdRoster.rows() != size) {
                std::fprintf(stderr, "bench_fills: %s showed %d rows of %d\n", c.name, pk::frmRoster().grdRoster.rows(), size);
                return 1;
            }
            const double raw_ms = best_ms([&] { walk_raw(c.sql, c.bound_name); });
            std::printf("fill name=%s rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", c.name, size, ms, raw_ms, ms / raw_ms);
            std::fflush(stdout);
        }
    }

    pk::forms::unload_all();
    pk::reset_program_state();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return g_sink == 0;
}
