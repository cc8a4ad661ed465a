#include "data/modData.h"

#include "data/Modes.h"

#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace pk {

std::int16_t gMode { 0 };
std::int16_t gTool { 0 };
std::string gTableName;
std::string gLeagueName;
std::string gTeamName;
std::string gPlayerName;
std::string gSortColumn;
std::string gAccoladeSortColumn;
std::string gSortOrder;
std::int16_t gEditExisting { 0 };
std::int16_t gRow { 0 };
std::int16_t gCol { 0 };
std::int16_t gRateTmp { 0 };
std::string gTeamAbbrev;
std::int16_t gGameMinimum { 0 };

std::int16_t gMinAVG { 0 };
std::int16_t gMinSLG { 0 };
std::int16_t gMinOBP { 0 };
std::int16_t gMinAB { 0 };
std::int16_t gMinR { 0 };
std::int16_t gMinH { 0 };
std::int16_t gMin2B { 0 };
std::int16_t gMin3B { 0 };
std::int16_t gMinHR { 0 };
std::int16_t gMinRBI { 0 };
std::int16_t gMinSO { 0 };
std::int16_t gMinBB { 0 };
std::int16_t gMinSB { 0 };

std::int16_t gFadeLeague { 0 };
std::int16_t gFadeCoach { 0 };
std::int16_t gFadePlayer { 0 };
std::int16_t gFadeAccolade { 0 };

// These pointers are null until something is assigned to them, and null again after
// reset_program_state, so they must not be dereferenced before an open has succeeded.
std::shared_ptr<db::Database> gDb;
std::shared_ptr<db::Recordset> rsTable;
std::shared_ptr<db::Recordset> rsPlayerNames;
std::shared_ptr<db::Recordset> rsCoachTeams;
std::shared_ptr<db::Recordset> rsLeagueNames;
std::shared_ptr<db::Recordset> rsLeagueTeams;
std::shared_ptr<db::Recordset> rsTeamLeagues;
std::shared_ptr<db::Recordset> rsAccolade;

namespace {

// The schema version at which the file's layout was last found sound.
std::optional<std::int64_t> g_sound_schema;

}

void reset_program_state()
{
    std::int16_t* integers[] {
        &gMode, &gTool, &gEditExisting, &gRow, &gCol, &gRateTmp, &gGameMinimum,
        &gMinAVG, &gMinSLG, &gMinOBP, &gMinAB, &gMinR, &gMinH, &gMin2B, &gMin3B,
        &gMinHR, &gMinRBI, &gMinSO, &gMinBB, &gMinSB,
        &gFadeLeague, &gFadeCoach, &gFadePlayer, &gFadeAccolade,
    };
    for (std::int16_t* v : integers)
        *v = 0;

    std::string* texts[] {
        &gTableName, &gLeagueName, &gTeamName, &gPlayerName, &gSortColumn,
        &gAccoladeSortColumn, &gSortOrder, &gTeamAbbrev,
    };
    for (std::string* v : texts)
        v->clear();

    // The record sets first: each holds its database alive.
    std::shared_ptr<db::Recordset>* recordsets[] {
        &rsTable, &rsPlayerNames, &rsCoachTeams, &rsLeagueNames,
        &rsLeagueTeams, &rsTeamLeagues, &rsAccolade,
    };
    for (auto* v : recordsets)
        v->reset();
    gDb.reset();
    g_sound_schema.reset();
}

