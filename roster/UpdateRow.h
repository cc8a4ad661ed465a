#pragma once

#include "data/Statistics.h"
#include "platform/ui/Button3D.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace pk {

// How a click on a counter of the update row steps it: the plain rule alone,
// the plain rule followed by the live rates (AB, BB), or the hit rule, which
// keeps the hits within the at bats, followed by the live rates.
enum class CounterStep {
    Plain,
    PlainThenRates,
    Hit,
};

// One click counter of the update row, row for row with the counts of
// kStatistics (AB to SB): its place and width and its step rule. It is
// posted to its statistic's field; HITS takes all four hit counters
// together.
struct UpdateCounter {
    int left;
    int width;
    CounterStep step;
};

inline constexpr std::array<UpdateCounter, kCountStatistics> kUpdateCounters { {
    { 3240, 315, CounterStep::PlainThenRates },
    { 3525, 255, CounterStep::Plain },
    { 3780, 255, CounterStep::Hit },
    { 3990, 255, CounterStep::Hit },
    { 4245, 255, CounterStep::Hit },
    { 4485, 255, CounterStep::Hit },
    { 4740, 315, CounterStep::Plain },
    { 5040, 255, CounterStep::Plain },
    { 5310, 255, CounterStep::PlainThenRates },
    { 5580, 255, CounterStep::Plain },
} };

// The rows of kUpdateCounters, by the names of the row's counters.
enum Counter : std::size_t {
    cntAB,
    cntR,
    cnt1B,
    cnt2B,
    cnt3B,
    cntHR,
    cntRBI,
    cntSO,
    cntBB,
    cntSB,
};

// The statistics update row of the roster window: the name cell, the live
// rates of the counts entered (not of the record's totals), the ten click
// counters with their step rules and the ">" button. A refused step beeps;
// the hit counters' refusal also writes "Hits can not exceed at-bats" into
// the window's help line.
//
// The controls are made inside `row` (the window's picUpdate), which owns
// them; this object wires their handlers and must live as long as the row.
// It writes `help` and the window's H header `hits_header`, and hands the
// rest of the window to the ">" button's callbacks.
class UpdateRow {
public:
    UpdateRow(ui::PictureBox& row, ui::Label& help, ui::Label& hits_header);

    UpdateRow(const UpdateRow&) = delete;
    UpdateRow& operator=(const UpdateRow&) = delete;

    // The row on for `name` (Update Player): fresh zeros and rates, light
    // yellow and enabled, the H header reading "1B" over the singles. The
    // counters themselves are 0 already, as every way out of the row leaves
    // them.
    void turn_on(const std::string& name);
    // The live rates of the entered counts; while no at bat is entered they
    // keep what they show.
    void FIXUPPER();
    // The ten counters to 0; their labels keep their texts.
    void RESETNUM();
    // The H header back at its place, reading "H".
    void restore_hits_header();
    // The counters and rates at their start texts.
    void show_start_texts();
    // Light grey and disabled, the name cell at its idle text, counters and
    // rates at 0.
    void to_idle();

    // The value of one counter.
    std::int16_t count(Counter counter) const { return m_counts.at(counter); }

    ui::Label& lblNum;
    ui::Label& lblUPlayer;
    ui::Label& lblTM;
    ui::Label& lblUAVG;
    ui::Label& lblUSLG;
    ui::Label& lblUOBP;
    // lblUAB to lblUSB, in the order of kUpdateCounters.
    std::array<ui::Label*, kCountStatistics> counters;
    ui::Button3D& btnCancel;
    ui::Label& lblUAB { *counters[cntAB] };
    ui::Label& lblUR { *counters[cntR] };
    ui::Label& lblUH { *counters[cnt1B] };
    ui::Label& lblU2B { *counters[cnt2B] };
    ui::Label& lblU3B { *counters[cnt3B] };
    ui::Label& lblUHR { *counters[cntHR] };
    ui::Label& lblURBI { *counters[cntRBI] };
    ui::Label& lblUSO { *counters[cntSO] };
    ui::Label& lblUBB { *counters[cntBB] };
    ui::Label& lblUSB { *counters[cntSB] };

    // ">": a mouse-down, whatever follows it, asks the window to make room
    // for its confirmation box; a click disables the row and asks the window
    // to show the box.
    std::function<void()> on_make_room;
    std::function<void()> on_confirm;

private:
    void counter_mouse_up(std::size_t index, int button, int shift);
    void step_plain(std::size_t index, int button, int shift);
    void step_hit(std::size_t index, int button, int shift);
    void apply_step(std::size_t index, int step, StepDirection direction, StepFrom from);
    void set_count(std::size_t index, int value);
    void hits_exceed_at_bats();
    void btnCancel_click();

    ui::PictureBox& m_row;
    ui::Label& m_help;
    ui::Label& m_hitsHeader;
    // cntAB to cntSB, in the order of kUpdateCounters.
    std::array<std::int16_t, kCountStatistics> m_counts {};
};

}
