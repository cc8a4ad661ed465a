/*
 * Makes up a statistics database and moves Row records in and out of its three tables.
 * sample_tables() builds all rows in memory from one Dice and one NameBook, and write_database()
 * puts them into a new file. The random draws form a single running sequence, so adding, removing
 * or moving one changes the content drawn after it. Reading and writing both lean on one column
 * order, shared by create_tables(), kNumberColumns and Row::numbers.
 */
#include "tools/sample/SampleDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

namespace sample {

namespace {

constexpr std::array<std::string_view, 3> kTables { "BREVOLT", "COACH", "PLAYER" };

// Must keep the order of Row::numbers: insert_row pairs the two by index, and read_rows counts on
// the same order in the table.
constexpr std::array<std::string_view, 13> kNumberColumns {
    "AVG", "SLG", "OBP", "AB", "RUNS", "HITS", "DOUBLE", "TRIPLE", "HOMERUN", "RBI", "SO", "BB", "SB"
};

// A table name cannot be bound as a parameter and has to be joined into the SQL text, so only an
// exact match gets through. The comparison is case-sensitive: "player" throws.
std::string_view checked_table(std::string_view table)
{
    if (std::find(kTables.begin(), kTables.end(), table) == kTables.end())
        throw db::Error::misuse(std::string(table) + " is not one of the tables BREVOLT, COACH, PLAYER");
    return table;
}

// ---- The sample's content -------------------------------------------------

// A generator that always starts from the same state, so the sample is the same on every machine.
class Dice {
public:
    unsigned next(unsigned below)
    {
        // The multiplication is meant to overflow; unsigned arithmetic simply wraps.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the high bits, because the low bits of such a generator repeat after short cycles.
        // The result is 0 to below - 1, and below must not be 0.
        return static_cast<unsigned>((m_state >> 33) % below);
    }

private:
    unsigned long long m_state { 1996 };
};

constexpr std::array<const char*, 40> kFirstNames {
    "Al", "Bill", "Bobby", "Carl", "Chuck", "Dale", "Dave", "Dennis", "Don", "Ed",
    "Eddie", "Frank", "Gary", "Gene", "Glenn", "Hank", "Jack", "Jerry", "Jim", "Joey",
    "Ken", "Larry", "Lou", "Marty", "Mike", "Nick", "Pat", "Pete", "Ray", "Rich",
    "Rick", "Ron", "Rusty", "Sal", "Steve", "Ted", "Tom", "Tony", "Vince", "Wally",
};

constexpr std::array<const char*, 48> kLastNames {
    "Abbott", "Barlow", "Becker", "Bishop", "Brandt", "Calloway", "Carver", "Delgado",
    "Dunbar", "Ellison", "Farrell", "Fischer", "Garza", "Gentry", "Haskins", "Hollis",
    "Jarvis", "Kaminski", "Keller", "Lambert", "Lindqvist", "Maddox", "Mahoney", "Marsh",
    "Nolan", "Novak", "Ortega", "Pruitt", "Quinlan", "Ramsey", "Reyes", "Rhodes",
    "Sanders", "Schultz", "Serrano", "Sheridan", "Slater", "Sutton", "Thornton", "Tucker",
    "Vance", "Vargas", "Walsh", "Webber", "Whitfield", "Wolfe", "Yates", "Zielinski",
};

constexpr std::array<const char*, 16> kStreets {
    "Maple Avenue", "Oak Street", "Elm Street", "Lincoln Road", "Cedar Lane", "Park Drive",
    "Harbor Road", "Mill Street", "Church Street", "Ridge Road", "Lakeview Terrace",
    "Walnut Court", "Second Street", "Jefferson Blvd", "Orchard Way", "Prospect Hill Road",
};

// The area code goes into made-up phone numbers of BREVOLT and COACH rows; contact and phone are
// used for PLAYER rows.
struct LeagueInfo {
    const char* name;
    int area_code;
    const char* contact;
    const char* phone;
};

constexpr std::array<LeagueInfo, 5> kLeagues { {
    { "Tellumvale League", 503, "Marge Holloway, 210 Civic Center Dr, Tellumvale", "(503) 555-0142" },
    { "Riverbend Industrial League", 614, "Earl Pettibone, Riverbend Parks Office", "(614) 555-0187" },
    { "Northfield Twilight League", 612, "Rev. Howard Lunde, 44 Church Street", "(612) 555-0116" },
    { "Cedar County Senior League", 319, "Dot Kramer, Cedar County Courthouse", "(319) 555-0173" },
    { "Coaches League", 503, "Tellumvale Coaches Association", "(503) 555-0100" },
} };

// A team and how many players it has: 0 is a team kept only by its "xxx" row.
struct TeamInfo {
    // Has to equal a name in kLeagues to the letter, or league_info falls back to the first
    // league's area code.
    const char* league;
    const char* team;
    // Includes the named players: Tellumvale Tigers has 10, which is Joe Example and nine made-up
    // ones.
    int players;
};

constexpr std::array<TeamInfo, 15> kBrevoltTeams { {
    { "Tellumvale League", "Tellumvale Tigers", 10 },
    { "Tellumvale League", "Harbor Road Hawks", 9 },
    { "Tellumvale League", "Millbrook Miners", 8 },
    { "Riverbend Industrial League", "Kessler Auto Body", 15 },
    { "Riverbend Industrial League", "Anderson Plumbing", 11 },
    { "Riverbend Industrial League", "Grand Street Grill", 10 },
    { "Riverbend Industrial League", "Murphy's Tavern", 9 },
    { "Northfield Twilight League", "First Baptist", 9 },
    { "Northfield Twilight League", "Hartwell Hardware", 8 },
    { "Northfield Twilight League", "Pioneer Feed & Grain", 0 },
    { "Northfield Twilight League", "Lakeview Dental", 8 },
    { "Cedar County Senior League", "Cedar Creek Oaks", 7 },
    { "Cedar County Senior League", "Old Mill Vets", 7 },
    { "Coaches League", "Coaches Clinic", 5 },
    { "Coaches League", "Umpires Union", 0 },
} };

// The coach's own teams: TEAMNAME the coach team, LEAGUENAME a league it plays in.
constexpr std::array<TeamInfo, 6> kCoachTeams { {
    { "Tellumvale League", "Tellumvale Software", 12 },
    { "Riverbend Industrial League", "Tellumvale Software", 10 },
    { "Northfield Twilight League", "Tellumvale Software", 0 },
    { "Riverbend Industrial League", "Kessler Auto Body", 14 },
    { "Cedar County Senior League", "Kessler Auto Body", 6 },
    { "Riverbend Industrial League", "Grand Street Grill", 9 },
} };

// Named players placed in a team, before its made-up players.
struct NamedPlayer {
    // Table, league and team must all match a team being added; an entry that matches none is
    // dropped without an error.
    const char* table;
    const char* league;
    const char* team;
    const char* player;
};

constexpr std::array<NamedPlayer, 4> kNamedPlayers { {
    { "BREVOLT", "Tellumvale League", "Tellumvale Tigers", "Joe Example" },
    { "BREVOLT", "Riverbend Industrial League", "Murphy's Tavern", "Danny O'Neil" },
    { "COACH", "Tellumvale League", "Tellumvale Software", "Danny O'Neil" },
    { "COACH", "Tellumvale League", "Tellumvale Software", "Joe Example" },
} };

// Career lines of PLAYER: league and team of each line.
struct CareerLine {
    const char* player;
    const char* league;
    const char* team;
};

// The position matters, as it is the index given to roll_counts. Entry 8 counting from 0, Walt
// Brenner at Cedar Creek Oaks, is the one line without counts.
constexpr std::array<CareerLine, 11> kCareers { {
    { "Joe Example", "Tellumvale League", "Tellumvale Tigers" },
    { "Joe Example", "Riverbend Industrial League", "Anderson Plumbing" },
    { "Joe Example", "Northfield Twilight League", "First Baptist" },
    { "Joe Example", "Cedar County Senior League", "Old Mill Vets" },
    { "Danny O'Neil", "Riverbend Industrial League", "Murphy's Tavern" },
    { "Danny O'Neil", "Tellumvale League", "Harbor Road Hawks" },
    { "Rita Castillo", "Northfield Twilight League", "Lakeview Dental" },
    { "Rita Castillo", "Tellumvale League", "Harbor Road Hawks" },
    { "Walt Brenner", "Cedar County Senior League", "Cedar Creek Oaks" },
    { "Walt Brenner", "Riverbend Industrial League", "Grand Street Grill" },
    { "Sam Okafor", "Tellumvale League", "Millbrook Miners" },
} };

const LeagueInfo& league_info(std::string_view league)
{
    for (const LeagueInfo& info : kLeagues) {
        if (league == info.name)
            return info;
    }
    // An unknown league yields the first entry instead of an error.
    return kLeagues.front();
}

std::string phone(Dice& dice, int area_code)
{
    char text[20];
    // The middle group runs from 200 to 999, so it never starts with 0 or 1. With a three-digit
    // area code the text takes 14 characters and its terminator, within the 20 bytes.
    std::snprintf(text, sizeof text, "(%03d) %03u-%04u", area_code, 200 + dice.next(800), dice.next(10000));
    return text;
}

std::string street_address(Dice& dice)
{
    // House numbers run from 10 to 4989.
    return std::to_string(10 + dice.next(4980)) + " " + kStreets[dice.next(kStreets.size())];
}

// A season's counts that hang together: extra-base hits within the hits,
// hits within the at bats. Every ninth player is new and has none yet.
void roll_counts(Dice& dice, Row& row, int index)
{
    // Indexes 8, 17 and so on leave the counts at zero and take nothing from the dice.
    if (index % 9 == 8)
        return;
    // At bats run from 40 to 499, so every count derived below fits 16 bits.
    int ab = 40 + static_cast<int>(dice.next(460));
    // Hits are 180 to 349 thousandths of the at bats: 200 at bats and a roll of 100 give 200 * 280
    // / 1000 = 56.
    int h = ab * (180 + static_cast<int>(dice.next(170))) / 1000;
    // At their highest, home runs take 11, triples 4 and doubles 25 percent of the hits. Together
    // that is 40 percent, so singles always remain the larger part.
    int hr = h * static_cast<int>(dice.next(12)) / 100;
    int triples = h * static_cast<int>(dice.next(5)) / 100;
    int doubles = h * (12 + static_cast<int>(dice.next(14))) / 100;
    int bb = ab * (4 + static_cast<int>(dice.next(10))) / 100;
    int so = ab * (8 + static_cast<int>(dice.next(15))) / 100;
    int runs = h * (35 + static_cast<int>(dice.next(40))) / 100 + bb / 3;
    // Home runs are added on top, so RBI never falls below them.
    int rbi = h * (30 + static_cast<int>(dice.next(50))) / 100 + hr;
    // The + 1 makes ab / 20 itself reachable: 200 at bats allow 0 to 10 stolen bases.
    int sb = static_cast<int>(dice.next(ab / 20 + 1));
    row.number(kAB) = static_cast<std::int16_t>(ab);
    row.number(kRUNS) = static_cast<std::int16_t>(runs);
    row.number(kHITS) = static_cast<std::int16_t>(h);
    row.number(kDOUBLE) = static_cast<std::int16_t>(doubles);
    row.number(kTRIPLE) = static_cast<std::int16_t>(triples);
    row.number(kHOMERUN) = static_cast<std::int16_t>(hr);
    row.number(kRBI) = static_cast<std::int16_t>(rbi);
    row.number(kSO) = static_cast<std::int16_t>(so);
    row.number(kBB) = static_cast<std::int16_t>(bb);
    row.number(kSB) = static_cast<std::int16_t>(sb);
}

class NameBook {
public:
    explicit NameBook(Dice& dice)
        : m_dice(dice)
    {
    }

