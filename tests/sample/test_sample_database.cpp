/*
 * Writes the sample database, reads its three tables back and checks the stored rows, not just the
 * generated ones. SetUp does this anew before each test and leaves the result in the fixture's
 * tables, which the tests then read. One test compares them with what the generator returns, one
 * checks the figures and texts row by row, and one counts leagues, teams and players to see that
 * the data offers the needed variety. A player named "xxx" marks a placeholder row, which has zero
 * figures and is not counted as a player.
 */
#include "platform/db/Error.h"
#include "tests/support/Fixture.h"

#include <map>
#include <regex>
#include <set>

namespace {

using namespace sample;

class SampleTest : public pktest::Fixture {
protected:
    void SetUp() override
    {
        pktest::Fixture::SetUp();
        // Must come before rows(), which reads what was written. The results then fill Tables by
        // position: brevolt, coach, player.
        write_sample_database();
        tables = { rows("BREVOLT"), rows("COACH"), rows("PLAYER") };
    }

    Tables tables;
};

TEST_F(SampleTest, IsWrittenAsItIsMadeAndAlwaysTheSame)
{
    Tables made = sample_tables();
    EXPECT_EQ(tables.brevolt, made.brevolt);
    EXPECT_EQ(tables.coach, made.coach);
    EXPECT_EQ(tables.player, made.player);
    // A second call has to give equal rows, so nothing in the making may depend on chance or time.
    EXPECT_EQ(sample_tables().brevolt, made.brevolt);
    // SetUp has already written the database, so writing to its path again must fail and not
    // replace or extend it.
    EXPECT_THROW(write_sample(database_path().string()), db::Error);
}

TEST_F(SampleTest, EveryRowFollowsTheCountingRules)
{
    const std::regex phone(R"(\(\d{3}\) \d{3}-\d{4})");
    for (const auto* table : { &tables.brevolt, &tables.coach, &tables.player }) {
        for (const Row& row : *table) {
            SCOPED_TRACE(row.league + " / " + row.team + " / " + row.player);
            // with_rates() recomputes the rates from the counts; a row whose rates are right comes
            // back unchanged.
            EXPECT_EQ(row, with_rates(row)) << "AVG, SLG and OBP in whole thousandths";
            // Singles are what remains of the hits: 10 hits with 3 of these leave 7, and more of
            // these than hits would leave a negative number.
            int extra = row.number(kDOUBLE) + row.number(kTRIPLE) + row.number(kHOMERUN);
            EXPECT_LE(extra, row.number(kHITS));
            EXPECT_LE(row.number(kHITS), row.number(kAB));
            for (int ordinal = kAVG; ordinal <= kSB; ++ordinal)
                EXPECT_GE(row.number(ordinal), 0);
            EXPECT_LE(row.player.size(), 20u);
            EXPECT_LE(row.team.size(), 20u);
            EXPECT_LE(row.address.size(), 55u);
            if (row.player == "xxx") {
                EXPECT_EQ(row.numbers, (std::array<std::int16_t, 13> {}));
                continue;
            }
            EXPECT_TRUE(std::regex_match(row.home_phone, phone)) << row.home_phone;
            // In the player table this field holds the team's name, as the next test checks, so
            // the phone pattern does not apply.
            if (table != &tables.player) {
                EXPECT_TRUE(std::regex_match(row.work_phone, phone)) << row.work_phone;
            }
        }
    }
}

TEST_F(SampleTest, OffersSomethingForEveryPanel)
{
    std::map<std::string, std::set<std::string>> teams_of_league;
    std::map<std::string, int> players_of_league;
    std::map<std::string, int> players_of_team;
    std::set<std::string> placeholder_only;
    for (const Row& row : tables.brevolt) {
        // Done before the "xxx" check, so leagues and teams with just a placeholder are counted
        // too.
        teams_of_league[row.league].insert(row.team);
        if (row.player != "xxx") {
            ++players_of_league[row.league];
            // The league is part of the key, so teams of the same name in two leagues stay apart.
            ++players_of_team[row.league + "/" + row.team];
        } else {
            placeholder_only.insert(row.league + "/" + row.team);
        }
    }
    EXPECT_GE(teams_of_league["Tellumvale League"].size(), 2u);
    EXPECT_GT(players_of_league["Tellumvale League"], 0);
    EXPECT_TRUE(teams_of_league.contains("Coaches League"));
    EXPECT_GE(teams_of_league.size(), 5u) << "Tellumvale League, Coaches League and three others";
    for (const auto& team : placeholder_only)
        EXPECT_EQ(players_of_team[team], 0) << team << " has players besides its placeholder";
    EXPECT_FALSE(placeholder_only.empty());

    int largest_team = 0;
    for (const auto& [team, count] : players_of_team)
        largest_team = std::max(largest_team, count);
    // The roster grid shows 13 whole rows, so a larger team is needed to make it scroll.
    EXPECT_GT(largest_team, 13);
    int largest_league = 0;
    for (const auto& [league, count] : players_of_league)
        largest_league = std::max(largest_league, count);
    EXPECT_GT(largest_league, 24);

    std::map<std::string, int> software_players;
    for (const Row& row : tables.coach) {
        // A placeholder adds 0 but still creates the league's entry, which is how a league without
        // real players can be found with count 0 below.
        if (row.team == "Tellumvale Software")
            software_players[row.league] += row.player != "xxx";
    }
    EXPECT_GE(software_players.size(), 2u);
    EXPECT_TRUE(std::any_of(software_players.begin(), software_players.end(), [](const auto& p) { return p.second == 0; }));

    int joe_lines = 0;
    for (const Row& row : tables.player) {
        EXPECT_EQ(row.work_phone, row.team) << "the team again";
        EXPECT_FALSE(row.address.empty()) << "the league's contact";
        joe_lines += row.player == "Joe Example";
    }
    EXPECT_GE(joe_lines, 2);

    auto has_apostrophe = [](const std::vector<Row>& rows) {
        return std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.player.find('\'') != std::string::npos; });
    };
    EXPECT_TRUE(has_apostrophe(tables.brevolt));
    EXPECT_TRUE(has_apostrophe(tables.player));
}

}
