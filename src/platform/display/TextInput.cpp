/*
 * Passes text and settings to an editor of the scene graph, while the stage decides which input
 * has the focus. focus() and blur() only ask the stage, which calls setFocused in return to switch
 * the editor and send the signals.
 */
#include "platform/display/TextInput.h"

#include <stdexcept>

#include "platform/display/Stage.h"

namespace quorvo {

TextInput::TextInput(Layout layout) : Clip(std::move(layout)), editor_(visual().asInput()) {
    if (!editor_) throw std::logic_error('"' + name() + "\" of layout " + visual().layout() + " is no Input");
    // Runs as an event of the stage, so that clips given up by a handler outlast it.
    editor_->edited = [this] { stage().dispatch([this] { changed(); }); };
    pressed.connect(*this, [this](Touch& touch) {
        // The first press leaves the caret at the end, ready to go on typing.
        if (focused()) editor_->placeCaret(touch.onStage);
        focus();
    });
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    if (!editable) blur();
}

void TextInput::focus() {
    if (editable_) stage().setFocus(this);
}

void TextInput::blur() {
    if (focused()) stage().setFocus(nullptr);
}

bool TextInput::focused() const {
    return stage().focus() == this;
}

void TextInput::setFocused(bool focused) {
    editor_->setFocused(focused);
    (focused ? focusIn : focusOut)();
}

}  // namespace quorvo
