#pragma once

#include <string_view>

namespace quorvo {

/// The device's alert with its one button, under the app's name as every alert of the app is.
void showAlert(std::string_view message);

}  // namespace quorvo