    // A made-up name not used before in this sample.
    std::string fresh()
    {
        // There are 40 * 48 = 1920 combinations and the sample takes 163. The loop would never end
        // once all were used, so keep the lists well above the number of players.
        for (;;) {
            std::string name = std::string(kFirstNames[m_dice.next(kFirstNames.size())]) + " " + kLastNames[m_dice.next(kLastNames.size())];
            if (m_used.insert(name).second)
                return name;
        }
    }

private:
    // A reference, not a copy: names come from the same sequence as the counts, and the Dice must
    // outlive the book.
    Dice& m_dice;
    // The names of kNamedPlayers and kCareers count as used from the start; a new name there
    // belongs here too.
    std::set<std::string> m_used { "Joe Example", "Danny O'Neil", "Rita Castillo", "Walt Brenner", "Sam Okafor" };
};

void add_teams(std::vector<Row>& rows, std::string_view table, const auto& teams, Dice& dice, NameBook& names)
{
    for (const TeamInfo& team : teams) {
        const LeagueInfo& league = league_info(team.league);
        // A team without players still gets one row, or it would not appear in the table at all.
        // That row has zero counts, no address and no phones.
        if (team.players == 0) {
            rows.push_back({ team.league, team.team, "xxx" });
            continue;
        }
        std::vector<std::string> players;
        for (const NamedPlayer& named : kNamedPlayers) {
            if (table == named.table && std::string_view(team.league) == named.league && std::string_view(team.team) == named.team)
                players.push_back(named.player);
        }
        // Fills up to the wanted size after the named players. All names of a team are drawn
        // before the first player's counts.
        while (static_cast<int>(players.size()) < team.players)
            players.push_back(names.fresh());
        for (std::size_t i = 0; i < players.size(); ++i) {
            Row row { team.league, team.team, players[i] };
            // Counting from 1 here means the eighth player of a team is the one without counts.
            roll_counts(dice, row, static_cast<int>(i) + 1);
            row.address = street_address(dice);
            row.home_phone = phone(dice, league.area_code);
            row.work_phone = phone(dice, league.area_code);
            rows.push_back(with_rates(std::move(row)));
        }
    }
}

}

void create_tables(db::Database& database)
{
    // The order fixes the column positions read_rows uses: 0 to 2 for the names, 3 to 15 for the
    // numbers, 16 to 18 for address and phones.
    std::string columns = "LEAGUENAME TEXT, TEAMNAME TEXT, PLAYERNAME TEXT";
    for (std::string_view number : kNumberColumns)
        columns += ", " + std::string(number) + " INTEGER NOT NULL DEFAULT 0";
    columns += ", ADDRESS TEXT, HOMEPHONE TEXT, WORKPHONE TEXT";
    for (std::string_view table : kTables)
        database.execute("CREATE TABLE " + std::string(table) + " (" + columns + ");");
}

void insert_row(db::Database& database, std::string_view table, const Row& row)
{
    // Empty texts stay NULL: the column was not written.
    std::string names;
    std::string marks;
    db::Params values;
    // Grows the column list, the question marks and the values together, so the nth mark always
    // belongs to the nth column.
    auto add = [&](std::string_view column, db::Param value) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += "?";
        values.push_back(std::move(value));
    };
    const std::array<std::pair<std::string_view, const std::string*>, 6> texts { {
        { "LEAGUENAME", &row.league }, { "TEAMNAME", &row.team }, { "PLAYERNAME", &row.player },
        { "ADDRESS", &row.address }, { "HOMEPHONE", &row.home_phone }, { "WORKPHONE", &row.work_phone },
    } };
    for (const auto& [column, text] : texts) {
        if (!text->empty())
            add(column, *text);
    }
    // Numbers are written even when 0, so the column list is never empty, even for a row without
    // any text.
    for (std::size_t i = 0; i < kNumberColumns.size(); ++i)
        add(kNumberColumns[i], std::int64_t { row.numbers[i] });
    // Values are bound, so the apostrophe in "Danny O'Neil" needs no escaping.
    database.execute("INSERT INTO " + std::string(checked_table(table)) + " (" + names + ") VALUES (" + marks + ");", values);
}

