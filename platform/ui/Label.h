#pragma once

#include "platform/ui/Control.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// A windowless text. With auto_size it takes the size of its caption (the host
// measures the text); with word_wrap the caption wraps at the label's width.
class Label final : public Control {
public:
    Label(Control* parent, std::string name);

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string);
    // The caption of a whole number in decimal, as std::to_string writes it,
    // formatted without making room for it.
    void set_number_caption(std::int64_t);
    Alignment alignment() const { return m_alignment; }
    void set_alignment(Alignment);
    bool is_auto_size() const { return m_auto_size; }
    void set_auto_size(bool);
    bool is_word_wrap() const { return m_word_wrap; }
    void set_word_wrap(bool);

    void set_font(const Font&) override;
    void set_border_style(BorderStyle) override;
    void paint(Painter&) const override;

private:
    void fit_to_caption();
    void caption_changed();

    std::string m_caption;
    // The number set_number_caption wrote, while the caption is its text.
    std::optional<std::int64_t> m_number;
    Alignment m_alignment { Alignment::Left };
    bool m_auto_size { false };
    bool m_word_wrap { false };
};

}
