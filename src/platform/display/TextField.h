#pragma once

#include "platform/display/Clip.h"

namespace quorvo {

/// A `Label` of a layout. Without a declared height it grows with its text.
class TextField : public Clip {
public:
    explicit TextField(Layout layout);

    std::string text() const { return label_->text(); }
    void setText(std::string_view text) { label_->setText(text); }
    /// Shows simple formatting; loads nothing and follows no link, whatever `html` says.
    void setHtml(std::string_view html);
    void setColor(std::uint32_t rgb) { label_->setColor(rgb); }
    /// In the field's own units.
    void setFontSize(int size) { label_->setFontSize(size); }
    void setCentred() { label_->setCentred(); }

private:
    std::unique_ptr<TextVisual> label_;
};

}  // namespace quorvo
