// LISTACCOLADE over a league of 1,000, 10,000 and 100,000 players with every
// minimum at 0, against the same query (same text, same bound values) walked
// through the bare engine reading the fields the fill shows. One line a size:
//   fill name=LISTACCOLADE rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs, the file opened anew each time; the
// fill runs headless, into the leaders view of a program that is not shown.

#include "data/LeadersFill.h"
#include "data/modData.h"
#include "leaders/FrmAccolade.h"
#include "platform/ui/Application.h"
#include "platform/ui/Host.h"
#include "shell/Forms.h"
#include "tools/sample/Row.h"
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
#include <variant>

namespace {

constexpr int kSizes[] { 1'000, 10'000, 100'000 };
constexpr int kRuns = 5;

std::string league_name(int players)
{
    return "League of " + std::to_string(players);
}

// One file holding the three leagues, teams of fifteen, made-up counts.
void write_file(const std::string& path)
{
    sample::Tables tables;
    unsigned state = 96;
    for (int size : kSizes) {
        const std::string league = league_name(size);
        for (int i = 0; i < size; ++i) {
            sample::Row row { league, "Team " + std::to_string(i / 15), "Player " + std::to_string(i) };
            for (std::int16_t& number : row.numbers) {
                state = state * 1103515245u + 12345u;
                number = static_cast<std::int16_t>((state >> 16) % 1000);
            }
            row.address = "1432 Prospect Hill Road";
            row.home_phone = "(503) 555-0142";
            row.work_phone = "(503) 555-0187";
            tables.brevolt.push_back(std::move(row));
        }
    }
    sample::write_database(path, tables);
}

void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench_fills_leaders: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
}

// Kept so the compiler cannot drop the baseline's reads.
std::uint64_t g_sink = 0;

void walk_raw(const pk::AccoladeQuery& query)
{
    sqlite3* handle = nullptr;
    check(sqlite3_open_v2(pk::kDatabaseFile, &handle, SQLITE_OPEN_READWRITE, nullptr), handle);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle, query.sql.c_str(), -1, &statement, nullptr), handle);
    for (std::size_t i = 0; i < query.params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* text = std::get_if<std::string>(&query.params[i]))
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(statement, index, std::get<std::int64_t>(query.params[i]));
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 1; i <= 15; ++i) {
            if (i >= 3) {
                g_sink += static_cast<std::uint16_t>(sqlite3_column_int(statement, i));
            } else {
                const unsigned char* text = sqlite3_column_text(statement, i);
                g_sink += text ? static_cast<std::uint64_t>(sqlite3_column_bytes(statement, i)) : 0;
            }
        }
    }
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

}

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / ("pennantkeeper-bench-leaders-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    write_file(pk::kDatabaseFile);

    int status = 0;
    {
        ui::NullHost host;
        ui::Application app { host };
        for (int size : kSizes) {
            pk::gLeagueName = league_name(size);
            pk::gAccoladeSortColumn = "AVG";
            pk::gSortOrder = "DESC";
            const pk::AccoladeQuery query = pk::accolade_query();
            const double ms = best_ms([] { pk::LISTACCOLADE(); });
            if (pk::rsAccolade->record_count() != size)
                status = 1;
            const double raw_ms = best_ms([&] { walk_raw(query); });
            std::printf("fill name=LISTACCOLADE rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", size, ms, raw_ms, ms / raw_ms);
            std::fflush(stdout);
        }
        pk::forms::unload_all();
        pk::reset_program_state();
    }

    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return status != 0 || g_sink == 0;
}
