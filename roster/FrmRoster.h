#pragma once

#include "platform/base/PlainRun.h"
#include "platform/ui/Button3D.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "roster/RosterLine.h"
#include "roster/UpdateRow.h"
#include "shell/PanelLook.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

// Where each statistic of kStatistics stands on the roster, row for row:
// its header over its grid column and its total on the totals line.
struct RosterColumn {
    int left;
    int width;
    int total_left;
    int total_width;
};

inline constexpr std::array<RosterColumn, kStatistics.size()> kRosterColumns { {
    { 2085, 435, 2065, 435 },
    { 2475, 495, 2445, 495 },
    { 2880, 435, 2865, 435 },
    { 3255, 300, 3225, 330 },
    { 3525, 300, 3480, 375 },
    { 3780, 285, 3740, 375 },
    { 3990, 300, 4005, 300 },
    { 4230, 300, 4245, 300 },
    { 4470, 300, 4485, 315 },
    { 4725, 360, 4725, 375 },
    { 5040, 300, 5040, 315 },
    { 5310, 300, 5310, 315 },
    { 5565, 300, 5580, 315 },
} };

// The roster window: one team's players (league building, Coach) or one
// player's league lines (Player). The roster fills (RosterFills.h) write its
// grid, title, totals and entry count; a press and release on a statistic
// header orders it by that column. Its pieces, each in a file of its own:
//
//   FrmRoster.cpp      the window, its activation and the header ordering
//   RosterPopup.cpp    the popup over a name and its items
//   RosterButtons.cpp  the Roster and Done buttons and their faces
//   UpdateRow.cpp      the update row (UpdateRow.h): its counters and live rates;
//                      Update Player turns it on
//   Posting.cpp        "Is this correct?": Yes (FLLROSTER) and No
//   RemovePlayer.cpp   Remove Player
class FrmRoster final : public ui::Form {
public:
    FrmRoster();

    // The thirteen headers and the thirteen totals white, the grid hidden.
    void CLRWHITE();

    // Adds the counters to rsTable's current record, which the caller has
    // found and put in its edit state, stores the three rates and updates the
    // record; the caller puts the window back to its idle look once the file
    // has taken the change. A count or a rate
    // that would pass 32767 is refused before anything is written: a beep and
    // a word on the help line. True when the record was saved. Throws
    // db::Error when the engine refuses the update.
    bool FLLROSTER();
    // Yes's change to the file, without what the window shows of it: in one
    // transaction the line's record is found by its key in rsTable, the
    // mode's whole table (OPENTABLE), and when it still holds what the line
    // showed, with every rate and count one the program can hold, FLLROSTER
    // adds the batch. Otherwise nothing is written: a beep, the reason on the
    // help line, the row idle. True when the batch was posted, and the
    // window then idle. Throws db::Error when the engine refuses; nothing is
    // written then and the question stays with the batch entered.
    bool post_into(const RosterLine& line);
    // The grid back in its place at the top of its box, visible.
    void SHOGRID();

    // The records of the lines the last fill wrote: grid row r shows line r.
    // The fills clear them with the grid and add one per entry they write.
    void clear_lines();
    void add_line(RosterLine line);
    std::size_t line_count() const { return m_lines.size(); }
    // The line whose name was picked last for the popup, the one every
    // action of the popup works on; none before the first pick.
    const RosterLine* chosen_line() const { return m_chosen ? &*m_chosen : nullptr; }

    // Hiding the window (Done, the roster tools' Change, the team chooser's
    // Cancel) ends an update under way as No does: nothing is written, and
    // the next roster starts idle.
    void set_visible(bool visible) override;

    // Title strip and help line.
    ui::PictureBox& picHeader { add<ui::PictureBox>("picHeader") };
    ui::Label& lblHeader { picHeader.add<ui::Label>("lblHeader") };
    ui::Image& Image1 { add<ui::Image>("Image1") };
    ui::Label& lblHelp { add<ui::Label>("lblHelp") };

    // The Roster and Done picture buttons, each with its caption on it.
    ui::PictureBox& picTools { add<ui::PictureBox>("picTools") };
    ui::Label& lblTools { picTools.add<ui::Label>("lblTools") };
    ui::PictureBox& picDone { add<ui::PictureBox>("picDone") };
    ui::Label& lblDone { picDone.add<ui::Label>("lblDone") };

private:
    std::array<ui::Label*, 13> m_headers { add_statistic_labels<13>(*this, "lbl") };

public:
    // The statistic headers, in the order of kStatistics.
    ui::Label& lblAVG { *m_headers[0] };
    ui::Label& lblSLG { *m_headers[1] };
    ui::Label& lblOBP { *m_headers[2] };
    ui::Label& lblAB { *m_headers[3] };
    ui::Label& lblR { *m_headers[4] };
    ui::Label& lblH { *m_headers[5] };
    ui::Label& lbl2B { *m_headers[6] };
    ui::Label& lbl3B { *m_headers[7] };
    ui::Label& lblHR { *m_headers[8] };
    ui::Label& lblRBI { *m_headers[9] };
    ui::Label& lblSO { *m_headers[10] };
    ui::Label& lblBB { *m_headers[11] };
    ui::Label& lblSB { *m_headers[12] };

