#pragma once

#include "platform/display/Clip.h"

namespace quorvo {

/// A dialog over the whole app. It takes every press, and the back key dismisses the topmost one.
class Sheet : public Clip {
public:
    static Sheet& open(const char* layout);

    explicit Sheet(Layout layout);
    void setText(std::string_view field, std::string_view text);
    /// Tells the listeners, then closes.
    void dismiss();

    Signal<> dismissed;
};

/// Lets the sheets hear the back key; call it before the app starts to listen, so that they come first.
void giveSheetsTheBackKey(const Owner& owner);

}  // namespace quorvo
