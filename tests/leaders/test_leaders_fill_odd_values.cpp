// The leaders of a file edited in another tool: an empty count, a count typed
// as text, a fraction, a count past 16 bits. The filter and the order see each
// value as the grid shows it.

#include "tests/leaders/LeadersFixture.h"
#include "tests/support/OddValues.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pk::leaders_test {
namespace {

// Checks that filter and sort work on the value a cell shows and not on the raw one stored. The
// setup writes six players alike, loosens the table's column rules, stores odd values over AB and
// one AVG, and only then starts the program, so the program meets the file already changed. The
// tests then set a minimum or press the AB header and compare the names and the numbers in column
// 6.
class LeadersOddValuesTest : public LeadersFixture {
protected:
    void SetUp() override
    {
        LeadersFixture::SetUp();
        std::vector<sample::Row> rows;
        for (const char* name : { "Al Null", "Bo Text", "Cy Real", "Di Big", "Ed Five", "Fi Lead" })
            rows.push_back(player("Harbor League", "Gulls", name, { 300, 300, 300, 10, 1, 3 }));
        write_database({ .brevolt = rows });
        pktest::let_numbers_take_any_value(database_path(), "BREVOLT");
        // Each value is written as SQL text, so the inner quotes are what make twelve and 7 apples
        // text in the file.
        const struct {
            const char* player;
            const char* ab;
        } stored[] {
            { "Al Null", "NULL" },
            { "Bo Text", "'twelve'" },
            { "Cy Real", "12.7" },
            { "Di Big", "40000" },
            { "Ed Five", "5" },
            { "Fi Lead", "' 7 apples'" },
        };
        for (const auto& value : stored)
            pktest::store_value(database_path(), "BREVOLT", value.player, "AB", value.ab);
        // An empty rate too: every minimum at 0 still lists him.
        pktest::store_value(database_path(), "BREVOLT", "Ed Five", "AVG", "NULL");
        start_program();
    }

    static Names sorted(Names names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    // Fit for count columns only: std::stoi throws on a blank cell or on a rate such as .300,
    // which fails the test.
    static std::vector<int> numbers(int col)
    {
        std::vector<int> out;
        for (const std::string& cell : column(col))
            out.push_back(std::stoi(cell));
        return out;
    }
};

// An empty count and a word both act as 0 and drop out at a minimum of 1. 12.7 fails a minimum of
// 13, so it is not rounded up, and 40000 is held at 32767 and still passes that minimum.
TEST_F(LeadersOddValuesTest, AMinimumPassesTheValuesTheGridShowsAtOrAboveIt)
{
    struct Case {
        std::int16_t min_ab;
        Names listed;
    };
    const Case cases[] {
        { 0, { "Al Null", "Bo Text", "Cy Real", "Di Big", "Ed Five", "Fi Lead" } },
        { 1, { "Cy Real", "Di Big", "Ed Five", "Fi Lead" } },
        { 7, { "Cy Real", "Di Big", "Fi Lead" } },
        { 13, { "Di Big" } },
        { 32767, { "Di Big" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min_ab);
        gMinAB = c.min_ab;
        load("Harbor League");
        // The players have the same rates but for one, so their order is not settled and the names
        // are compared sorted.
        EXPECT_EQ(sorted(column(1)), c.listed);
        for (int ab : numbers(6))
            EXPECT_GE(ab, c.min_ab);
    }
}

TEST_F(LeadersOddValuesTest, TheOrderIsTheOrderOfTheShownValues)
{
    load("Harbor League");
    FrmAccolade& view = frmAccolade();
    struct Case {
        int button;
        bool descending;
    };
    for (const Case& c : { Case { ui::LeftButton, true }, Case { ui::RightButton, false } }) {
        SCOPED_TRACE(c.descending ? "best to worst" : "worst to best");
        // Header 3 is AB, shown in grid column 6 because number, name and team come before the
        // statistics.
        driver.press(*view.headers[3], c.button);
        driver.release(*view.headers[3], c.button);
        app.run_posted();
        std::vector<int> shown = numbers(6);
        ASSERT_EQ(shown.size(), 6u);
        // Turning the descending list round lets one set of checks serve both directions. The two
        // zeros are a tie, which std::is_sorted accepts.
        if (c.descending)
            std::reverse(shown.begin(), shown.end());
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
        EXPECT_EQ(shown.front(), 0);
        EXPECT_EQ(shown.back(), 32767);
    }
}

}
}
