#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/CredentialStore.h"

namespace quorvo {

/// Credentials in the system's key store, or in an owner-only file in `folder` for as long as no key store takes
/// them. No call waits for the key store longer than `patience`, and none runs the event loop. A read that failed may
/// be tried again later. Needs the process's one Qt application object.
std::unique_ptr<CredentialStore> openCredentialStore(const std::filesystem::path& folder,
                                                     std::chrono::milliseconds patience = std::chrono::seconds(1));

/// Credentials in an owner-only file in `folder`; the key store is never touched.
std::unique_ptr<CredentialStore> openCredentialFile(const std::filesystem::path& folder);

}  // namespace quorvo
