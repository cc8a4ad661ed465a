#include "leaders/MinimumStrip.h"

#include "data/Texts.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "shell/PanelLook.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pk {

namespace {

enum class Kind {
    Rate,     // AVG and OBP, in thousandths, 0 to 900
    Slugging, // SLG, in thousandths, 0 to 3800
    Count,    // the ten counts, 0 to 999
};

// One step a click may make: with this button (and, where given, exactly this
// shift state) a minimum between `lowest` and `highest` moves by `delta`; one
// outside them is refused with a beep. A click that matches no step of its
// kind does nothing.
struct Step {
    int button;
    std::optional<int> shift;
    int delta;
    int lowest;
    int highest;
};

constexpr Step kRateSteps[] {
    { ui::LeftButton, std::nullopt, +100, 0, 800 },
    { ui::RightButton, std::nullopt, -100, 100, 900 },
};

constexpr Step kSluggingSteps[] {
    { ui::LeftButton, std::nullopt, +200, 0, 3600 },
    { ui::RightButton, std::nullopt, -200, 200, 3800 },
};

// Shift steps by ten, but only so far that the count stays where a plain step
// would: 989 and up refuse the ten although 999 would not be passed.
constexpr Step kCountSteps[] {
    { ui::LeftButton, 0, +1, 0, 998 },
    { ui::LeftButton, ui::ShiftMask, +10, 0, 988 },
    { ui::RightButton, 0, -1, 1, 999 },
    { ui::RightButton, ui::ShiftMask, -10, 10, 999 },
};

std::span<const Step> steps_of(Kind kind)
{
    switch (kind) {
    case Kind::Rate:
        return kRateSteps;
    case Kind::Slugging:
        return kSluggingSteps;
    case Kind::Count:
        break;
    }
    return kCountSteps;
}

// A rate or slugging minimum shows as a stored rate does (".000", ".300",
// "1.200"); a count as its digits.
std::string minimum_text(Kind kind, std::int16_t value)
{
    return kind == Kind::Count ? std::to_string(value) : FormatRate(value);
}

struct MinimumRow {
    std::string_view name;
    int left;
    int width;
    std::int16_t* minimum;
    Kind kind;
};

// Each label under the header of its statistic.
constexpr MinimumRow kMinimumRows[] {
    { "lblUAVG", 2055, 435, &gMinAVG, Kind::Rate },
    { "lblUSLG", 2475, 405, &gMinSLG, Kind::Slugging },
    { "lblUOBP", 2880, 375, &gMinOBP, Kind::Rate },
    { "lblUAB", 3240, 315, &gMinAB, Kind::Count },
    { "lblUR", 3570, 195, &gMinR, Kind::Count },
    { "lblUH", 3795, 195, &gMinH, Kind::Count },
    { "lblU2B", 3975, 285, &gMin2B, Kind::Count },
    { "lblU3B", 4260, 195, &gMin3B, Kind::Count },
    { "lblUHR", 4485, 255, &gMinHR, Kind::Count },
    { "lblURBI", 4740, 315, &gMinRBI, Kind::Count },
    { "lblUSO", 5040, 255, &gMinSO, Kind::Count },
    { "lblUBB", 5310, 285, &gMinBB, Kind::Count },
    { "lblUSB", 5580, 255, &gMinSB, Kind::Count },
};
static_assert(std::size(kMinimumRows) == 13);

std::array<ui::Label*, 13> make_minimum_labels(ui::PictureBox& strip)
{
    std::array<ui::Label*, 13> labels {};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const MinimumRow& row = kMinimumRows[i];
        ui::Label& label = strip.add<ui::Label>(std::string(row.name));
        label.set_bounds(row.left, 30, row.width, 225);
        label.set_alignment(ui::Alignment::Centre);
        label.set_fore_colour(ui::colour::Black);
        label.set_transparent(true);
        label.set_font(kSmallFont);
        // A label starts from what its minimum holds, so the two agree.
        label.set_caption(minimum_text(row.kind, *row.minimum));
        labels[i] = &label;
    }
    return labels;
}

}

MinimumStrip::MinimumStrip(ui::PictureBox& strip)
    : Label1 { strip.add<ui::Label>("Label1") }
    , minimums { make_minimum_labels(strip) }
    , SSCommand1 { strip.add<ui::Button3D>("SSCommand1") }
{
    Label1.move(45, 30);
    Label1.set_font(kSmallFont);
    Label1.set_fore_colour(ui::colour::DarkGreen);
    Label1.set_transparent(true);
    Label1.set_auto_size(true);
    Label1.set_caption("Set minimum requirements");

    SSCommand1.set_bounds(5805, -15, 255, 255);
    SSCommand1.set_font(kBoldFont);
    SSCommand1.set_caption("C");
    SSCommand1.on_click = [this] { SSCommand1_click(); };

    for (std::size_t i = 0; i < minimums.size(); ++i) {
        minimums[i]->on_mouse_up = [this, i](const ui::MouseEvent& e) { minimum_mouse_up(i, e.button, e.shift); };
    }
}

// Steps one minimum by the table of its kind; never runs the query.
void MinimumStrip::minimum_mouse_up(std::size_t index, int button, int shift)
{
    const MinimumRow& row = kMinimumRows[index];
    for (const Step& step : steps_of(row.kind)) {
        if (step.button != button || (step.shift && *step.shift != shift))
            continue;
        const int value = *row.minimum;
        if (value < step.lowest || value > step.highest) {
            ui::beep();
            return;
        }
        *row.minimum = static_cast<std::int16_t>(value + step.delta);
        minimums[index]->set_caption(minimum_text(row.kind, *row.minimum));
        return;
    }
}

// All thirteen minimums back to 0, silently and without a query.
void MinimumStrip::SSCommand1_click()
{
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        *kMinimumRows[i].minimum = 0;
        minimums[i]->set_caption(minimum_text(kMinimumRows[i].kind, 0));
    }
}

}
