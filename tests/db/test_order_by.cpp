#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderByTest, BuildsTheClauseForEveryStatisticAndBothDirections)
{
    // Each orders by the column's value as the grid shows it.
    for (std::string_view column : db::kSortColumns) {
        EXPECT_EQ(db::order_by_clause(column, "DESC"), "ORDER BY " + db::shown_number(column) + " DESC");
        EXPECT_EQ(db::order_by_clause(column, "ASC"), "ORDER BY " + db::shown_number(column) + " ASC");
    }
    EXPECT_EQ(db::order_by_clause("HOMERUN", "Desc"), "ORDER BY " + db::shown_number("HOMERUN") + " DESC");
    EXPECT_EQ(db::order_by_clause("SB", "asc"), "ORDER BY " + db::shown_number("SB") + " ASC");
}

TEST(OrderByTest, RefusesEverythingElse)
{
    struct Case {
        const char* column;
        const char* direction;
    };
    const Case cases[] {
        { "PLAYERNAME", "DESC" },
        { "ADDRESS", "ASC" },
        { "", "DESC" },
        { "AVG; DROP TABLE BREVOLT", "DESC" },
        { "AVG DESC, SLG", "DESC" },
        { "avg", "DESC" },
        { "AVG", "" },
        { "AVG", "DOWN" },
        { "AVG", "DESC; DELETE FROM BREVOLT" },
    };
    for (const Case& c : cases)
        EXPECT_THROW(db::order_by_clause(c.column, c.direction), db::Error) << c.column << " / " << c.direction;
}

}
