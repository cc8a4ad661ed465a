// Where a sorted list stands a new entry, and filling it with many entries at
// once gives the list that adding them one by one gives: the same order,
// equal names in the order they came, the selection on the same entry, and
// what a failed walk reached.

#include "tests/ui/UiFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"

#include <stdexcept>

namespace uitest {
namespace {

// Each case hands over a list already in order and asks for the index at which the new item goes
// in. An index equal to the list's size means appending, as "zulu" gets 2 in a list of two.
TEST(SortedInsertTest, AlphabeticalWithoutRegardToCaseAfterEqualEntries)
{
    struct Case {
        std::vector<std::string> items;
        std::string item;
        std::size_t at;
    };
    // "aLPHA" equals "Alpha" once case is ignored, so it goes behind it at 1 and not at 0. The
    // empty text sorts before every name and gets 0, the same answer as for an empty list.
    const Case cases[] = {
        { {}, "Hawks", 0 },
        { { "alpha", "Charlie" }, "Bravo", 1 },
        { { "alpha", "Charlie" }, "bravo", 1 },
        { { "Alpha", "Bravo" }, "aLPHA", 1 },
        { { "Alpha", "Bravo" }, "zulu", 2 },
        { { "Alpha", "Bravo" }, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ui::sorted_insert_position(c.items, c.item), c.at);
    }
}

class SortedFillTest : public UiFixture {
protected:
    // The panel has to be declared before the two combo boxes, since members are initialised in
    // this order and both are added to it.
    ui::Form& panel { make_panel("frmSide") };
    ui::ComboBox& one_by_one { panel.add<ui::ComboBox>("cmbOne") };
    ui::ComboBox& at_once { panel.add<ui::ComboBox>("cmbAll") };
};

TEST_F(SortedFillTest, GivesTheListThatAddingOneByOneGives)
{
    struct Case {
        const char* what;
        std::vector<std::string> first;
        std::vector<std::string> more;
    };
    // Worked through, the second case ends as alpha, ALPHA, alpha, Bravo, Charlie, charlie: each
    // newcomer stands behind its equals, in the order it came.
    const Case cases[] {
        { "into an empty list", {}, { "Zephyr", "alpha", "Alpha", "bravo", "ALPHA", "", "Bravo", "alpha" } },
        { "equal names after those already there", { "alpha", "Charlie" }, { "ALPHA", "charlie", "Bravo", "alpha" } },
        { "nothing", { "alpha" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both boxes serve all the cases, so entries left from the last one would mix into the
        // next.
        one_by_one.clear();
        at_once.clear();
        for (const std::string& name : c.first) {
            one_by_one.add_item(name);
            at_once.add_item(name);
        }
        // An empty list has no entry 0 to select, so the first case runs without a selection.
        if (!c.first.empty()) {
            one_by_one.set_list_index(0);
            at_once.set_list_index(0);
        }
        for (const std::string& name : c.more)
            one_by_one.add_item(name);
        at_once.add_items(c.more);
        EXPECT_EQ(at_once.items(), one_by_one.items());
        EXPECT_EQ(at_once.list_index(), one_by_one.list_index());
    }
}

TEST_F(SortedFillTest, AWalkThatFailsPartWayLeavesWhatItReached)
{
    ui::ListBox& list = panel.add<ui::ListBox>("lstTeams");
    list.add_item("Owls");
    // The fill lives inside the try block, so unwinding destroys it before the handler runs, and
    // the checks below read the list after the fill has ended.
    try {
        ui::SortedFill fill(list);
        fill.add("hawks");
        fill.add("Rays");
        throw std::runtime_error("the walk failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(list.list_count(), 3);
    EXPECT_EQ(list.list(0), "hawks");
    EXPECT_EQ(list.list(1), "Owls");
    EXPECT_EQ(list.list(2), "Rays");
}

}
}
