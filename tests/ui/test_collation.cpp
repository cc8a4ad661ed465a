// The order in which the sorted lists stand their entries: as a reader of a
// desktop's sorted list expects it, letter case and accents aside, and names
// equal but for letter case in the order they came.

#include "tests/ui/UiFixture.h"

#include "platform/ui/Collation.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

using Names = std::vector<std::string>;

class ListOrderTest : public UiFixture {
protected:
    ui::Form& panel { make_panel("frmSide") };
    ui::ComboBox& one_by_one { panel.add<ui::ComboBox>("cmbOne") };
    ui::ComboBox& at_once { panel.add<ui::ComboBox>("cmbAll") };
};

// Each row: names given in any order stand in this order.
TEST_F(ListOrderTest, NamesStandInTheOrderAReaderExpects)
{
    struct Case {
        const char* what;
        Names sorted;
    };
    const Case cases[] {
        { "accented letters with their base letter", { "Abe League", "Émile League", "Ezra League", "Zed League" } },
        { "letters of Latin Extended-A", { "Čapek", "Dvořák", "Łódź", "Šafařík", "Żubr" } },
        { "punctuation and symbols before digits before letters",
            { "[League", "~League", "1st League", "9th League", "Abe" } },
        { "a blank before punctuation", { "Al Ames", "Al-Amin", "Alamo" } },
        { "letters that stand for two", { "Ærø", "Aesop", "Af", "Strasse", "Straße", "Strat" } },
        { "a name that starts another comes first", { "Ash", "Äsh", "Ashby" } },
        { "without accents before the accented name", { "Emile", "émile", "Émilé" } },
        { "decomposed accents with their letter", { "Eli", "E\xCC\x81mile", "Emma" } },
        { "other scripts after the Latin letters", { "Zed", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1", "\xE6\x9D\xB1\xE4\xBA\xAC" } },
        { "bytes that are no UTF-8 last", { "Zed", "\xE6\x9D\xB1", "\xFF" "Bad", "\xFFZed" } },
        { "an empty name first", { "", " ", "!", "0", "a" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Given backwards, then rotated by one: neither is the sorted order.
        Names backwards(c.sorted.rbegin(), c.sorted.rend());
        Names rotated(c.sorted.begin() + 1, c.sorted.end());
        rotated.push_back(c.sorted.front());
        for (const Names& given : { backwards, rotated }) {
            one_by_one.clear();
            at_once.clear();
            for (const std::string& name : given)
                one_by_one.add_item(name);
            at_once.add_items(given);
            EXPECT_EQ(one_by_one.items(), c.sorted);
            EXPECT_EQ(at_once.items(), c.sorted);
        }
    }
}

// Names equal but for letter case keep the order they came in, however many
// there are (more than a sort takes in one small step), in a fill and one by
// one, and after the entries already there.
TEST_F(ListOrderTest, NamesEqualButForLetterCaseKeepTheirOrder)
{
    // Forty spellings of one name, two of them with an accent, which stand
    // after the others, in their order too.
    Names given;
    for (int i = 0; i < 40; ++i) {
        std::string name = "harbor league";
        for (std::size_t letter = 0; letter < 6; ++letter) {
            if ((i >> letter) & 1)
                name[letter] = static_cast<char>(name[letter] - 'a' + 'A');
        }
        given.push_back(name);
    }
    given[7] = "HÄRBOR LEAGUE";
    given[8] = "härbor league";
    Names expected;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (i != 7 && i != 8)
            expected.push_back(given[i]);
    }
    expected.push_back(given[7]);
    expected.push_back(given[8]);

    one_by_one.clear();
    at_once.clear();
    for (const std::string& name : given)
        one_by_one.add_item(name);
    {
        ui::SortedFill fill(at_once);
        for (const std::string& name : given)
            fill.add(name);
    }
    EXPECT_EQ(one_by_one.items(), expected);
    EXPECT_EQ(at_once.items(), expected);

    // A second fill's name goes after the equal names already there, before
    // the accented ones.
    at_once.add_items({ "HARBOR LEAGUE", "Abe" });
    EXPECT_EQ(at_once.list(0), "Abe");
    EXPECT_EQ(at_once.list(static_cast<int>(expected.size()) - 1), "HARBOR LEAGUE");
    EXPECT_EQ(at_once.list(static_cast<int>(expected.size())), given[7]);
}

TEST(CollationKeyTest, LetterCaseAloneMakesNoDifference)
{
    const char* const pairs[][2] {
        { "Tellumvale League", "TELLUMVALE LEAGUE" },
        { "émile", "ÉMILE" },
        { "łódź", "ŁÓDŹ" },
        { "ÿ", "Ÿ" },
        { "œuvre", "Œuvre" },
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(ui::collation_key(pair[0]), ui::collation_key(pair[1])) << pair[0];
    EXPECT_NE(ui::collation_key("Emile"), ui::collation_key("Émile"));
}

}
}
