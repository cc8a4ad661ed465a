#include "roster/FrmRoster.h"

#include "data/Modes.h"
#include "data/Statistics.h"
#include "data/Texts.h"
#include "data/modData.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "roster/RosterFills.h"
#include "roster/RosterLine.h"
#include "shell/Failures.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"

#include <array>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

// Posting an update: Yes adds the entered counts to the record of the line
// picked and stores its recomputed rates (FLLROSTER), No drops them; either
// way the roster window ends idle.

namespace pk {

namespace {

constexpr const char* kNothingPosted = ": nothing was posted";

bool fits_16_bits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

}

void FrmRoster::wire_posting()
{
    btnYes.on_click = [this] { btnYes_click(); };
    btnNo.on_click = [this] { btnNo_click(); };
}

// The batch goes into the record of the chosen line and into no other,
// whatever names other records share with it; the roster comes back
// refilled, ordered by AVG in the direction last chosen, and the window
// idle. When that record is gone, or no longer holds what the line showed,
// nothing is written and the help line says why. The mode's row names the
// table, the variable that takes the chosen name and the fill.
void FrmRoster::btnYes_click()
{
    const ModeRow* posting = roster_mode_row();
    if (!posting)
        return;

    gTableName = posting->table;
    OPENTABLE();
    update.restore_hits_header();
    *posting->chosen = frmBrevolt().mnuMirtand.caption();
    const RosterLine* line = chosen_line();
    bool posted = false;
    if (line)
        posted = post_into(*line);
    else
        refuse_posting(line_record_words(LineRecord::Gone) + kNothingPosted);
    gSortColumn = "AVG";
    try {
        fill_roster_of_mode();
    } catch (const std::exception& e) {
        if (!posted)
            throw;
        report_refill_failure(lblHelp, "The batch was posted.", e);
    }
    SHOGRID();
    grdRoster.set_height(kGridHeight);
    update.RESETNUM();
    m_updating = false;
}

bool FrmRoster::post_into(const RosterLine& line)
{
    db::Transaction change(*rsTable->database());
    const LineRecord record = find_line_record(*rsTable, line);
    if (const auto refusal = write_refusal(record, *rsTable, kNothingPosted)) {
        refuse_posting(*refusal);
        return false;
    }
    rsTable->edit();
    if (!FLLROSTER())
        return false;
    change.commit();
    // Only a batch the file has taken leaves the question: when the commit
    // is refused the batch stays entered for another Yes.
    clear_refusal(lblHelp);
    gRow = 1;
    to_idle_look();
    return true;
}

void FrmRoster::refuse_posting(const std::string& reason)
{
    show_refusal(lblHelp, reason);
    to_idle_look();
}

// Every sum and rate is worked out and checked before the first field is
// written, so a refused batch leaves the record as it was.
bool FrmRoster::FLLROSTER()
{
    db::Recordset& record = *rsTable;
    std::array<std::int64_t, 10> counts {};
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        counts[i] = record.integer(kStatistics[kFirstCountStatistic + i].field) + update.count(Counter(i));
    // HITS counts every hit: the singles of 1B and the three extra-base hits.
    counts[cnt1B] += update.count(cnt2B) + update.count(cnt3B) + update.count(cntHR);
    for (std::int64_t count : counts) {
        if (!fits_16_bits(count)) {
            refuse_posting("A total would pass 32767: nothing was posted");
            return false;
        }
    }

    // A rate is the whole thousandths of the exact quotient, the fraction
    // dropped. Without at bats the stored rates stay; only the negative
    // counts of a broken file leave OBP without a denominator.
    struct Rate {
        int field;
        std::int64_t numerator;
        std::int64_t denominator;
    };
    std::vector<Rate> rates;
    const std::int64_t at_bats = counts[cntAB];
    if (at_bats != 0) {
        const std::int64_t hits = counts[cnt1B];
        const std::int64_t doubles = counts[cnt2B];
        const std::int64_t triples = counts[cnt3B];
        const std::int64_t homers = counts[cntHR];
        const std::int64_t walks = counts[cntBB];
        const std::int64_t singles = hits - (doubles + triples + homers);
        const std::int64_t bases = singles + 2 * doubles + 3 * triples + 4 * homers;
        rates.push_back({ field::AVG, hits, at_bats });
        if (at_bats + walks != 0)
            rates.push_back({ field::OBP, hits + walks, at_bats + walks });
        rates.push_back({ field::SLG, bases, at_bats });
    }
    for (const Rate& rate : rates) {
        if (!fits_16_bits(whole_thousandths(rate.numerator, rate.denominator))) {
            refuse_posting("A rate would pass 32.767: nothing was posted");
            return false;
        }
    }

    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        record.set_integer(kStatistics[kFirstCountStatistic + i].field, static_cast<std::int16_t>(counts[i]));
    for (const Rate& rate : rates)
        record.set_integer(rate.field, static_cast<std::int16_t>(whole_thousandths(rate.numerator, rate.denominator)));
    record.update();
    return true;
}

void FrmRoster::to_idle_look()
{
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.set_enabled(true);
    picSure.hide();
    update.to_idle();
}

void FrmRoster::SHOGRID()
{
    grdRoster.move(0, 0);
    grdRoster.show();
}

// The batch is dropped: nothing is read or written, and the row keeps the
// texts that were entered on its grey ground.
void FrmRoster::btnNo_click()
{
    update.restore_hits_header();
    picUpdate.set_back_colour(ui::colour::LightGrey);
    set_enabled(true);
    picSure.hide();
    grdRoster.set_height(kGridHeight);
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.show();
    grdRoster.set_enabled(true);
    update.RESETNUM();
    m_updating = false;
}

}
