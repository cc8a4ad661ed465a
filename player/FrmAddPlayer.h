#pragma once

#include "data/Statistics.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "shell/PanelLook.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

// Where each statistic of kStatistics stands on the player panel's
// statistics strip, row for row: its header over the value box and its value
// inside it.
struct StripPlace {
    int header_left;
    int header_width;
    int value_left;
    int value_width;
};

inline constexpr std::array<StripPlace, kStatistics.size()> kStripPlaces { {
    { 1080, 435, 120, 435 },
    { 1530, 525, 570, 525 },
    { 2040, 435, 1080, 435 },
    { 2490, 315, 1560, 315 },
    { 2775, 315, 1890, 225 },
    { 3030, 315, 2115, 255 },
    { 3300, 315, 2385, 285 },
    { 3570, 315, 2670, 255 },
    { 3870, 315, 2970, 255 },
    { 4140, 375, 3240, 315 },
    { 4500, 315, 3600, 255 },
    { 4860, 315, 3930, 285 },
    { 5190, 315, 4275, 255 },
} };

// The player panel: the personal details of one roster entry (a player's
// name, address and phones; in Player mode a league line's league, contact,
// phone and team), added one or several at a time, or viewed with the
// entry's statistics and changed.
//
// Opened beneath the roster window by the roster tools' Add (add layout) and
// by View Player (view layout); the opener disables the roster window, and
// every way out of the panel enables it again. Its pieces, each in a file of
// its own:
//
//   FrmAddPlayer.cpp  the panel, its layout and activation, Back and the
//                     hover faces
//   PlayerEntry.cpp   the boxes' key rules: Enter, apostrophes, lengths and
//                     the phone formatting
//   PlayerWrites.cpp  Done, Another, the change (CRAZY), POPULATE and CHKNAME
//   ViewPlayer.cpp    View Player (ViewPlayer.h), which opens the view layout
class FrmAddPlayer final : public ui::Form {
public:
    FrmAddPlayer();

    // The duplicate check: dupMark := "XIST" when the roster's name column
    // shows txtName's text.
    void CHKNAME();
    // Fields 16 to 18 of rsTable's current record, which the caller has put
    // in its edit or add state and updates afterwards.
    void POPULATE();
    // Rewrites the viewed record's personal fields and closes the panel.
    // False when the record is gone, no longer holds what its roster line
    // showed, or holds a count or rate the program cannot hold: nothing is
    // written, a beep, the reason on the help line, the roster refilled, and
    // the panel stays open with what was typed. Database failures go to the caller; nothing is
    // then written.
    bool CRAZY();

    // Each way out of the panel hides it; the next opening starts without
    // the refusals of the last one.
    void set_visible(bool visible) override;

    // Title strip, icon and help line.
    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Label& lblHeader { Picture1.add<ui::Label>("lblHeader") };
    ui::PictureBox& imgOne { add<ui::PictureBox>("imgOne") };
    ui::Label& lblHelp { add<ui::Label>("lblHelp") };

    // The Done (Change), Another and Back picture buttons with their captions.
    ui::PictureBox& picDone { add<ui::PictureBox>("picDone") };
    ui::Label& lblDone { picDone.add<ui::Label>("lblDone") };
    ui::PictureBox& picAnother { add<ui::PictureBox>("picAnother") };
    ui::Label& lblAnother { picAnother.add<ui::Label>("lblAnother") };
    ui::PictureBox& picBack { add<ui::PictureBox>("picBack") };
    ui::Label& lblBack { picBack.add<ui::Label>("lblBack") };

