#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sample {

// One statistics record, the 19 fields of a row of BREVOLT, COACH or PLAYER.
// numbers holds fields 3 to 15 in the record's order:
//   AVG SLG OBP AB RUNS HITS DOUBLE TRIPLE HOMERUN RBI SO BB SB
// so {"League", "Team", "Player", {0, 0, 0, 12, 2, 4}} is a player with 12 at
// bats, 2 runs and 4 hits. An empty text is written as NULL (not given) and
// read back as "".
struct Row {
    std::string league {};
    std::string team {};
    std::string player {};
    std::array<std::int16_t, 13> numbers {};
    std::string address {};
    std::string home_phone {};
    std::string work_phone {};

    // Field `ordinal` (3..15) of numbers.
    std::int16_t number(int ordinal) const { return numbers.at(ordinal - 3); }
    std::int16_t& number(int ordinal) { return numbers.at(ordinal - 3); }

    bool operator==(const Row&) const = default;
};

// The three tables of one database file.
struct Tables {
    std::vector<Row> brevolt {};
    std::vector<Row> coach {};
    std::vector<Row> player {};
};

}
