#include "roster/UpdateRow.h"

#include "data/Texts.h"
#include "platform/ui/Application.h"
#include "roster/FrmRoster.h"
#include "shell/Forms.h"
#include "shell/FrmBrevolt.h"
#include "shell/PanelLook.h"

#include <cstdint>
#include <string>

// The statistics update row: its controls, the click counters with their
// step rules, the live rates of the entered counts (FIXUPPER) and the ">"
// button that asks "Is this correct?"; then the roster window's side of it:
// Update Player turns it on, ">" collapses the grid and shows the question.

namespace pk {

namespace {

constexpr const char* kHitsMessage = "Hits can not exceed at-bats";

// Where the H header stands, and where while the row counts singles under it.
constexpr int kHitsHeaderLeft = 3780;
constexpr int kSinglesHeaderLeft = 3765;

// One step of a counter: by `by` in `direction`, from a value within `from`.
// So 988 goes up by ten to 998 and then by one to 999, while 989 cannot go
// up by ten.
struct CounterStepRule {
    int by;
    StepDirection direction;
    StepFrom from;
};

constexpr CounterStepRule kUp1 { 1, StepDirection::Up, { 0, 998 } };
constexpr CounterStepRule kUp10 { 10, StepDirection::Up, { 0, 988 } };
constexpr CounterStepRule kDown1 { 1, StepDirection::Down, { 1, 999 } };
constexpr CounterStepRule kDown10 { 10, StepDirection::Down, { 10, 999 } };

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

UpdateRow::UpdateRow(ui::PictureBox& row, ui::Label& help, ui::Label& hits_header)
    : lblNum { row.add<ui::Label>("lblNum") }
    , lblUPlayer { row.add<ui::Label>("lblUPlayer") }
    , lblTM { row.add<ui::Label>("lblTM") }
    , lblUAVG { row.add<ui::Label>("lblUAVG") }
    , lblUSLG { row.add<ui::Label>("lblUSLG") }
    , lblUOBP { row.add<ui::Label>("lblUOBP") }
    , counters { add_statistic_labels<kCountStatistics>(row, "lblU", kFirstCountStatistic) }
    , btnCancel { row.add<ui::Button3D>("btnCancel") }
    , m_row { row }
    , m_help { help }
    , m_hitsHeader { hits_header }
{
    struct Caption {
        ui::Label& label;
        int left;
        int width;
        int height;
        bool bold;
        ui::Alignment alignment;
        const char* text;
    };
    const Caption captions[] {
        { lblNum, -30, 225, 165, true, ui::Alignment::Left, "#" },
        { lblUPlayer, 300, 1305, 225, false, ui::Alignment::Left, "Player name" },
        { lblTM, 1680, 345, 165, true, ui::Alignment::Left, "TEAM" },
        { lblUAVG, 2050, 435, 225, false, ui::Alignment::Centre, ".000" },
        { lblUSLG, 2475, 435, 225, false, ui::Alignment::Centre, ".000" },
        { lblUOBP, 2850, 435, 225, false, ui::Alignment::Centre, ".000" },
    };
    for (const Caption& c : captions) {
        c.label.set_bounds(c.left, 30, c.width, c.height);
        set_text_look(c.label, c.bold ? kSmallBoldFont : kSmallFont, ui::colour::Black);
        c.label.set_alignment(c.alignment);
        c.label.set_caption(c.text);
    }
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i) {
        const UpdateCounter& place = kUpdateCounters[i];
        ui::Label& counter = *counters[i];
        counter.set_bounds(place.left, 30, place.width, 225);
        set_text_look(counter, kSmallFont, ui::colour::Black);
        counter.set_alignment(ui::Alignment::Centre);
        counter.set_caption("0");
    }
    btnCancel.set_bounds(5820, 0, 240, 225);
    btnCancel.set_font(kSmallBoldFont);
    btnCancel.set_caption(">");

