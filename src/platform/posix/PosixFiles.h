/*
 * Declares the Files interface over POSIX calls; it keeps no state between them, and failures are
 * thrown, except that read returns nothing for a missing file.
 */
#pragma once

#include "platform/Files.h"

namespace quorvo {

/// The real file system.
class PosixFiles final : public Files {
public:
    std::optional<Bytes> read(const std::string& path) override;
    bool exists(const std::string& path) override;
    void makeFolder(const std::string& path) override;
    void write(const std::string& path, std::span<const ByteView> pieces) override;
    void rename(const std::string& from, const std::string& to) override;
    void syncFolder(const std::string& path) override;
    void remove(const std::string& path) override;
};

}  // namespace quorvo
