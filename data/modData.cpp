#include "data/modData.h"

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

std::shared_ptr<db::Database> gDb;
std::shared_ptr<db::Recordset> rsTable;
std::shared_ptr<db::Recordset> rsPlayerNames;
std::shared_ptr<db::Recordset> rsCoachTeams;
std::shared_ptr<db::Recordset> rsLeagueNames;
std::shared_ptr<db::Recordset> rsLeagueTeams;
std::shared_ptr<db::Recordset> rsTeamLeagues;
std::shared_ptr<db::Recordset> rsAccolade;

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
}

void OPENTABLE()
{
    gDb = db::Database::open(kDatabaseFile);
    rsTable = gDb->open_table(gTableName);
}

void OPENPLAYERS()
{
    gDb = db::Database::open(kDatabaseFile);
    rsPlayerNames = gDb->open_query("SELECT DISTINCT PLAYERNAME FROM PLAYER;");
}

void OPENTEAMLEAGUES()
{
    gDb = db::Database::open(kDatabaseFile);
    rsTeamLeagues = gDb->open_query("SELECT DISTINCT LEAGUENAME FROM COACH WHERE TEAMNAME = ? ;", { gTeamName });
}

void OPENLEAGUETEAMS()
{
    gDb = db::Database::open(kDatabaseFile);
    rsLeagueTeams = gDb->open_query("SELECT DISTINCT TEAMNAME FROM BREVOLT WHERE LEAGUENAME = ?;", { gLeagueName });
}

void OPENLISTS()
{
    gDb = db::Database::open(kDatabaseFile);
    rsPlayerNames = gDb->open_query("SELECT DISTINCT PLAYERNAME FROM PLAYER;");
    rsCoachTeams = gDb->open_query("SELECT DISTINCT TEAMNAME FROM COACH;");
    rsLeagueNames = gDb->open_query("SELECT DISTINCT LEAGUENAME FROM BREVOLT;");
}

}
