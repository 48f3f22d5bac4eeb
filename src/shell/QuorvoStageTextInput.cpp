/*
 * Keeps the prompt, the error and the player's own text in one and the same field, so what the
 * field holds is told by comparing its text with `PROMPT` and `PROMPT_ERROR`. Gaining focus clears
 * a prompt or an error, and losing it while empty brings the prompt back. Masking and colour have
 * to change along with the text, which is why most changes go through `showAsContent`.
 */
#include "shell/QuorvoStageTextInput.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

QuorvoStageTextInput::QuorvoStageTextInput(Layout layout) : Clip(std::move(layout)) {
    myText.hide();
    myText.focusIn.connect(*this, [this] {
        if (isInErrore()) showAsContent("", textColor, password_);
    });
    myText.focusOut.connect(*this, [this] {
        if (myText.text().empty()) setAsPrompt();
    });
}

void QuorvoStageTextInput::start() {
    myText.setColor(textColor);
    myText.show();
    // Checked again on each step, so the field vanishes under an overlay and returns once it
    // closes.
    step_.start([this] { myText.setVisible(!app().isOverlayOpen()); });
}

void QuorvoStageTextInput::disposeText() {
    // The step goes first, since its next run would show the field again.
    step_.stop();
    myText.blur();
    myText.hide();
}

void QuorvoStageTextInput::showAsContent(std::string_view text, std::uint32_t color, bool masked) {
    myText.setMasked(masked);
    myText.setText(text);
    myText.setColor(color);
}

void QuorvoStageTextInput::setAsPrompt() {
    showAsContent(PROMPT, PROMPT_COLOR, false);
}

void QuorvoStageTextInput::setText(std::string_view text) {
    myText.setMasked(password_);
    myText.setText(text);
}

void QuorvoStageTextInput::setErrore(std::string text) {
    // Kept so that `isInErrore` can recognise the message as not being input.
    PROMPT_ERROR = std::move(text);
    showAsContent(PROMPT_ERROR, 0xFF0000, false);
}

void QuorvoStageTextInput::setAsPassword() {
    password_ = true;
    // A focused field is masked even when empty, as typing comes next.
    myText.setMasked(!isInErrore() || myText.focused());
}

void QuorvoStageTextInput::setDisabled() {
    myText.setEditable(false);
    setFrame("disabled");
}

bool QuorvoStageTextInput::isInErrore() const {
    const std::string text = myText.text();
    return text.empty() || text == PROMPT || text == PROMPT_ERROR;
}

}  // namespace quorvo
