/*
 * Checks that an ORDER BY clause is made only from a listed column and a known direction, and that
 * other input ends in db::Error. The expected text is itself built with shown_number, so these
 * tests fix how the clause wraps that expression, not what the expression says.
 */
#include "data/Statistics.h"
#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderByTest, BuildsTheClauseForEveryStatisticAndBothDirections)
{
    // Each orders by the column's value as the grid shows it.
    for (std::string_view column : pk::kStatisticColumns) {
        EXPECT_EQ(db::order_by_clause(column, "DESC", pk::kStatisticColumns), "ORDER BY " + db::shown_number(column, pk::kStatisticColumns) + " DESC");
        EXPECT_EQ(db::order_by_clause(column, "ASC", pk::kStatisticColumns), "ORDER BY " + db::shown_number(column, pk::kStatisticColumns) + " ASC");
    }
    // A direction in mixed or lower case is accepted and comes out in upper case.
    EXPECT_EQ(db::order_by_clause("HOMERUN", "Desc", pk::kStatisticColumns), "ORDER BY " + db::shown_number("HOMERUN", pk::kStatisticColumns) + " DESC");
    EXPECT_EQ(db::order_by_clause("SB", "asc", pk::kStatisticColumns), "ORDER BY " + db::shown_number("SB", pk::kStatisticColumns) + " ASC");
}

TEST(OrderByTest, RefusesEverythingElse)
{
    struct Case {
        const char* column;
        const char* direction;
    };
    // Columns, unlike directions, must match in case, so "avg" is refused.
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
        EXPECT_THROW(db::order_by_clause(c.column, c.direction, pk::kStatisticColumns), db::Error) << c.column << " / " << c.direction;
}

}
