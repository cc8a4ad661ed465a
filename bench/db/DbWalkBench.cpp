// Walks a league of 1,000, 10,000 and 100,000 rows ordered by AVG, reading
// all 19 fields of every row, once through the record-set layer and once
// through the bare engine, and prints one line a size:
//   db-walk rows=N ms=T raw_ms=R ratio=T/R
// Each figure is the best of several runs, the file opened anew each time.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSizes[] { 1'000, 10'000, 100'000 };
constexpr int kRuns = 5;
constexpr const char* kQuery = "SELECT * FROM BREVOLT WHERE LEAGUENAME = ? ORDER BY AVG DESC";

void check(int rc, sqlite3* handle)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "bench_db: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
}

std::string league_name(int rows)
{
    return "League of " + std::to_string(rows);
}

// One table BREVOLT of the program's layout holding the three leagues.
void write_file(const std::string& path)
{
    sqlite3* handle = nullptr;
    check(sqlite3_open(path.c_str(), &handle), handle);
    std::string columns = "LEAGUENAME TEXT, TEAMNAME TEXT, PLAYERNAME TEXT";
    for (const char* c : { "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB" })
        columns += std::string(", ") + c + " INTEGER NOT NULL DEFAULT 0";
    columns += ", ADDRESS TEXT, HOMEPHONE TEXT, WORKPHONE TEXT";
    check(sqlite3_exec(handle, ("CREATE TABLE BREVOLT (" + columns + "); BEGIN;").c_str(), nullptr, nullptr, nullptr), handle);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(handle, "INSERT INTO BREVOLT VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr), handle);
    unsigned state = 96;
    for (int size : kSizes) {
        std::string league = league_name(size);
        for (int i = 0; i < size; ++i) {
            std::string team = "Team " + std::to_string(i / 15);
            std::string player = "Player " + std::to_string(i);
            sqlite3_bind_text(insert, 1, league.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, team.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, player.c_str(), -1, SQLITE_TRANSIENT);
            for (int column = 4; column <= 16; ++column) {
                state = state * 1103515245u + 12345u;
                sqlite3_bind_int(insert, column, static_cast<int>((state >> 16) % 1000));
            }
            sqlite3_bind_text(insert, 17, "1432 Prospect Hill Road", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 18, "(503) 555-0142", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 19, "(503) 555-0187", -1, SQLITE_STATIC);
            check(sqlite3_step(insert), handle);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr), handle);
    sqlite3_close(handle);
}

// What a fill does with a row, kept so the compiler cannot drop the reads.
std::uint64_t g_sink = 0;

void walk_record_set(const std::string& path, const std::string& league)
{
    auto database = db::Database::open(path);
    auto rs = database->open_query(kQuery, { league });
    for (; !rs->is_eof(); rs->move_next()) {
        for (int i = 0; i < 19; ++i) {
            if (i >= 3 && i <= 15)
                g_sink += static_cast<std::uint16_t>(rs->integer(i));
            else
                g_sink += rs->text(i).size();
        }
    }
}

void walk_raw(const std::string& path, const std::string& league)
{
    sqlite3* handle = nullptr;
    check(sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), handle);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle, kQuery, -1, &statement, nullptr), handle);
    sqlite3_bind_text(statement, 1, league.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < 19; ++i) {
            if (i >= 3 && i <= 15) {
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

double best_ms(const std::function<void()>& walk)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        walk();
        std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

}

int main()
{
    auto path = (std::filesystem::temp_directory_path() / ("pennantkeeper-bench-" + std::to_string(getpid()) + ".db")).string();
    write_file(path);
    for (int size : kSizes) {
        std::string league = league_name(size);
        double ms = best_ms([&] { walk_record_set(path, league); });
        double raw_ms = best_ms([&] { walk_raw(path, league); });
        std::printf("db-walk rows=%d ms=%.2f raw_ms=%.2f ratio=%.2f\n", size, ms, raw_ms, ms / raw_ms);
    }
    std::filesystem::remove(path);
    return g_sink == 0;
}
