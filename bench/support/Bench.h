#pragma once

// What the benchmarks share: the sizes and the best-of-several timing of our
// side and the bare engine's in turn, the baseline walk through the bare
// engine, made-up counts that are the same on every machine, a league file of
// each size, and a scratch folder that is the working directory while a
// benchmark runs. Header only: every folder of bench/ with a .cpp is a
// benchmark program of its own.

#include "platform/db/Param.h"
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
#include <utility>
#include <variant>

namespace bench {

inline constexpr int kSizes[] { 1'000, 10'000, 100'000 };
inline constexpr int kRuns = 5;

// What a walk reads, kept so that the compiler cannot drop the reads.
inline std::uint64_t g_sink = 0;

// The best times of our side and of the bare engine's side, in milliseconds.
struct Figures {
    double ms { 1e300 };
    double raw_ms { 1e300 };
};

inline double time_ms(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// kRuns runs of each side, taken in turn (ours, bare, ours, ...) so that both
// see the machine alike; `before` runs untimed before each of them.
inline Figures best_in_turn(const std::function<void()>& ours, const std::function<void()>& bare,
    const std::function<void()>& before = {})
{
    Figures best;
    for (int i = 0; i < kRuns; ++i) {
        if (before)
            before();
        best.ms = std::min(best.ms, time_ms(ours));
        if (before)
            before();
        best.raw_ms = std::min(best.raw_ms, time_ms(bare));
    }
    return best;
}

// One line "kind name=NAME rows=N ms=T raw_ms=R ratio=T/R" (no name= when
// `name` is null), at once.
inline void print_figures(const char* kind, const char* name, int rows, const Figures& f)
{
    if (name)
        std::printf("%s name=%s rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", kind, name, rows, f.ms, f.raw_ms, f.ms / f.raw_ms);
    else
        std::printf("%s rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", kind, rows, f.ms, f.raw_ms, f.ms / f.raw_ms);
    std::fflush(stdout);
}

// Ends the benchmark when the engine refuses.
inline void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
}

// `sql` prepared through the bare engine on `handle`, its values bound; the
// caller finalizes it.
inline sqlite3_stmt* prepare_bare(sqlite3* handle, const std::string& sql, const db::Params& params)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), handle);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* text = std::get_if<std::string>(&params[i]))
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]));
    }
    return statement;
}

// Walks `sql` with its bound values through the bare engine on the open
// connection `handle`, reading fields 0 to columns - 1 as the program reads
// them: 3 to 15 as 16-bit numbers, the others as texts.
inline void walk_bare_on(sqlite3* handle, const std::string& sql, const db::Params& params, int columns)
{
    sqlite3_stmt* statement = prepare_bare(handle, sql, params);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (i >= 3 && i <= 15)
                g_sink += static_cast<std::uint16_t>(sqlite3_column_int(statement, i));
            else if (sqlite3_column_text(statement, i))
                g_sink += static_cast<std::uint64_t>(sqlite3_column_bytes(statement, i));
        }
    }
    check(rc, handle);
    sqlite3_finalize(statement);
}

// The file at `path` opened through the bare engine for the length of a run.
class BareFile {
public:
    explicit BareFile(const std::string& path)
    {
        check(sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr), m_handle);
    }
    ~BareFile() { sqlite3_close(m_handle); }
    BareFile(const BareFile&) = delete;
    BareFile& operator=(const BareFile&) = delete;

    sqlite3* handle() const { return m_handle; }

private:
    sqlite3* m_handle { nullptr };
};

// The same on the file at `path`, opened for the walk.
inline void walk_bare(const std::string& path, const std::string& sql, const db::Params& params, int columns)
{
    BareFile file(path);
    walk_bare_on(file.handle(), sql, params, columns);
}

// Made-up counts 0 to 999, the same sequence on every machine.
class Counts {
public:
    std::int16_t next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<std::int16_t>((m_state >> 16) % 1000);
    }

private:
    unsigned m_state { 96 };
};

// The league of the file of write_league().
inline std::string league_name(int size)
{
    return "League of " + std::to_string(size);
}

// Player `i` of write_league(), and his team.
inline std::string player_name(int i)
{
    return "Player " + std::to_string(i);
}
inline std::string team_name(int i)
{
    return "Team " + std::to_string(i / 15);
}

// A row of made-up counts and personal details.
inline sample::Row made_up_row(std::string league, std::string team, std::string player, Counts& counts)
{
    sample::Row row { std::move(league), std::move(team), std::move(player) };
    for (std::int16_t& n : row.numbers)
        n = counts.next();
    row.address = "1432 Prospect Hill Road";
    row.home_phone = "(503) 555-0142";
    row.work_phone = "(503) 555-0187";
    return row;
}

// `tables` and the sample entries of the three tables as the file at `path`,
// in place of any file there.
inline void write_with_samples(const std::string& path, sample::Tables tables)
{
    tables.brevolt.push_back({ "Tellumvale League", "Hawks", "Al Abbott" });
    tables.coach.push_back({ "Tellumvale League", "Tellumvale Software", "Ed Ek" });
    tables.player.push_back({ "Tellumvale League", "Hawks", "Joe Example" });
    std::filesystem::remove(path);
    sample::write_database(path, tables);
}

// One league of `size` players, in teams of fifteen, with made-up counts and
// personal details, as the file at `path` (in place of any file there).
inline void write_league(const std::string& path, int size)
{
    sample::Tables tables;
    Counts counts;
    for (int i = 0; i < size; ++i)
        tables.brevolt.push_back(made_up_row(league_name(size), team_name(i), player_name(i), counts));
    std::filesystem::remove(path);
    sample::write_database(path, tables);
}

// A fresh folder under the temporary directory, the working directory from
// construction to destruction.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path m_path;
};

}
