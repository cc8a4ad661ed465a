#pragma once

// What the benchmarks share: the sizes and the best-of-several timing of our
// side and the bare engine's in turn (with a first load on new windows beside
// the warm one), the bare engine's file opened as the program opens its own,
// the baseline walk through the bare engine, made-up counts that are the same
// on every machine, league files of each size written through the bare engine,
// the peak memory of a measurement run in a child process of its own, and a
// scratch folder that is the working directory while a benchmark runs. Header
// only: every folder of bench/ with a .cpp is a benchmark program of its own.

#include "platform/db/Param.h"
#include "tools/sample/SampleDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace bench {

// The sizes of the fills, the paint lines and the walks; the lists and the
// writes stop at 100,000.
inline constexpr int kSizes[] { 1'000, 10'000, 100'000, 1'000'000 };
inline constexpr int kSizesTo100k[] { 1'000, 10'000, 100'000 };
inline constexpr int kRuns = 5;

// How many runs of each side a size gets at least (Rounds): many for the
// small files, whose runs take milliseconds and whose best is easily missed
// among a few, fewer for the big ones, whose runs take seconds and vary less;
// three at least, so that one run slowed by the machine does not stand for a
// size.
inline int runs_for(int size)
{
    if (size >= 1'000'000)
        return 3;
    if (size >= 10'000)
        return kRuns;
    return 4 * kRuns;
}

// What a walk reads, kept so that the compiler cannot drop the reads.
inline std::uint64_t g_sink = 0;

// The best times of our side (warm, and on new windows when first_ms is not
// negative) and of the bare engine's side, in milliseconds.
struct Figures {
    double ms { 1e300 };
    double raw_ms { 1e300 };
    double first_ms { -1 };
};

inline double time_ms(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The rounds of a measurement: `runs` at least, and more while the
// measurement has taken less than two seconds, up to ten times as many. The
// best of a few runs of milliseconds is a matter of luck on a busy machine;
// the best of a few dozen is not.
class Rounds {
public:
    explicit Rounds(int runs)
        : m_runs(runs)
    {
    }
    bool another()
    {
        using namespace std::chrono;
        const bool more = m_done < m_runs || (m_done < 10 * m_runs && steady_clock::now() - m_start < seconds(2));
        m_done += more;
        return more;
    }

private:
    int m_runs;
    int m_done { 0 };
    std::chrono::steady_clock::time_point m_start { std::chrono::steady_clock::now() };
};

// Rounds (of `runs` at least) of a run of each side, taken in turn (ours,
// bare, ours, ...) so that both see the machine alike; `before` runs untimed
// before each of them.
inline Figures best_in_turn(const std::function<void()>& ours, const std::function<void()>& bare,
    const std::function<void()>& before = {}, int runs = kRuns)
{
    Figures best;
    for (Rounds rounds(runs); rounds.another();) {
        if (before)
            before();
        best.ms = std::min(best.ms, time_ms(ours));
        if (before)
            before();
        best.raw_ms = std::min(best.raw_ms, time_ms(bare));
    }
    return best;
}

// The same with a first load in every round: `fresh` (untimed) makes new
// windows, then ours runs on them (first), the bare side, ours again on the
// windows it has just filled (warm), the bare side again. `before` runs
// untimed before each timed run.
inline Figures best_first_and_warm(const std::function<void()>& fresh, const std::function<void()>& ours,
    const std::function<void()>& bare, const std::function<void()>& before, int runs)
{
    Figures best;
    best.first_ms = 1e300;
    auto timed = [&](const std::function<void()>& run) {
        if (before)
            before();
        return time_ms(run);
    };
    for (Rounds rounds(runs); rounds.another();) {
        fresh();
        best.first_ms = std::min(best.first_ms, timed(ours));
        best.raw_ms = std::min(best.raw_ms, timed(bare));
        best.ms = std::min(best.ms, timed(ours));
        best.raw_ms = std::min(best.raw_ms, timed(bare));
    }
    return best;
}

// One line "HEAD rows=N ms=T raw_ms=R ratio=T/R", with "first_ms=F
// first_ratio=F/R" when there is a first load and "bytes_per_row=B" when
// `bytes_per_row` is not negative; HEAD is the kind and what names the case
// ("fill name=LISTLEAGUE", "db-walk mode=once"). Printed at once.
inline void print_figures(const std::string& head, int rows, const Figures& f, double bytes_per_row = -1)
{
    std::printf("%s rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f", head.c_str(), rows, f.ms, f.raw_ms, f.ms / f.raw_ms);
    if (f.first_ms >= 0)
        std::printf(" first_ms=%.2f first_ratio=%.2f", f.first_ms, f.first_ms / f.raw_ms);
    if (bytes_per_row >= 0)
        std::printf(" bytes_per_row=%.0f", bytes_per_row);
    std::printf("\n");
    std::fflush(stdout);
}

// Ends the benchmark when the engine refuses.
inline void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench: %s\n", handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        std::exit(1);
    }
}

// `sql` prepared through the bare engine on `handle`, its values bound; the
// caller finalizes it.
inline sqlite3_stmt* prepare_bare(sqlite3* handle, const std::string& sql, const db::Params& params = {})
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

// Runs one statement through the bare engine with its bound values, its rows
// read and dropped.
inline void run_bare(sqlite3* handle, const std::string& sql, const db::Params& params = {})
{
    sqlite3_stmt* statement = prepare_bare(handle, sql, params);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) { }
    check(rc, handle);
    sqlite3_finalize(statement);
}

// Walks `sql` with its bound values through the bare engine on the open
// connection `handle`, reading fields 0 to columns - 1 as the program reads
// them: 3 to 15 as 16-bit numbers, a key after the record (19 on) as a whole
// number, the others as texts.
inline void walk_bare_on(sqlite3* handle, const std::string& sql, const db::Params& params, int columns)
{
    sqlite3_stmt* statement = prepare_bare(handle, sql, params);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            // The rates and counts, and a key selected after the record, as
            // numbers; the rest as texts.
            if (i >= 3 && i <= 15)
                g_sink += static_cast<std::uint16_t>(sqlite3_column_int(statement, i));
            else if (i >= 19)
                g_sink += static_cast<std::uint64_t>(sqlite3_column_int64(statement, i));
            else if (sqlite3_column_text(statement, i))
                g_sink += static_cast<std::uint64_t>(sqlite3_column_bytes(statement, i));
        }
    }
    check(rc, handle);
    sqlite3_finalize(statement);
}

