#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

// One column of the player panel's statistics strip: its header over the
// value box and the value label inside it.
struct StripColumn {
    std::string_view header;
    int header_left;
    int header_width;
    std::string_view value;
    int value_left;
    int value_width;
    std::string_view design_value;
};

inline constexpr std::array<StripColumn, 13> kStripColumns { {
    { "lblAVG", 1080, 435, "lblUAVG", 120, 435, ".000" },
    { "lblSLG", 1530, 525, "lblUSLG", 570, 525, ".000" },
    { "lblOBP", 2040, 435, "lblUOBP", 1080, 435, ".000" },
    { "lblAB", 2490, 315, "lblUAB", 1560, 315, "0" },
    { "lblR", 2775, 315, "lblUR", 1890, 225, "0" },
    { "lblH", 3030, 315, "lblUH", 2115, 255, "0" },
    { "lbl2B", 3300, 315, "lblU2B", 2385, 285, "0" },
    { "lbl3B", 3570, 315, "lblU3B", 2670, 255, "0" },
    { "lblHR", 3870, 315, "lblUHR", 2970, 255, "0" },
    { "lblRBI", 4140, 375, "lblURBI", 3240, 315, "0" },
    { "lblSO", 4500, 315, "lblUSO", 3600, 255, "0" },
    { "lblBB", 4860, 315, "lblUBB", 3930, 285, "0" },
    { "lblSB", 5190, 315, "lblUSB", 4275, 255, "0" },
} };

// The player panel: the personal details of one roster entry (a player's
// name, address and phones; in Player mode a league line's league, contact,
// phone and team), added one or several at a time, or viewed with the
// entry's statistics and changed.
//
// Opened beneath the roster window by the roster tools' Add (add layout) and
// by View Player (view layout); the opener disables the roster window, and
// every way out of the panel enables it again.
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
    std::array<ui::Label*, 13> m_headers { make_labels(Picture2, &StripColumn::header) };

public:
    ui::PictureBox& picUpdate { Picture2.add<ui::PictureBox>("picUpdate") };

private:
    std::array<ui::Label*, 13> m_values { make_labels(picUpdate, &StripColumn::value) };

public:
    // The strip's AVG header (a hover area) and its thirteen values, in the
    // order of kStripColumns.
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
    static std::array<ui::Label*, 13> make_labels(ui::Control& parent, std::string_view StripColumn::*name)
    {
        std::array<ui::Label*, 13> labels {};
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = &parent.add<ui::Label>(std::string(kStripColumns[i].*name));
        return labels;
    }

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
    // Adds one record to the mode's table with Done's or Another's fields.
    void add_record(bool by_done);
    void write_names(db::Recordset&) const;
    void close_to_roster();

    // Entry rules of the name-like boxes and the phone boxes.
    void name_key_press(ui::TextBox& box, int limit, int key_ascii);
    void name_key_up(ui::TextBox& box);
    void phone_key_up(ui::TextBox& box, int key_code);
    void box_got_focus(ui::TextBox& box, bool clears_dash);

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
