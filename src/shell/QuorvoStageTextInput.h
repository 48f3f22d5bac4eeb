#pragma once

#include "platform/display/Motion.h"
#include "platform/display/TextInput.h"

namespace quorvo {

/// An input of the account screens: shows a prompt while it is empty, or an error in red, as its content.
class QuorvoStageTextInput final : public Clip {
public:
    explicit QuorvoStageTextInput(Layout layout);

    /// Until now only the background shows.
    void start();
    void disposeText();

    void setAsPrompt();
    void setText(std::string_view text);
    void setErrore(std::string text);
    /// Masks what is typed; the prompt stays readable.
    void setAsPassword();
    void setDisabled();
    /// True when it is not filled: empty, or showing its prompt or its error.
    bool isInErrore() const;

    std::string PROMPT;
    std::string PROMPT_ERROR;
    std::uint32_t PROMPT_COLOR = 0;
    std::uint32_t textColor = 0;
    TextInput& myText = take<TextInput>("myText");

private:
    void showAsContent(std::string_view text, std::uint32_t color, bool masked);

    bool password_ = false;
    FrameStep step_;
};

}  // namespace quorvo
