#include "roster/FrmRoster.h"

#include "data/Texts.h"
#include "platform/ui/Application.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"

#include <cstdint>
#include <string>

// The statistics update row: Update Player turns it on for the line picked,
// the click counters with their step rules, the live rates of the entered
// counts (FIXUPPER) and the ">" button that asks "Is this correct?".

namespace pk {

namespace {

constexpr const char* kHitsMessage = "Hits can not exceed at-bats";

}

void FrmRoster::wire_update_row()
{
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i) {
        m_counters[i]->on_mouse_up = [this, i](const ui::MouseEvent& mouse) { counter_mouse_up(i, mouse.button, mouse.shift); };
    }
    btnCancel.on_mouse_down = [this](const ui::MouseEvent&) { btnCancel_mouse_down(); };
    btnCancel.on_click = [this] { btnCancel_click(); };
}

// The update row on, for the chosen name: fresh zeros and rates, the grid
// greyed and closed to the popup until Yes or No. The counters themselves
// are 0 already, as every way out of the row leaves them.
void FrmRoster::mnuUplayer_click()
{
    for (ui::Label* rate : { &lblUAVG, &lblUSLG, &lblUOBP })
        rate->set_caption(".000");
    for (ui::Label* counter : m_counters)
        counter->set_caption("0");
    lblUPlayer.set_caption(frmBrevolt().mnuMirtand.caption());
    grdRoster.set_fore_colour(ui::colour::Grey);
    grdRoster.set_enabled(false);
    picUpdate.set_back_colour(ui::colour::LightYellow);
    picUpdate.set_enabled(true);
    lblH.set_left(kSinglesHeaderLeft);
    lblH.set_caption("1B");
    m_updating = true;
}

void FrmRoster::set_visible(bool visible)
{
    if (!visible && m_updating) {
        btnNo_click();
        picUpdate.set_enabled(false);
    }
    if (!visible)
        m_left = true;
    ui::Form::set_visible(visible);
}

void FrmRoster::counter_mouse_up(std::size_t index, int button, int shift)
{
    const CounterStep step = kUpdateCounters[index].step;
    if (step == CounterStep::Hit)
        step_hit(index, button, shift);
    else
        step_plain(index, button, shift);
    if (step != CounterStep::Plain)
        FIXUPPER();
}

void FrmRoster::set_count(std::size_t index, int value)
{
    m_counts[index] = static_cast<std::int16_t>(value);
    m_counters[index]->set_caption(std::to_string(value));
}

// Any value outside lowest to highest refuses the step with a beep. So 988
// goes up by ten to 998 and then by one to 999, while 989 cannot go up by
// ten.
struct CounterStepRule {
    int by;
    int lowest;
    int highest;
};

namespace {

constexpr CounterStepRule kUp1 { +1, 0, 998 };
constexpr CounterStepRule kUp10 { +10, 0, 988 };
constexpr CounterStepRule kDown1 { -1, 1, 999 };
constexpr CounterStepRule kDown10 { -10, 10, 999 };

// The plain counters' clicks; any other button or modifier does nothing.
struct PlainClick {
    int button;
    int shift;
    const CounterStepRule* step;
};

constexpr PlainClick kPlainClicks[] {
    { ui::LeftButton, 0, &kUp1 },
    { ui::RightButton, ui::ShiftMask, &kDown10 },
    { ui::RightButton, 0, &kDown1 },
    { ui::LeftButton, ui::ShiftMask, &kUp10 },
};

}

void FrmRoster::apply_step(std::size_t index, const CounterStepRule& step)
{
    const int value = m_counts[index];
    if (value < step.lowest || value > step.highest)
        ui::beep();
    else
        set_count(index, value + step.by);
}

void FrmRoster::step_plain(std::size_t index, int button, int shift)
{
    for (const PlainClick& click : kPlainClicks) {
        if (click.button == button && click.shift == shift) {
            apply_step(index, *click.step);
            return;
        }
    }
}

void FrmRoster::hits_exceed_at_bats()
{
    ui::beep();
    lblHelp.set_caption(kHitsMessage);
}

// The hits together never pass the at bats through these clicks; a click
// that would asks for fewer hits on the help line.
void FrmRoster::step_hit(std::size_t index, int button, int shift)
{
    const int hitTotal = m_counts[cnt1B] + m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    const int at_bats = m_counts[cntAB];
    if (button == ui::RightButton && hitTotal == at_bats)
        apply_step(index, kDown1);
    else if (button == ui::LeftButton && shift == ui::ShiftMask) {
        if (hitTotal >= at_bats - 9)
            hits_exceed_at_bats();
        else
            apply_step(index, kUp10);
    } else if (button == ui::RightButton && shift == ui::ShiftMask)
        apply_step(index, kDown10);
    else if (shift != 0)
        return; // Shift with the middle button, or Ctrl or Alt held
    else if (hitTotal >= at_bats)
        hits_exceed_at_bats();
    else if (button == ui::LeftButton)
        apply_step(index, kUp1);
    else if (button == ui::RightButton)
        apply_step(index, kDown1);
}

// Each rate rounded to whole thousandths, a value halfway going to the even
// neighbour (62.5 gives 62, 187.5 gives 188), worked out exactly in integers.
// A rate past 32.767, which only at bats lowered far below the hits give, is
// shown with all its digits.
void FrmRoster::FIXUPPER()
{
    const int at_bats = m_counts[cntAB];
    if (at_bats == 0)
        return;
    const int hits = m_counts[cnt1B] + m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    const int walks = m_counts[cntBB];
    const int bases = m_counts[cnt1B] + 2 * m_counts[cnt2B] + 3 * m_counts[cnt3B] + 4 * m_counts[cntHR];
    const auto rate = [](std::int64_t numerator, std::int64_t denominator) {
        const std::int64_t scaled = 1000 * numerator;
        std::int64_t thousandths = scaled / denominator;
        const std::int64_t twice_rest = 2 * (scaled % denominator);
        if (twice_rest > denominator || (twice_rest == denominator && thousandths % 2 != 0))
            ++thousandths;
        return thousandths;
    };
    lblUAVG.set_caption(format_thousandths(rate(hits, at_bats)));
    lblUOBP.set_caption(format_thousandths(rate(hits + walks, at_bats + walks)));
    lblUSLG.set_caption(format_thousandths(rate(bases, at_bats)));
}

// A mouse-down, whatever follows it, makes room for the confirmation box.
void FrmRoster::btnCancel_mouse_down()
{
    grdRoster.hide();
    grdRoster.set_height(0);
}

void FrmRoster::btnCancel_click()
{
    picUpdate.set_enabled(false);
    picSure.show();
}

}
