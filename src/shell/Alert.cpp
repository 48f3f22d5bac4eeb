/*
 * Puts the message on the device's own alert under one fixed title.
 */
#include "shell/Alert.h"

#include "platform/Dialogs.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

void showAlert(std::string_view message) {
    device().dialogs.alert("Quorvo Mobile", message);
}

}  // namespace quorvo
