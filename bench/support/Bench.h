#pragma once

// What the benchmarks share: the sizes and the best-of-several timing, the
// baseline walk through the bare engine, made-up counts that are the same on
// every machine, and a scratch folder that is the working directory while a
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
#include <variant>

namespace bench {

inline constexpr int kSizes[] { 1'000, 10'000, 100'000 };
inline constexpr int kRuns = 5;

// What a walk reads, kept so that the compiler cannot drop the reads.
inline std::uint64_t g_sink = 0;

// The best time of kRuns runs, in milliseconds.
inline double best_ms(const std::function<void()>& run)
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

// Ends the benchmark when the engine refuses.
inline void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
}

// Walks `sql` with its bound values through the bare engine on the file at
// `path`, reading fields 0 to columns - 1 as the program reads them: 3 to 15
// as 16-bit numbers, the others as texts.
inline void walk_bare(const std::string& path, const std::string& sql, const db::Params& params, int columns)
{
    sqlite3* handle = nullptr;
    check(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), handle);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), handle);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (const auto* text = std::get_if<std::string>(&params[i]))
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int64(statement, index, std::get<std::int64_t>(params[i]));
    }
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
    sqlite3_close(handle);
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

// The league of `size` players in the file of write_three_leagues().
inline std::string league_name(int size)
{
    return "League of " + std::to_string(size);
}

// One league of each of kSizes players, in teams of fifteen, with made-up
// counts and personal details, written as the file at `path`.
inline void write_three_leagues(const std::string& path)
{
    sample::Tables tables;
    Counts counts;
    for (int size : kSizes) {
        for (int i = 0; i < size; ++i) {
            sample::Row row { league_name(size), "Team " + std::to_string(i / 15), "Player " + std::to_string(i) };
            for (std::int16_t& n : row.numbers)
                n = counts.next();
            row.address = "1432 Prospect Hill Road";
            row.home_phone = "(503) 555-0142";
            row.work_phone = "(503) 555-0187";
            tables.brevolt.push_back(std::move(row));
        }
    }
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
