#pragma once

#include "platform/display/Clip.h"

namespace quorvo {

/// An `Input` of a layout: one line that the player types into.
class TextInput : public Clip {
public:
    explicit TextInput(Layout layout);

    std::string text() const { return editor_->text(); }
    void setText(std::string_view text) { editor_->setText(text); }
    void setColor(std::uint32_t rgb) { editor_->setColor(rgb); }
    void setMasked(bool masked) { editor_->setMasked(masked); }
    void setKeyboard(Keyboard keyboard) { editor_->setKeyboard(keyboard); }
    /// The most characters that the player can type or paste in; `setText` may write more.
    void setLongest(std::size_t characters) { editor_->setLongest(characters); }
    /// An input that is not editable takes no focus.
    void setEditable(bool editable);
    bool editable() const { return editable_; }

    void focus();
    void blur();
    bool focused() const;

    /// Sent for the player's changes, not for `setText`.
    Signal<> changed;
    Signal<> focusIn;
    Signal<> focusOut;
    Signal<> nextKey;

private:
    friend class Stage;
    void setFocused(bool focused);

    std::unique_ptr<InputVisual> editor_;
    bool editable_ = true;
};

}  // namespace quorvo
