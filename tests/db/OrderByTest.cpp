/*
 * Holds db::order_by_clause to an allow-list: a column has to match an entry of db::kSortColumns
 * exactly, a direction may be written in mixed or lower case and comes out in upper case, and the
 * refused inputs throw db::Error.
 */
#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderByTest, BuildsTheClauseForEveryStatisticAndBothDirections)
{
    for (std::string_view column : db::kSortColumns) {
        EXPECT_EQ(db::order_by_clause(column, "DESC"), "ORDER BY " + std::string(column) + " DESC");
        EXPECT_EQ(db::order_by_clause(column, "ASC"), "ORDER BY " + std::string(column) + " ASC");
    }
    EXPECT_EQ(db::order_by_clause("HOMERUN", "Desc"), "ORDER BY HOMERUN DESC");
    EXPECT_EQ(db::order_by_clause("SB", "asc"), "ORDER BY SB ASC");
}

TEST(OrderByTest, RefusesEverythingElse)
{
    struct Case {
        const char* column;
        const char* direction;
    };
    // "AVG DESC, SLG" shows that beginning with a listed column is not enough, and "avg" that
    // columns, unlike directions, are case-sensitive.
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
