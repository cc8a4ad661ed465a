/*
 * Builds a panel of five badges from one table and turns a press on a mode badge into a timed fade
 * that ends with the tool panel in its place. Hovering lights one badge and greys the others. A
 * press stores the mode in gMode, sets the fade flags and starts the timer, whose ticks read those
 * flags until the last one swaps the panels. The flags are globals that also silence hovering;
 * painting the panel clears them and rewinds the frame count.
 */
#include "shell/FrmMode.h"

#include "data/Modes.h"
#include "data/modData.h"
#include "platform/ui/Application.h"
#include "resources/Pictures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmSelect.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

#include <string>

namespace pk {

namespace {

// The five badges, top to bottom: the four modes, then Quit. Places in twips;
// the tip stands at (tip_x, tip_y) inside its badge.
struct BadgeRow {
    const char* picture_name;
    int top;
    const char* tip_name;
    const char* tip_text;
    int tip_x;
    int tip_y;
    const char* title_name;
    const char* title_text;
    int title_top;
    const char* description_name;
    int description_top;
    int description_height;
    const char* short_text;
    const char* long_text;
    const char* status;
};

// A row's index is its badge's index everywhere, so the order must match kFadeFlags and the named
// references in the class. Each title stands 210 below its badge's top and each description 450
// below: Coach at 1200 gives 1410 and 1650.
constexpr BadgeRow kBadges[FrmMode::kBadgeCount] {
    { "picMode1", 0, "lblMode1", " Click to Start ", 0, 30, "lblPnk", "Pennantkeeper", 210, "lblPnkD", 450, 465,
        "League Architect", "Construct your own league", "Selecting this button will enable Pennantkeeper Mode" },
    { "picMode2", 1200, "lblMode2", " Click to Start ", 0, 30, "lblCoa", "Coach", 1410, "lblCoaD", 1650, 465,
        "Team Architect", "Build and follow your own team", "Selecting this button will enable Coach Mode" },
    { "picMode3", 2430, "lblMode3", " Click to Start ", 0, 0, "lblPla", "Player", 2640, "lblPlaD", 2880, 525,
        "Individual Stats", "Follow a single player's career", "Selecting this button will enable Player Mode" },
    { "picMode4", 3630, "lblMode4", " Click to View ", 0, 0, "lblAcc", "Accolade", 3840, "lblAccD", 4080, 495,
        "Best of the Best", "Find the best in each category", "Selecting this button will enable Accolade Mode" },
    { "picMode5", 4800, "lblMode5", " Click to End ", 0, 60, "lblQuit", "Quit", 5010, "lblQuitD", 5250, 375,
        "End the Day", "Retire from the Pennantkeeper", "Selecting this button will terminate the program" },
};

constexpr int kQuit = 4;
constexpr int kModeBadges = 4;
constexpr int kFadeFrames = 9;

// The fade flags a press on the badge of mode m + 1 sets: the chosen badge 0,
// the three others 1, in the order league, Coach, Player, Accolade.
constexpr std::int16_t kFadeFlags[kModeBadges][kModeBadges] {
    { 0, 1, 1, 1 },
    { 1, 0, 1, 1 },
    { 1, 1, 0, 1 },
    { 1, 1, 1, 0 },
};

// Same order as the columns of kFadeFlags, so column m of a row goes to the variable at m.
std::int16_t* const kFadeFlagVariables[kModeBadges] { &gFadeLeague, &gFadeCoach, &gFadePlayer, &gFadeAccolade };

// The picture-list number of frame `frame` (1 to 9) of the badge of mode
// `mode` (1 to 4); frame 1 is the badge in full colour.
int badge_frame(int mode, int frame)
{
    // Nine pictures a mode, numbered from 1: mode 3 starts at 9 * 2 + 1 = 19 and mode 4 ends at 9
    // * 3 + 9 = 36.
    return 9 * (mode - 1) + frame;
}

}

FrmMode& frmMode()
{
    return forms::get<FrmMode>();
}

FrmMode::FrmMode()
    : ui::Form("frmMode", Style::Panel, &frmBrevolt())
    , m_badges { make_badges() }
{
    set_visible(false);
    set_bounds(0, 0, 3045, 5865);
    set_back_colour(ui::colour::White);
    set_font(kBoldFont);
    // It ignores the mouse until it has painted.
    set_enabled(false);

    tmrPearl.set_interval(35);
    tmrPearl.on_timer = [this] { pearl_timer(); };

    on_paint = [this] { form_paint(); };
    on_got_focus = [this] { form_got_focus(); };
    picMode5.on_paint = [this] { quit_paint(); };
    picMode5.on_click = [this] { quit_click(); };
    for (int i = 0; i < kBadgeCount; ++i) {
        // Quit takes no press handler: its index 4 has no row in kFadeFlags, and it acts on a
        // click instead.
        if (i < kModeBadges)
            m_badges[i].picture->on_mouse_down = [this, i](const ui::MouseEvent&) { badge_mouse_down(i); };
        m_badges[i].picture->on_mouse_move = [this, i](const ui::MouseEvent&) { badge_mouse_move(i); };
    }
}

// Runs while m_badges is being initialised, before the named references and the timer exist, so it
// must use none of them.
std::array<FrmMode::Badge, FrmMode::kBadgeCount> FrmMode::make_badges()
{
    std::array<Badge, kBadgeCount> made;
    FrmBrevolt& main = frmBrevolt();
    for (int i = 0; i < kBadgeCount; ++i) {
        const BadgeRow& row = kBadges[i];
        Badge& b = made[i];

        b.picture = &add<ui::PictureBox>(row.picture_name);
        b.picture->move(30, row.top);
        b.picture->set_back_colour(ui::colour::SystemWindow);
        b.picture->set_auto_size(true);
        b.picture->set_picture(i == kQuit ? pictures::quit() : main.imgListPearl.picture(badge_frame(i + 1, 1)));

        b.tip = &b.picture->add<ui::Label>(row.tip_name);
        b.tip->move(row.tip_x, row.tip_y);
        b.tip->set_font(kSmallFont);
        b.tip->set_back_colour(ui::colour::LightYellow);
        b.tip->set_fore_colour(ui::colour::SystemWindowText);
        b.tip->set_border_style(ui::BorderStyle::Single);
        b.tip->set_auto_size(true);
        b.tip->set_caption(row.tip_text);
        b.tip->set_visible(false);

        b.title = &add<ui::Label>(row.title_name);
        b.title->move(1230, row.title_top);
        b.title->set_font(kTitleFont);
        b.title->set_transparent(true);
        b.title->set_fore_colour(ui::colour::Grey);
        b.title->set_auto_size(true);
        b.title->set_caption(row.title_text);

        b.description = &add<ui::Label>(row.description_name);
        b.description->set_bounds(1290, row.description_top, 1725, row.description_height);
        b.description->set_font(kDescriptionFont);
        b.description->set_transparent(true);
        b.description->set_fore_colour(ui::colour::Grey);
        b.description->set_word_wrap(true);
        b.description->set_caption(row.short_text);
    }
    return made;
}

void FrmMode::CLRMODE()
{
    for (const Badge& b : m_badges)
        b.tip->hide();
}

void FrmMode::LBLGRAY()
{
    for (int i = 0; i < kBadgeCount; ++i)
        m_badges[i].description->set_caption(kBadges[i].short_text);
    for (const Badge& b : m_badges) {
        b.title->set_fore_colour(ui::colour::Grey);
        b.description->set_fore_colour(ui::colour::Grey);
    }
}

// Makes the panel ready for a choice. A finished fade leaves fadeFrame at 10, so without the
// rewind the next fade would jump straight to its last step.
void FrmMode::form_paint()
{
    set_enabled(true);
    for (std::int16_t* flag : kFadeFlagVariables)
        *flag = 0;
    fadeFrame = 1;
    gMode = static_cast<std::int16_t>(Mode::None);
}

void FrmMode::form_got_focus()
{
    for (std::int16_t* flag : kFadeFlagVariables)
        *flag = 0;
}

void FrmMode::quit_paint()
{
    set_enabled(true);
    set_mouse_pointer(ui::MousePointer::Arrow);
}

// The mode choice, on a press of any button.
void FrmMode::badge_mouse_down(int index)
{
    gMode = static_cast<std::int16_t>(index + 1);
    for (int m = 0; m < kModeBadges; ++m)
        *kFadeFlagVariables[m] = kFadeFlags[index][m];
    tmrPearl.set_enabled(true);
    // Accolade has no Create or Remove, so Back moves into Create's place at 780. FrmSelect's
    // back_click undoes all three changes.
    if (current_mode() == Mode::Accolade) {
        FrmSelect& tools = frmSelect();
        tools.picTool4.set_left(780);
        tools.picTool2.hide();
        tools.picTool3.hide();
    }
    // A second press during the fade would change gMode and the flags half-way, so the panel is
    // disabled once the choice is made.
    set_enabled(false);
}

void FrmMode::badge_mouse_move(int index)
{
    if (index == 0)
        frmBrevolt().lblOrder.hide();
    // Two flags are enough to tell a fade, as every row of kFadeFlags has a 1 in its first or
    // second column: Player's { 1, 1, 0, 1 } adds up to 2, Coach's { 1, 0, 1, 1 } to 1.
    if (gFadeLeague + gFadeCoach != 0)
        return;
    Badge& b = m_badges[index];
    // A black title marks the badge already lit. Moving on within it skips the reset, so the tip
    // is not hidden and shown again at every move.
    if (b.title->fore_colour() != ui::colour::Black) {
        CLRMODE();
        LBLGRAY();
    }
    b.tip->show();
    b.description->set_caption(kBadges[index].long_text);
    b.title->set_fore_colour(ui::colour::Black);
    b.description->set_fore_colour(ui::colour::Black);
    frmBrevolt().lblStatus.set_caption(kBadges[index].status);
}

// Closes the database object held in gDb and ends the program at once.
void FrmMode::quit_click()
{
    if (gDb)
        gDb->close();
    ui::Application::instance().quit(0);
}

// One step of the fade: frames 1 to 9 of each fading badge, then at the tenth
// tick the faded badges and the panel go and the tool panel takes its place.
void FrmMode::pearl_timer()
{
    // Tested before any picture is set, because 10 is no frame of a badge: badge_frame(1, 10) is
    // 10, Coach's first picture.
    if (fadeFrame == kFadeFrames + 1) {
        for (int m = 0; m < kModeBadges; ++m) {
            if (*kFadeFlagVariables[m] != 1)
                continue;
            m_badges[m].picture->hide();
            m_badges[m].title->hide();
            m_badges[m].description->hide();
        }
        hide();
        // fadeFrame stays at 10 here, so a timer left running would repeat this branch at every
        // tick.
        tmrPearl.set_enabled(false);
        frmSelect().move(15, 15);
        frmSelect().show();
        return;
    }
    const ui::ImageList& pearls = frmBrevolt().imgListPearl;
    for (int m = 0; m < kModeBadges; ++m) {
        // The chosen badge has flag 0 and keeps its full colour. On the third tick after a press
        // on Coach, the league badge gets picture 3 and Player's gets 21.
        if (*kFadeFlagVariables[m] == 1)
            m_badges[m].picture->set_picture(pearls.picture(badge_frame(m + 1, fadeFrame)));
    }
    ++fadeFrame;
}

}
