#include "player/FrmAddPlayer.h"

#include "data/modData.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextLayout.h"

#include <string>

// The entry rules of the player panel's boxes: Enter, the apostrophe and the
// length limits of the name-like boxes, the phone formatting, and what focus
// arriving in a box does.

namespace pk {

namespace {

constexpr int kEnter = 13;
constexpr int kApostrophe = 39;
constexpr int kNameLimit = 20;
constexpr int kAddressLimit = 55;
constexpr int kPhoneLength = 14;

}

void FrmAddPlayer::wire_entry_rules()
{
    const struct {
        ui::TextBox& box;
        int limit;
    } name_boxes[] { { txtName, kNameLimit }, { txtAddress, kAddressLimit }, { txtTeam, kNameLimit } };
    for (const auto& n : name_boxes) {
        ui::TextBox* box = &n.box;
        const int limit = n.limit;
        box->on_key_press = [this, box, limit](int& key_ascii) { name_key_press(*box, limit, key_ascii); };
        box->on_key_up = [this, box](ui::KeyEvent&) { name_key_up(*box); };
        box->on_got_focus = [this, box] { box_got_focus(*box, box == &txtName ? ClearDash::No : ClearDash::Yes); };
    }
    for (ui::TextBox* box : { &txtHome, &txtWork }) {
        box->on_key_press = [this](int& key_ascii) { m_lastKey = static_cast<std::int16_t>(key_ascii); };
        box->on_key_up = [this, box](ui::KeyEvent& key) { phone_key_up(*box, key.key_code); };
        box->on_got_focus = [this, box] { box_got_focus(*box, ClearDash::Yes); };
    }
}

// The text is judged before the key takes its effect; the key is never
// swallowed.
void FrmAddPlayer::name_key_press(ui::TextBox& box, int limit, int key_ascii)
{
    if (key_ascii == kEnter && !box.text().empty()) {
        if (&box == &txtName)
            another();
        else
            done();
        return;
    }
    if (key_ascii == kApostrophe) {
        ui::beep();
        m_quoteTyped = 1;
        return;
    }
    if (ui::character_count(box.text()) > limit) {
        ui::beep();
        box.set_text(ui::first_characters(box.text(), limit));
        box.set_sel_start(static_cast<int>(box.text().size()));
    }
}

void FrmAddPlayer::name_key_up(ui::TextBox& box)
{
    if (m_quoteTyped == 1) {
        box.set_text({});
        m_quoteTyped = 0;
    }
}

// Looks only at the length and at the last character typed into a phone box;
// only the digits pass to the length rules.
void FrmAddPlayer::phone_key_up(ui::TextBox& box, int key_code)
{
    if (key_code == kEnter && !txtName.text().empty()) {
        done();
        return;
    }
    if (m_lastKey < '0' || m_lastKey > '9') {
        box.set_text({});
        ui::beep();
        return;
    }
    const std::string text = box.text();
    const int length = ui::character_count(text);
    if (length == 3) {
        box.set_text("(" + text + ") ");
        box.set_sel_start(static_cast<int>(box.text().size()));
    } else if (length == 9) {
        box.set_text(text + "-");
        box.set_sel_start(static_cast<int>(box.text().size()));
    } else if (length >= kPhoneLength) {
        ui::beep();
        box.set_text(ui::first_characters(text, kPhoneLength));
        box.set_sel_start(static_cast<int>(box.text().size()));
    }
}

void FrmAddPlayer::box_got_focus(ui::TextBox& box, ClearDash clear_dash)
{
    if (clear_dash == ClearDash::Yes && box.text() == kLeftEmpty)
        box.set_text({});
    box.set_sel_start(static_cast<int>(box.text().size()));
}

}
