#pragma once

#include "tools/sample/Row.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace sample {

// Ordinals of the counts and rates within the statistics record.
enum Ordinal : int {
    kAVG = 3, kSLG, kOBP, kAB, kRUNS, kHITS, kDOUBLE, kTRIPLE, kHOMERUN, kRBI, kSO, kBB, kSB,
};

// Creates BREVOLT, COACH and PLAYER with the 19 columns of the statistics
// record; the counts and rates are INTEGER NOT NULL DEFAULT 0.
void create_tables(db::Database& database);

// Adds `row` to `table` ("BREVOLT", "COACH" or "PLAYER").
void insert_row(db::Database& database, std::string_view table, const Row& row);

// Every row of `table` in the order the rows were added.
std::vector<Row> read_rows(db::Database& database, std::string_view table);

// Writes a new database file at `path` holding `tables`, in one transaction.
// Refuses (db::Error) a path where a file exists.
void write_database(const std::string& path, const Tables& tables);

// The row with AVG, SLG and OBP set from its counts, in whole thousandths with
// the fraction dropped: AVG = 1000 H / AB, SLG = 1000 (H + 2B + 2 3B + 3 HR) / AB,
// OBP = 1000 (H + BB) / (AB + BB); all three 0 when there are no at bats.
Row with_rates(Row row);

// The sample the program is tried out with: the sample league, coach team and
// player, "Coaches League" and four leagues of made-up teams and players.
// The same every time.
Tables sample_tables();

// write_database(path, sample_tables()).
void write_sample(const std::string& path);

}
