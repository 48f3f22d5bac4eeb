#pragma once

#include <string_view>

namespace quorvo {

/// The device's own dialogs. They lie over the whole app, and nothing waits for the player's answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// With the one button "OK".
    virtual void alert(std::string_view title, std::string_view message) = 0;
    /// With a spinner. The player may dismiss it with the back key.
    virtual void showProgress(std::string_view title, std::string_view message) = 0;
    virtual void closeProgress() = 0;
};

}  // namespace quorvo
