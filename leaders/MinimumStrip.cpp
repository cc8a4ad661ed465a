#include "leaders/MinimumStrip.h"

#include "data/Statistics.h"
#include "platform/ui/Application.h"
#include "shell/PanelLook.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pk {

namespace {

// One step a click may make: with this button (and, where given, exactly this
// shift state) a minimum moves by `step` in `direction` from a value within
// `from`; one outside it is refused with a beep. A click that matches no step
// of its kind does nothing.
struct Step {
    int button;
    std::optional<int> shift;
    int step;
    StepDirection direction;
    StepFrom from;
};

// A rate minimum, whatever the shift state, by its statistic's step between 0
// and its highest value.
std::array<Step, 2> rate_steps(const Statistic& statistic)
{
    const int step = statistic.minimum_step;
    const int highest = statistic.minimum_highest;
    return { {
        { ui::LeftButton, std::nullopt, step, StepDirection::Up, { 0, highest - step } },
        { ui::RightButton, std::nullopt, step, StepDirection::Down, { step, highest } },
    } };
}

// Shift steps by ten, but only so far that the count stays where a plain step
// would: 989 and up refuse the ten although 999 would not be passed.
constexpr Step kCountSteps[] {
    { ui::LeftButton, 0, 1, StepDirection::Up, { 0, 998 } },
    { ui::LeftButton, ui::ShiftMask, 10, StepDirection::Up, { 0, 988 } },
    { ui::RightButton, 0, 1, StepDirection::Down, { 1, 999 } },
    { ui::RightButton, ui::ShiftMask, 10, StepDirection::Down, { 10, 999 } },
};

// Each label under the header of its statistic, row for row with kStatistics.
struct MinimumPlace {
    int left;
    int width;
};

constexpr std::array<MinimumPlace, kStatistics.size()> kMinimumPlaces { {
    { 2055, 435 },
    { 2475, 405 },
    { 2880, 375 },
    { 3240, 315 },
    { 3570, 195 },
    { 3795, 195 },
    { 3975, 285 },
    { 4260, 195 },
    { 4485, 255 },
    { 4740, 315 },
    { 5040, 255 },
    { 5310, 285 },
    { 5580, 255 },
} };

std::array<ui::Label*, 13> make_minimum_labels(ui::PictureBox& strip)
{
    std::array<ui::Label*, 13> labels {};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Statistic& statistic = kStatistics[i];
        const MinimumPlace& place = kMinimumPlaces[i];
        ui::Label& label = strip.add<ui::Label>("lblU" + std::string(statistic.header));
        label.set_bounds(place.left, 30, place.width, 225);
        label.set_alignment(ui::Alignment::Centre);
        label.set_fore_colour(ui::colour::Black);
        label.set_transparent(true);
        label.set_font(kSmallFont);
        // A label starts from what its minimum holds, so the two agree.
        label.set_caption(statistic_text(statistic.kind, *statistic.minimum));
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

// Steps one minimum by the steps of its kind; never runs the query.
void MinimumStrip::minimum_mouse_up(std::size_t index, int button, int shift)
{
    const Statistic& statistic = kStatistics[index];
    const std::array<Step, 2> rates = rate_steps(statistic);
    const std::span<const Step> steps = statistic.kind == StatisticKind::Rate ? std::span<const Step>(rates) : kCountSteps;
    for (const Step& step : steps) {
        if (step.button != button || (step.shift && *step.shift != shift))
            continue;
        const std::optional<std::int16_t> value = stepped(*statistic.minimum, step.step, step.direction, step.from);
        if (!value) {
            ui::beep();
            return;
        }
        *statistic.minimum = *value;
        minimums[index]->set_caption(statistic_text(statistic.kind, *value));
        return;
    }
}

// All thirteen minimums back to 0, silently and without a query.
void MinimumStrip::SSCommand1_click()
{
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        *kStatistics[i].minimum = 0;
        minimums[i]->set_caption(statistic_text(kStatistics[i].kind, 0));
    }
}

}
