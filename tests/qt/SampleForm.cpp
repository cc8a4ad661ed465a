/*
 * Builds the form that the input and drawing tests share: a main window with a picture strip and
 * menus, and a panel holding a range of controls. All the set-up happens in the constructor, and
 * showing the windows is left to the tests. Positions are in twips, 15 to a pixel, and
 * client_pixels turns them into the main window's pixels. The tests hold literal sizes and points
 * taken from these values, so a change here has to be matched there.
 */
#include "tests/qt/SampleForm.h"

#include "resources/Pictures.h"

#include <string>

namespace qttest {

SampleForm::SampleForm()
{
    main.set_caption("Pennantkeeper '96 ");
    main.set_icon(pictures::program_icon());
    main.set_back_colour(ui::colour::White);
    main.set_bounds(1500, 1200, 9720, 7320);

    picToolbar.set_dock(ui::Dock::Top);
    picToolbar.set_height(StripPixels * ui::TwipsPerPixel);
    picToolbar.set_back_colour(ui::colour::SystemWindow);
    picToolbar.set_picture(pictures::toolbar());

    mnuRoster.set_caption("&Roster");
    mnuRoster.hide();
    mnuMirtand.set_caption("Al Abbott");
    mnuUplayer.set_caption("&Update Player");
    mnuRplayer.set_caption("&Remove Player");
    // The menu mixes a separator, a hidden item and a disabled one with ordinary items, so each
    // state is present.
    mnuSep.set_caption("-");
    mnuHidden.set_caption("Hidden");
    mnuHidden.hide();
    mnuDisabled.set_caption("&Disabled");
    mnuDisabled.set_enabled(false);
    mnuExit2.set_caption("E&xit");

    // SampleForm::PanelOrigin is a constant and does not follow this position or the strip's
    // height; change them together, or client_pixels will point at the wrong places.
    panel.set_bounds(15, 15, 6060, 5760);
    panel.set_back_colour(ui::colour::DarkGreen);

    lblTip.set_bounds(150, 150, 2400, 255);
    lblTip.set_caption("Batting Avergage");
    lblTip.set_back_colour(ui::colour::LightYellow);
    lblTip.set_fore_colour(ui::colour::SystemWindowText);
    lblTip.set_border_style(ui::BorderStyle::Single);
    lblTip.set_font({ "Arial", 8.25, true });

    picBadge.set_bounds(150, 600, 1200, 1200);
    picBadge.set_back_colour(ui::colour::SystemWindow);
    picBadge.set_picture(pictures::pearl(1));

    imgIcon.set_bounds(1500, 600, 480, 480);
    imgIcon.set_stretch(true);
    imgIcon.set_picture(pictures::program_icon());

    shpFrame.set_bounds(2250, 600, 1200, 900);
    shpFrame.set_back_colour(ui::colour::Grey);
    shpFrame.set_fore_colour(ui::colour::Black);
    // Made opaque so that the grey back colour is filled in.
    shpFrame.set_transparent(false);

    txtName.set_bounds(150, 1950, 2400, 285);
    txtName.set_back_colour(ui::colour::White);
    txtName.set_fore_colour(ui::colour::DarkGreen);
    txtName.set_font({ "Arial", 8.25, false });
    txtName.set_text("Al Abbott");
    txtName.set_border_style(ui::BorderStyle::Single);

    cmbSelect.set_bounds(150, 2400, 2400, 1230);
    cmbSelect.set_back_colour(ui::colour::White);
    cmbSelect.set_fore_colour(ui::colour::Black);
    cmbSelect.set_border_style(ui::BorderStyle::Single);
    for (const char* league : { "Tellumvale League", "Ashcombe League", "Brindle League", "Corvey League" })
        cmbSelect.add_item(league);

    lstTeams.set_bounds(2700, 2400, 1500, 1230);
    lstTeams.set_back_colour(ui::colour::White);
    lstTeams.set_fore_colour(ui::colour::Black);
    lstTeams.set_border_style(ui::BorderStyle::Single);
    for (const char* team : { "Owls", "Hawks", "Falcons" })
        lstTeams.add_item(team);

    grdRoster.set_bounds(150, 3750, 5700, 1230);
    grdRoster.set_cols(4);
    grdRoster.set_rows(20);
    grdRoster.set_fore_colour(ui::colour::DarkGreen);
    grdRoster.set_back_colour(ui::colour::White);
    // The widths add up to 5500 twips, which fits within the grid's 5700.
    const int widths[] = { 2100, 1200, 1200, 1000 };
    for (int col = 0; col < 4; ++col) {
        grdRoster.set_col_width(col, widths[col]);
        grdRoster.set_col_alignment(col, col == 0 ? 0 : 2);
    }
    // Text goes into the current cell, so row and column are set before each write. Row 4, for
    // example, gets "Player 5", ".314" and 12; the last column stays empty.
    for (int row = 0; row < 20; ++row) {
        grdRoster.set_row(row);
        grdRoster.set_col(0);
        grdRoster.set_text("Player " + std::to_string(row + 1));
        grdRoster.set_col(1);
        grdRoster.set_text(".3" + std::to_string(10 + row));
        grdRoster.set_col(2);
        grdRoster.set_text(static_cast<long long>(row * 3));
    }
    // Puts the current cell back at the top left, since the loop leaves it in the last row.
    grdRoster.set_row(0);
    grdRoster.set_col(0);

    btnBack.set_bounds(4350, 150, 1200, 375);
    btnBack.set_caption("Back");
}

// Valid only for controls placed directly on the panel, as the panel's origin is added to their
// bounds. The grid at 150, 3750 with size 5700 by 1230 lies 10 and 250 pixels into the panel and
// measures 380 by 82. Division drops any part of a pixel.
QRect client_pixels(const ui::Control& control)
{
    // The panel's own controls stand in its client area, which has no frame.
    const ui::Rect r = control.bounds();
    return { SampleForm::PanelOrigin.x() + r.left / ui::TwipsPerPixel,
        SampleForm::PanelOrigin.y() + r.top / ui::TwipsPerPixel, r.width / ui::TwipsPerPixel,
        r.height / ui::TwipsPerPixel };
}

}
