// A statistic as SQL filters and orders it reads the same number that the
// record sets give the grid, whatever another tool stored in the column.

#include "data/Statistics.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/OrderBy.h"
#include "platform/db/Recordset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Values as another program may store them: SQL literals.
const char* const kStoredValues[] {
    "NULL", "0", "12", "-5", "40000", "-40000", "9223372036854775807", "12.7", "-12.7", "1e10", "-1e10", "0.5",
    "'twelve'", "''", "' 7 apples'", "'  -9'", "'+4'", "'12.9'", "'1e3'", "'0x1F'", "'99999999999999999999'",
    "char(10) || '5'", "char(13) || '6'", "x'3132'", "'.5'",
};

// Declared types a file may give the column.
const char* const kDeclaredTypes[] { "INTEGER", "NUMERIC", "REAL", "" };

TEST(ShownNumberTest, SqlReadsEveryStoredValueAsTheRecordSetsDo)
{
    pktest::TempFolder folder;
    for (const char* type : kDeclaredTypes) {
        SCOPED_TRACE(std::string("declared ") + type);
        const std::string path = (folder.path() / (std::string("t") + type + ".db")).string();
        auto database = db::Database::create(path);
        database->execute(std::string("CREATE TABLE T (AB ") + type + ");");
        for (const char* value : kStoredValues)
            database->execute(std::string("INSERT INTO T VALUES (") + value + ");");

        const std::string sql = "SELECT AB, " + db::shown_number("AB", pk::kStatisticColumns) + ", quote(AB) FROM T ORDER BY rowid;";
        for (db::Database::Walk walk : { db::Database::Walk::Once, db::Database::Walk::Again }) {
            auto rs = database->open_query(sql, {}, walk);
            for (; !rs->is_eof(); rs->move_next()) {
                SCOPED_TRACE(rs->text(2));
                EXPECT_EQ(rs->integer(0), rs->integer64(1));
            }
        }
        // A filter on a 16-bit minimum keeps the rows whose shown number is at
        // least the minimum.
        for (std::int16_t minimum : { std::int16_t { -32768 }, std::int16_t { -32767 }, std::int16_t { -5 }, std::int16_t { 0 },
                 std::int16_t { 1 }, std::int16_t { 12 }, std::int16_t { 32767 } }) {
            SCOPED_TRACE(minimum);
            const db::AtLeast filter = db::shown_number_at_least("AB", minimum, pk::kStatisticColumns);
            auto kept = database->open_query("SELECT quote(AB), " + db::shown_number("AB", pk::kStatisticColumns) + " >= ?, " + filter.sql + " FROM T;",
                { std::int64_t { minimum }, filter.bound });
            for (; !kept->is_eof(); kept->move_next())
                EXPECT_EQ(kept->integer(1), kept->integer(2)) << kept->text(0);
        }
        database->close();
    }
}

TEST(ShownNumberTest, OnlyTheStatisticColumns)
{
    for (std::string_view column : pk::kStatisticColumns)
        EXPECT_NE(db::shown_number(column, pk::kStatisticColumns).find(column), std::string::npos);
    for (const char* column : { "PLAYERNAME", "", "AB) FROM BREVOLT; --", "ab" }) {
        EXPECT_THROW(db::shown_number(column, pk::kStatisticColumns), db::Error) << column;
        EXPECT_THROW(db::shown_number_at_least(column, 0, pk::kStatisticColumns), db::Error) << column;
    }
}

}
