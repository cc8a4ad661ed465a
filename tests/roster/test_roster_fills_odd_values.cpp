// The roster of a file edited in another tool, ordered by a header: empty
// counts and rates, counts typed as text, fractions and counts past 16 bits
// come in the order of the values the grid shows.

#include "tests/roster/RosterFixture.h"
#include "tests/support/OddValues.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pk::roster_test {
namespace {

class RosterOddValuesTest : public RosterFixture {
protected:
    void SetUp() override
    {
        RosterFixture::SetUp();
        std::vector<sample::Row> rows;
        for (const char* name : { "Al", "Bo", "Cy", "Di", "Ed", "Fi" })
            rows.push_back({ "Alpha League", "Hawks", name, { 300, 300, 300, 10, 1, 3 } });
        write_database({ .brevolt = rows });
        pktest::let_numbers_take_any_value(database_path(), "BREVOLT");
        const struct {
            const char* player;
            const char* ab;
            const char* avg;
        } stored[] {
            { "Al", "NULL", "NULL" },
            { "Bo", "'twelve'", "'.400'" },
            { "Cy", "12.7", "299.9" },
            { "Di", "40000", "'350 or so'" },
            { "Ed", "5", "1e6" },
            { "Fi", "' 7 apples'", "-20" },
        };
        for (const auto& value : stored) {
            pktest::store_value(database_path(), "BREVOLT", value.player, "AB", value.ab);
            pktest::store_value(database_path(), "BREVOLT", value.player, "AVG", value.avg);
        }
        start_program();
        load(1, "Alpha League", "Hawks");
    }

    // The grid's column `col` as the numbers it shows: counts as they are,
    // rates as thousandths (".299" 299, "32.767" 32767, "-.020" -20).
    static std::vector<int> shown(int col)
    {
        std::vector<int> out;
        for (std::string cell : column(col)) {
            std::erase(cell, '.');
            out.push_back(std::stoi(cell.starts_with("0-") ? cell.substr(1) : cell));
        }
        return out;
    }
};

TEST_F(RosterOddValuesTest, HeadersOrderByTheValuesShown)
{
    struct Case {
        std::size_t header;
        int button;
        std::vector<int> expected; // the shown values, in the grid's order
    };
    const Case cases[] {
        { 3, ui::LeftButton, { 32767, 12, 7, 5, 0, 0 } },
        { 3, ui::RightButton, { 0, 0, 5, 7, 12, 32767 } },
        { 0, ui::LeftButton, { 32767, 350, 299, 0, 0, -20 } },
        { 0, ui::RightButton, { -20, 0, 0, 299, 350, 32767 } },
    };
    FrmRoster& roster = frmRoster();
    for (const Case& c : cases) {
        SCOPED_TRACE(roster.header(c.header).name() + (c.button == ui::LeftButton ? " left" : " right"));
        driver.press(roster.header(c.header), c.button);
        driver.release(roster.header(c.header), c.button);
        app.run_posted();
        EXPECT_EQ(shown(3 + static_cast<int>(c.header)), c.expected);
    }
}

}
}