std::vector<Row> read_rows(db::Database& database, std::string_view table)
{
    // SELECT * returns columns in the order of create_tables, which the fixed positions below
    // depend on.
    auto rs = database.open_query("SELECT * FROM " + std::string(checked_table(table)) + " ORDER BY rowid;");
    std::vector<Row> rows;
    for (; !rs->is_eof(); rs->move_next()) {
        Row row { rs->text(0), rs->text(1), rs->text(2) };
        // Ordinal and column position are the same number, so column 3 goes to number(3), AVG.
        for (int ordinal = 3; ordinal <= 15; ++ordinal)
            row.number(ordinal) = rs->integer(ordinal);
        row.address = rs->text(16);
        row.home_phone = rs->text(17);
        row.work_phone = rs->text(18);
        rows.push_back(std::move(row));
    }
    return rows;
}

void write_database(const std::string& path, const Tables& tables)
{
    // Stays outside the try block: if a file already exists at path, create throws and the handler
    // below must not delete that file.
    auto database = db::Database::create(path);
    try {
        // Declared inside the try block, so it is destroyed before the handler closes the
        // database.
        db::Transaction transaction(*database);
        create_tables(*database);
        for (const Row& row : tables.brevolt)
            insert_row(*database, "BREVOLT", row);
        for (const Row& row : tables.coach)
            insert_row(*database, "COACH", row);
        for (const Row& row : tables.player)
            insert_row(*database, "PLAYER", row);
        transaction.commit();
    } catch (...) {
        // No half-written file is left behind to be taken for a database.
        database->close();
        // The error_code form of remove does not throw, so the first exception is the one the
        // caller gets.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw;
    }
}