namespace {

bool same_name(std::string_view a, std::string_view b)
{
    // With both end iterators given, names of different length compare unequal instead of reading
    // past the shorter one. The unsigned char parameters keep std::toupper defined for bytes above
    // 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

bool holds(const std::vector<db::ColumnShape>& columns, std::string_view name)
{
    return std::any_of(columns.begin(), columns.end(), [&](const db::ColumnShape& c) { return same_name(c.name, name); });
}

bool is_text_field(int ordinal)
{
    return ordinal < field::AVG || ordinal > field::SB;
}

// What is wrong with the declared type of the record's field `ordinal`, in
// words; empty when the engine stores what the program writes there as
// written. The engine turns a text that reads as a number into a number in a
// column of any affinity but Text ("0123" would come back 123), and keeps a
// number as text in a column of Text affinity (so they would sort as texts).
// A column without a declared type keeps each value as given.
std::string type_fault(int ordinal, const db::ColumnShape& column)
{
    if (column.declared_type.empty())
        return {};
    const db::Affinity affinity = db::affinity_of(column.declared_type);
    if (is_text_field(ordinal)) {
        if (affinity == db::Affinity::Text)
            return {};
        return "declares the column " + column.name + " as " + column.declared_type
            + ", which would turn a text such as \"0123\" into a number";
    }
    if (affinity == db::Affinity::Integer || affinity == db::Affinity::Numeric || affinity == db::Affinity::Real)
        return {};
    return "declares the column " + column.name + " as " + column.declared_type + ", which would keep its numbers as text";
}

// What is wrong with the columns of a table, in words; empty when they are
// the record's. Every missing and every extra column is named; when the
// names are right but out of order, the first one out of place.
std::string column_fault(const std::vector<db::ColumnShape>& columns)
{
    std::vector<std::string> faults;
    for (std::string_view name : kFieldNames) {
        if (!holds(columns, name))
            faults.push_back("lacks the column " + std::string(name));
    }
    for (const db::ColumnShape& column : columns) {
        const auto named = std::find_if(kFieldNames.begin(), kFieldNames.end(), [&](std::string_view n) { return same_name(column.name, n); });
        if (named == kFieldNames.end()) {
            faults.push_back("has the column " + column.name + ", which is not a field of the record");
            continue;
        }
        if (std::string fault = type_fault(static_cast<int>(named - kFieldNames.begin()), column); !fault.empty())
            faults.push_back(std::move(fault));
    }
    if (faults.empty()) {
        for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
            if (!same_name(columns[i].name, kFieldNames[i])) {
                faults.push_back("has the column " + columns[i].name + " in place " + std::to_string(i + 1)
                    + ", where " + std::string(kFieldNames[i]) + " belongs");
                break;
            }
        }
    }
    std::string out;
    for (const std::string& fault : faults)
        out += (out.empty() ? "" : ", ") + fault;
    return out;
}

}

void check_record_layout(db::Database& database)
{
    std::string faults;
    for (const ModeRow& row : mode_rows()) {
        if (row.fill == ModeFill::None)
            continue;
        const std::string table(row.table);
        const db::TableShape shape = db::describe_table(database, table);
        std::string fault;
        switch (shape.kind) {
        case db::TableShape::Kind::Missing:
            fault = "the table " + table + " is missing";
            break;
        case db::TableShape::Kind::View:
            fault = table + " is a view, not a table";
            break;
        case db::TableShape::Kind::WithoutRowid:
            fault = "the table " + table + " is declared WITHOUT ROWID";
            break;
        case db::TableShape::Kind::Other:
            fault = table + " is not an ordinary table";
            break;
        case db::TableShape::Kind::Table:
            if (const std::string columns = column_fault(shape.columns); !columns.empty())
                fault = "the table " + table + " " + columns;
            break;
        }
        if (!fault.empty())
            faults += (faults.empty() ? "" : "; ") + fault;
    }
    if (!faults.empty())
        throw LayoutError(faults);
}

void add_new_record(db::Recordset& rs)
{
    rs.add_new();
    // Relies on the ordinals from AVG (3) to SB (15) being contiguous: 13 zeros. The names and
    // personal details are left for the caller to fill.
    for (int ordinal = field::AVG; ordinal <= field::SB; ++ordinal)
        rs.set_integer(ordinal, 0);
}

std::shared_ptr<db::Database> open_database()
{
    auto database = db::Database::open(kDatabaseFile);
    const std::int64_t version = db::schema_version(*database);
    if (version != g_sound_schema) {
        check_record_layout(*database);
        g_sound_schema = version;
    }
    return database;
}

namespace {

void open_names(Mode mode)
{
    const ModeRow& row = *mode_row(mode);
    *row.names = gDb->open_query(std::string(row.names_query));
}

}

void OPENTABLE()
{
    if (!is_record_table(gTableName))
        throw db::Error::misuse("\"" + gTableName + "\" is not a table of the program");
    gDb = open_database();
    rsTable = gDb->open_table(gTableName);
}

void OPENPLAYERS()
{
    gDb = open_database();
    open_names(Mode::Player);
}

// The name is compared with the column as the lists read it (CAST AS TEXT:
// a number's decimal text, a blob's bytes), in the column's own collation.
void OPENTEAMLEAGUES()
{
    gDb = open_database();
    rsTeamLeagues = gDb->open_query("SELECT DISTINCT LEAGUENAME FROM COACH WHERE CAST(TEAMNAME AS TEXT) = ? ;", { gTeamName });
}

void OPENLEAGUETEAMS()
{
    gDb = open_database();
    rsLeagueTeams = gDb->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT WHERE CAST(LEAGUENAME AS TEXT) = ?;", { gLeagueName });
}

void OPENLISTS()
{
    gDb = open_database();
    for (Mode mode : { Mode::Player, Mode::Coach, Mode::LeagueBuilding })
        open_names(mode);
}

}
