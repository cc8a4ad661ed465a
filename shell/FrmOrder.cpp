/*
 * Lays out a green panel with a title strip, a white text box and a Back button. The constructor
 * does all the building, with one wrapped label for each paragraph of a fixed table. Back then
 * hides the panel and makes the mode panel and the order icon available again.
 */
#include "shell/FrmOrder.h"

#include "resources/Pictures.h"
#include "shell/FrmBrevolt.h"
#include "shell/FrmMode.h"
#include "shell/Forms.h"
#include "shell/PanelLook.h"

#include <iterator>
#include <string>

namespace pk {

namespace {

// The ordering information, paragraph by paragraph, in the content box.
struct Paragraph {
    const char* text;
    int top;
    int height;
};

// The places must keep the paragraphs apart: the first ends at 120 + 450 = 570, the second runs
// from 720 to 1800, the third from 1920 to 2820, within the box's height of 3405.
constexpr Paragraph kParagraphs[] {
    { "Thank you for keeping your league with Pennantkeeper '96.", 120, 450 },
    { "To order the registered edition, send your name, your address and a cheque "
      "or money order for $24.95 to the publisher named on your disk label.",
        720, 1080 },
    { "The registered edition comes with a printed manual and a year of free "
      "updates by mail.",
        1920, 900 },
};
// The constructor's loop counts lblInfo but reads kParagraphs: a shorter table would be read past
// its end, a longer one would lose text.
static_assert(std::size(kParagraphs) == std::tuple_size_v<decltype(FrmOrder::lblInfo)>);

}

FrmOrder& frmOrder()
{
    return forms::get<FrmOrder>();
}

FrmOrder::FrmOrder()
    : ui::Form("frmOrder", Style::Panel, &frmBrevolt())
{
    set_visible(false);
    set_bounds(0, 0, 2850, 4620);
    set_back_colour(ui::colour::DarkGreen);

    picTitle.set_dock(ui::Dock::Top);
    picTitle.set_height(165);
    picTitle.set_back_colour(ui::colour::SystemWindow);
    lblTitle.set_bounds(60, -30, 2715, 255);
    lblTitle.set_font(kTitleFont);
    lblTitle.set_transparent(true);
    lblTitle.set_fore_colour(ui::colour::SystemWindowText);
    lblTitle.set_alignment(ui::Alignment::Centre);
    lblTitle.set_caption("ORDER INFO");

    picInfo.set_bounds(120, 570, 2595, 3405);
    picInfo.set_back_colour(ui::colour::White);
    for (std::size_t i = 0; i < lblInfo.size(); ++i) {
        const Paragraph& p = kParagraphs[i];
        ui::Label& label = picInfo.add<ui::Label>("lblInfo" + std::to_string(i + 1));
        label.set_bounds(120, p.top, 2355, p.height);
        label.set_font(kTextFont);
        label.set_transparent(true);
        label.set_fore_colour(ui::colour::Black);
        label.set_word_wrap(true);
        label.set_caption(p.text);
        lblInfo[i] = &label;
    }

    btnBack.set_bounds(960, 4110, 825, 375);
    btnBack.set_picture(pictures::order_back());
    btnBack.on_click = [this] { back_click(); };
}

void FrmOrder::back_click()
{
    hide();
    // Without this line the mode panel would ignore the mouse until its next paint, which enables
    // it too.
    frmMode().set_enabled(true);
    frmBrevolt().imgOrder.show();
}

}
