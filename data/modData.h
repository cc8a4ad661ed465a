#pragma once

// modData: the program-wide state through which the panels talk to one
// another, and the routines that open the database file and its lists.
//
//   1. The database file
//   2. Program-wide variables
//   3. Open routines
//
// Every variable starts at 0, the empty text or no object, and keeps what the
// panels last wrote into it for the whole run. Integers are 16-bit.

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

// ---- 1. The database file -------------------------------------------------

// Opened by this relative name, so from the working directory; never created.
inline constexpr const char* kDatabaseFile = "BREVOLT.MDB";

// The fields of the statistics record, by ordinal, the same in all three
// tables (BREVOLT, COACH, PLAYER): three names, the three rates in
// thousandths, the ten counts, then the personal details. In PLAYER, ADDRESS
// holds the league's contact and WORKPHONE the team again.
namespace field {
inline constexpr int LEAGUENAME = 0;
inline constexpr int TEAMNAME = 1;
inline constexpr int PLAYERNAME = 2;
inline constexpr int AVG = 3;
inline constexpr int SLG = 4;
inline constexpr int OBP = 5;
inline constexpr int AB = 6;
inline constexpr int RUNS = 7;
inline constexpr int HITS = 8;
inline constexpr int DOUBLE = 9;
inline constexpr int TRIPLE = 10;
inline constexpr int HOMERUN = 11;
inline constexpr int RBI = 12;
inline constexpr int SO = 13;
inline constexpr int BB = 14;
inline constexpr int SB = 15;
inline constexpr int ADDRESS = 16;
inline constexpr int HOMEPHONE = 17;
inline constexpr int WORKPHONE = 18;
}

// The column names of the record, by ordinal, as every table must have them.
inline constexpr std::array<std::string_view, field::WORKPHONE + 1> kFieldNames {
    "LEAGUENAME", "TEAMNAME", "PLAYERNAME", "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE",
    "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB", "ADDRESS", "HOMEPHONE", "WORKPHONE",
};

// PLAYERNAME of the row that keeps a team (or a coach team's league) without
// players: never shown in a grid nor counted, left out of the coach-team and
// player lists.
inline constexpr const char* kPlaceholder = "xxx";

// What the player panel writes for a box left empty: "-" on Done; on Another
// and a change "unlisted" for an address (and a Player-mode team) and this
// for a phone. View Player shows a field found empty the same way.
inline constexpr const char* kLeftEmpty = "-";
inline constexpr const char* kUnlisted = "unlisted";
inline constexpr const char* kNoPhone = "(---) --------";

// A file whose tables the program cannot work with: what() names each table
// and what is wrong with it.
class LayoutError : public db::Error {
public:
    explicit LayoutError(const std::string& faults)
        : db::Error(db::Error::misuse(faults))
    {
    }
};

// Because every field is read and written by ordinal, a table whose columns
// differ from kFieldNames in name or order would be misread without a word;
// and a column whose declared type makes the engine store a value otherwise
// than written would change it (a phone "0123" kept as 123, counts kept as
// texts). Throws LayoutError naming each table a mode keeps (data/Modes.h) that is
// missing, is not an ordinary table (a view, WITHOUT ROWID), or lacks a
// column, has one more, has one out of place, or declares a text field with
// a type of other than text affinity or a count or rate with one of text or
// blob affinity (no declared type at all is sound for both). Letter case of
// the names aside. Reads only the file's schema.
void check_record_layout(db::Database& database);

// Opens kDatabaseFile as every routine of the program opens it. When the
// file's schema changed since its layout was last found sound (another
// program altered a table meanwhile, or this is the run's first open) the
// layout is checked again, and a file the program cannot work with throws
// LayoutError before anything is read or written through it.
std::shared_ptr<db::Database> open_database();

// add_new on `rs`, one of the three tables, with every rate and count at 0:
// a row the program adds never has an empty number, whatever defaults the
// file's columns carry.
void add_new_record(db::Recordset& rs);

// ---- 2. Program-wide variables --------------------------------------------

