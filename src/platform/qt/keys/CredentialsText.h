#pragma once

#include <string>

#include "platform/CredentialStore.h"

namespace quorvo {

/// Credentials as one JSON text, so that the three are always stored together.
std::string credentialsToText(const Credentials& credentials);
/// A text of any other form holds nothing.
Credentials credentialsFromText(const std::string& text);

}  // namespace quorvo