    // The entry boxes, each with its caption and the white line at its left.
    ui::Label& lblEnterName { add<ui::Label>("lblEnterName") };
    ui::Label& lblAddress { add<ui::Label>("lblAddress") };
    ui::Label& lblHome { add<ui::Label>("lblHome") };
    ui::Label& lblWork { add<ui::Label>("lblWork") };
    ui::TextBox& txtName { add<ui::TextBox>("txtName") };
    ui::TextBox& txtAddress { add<ui::TextBox>("txtAddress") };
    ui::TextBox& txtHome { add<ui::TextBox>("txtHome") };
    ui::TextBox& txtWork { add<ui::TextBox>("txtWork") };
    ui::TextBox& txtTeam { add<ui::TextBox>("txtTeam") };
    ui::Shape& Shape1 { add<ui::Shape>("Shape1") };
    ui::Shape& Shape2 { add<ui::Shape>("Shape2") };
    ui::Shape& Shape3 { add<ui::Shape>("Shape3") };
    ui::Shape& Shape4 { add<ui::Shape>("Shape4") };

    // The read-only statistics strip.
    ui::PictureBox& Picture2 { add<ui::PictureBox>("Picture2") };
    ui::Image& Image1 { Picture2.add<ui::Image>("Image1") };

private:
    std::array<ui::Label*, 13> m_headers { add_statistic_labels<13>(Picture2, "lbl") };

public:
    ui::PictureBox& picUpdate { Picture2.add<ui::PictureBox>("picUpdate") };

private:
    std::array<ui::Label*, 13> m_values { add_statistic_labels<13>(picUpdate, "lblU") };

public:
    // The strip's AVG header (a hover area) and its thirteen values, in the
    // order of kStatistics.
    ui::Label& lblAVG { *m_headers[0] };
    ui::Label& lblUAVG { *m_values[0] };
    ui::Label& lblUSLG { *m_values[1] };
    ui::Label& lblUOBP { *m_values[2] };
    ui::Label& lblUAB { *m_values[3] };
    ui::Label& lblUR { *m_values[4] };
    ui::Label& lblUH { *m_values[5] };
    ui::Label& lblU2B { *m_values[6] };
    ui::Label& lblU3B { *m_values[7] };
    ui::Label& lblUHR { *m_values[8] };
    ui::Label& lblURBI { *m_values[9] };
    ui::Label& lblUSO { *m_values[10] };
    ui::Label& lblUBB { *m_values[11] };
    ui::Label& lblUSB { *m_values[12] };

    ui::Label& value(std::size_t index) { return *m_values.at(index); }

    // View Player's own database object, replaced by each View Player and
    // kept open until the next, and its copy of the chosen name.
    std::shared_ptr<db::Database> viewDb;
    std::string chosenName;

private:
    void lay_out_title();
    void lay_out_buttons();
    void lay_out_boxes();
    void lay_out_strip();
    void wire_entry_rules();

    void form_activate();
    void hover(std::int16_t area);
    void picBack_click();
    void lblBack_click();

    // Done and Another, from their buttons and from Enter in the boxes.
    void done();
    void another();
    // Whether an added record takes "-" for each empty box (Done) rather
    // than POPULATE's defaults (Another).
    enum class DashForEmpty { No, Yes };
    // Adds one record to the mode's table with Done's or Another's fields.
    void add_record(DashForEmpty dash_for_empty);
    void write_names(db::Recordset&) const;
    void close_to_roster();

    // Entry rules of the name-like boxes and the phone boxes.
    void name_key_press(ui::TextBox& box, int limit, int key_ascii);
    void name_key_up(ui::TextBox& box);
    void phone_key_up(ui::TextBox& box, int key_code);
    // Whether focus arriving in a box empties a "-" it holds.
    enum class ClearDash { No, Yes };
    void box_got_focus(ui::TextBox& box, ClearDash clear_dash);

    // Which picture button shows its hover face: 0 Done, 1 none, 2 Another,
    // 3 Back.
    std::int16_t m_hoverBtn { 0 };
    std::int16_t m_quoteTyped { 0 };
    std::int16_t m_lastKey { 0 };
    std::string m_dupMark;
    // Hidden since the last activation.
    bool m_left { true };
};

}