    // The update row, idle (grey and disabled) until Update Player.
    ui::PictureBox& picUpdate { add<ui::PictureBox>("picUpdate") };
    UpdateRow update { picUpdate, lblHelp, lblH };

    // The grid area, with the confirmation box over the grid.
    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Grid& grdRoster { Picture1.add<ui::Grid>("grdRoster") };
    ui::PictureBox& picSure { Picture1.add<ui::PictureBox>("picSure") };
    ui::Label& lblSure { picSure.add<ui::Label>("lblSure") };
    ui::Button3D& btnYes { picSure.add<ui::Button3D>("btnYes") };
    ui::Button3D& btnNo { picSure.add<ui::Button3D>("btnNo") };

    // The totals line.
    ui::Label& lblTotals { add<ui::Label>("lblTotals") };
    ui::Label& lblTTotals { add<ui::Label>("lblTTotals") };

private:
    std::array<ui::Label*, 13> m_totals { add_statistic_labels<13>(*this, "lblT") };

public:
    // The totals, in the order of kStatistics.
    ui::Label& lblTAVG { *m_totals[0] };
    ui::Label& lblTSLG { *m_totals[1] };
    ui::Label& lblTOBP { *m_totals[2] };
    ui::Label& lblTAB { *m_totals[3] };
    ui::Label& lblTR { *m_totals[4] };
    ui::Label& lblTH { *m_totals[5] };
    ui::Label& lblT2B { *m_totals[6] };
    ui::Label& lblT3B { *m_totals[7] };
    ui::Label& lblTHR { *m_totals[8] };
    ui::Label& lblTRBI { *m_totals[9] };
    ui::Label& lblTSO { *m_totals[10] };
    ui::Label& lblTBB { *m_totals[11] };
    ui::Label& lblTSB { *m_totals[12] };

    // The header and the total of row `index` of kStatistics.
    ui::Label& header(std::size_t index) { return *m_headers.at(index); }
    ui::Label& total(std::size_t index) { return *m_totals.at(index); }

private:
    void lay_out_title();
    void lay_out_buttons();
    void lay_out_headers();
    void lay_out_update_row();
    void lay_out_grid_area();
    void lay_out_totals();
    void form_load();

    // The handlers of each piece, wired once when the window is made.
    void wire_popup();
    void wire_buttons();
    void wire_update_row();
    void wire_posting();

    void form_activate();
    void header_mouse_down(std::size_t index);
    void header_mouse_up(std::size_t index, int button);

    // The popup over a name and its items.
    void grid_mouse_up();
    void mnuUplayer_click();
    void mnuRplayer_click();

    // The picture buttons.
    void over_roster_button();
    void over_done_button();
    void over_done_headers();
    void over_neutral();
    void over_title();
    void set_faces(int roster_face, int done_face);
    void picTools_click();
    void picDone_click();
    void lblDone_click();

    // The update row's ">" and its confirmation.
    void btnCancel_mouse_down();
    void btnCancel_click();
    void btnYes_click();
    void btnNo_click();
    // At the first activation after the window was hidden: the update row's
    // counters and rates at their start texts, the help line at its idle
    // text.
    void start_from_idle_texts();
    // Row light grey and disabled, counters and rates at their start texts,
    // grid dark green and enabled, the confirmation box hidden.
    void to_idle_look();
    // Yes refused before anything was written: a beep, the reason on the
    // help line, the row idle.
    void refuse_posting(const std::string& reason);

    // The grid's height in its box while it is shown.
    static constexpr int kGridHeight = 2520;

    // The Roster and Done buttons' faces, as the pointer last left them.
    std::int16_t m_rosterLit { 0 };
    std::int16_t m_doneNormal { 0 };
    // From Update Player until Yes has posted (or refused) the batch or No
    // has dropped it; a Yes the engine refused leaves it on.
    bool m_updating { false };
    // Hidden since the last activation: the next one shows a new roster.
    bool m_left { true };
    // What the help line reads when no message is due: its design text until
    // a header orders the roster, then the order it chose.
    std::string m_idleHelp { "Select Player to update" };
    base::PlainRun<RosterLine> m_lines;
    std::optional<RosterLine> m_chosen;
};

}