// How db::Database::open opens the program's file: read-write, never created,
// without the engine's own locking, extended result codes, a busy timeout of
// two seconds, and a read of the schema that tells a database from any other
// file. The bare side opens its file the same way so that the two differ only
// in what the program does above the engine.
inline constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
inline constexpr int kBusyTimeoutMs = 2000;
inline constexpr const char* kSchemaCheck = "SELECT count(*) FROM sqlite_master;";

// The file at `path` opened through the bare engine for the length of a run.
class BareFile {
public:
    explicit BareFile(const std::string& path)
    {
        const int rc = sqlite3_open_v2(path.c_str(), &m_handle, kOpenFlags, nullptr);
        check(rc, m_handle);
        sqlite3_extended_result_codes(m_handle, 1);
        sqlite3_busy_timeout(m_handle, kBusyTimeoutMs);
        run_bare(m_handle, kSchemaCheck);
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

// Adds `count` rows, row_of(0) to row_of(count - 1), to `table` of the file at
// `path` in one transaction through one prepared statement: the writer of the
// big files, a million rows in a second or two.
inline void add_rows(const std::string& path, const char* table, int count, const std::function<sample::Row(int)>& row_of)
{
    BareFile file(path);
    sqlite3* handle = file.handle();
    run_bare(handle, "BEGIN IMMEDIATE;");
    sqlite3_stmt* insert = prepare_bare(handle,
        std::string("INSERT INTO ") + table + " (LEAGUENAME, TEAMNAME, PLAYERNAME, AVG, SLG, OBP, AB, RUNS, HITS, DOUBLE, "
            "TRIPLE, HOMERUN, RBI, SO, BB, SB, ADDRESS, HOMEPHONE, WORKPHONE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (int i = 0; i < count; ++i) {
        const sample::Row row = row_of(i);
        const std::string* texts[] { &row.league, &row.team, &row.player };
        for (int t = 0; t < 3; ++t)
            sqlite3_bind_text(insert, t + 1, texts[t]->c_str(), -1, SQLITE_TRANSIENT);
        for (std::size_t n = 0; n < row.numbers.size(); ++n)
            sqlite3_bind_int(insert, static_cast<int>(n) + 4, row.numbers[n]);
        const std::string* details[] { &row.address, &row.home_phone, &row.work_phone };
        for (int t = 0; t < 3; ++t)
            sqlite3_bind_text(insert, t + 17, details[t]->c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert), handle);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    run_bare(handle, "COMMIT;");
}

// One league of `size` players, in teams of fifteen, with made-up counts and
// personal details, as the file at `path` (in place of any file there).
inline void write_league(const std::string& path, int size)
{
    std::filesystem::remove(path);
    sample::write_database(path, {});
    Counts counts;
    add_rows(path, "BREVOLT", size, [&](int i) { return made_up_row(league_name(size), team_name(i), player_name(i), counts); });
}

// The league, team and player of write_team().
inline constexpr const char* kLeague = "Harbor League";
inline constexpr const char* kTeam = "Harbor Gulls";
inline constexpr const char* kPlayer = "Pat Ames";

// The sample entries, BREVOLT one team kTeam of league kLeague with `size`
// players, and, when `career` is set, PLAYER `size` league lines of the one
// player kPlayer, as the file at `path` (in place of any file there).
inline void write_team(const std::string& path, int size, bool career)
{
    write_with_samples(path, {});
    Counts counts;
    add_rows(path, "BREVOLT", size, [&](int i) { return made_up_row(kLeague, kTeam, player_name(i), counts); });
    if (career)
        add_rows(path, "PLAYER", size, [&](int i) { return made_up_row("League " + std::to_string(i), kTeam, kPlayer, counts); });
}

// Peak memory: the high-water mark of the resident set is put back to what is
// resident now (where the system allows it), then read after the run.
inline long status_kb(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    std::string word;
    while (status >> word) {
        if (word == key) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

// The bytes a row that `run` adds to the peak of the resident set, over what
// was resident before it: meant for the first run in a fresh process, whose
// heap holds nothing freed that the run could take again.
inline double peak_bytes_per_row(int rows, const std::function<void()>& run)
{
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }
    const long before = status_kb("VmRSS");
    run();
    const long peak = status_kb("VmHWM");
    return 1024.0 * static_cast<double>(std::max(0L, peak - before)) / rows;
}

// Runs `body` in a child process of its own, so that its memory starts from
// this process's and leaves nothing behind; the child's lines come out in
// order with this process's. True when `body` returned true.
inline bool in_child(const std::function<bool()>& body)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench: fork");
        return false;
    }
    if (child == 0) {
        const bool ok = body() && g_sink != 0;
        std::fflush(stdout);
        std::fflush(stderr);
        // Not exit(): the parent's scratch folder and windows are the parent's.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
