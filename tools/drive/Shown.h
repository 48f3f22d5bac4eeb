#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/display/Geometry.h"

namespace quorvo {

/// An object on the stage, as the driver reports it.
struct Shown {
    /// Leads to this very object.
    std::string path;
    std::string className;
    std::string name;
    /// In stage pixels.
    Rect area;
    double alpha = 1;
    std::variant<int, std::string> frame = 1;
    std::optional<std::string> text;
    /// A text that does not fit its field.
    bool cut = false;
    /// Something happens when it is pressed.
    bool pressable = false;
};

/// A command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvo
