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

    const std::string& caption() const
    {
        if (m_caption_stale)
            write_number_caption();
        return m_caption;
    }
    void set_caption(std::string);
    // The caption of a whole number in decimal, as std::to_string writes it;
    // its text is written only when read (caption, paint, auto size).
    void set_number_caption(std::int64_t value)
    {
        // A stale caption has asked for its paint already: a fill that
        // counts a million entries takes this way.
        if (m_caption_stale)
            m_number = value;
        else
            change_number_caption(value);
    }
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
    void change_number_caption(std::int64_t);

    // The number's text, written when first read after set_number_caption.
    void write_number_caption() const;

    mutable std::string m_caption;
    // The number set_number_caption wrote, while the caption is its text;
    // m_caption holds that text unless m_caption_stale.
    std::optional<std::int64_t> m_number;
    mutable bool m_caption_stale { false };
    Alignment m_alignment { Alignment::Left };
    bool m_auto_size { false };
    bool m_word_wrap { false };
};

}
