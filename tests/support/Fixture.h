#pragma once

// The fixture of every test that works on a database file:
//
//   class RosterTest : public pktest::Fixture { };
//
//   TEST_F(RosterTest, ShowsTheTeam)
//   {
//       write_database({
//           .brevolt = {
//               { "Tellumvale League", "Hawks", "Al Abbott", { 0, 0, 0, 10, 2, 3 } },
//               { "Tellumvale League", "Owls", "xxx" },
//           },
//       });
//       ... drive the panels ...
//       EXPECT_EQ(rows("BREVOLT")[0].number(sample::kAB), 10);
//   }
//
// Each test runs in a fresh temporary folder that is its working directory,
// so "BREVOLT.MDB" there is the file the program opens. The program-wide
// state starts from its start values and is dropped again after the test.

#include "tests/support/TempFolder.h"
#include "tools/sample/Row.h"
#include "tools/sample/SampleDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pktest {

using sample::Row;
using sample::Tables;

class Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The working directory of the test.
    const std::filesystem::path& folder() const { return m_folder->path(); }
    // Its "BREVOLT.MDB".
    std::filesystem::path database_path() const { return folder() / "BREVOLT.MDB"; }

    // Writes "BREVOLT.MDB" with the three tables holding these rows, in order,
    // in place of any file of that name. The numbers of a row are written as
    // given: rates are not computed (sample::with_rates does that).
    void write_database(const Tables& tables);
    // Writes the full sample database as "BREVOLT.MDB", in place of any file.
    void write_sample_database();

    // The rows of `table` ("BREVOLT", "COACH", "PLAYER") now in the file, in
    // the order they were added; NULL reads "" and 0.
    std::vector<Row> rows(std::string_view table) const;
    // The names in field `ordinal` of those rows, in the same order.
    std::vector<std::string> names(std::string_view table, int ordinal) const;

    // As another program or tool would: each statement run on the file in
    // turn, on a connection of its own.
    void change_file(const std::vector<std::string>& statements) const;
    // Declares the three name columns of every table anew as `declaration`
    // ("TEXT COLLATE NOCASE"; "" for no type), keeping every row in its
    // order, as a file made by another tool may declare them.
    void redeclare_name_columns(const std::string& declaration) const;
    // Each row of `table` as the engine quotes its key and its fields, in
    // key order: exactly what the file holds, text or out-of-range numbers
    // in the numeric columns included.
    std::vector<std::string> raw_rows(std::string_view table) const;

private:
    std::unique_ptr<TempFolder> m_folder;
};

}
