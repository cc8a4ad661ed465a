#pragma once

#include "platform/ui/Button3D.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

namespace pk {

// The create-league panel: a new league with its teams (league building), a
// new coach team with its leagues (Coach) or a new player with the leagues of
// his career (Player). The user types the name, builds the sorted list of
// entries with Enter, and Create writes one row per entry into the mode's
// table. No path of the program opens it; it expects gMode 1, 2 or 3.
//
// Its first loading disables the tool panel; OK and Cancel hide it and give
// the tool panel back.
class FrmCreatePnk final : public ui::Form {
public:
    FrmCreatePnk();

    ui::PictureBox& Picture1 { add<ui::PictureBox>("Picture1") };
    ui::Label& lblZero { Picture1.add<ui::Label>("lblZero") };
    ui::Label& lblOne { add<ui::Label>("lblOne") };
    ui::TextBox& txtLeaguename { add<ui::TextBox>("txtLeaguename") };
    ui::Label& lblTwo { add<ui::Label>("lblTwo") };
    ui::TextBox& txtTeamname { add<ui::TextBox>("txtTeamname") };
    ui::ListBox& lstTeams { add<ui::ListBox>("lstTeams") };
    // The completion box over the list.
    ui::PictureBox& picSure { add<ui::PictureBox>("picSure") };
    ui::Label& lblSure { picSure.add<ui::Label>("lblSure") };
    ui::Button3D& btnYes { picSure.add<ui::Button3D>("btnYes") };
    ui::Button3D& btnStar { add<ui::Button3D>("btnStar") };
    ui::Button3D& btnCancel { add<ui::Button3D>("btnCancel") };

private:
    void form_activate();
    void entry_key_press(ui::TextBox& box, int key_ascii);
    void apostrophe_rule(ui::TextBox& box);
    void enter_rule(int key_code);
    // Create: create_rows, then the chooser's lists read again on every
    // path, a refused write included.
    void btnStar_click();
    // Refuses an empty name or an empty list; otherwise writes every entry's
    // row, all or none, and shows the completion box. Throws db::Error when
    // the engine refuses the rows.
    void create_rows();
    void btnYes_click();
    void btnCancel_click();
    void set_editing(bool);

    std::int16_t m_quoteTyped { 0 };
    std::int16_t m_entryIndex { 0 };
};

}
