#pragma once

#include <string_view>

namespace quorvo {

/// What the app may ask of the operating system.
class System {
public:
    virtual ~System() = default;
    /// Hands a web or "tel:" address to the program that the user has for it.
    virtual void openAddress(std::string_view address) = 0;
    virtual void exit() = 0;
};

}  // namespace quorvo