// Current mode: 0 none, 1 league building, 2 Coach, 3 Player, 4 Accolade
// (data/Modes.h names them and holds what sets each apart).
extern std::int16_t gMode;
// Tool picked on the tool panel: 1 Load, 3 Remove.
extern std::int16_t gTool;
// The table OPENTABLE opens whole: "BREVOLT", "COACH" or "PLAYER".
extern std::string gTableName;
extern std::string gLeagueName;
extern std::string gTeamName;
extern std::string gPlayerName;
// ORDER BY column of the roster fills and of the leaders fill, and the
// direction both share ("DESC" or "ASC"; an Accolade load writes "Desc").
extern std::string gSortColumn;
extern std::string gAccoladeSortColumn;
extern std::string gSortOrder;
// 1 while the player panel changes an existing record, 0 while it adds.
extern std::int16_t gEditExisting;
// Next grid row (1-based) during a fill; after it, the rows shown plus one.
extern std::int16_t gRow;
// Column counter of the fills; for columns 3 to 15 the ordinal shown.
extern std::int16_t gCol;
// Working copy of a rate of 1000 or more while its text is built.
extern std::int16_t gRateTmp;
// Working copy of the current row's upper-cased three-letter team.
extern std::string gTeamAbbrev;
// The counter on the chooser's confirmation label.
extern std::int16_t gGameMinimum;

// The leaders minimums: rates in thousandths, then counts.
extern std::int16_t gMinAVG;
extern std::int16_t gMinSLG;
extern std::int16_t gMinOBP;
extern std::int16_t gMinAB;
extern std::int16_t gMinR;
extern std::int16_t gMinH;
extern std::int16_t gMin2B;
extern std::int16_t gMin3B;
extern std::int16_t gMinHR;
extern std::int16_t gMinRBI;
extern std::int16_t gMinSO;
extern std::int16_t gMinBB;
extern std::int16_t gMinSB;

// 1 while that mode's badge fades out.
extern std::int16_t gFadeLeague;
extern std::int16_t gFadeCoach;
extern std::int16_t gFadePlayer;
extern std::int16_t gFadeAccolade;

// The database object opened last.
extern std::shared_ptr<db::Database> gDb;
// The whole current table: the target of every find, edit, addition and
// deletion.
extern std::shared_ptr<db::Recordset> rsTable;
// The chooser's and team chooser's name lists, as they stood when opened.
extern std::shared_ptr<db::Recordset> rsPlayerNames;
extern std::shared_ptr<db::Recordset> rsCoachTeams;
extern std::shared_ptr<db::Recordset> rsLeagueNames;
extern std::shared_ptr<db::Recordset> rsLeagueTeams;
extern std::shared_ptr<db::Recordset> rsTeamLeagues;
// The result of the leaders query.
extern std::shared_ptr<db::Recordset> rsAccolade;

// Puts every variable above back to its start value, dropping the database
// object and the record sets. For a fresh run and for tests.
void reset_program_state();

// ---- 3. Open routines -----------------------------------------------------
//
// Each opens kDatabaseFile anew into gDb, in place of the object held there,
// then its query into its record set, which stands on its first row (or at
// its end when the query found nothing). Record sets opened earlier stay
// usable. Nothing is caught: a missing file, a file that is no database or a
// query the engine refuses throws db::Error to the caller.

// The SQL text of a fill's query with the values bound to its `?`s, as the
// roster and leaders fills build it from the program-wide state.
struct FillQuery {
    std::string sql;
    db::Params params;
};

// rsTable := the whole table gTableName, which must be a table a mode keeps
// (data/Modes.h); any other name throws db::Error before the file is opened.
void OPENTABLE();
// rsPlayerNames := the distinct players of PLAYER.
void OPENPLAYERS();
// rsTeamLeagues := the distinct leagues of COACH for the coach team gTeamName.
void OPENTEAMLEAGUES();
// rsLeagueTeams := the distinct teams of BREVOLT within gLeagueName.
void OPENLEAGUETEAMS();
// One open, then rsPlayerNames, rsCoachTeams and rsLeagueNames, in this order.
void OPENLISTS();

}