Row with_rates(Row row)
{
    // The counts are widened to int because 1000 * h would not fit in 16 bits.
    int ab = row.number(kAB);
    int h = row.number(kHITS);
    int bb = row.number(kBB);
    // Each hit already counts as one base in h, so a double adds 1, a triple 2 and a home run 3.
    int bases = h + row.number(kDOUBLE) + 2 * row.number(kTRIPLE) + 3 * row.number(kHOMERUN);
    row.number(kAVG) = static_cast<std::int16_t>(ab > 0 ? 1000 * h / ab : 0);
    row.number(kSLG) = static_cast<std::int16_t>(ab > 0 ? 1000 * bases / ab : 0);
    // Dividing by ab + bb lets walks count as chances too: 5 hits and 1 walk in 8 at bats give
    // 6000 / 9 = 666.
    row.number(kOBP) = static_cast<std::int16_t>(ab > 0 ? 1000 * (h + bb) / (ab + bb) : 0);
    return row;
}

Tables sample_tables()
{
    Dice dice;
    // One book serves both tables, so no made-up player appears in BREVOLT and COACH alike.
    NameBook names(dice);
    Tables tables;
    add_teams(tables.brevolt, "BREVOLT", kBrevoltTeams, dice, names);

    // A slugger of few at bats, whose SLG passes 1.000.
    Row slugger { "Cedar County Senior League", "Old Mill Vets", "Lou Pagano", { 0, 0, 0, 8, 3, 5, 1, 0, 2, 6, 1, 1, 0 },
        street_address(dice), phone(dice, 319), phone(dice, 319) };
    // 5 hits with 1 double and 2 home runs make 5 + 1 + 6 = 12 bases; over 8 at bats, SLG is 1500
    // and AVG 625.
    tables.brevolt.push_back(with_rates(slugger));

    add_teams(tables.coach, "COACH", kCoachTeams, dice, names);

    for (std::size_t i = 0; i < kCareers.size(); ++i) {
        const CareerLine& line = kCareers[i];
        const LeagueInfo& league = league_info(line.league);
        Row row { line.league, line.team, line.player };
        // Drawn afresh, so a career line does not repeat the counts the same player has in
        // BREVOLT.
        roll_counts(dice, row, static_cast<int>(i));
        // PLAYER rows use the contact fields differently: the address holds the league's contact,
        // the home phone the league's number and the work phone the team name.
        row.address = league.contact;
        row.home_phone = league.phone;
        row.work_phone = line.team;
        tables.player.push_back(with_rates(std::move(row)));
    }
    return tables;
}

void write_sample(const std::string& path)
{
    // The sample is complete in memory before the file is created, so a failure while building it
    // leaves no file.
    write_database(path, sample_tables());
}

}