    for (std::size_t i = 0; i < counters.size(); ++i) {
        counters[i]->on_mouse_up = [this, i](const ui::MouseEvent& mouse) { counter_mouse_up(i, mouse.button, mouse.shift); };
    }
    btnCancel.on_mouse_down = [this](const ui::MouseEvent&) {
        if (on_make_room)
            on_make_room();
    };
    btnCancel.on_click = [this] { btnCancel_click(); };
}

void UpdateRow::turn_on(const std::string& name)
{
    for (ui::Label* rate : { &lblUAVG, &lblUSLG, &lblUOBP })
        rate->set_caption(".000");
    for (ui::Label* counter : counters)
        counter->set_caption("0");
    lblUPlayer.set_caption(name);
    m_row.set_back_colour(ui::colour::LightYellow);
    m_row.set_enabled(true);
    m_hitsHeader.set_left(kSinglesHeaderLeft);
    m_hitsHeader.set_caption("1B");
}

void UpdateRow::restore_hits_header()
{
    m_hitsHeader.set_left(kHitsHeaderLeft);
    m_hitsHeader.set_caption("H");
}

void UpdateRow::show_start_texts()
{
    for (ui::Label* counter : counters)
        counter->set_caption("0");
    for (ui::Label* rate : { &lblUAVG, &lblUSLG, &lblUOBP })
        rate->set_caption(".000");
}

void UpdateRow::to_idle()
{
    m_row.set_back_colour(ui::colour::LightGrey);
    m_row.set_enabled(false);
    lblUPlayer.set_caption("Player Name");
    for (std::size_t i = 0; i < kUpdateCounters.size(); ++i)
        set_count(i, 0);
    for (ui::Label* rate : { &lblUAVG, &lblUSLG, &lblUOBP })
        rate->set_caption(".000");
}

void UpdateRow::RESETNUM()
{
    m_counts.fill(0);
}

void UpdateRow::counter_mouse_up(std::size_t index, int button, int shift)
{
    const CounterStep step = kUpdateCounters[index].step;
    if (step == CounterStep::Hit)
        step_hit(index, button, shift);
    else
        step_plain(index, button, shift);
    if (step != CounterStep::Plain)
        FIXUPPER();
}

void UpdateRow::set_count(std::size_t index, int value)
{
    m_counts[index] = static_cast<std::int16_t>(value);
    counters[index]->set_caption(std::to_string(value));
}

void UpdateRow::apply_step(std::size_t index, int step, StepDirection direction, StepFrom from)
{
    if (const std::optional<std::int16_t> value = stepped(m_counts[index], step, direction, from))
        set_count(index, *value);
    else
        ui::beep();
}

void UpdateRow::step_plain(std::size_t index, int button, int shift)
{
    for (const PlainClick& click : kPlainClicks) {
        if (click.button == button && click.shift == shift) {
            apply_step(index, click.step->by, click.step->direction, click.step->from);
            return;
        }
    }
}

void UpdateRow::hits_exceed_at_bats()
{
    ui::beep();
    m_help.set_caption(kHitsMessage);
}

// The hits together never pass the at bats through these clicks; a click
// that would asks for fewer hits on the help line.
void UpdateRow::step_hit(std::size_t index, int button, int shift)
{
    const auto apply = [&](const CounterStepRule& rule) { apply_step(index, rule.by, rule.direction, rule.from); };
    const int hitTotal = m_counts[cnt1B] + m_counts[cnt2B] + m_counts[cnt3B] + m_counts[cntHR];
    const int at_bats = m_counts[cntAB];
    if (button == ui::RightButton && hitTotal == at_bats)
        apply(kDown1);
    else if (button == ui::LeftButton && shift == ui::ShiftMask) {
        if (hitTotal >= at_bats - 9)
            hits_exceed_at_bats();
        else
            apply(kUp10);
    } else if (button == ui::RightButton && shift == ui::ShiftMask)
        apply(kDown10);
    else if (shift != 0)
        return; // Shift with the middle button, or Ctrl or Alt held
    else if (hitTotal >= at_bats)
        hits_exceed_at_bats();
    else if (button == ui::LeftButton)
        apply(kUp1);
    else if (button == ui::RightButton)
        apply(kDown1);
}

// Each rate rounded to whole thousandths, a value halfway going to the even
// neighbour (62.5 gives 62, 187.5 gives 188), worked out exactly in integers.
// A rate past 32.767, which only at bats lowered far below the hits give, is
// shown with all its digits.
void UpdateRow::FIXUPPER()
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

void UpdateRow::btnCancel_click()
{
    m_row.set_enabled(false);
    if (on_confirm)
        on_confirm();
}

// ---- The roster window's side ----------------------------------------------

void FrmRoster::wire_update_row()
{
    update.on_make_room = [this] { btnCancel_mouse_down(); };
    update.on_confirm = [this] { btnCancel_click(); };
}

// The update row on, for the chosen name, the grid greyed and closed to the
// popup until Yes or No.
void FrmRoster::mnuUplayer_click()
{
    grdRoster.set_fore_colour(ui::colour::Grey);
    grdRoster.set_enabled(false);
    update.turn_on(frmBrevolt().mnuMirtand.caption());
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

// A mouse-down, whatever follows it, makes room for the confirmation box.
void FrmRoster::btnCancel_mouse_down()
{
    grdRoster.hide();
    grdRoster.set_height(0);
}

void FrmRoster::btnCancel_click()
{
    picSure.show();
}

}
