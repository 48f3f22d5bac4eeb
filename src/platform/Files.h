#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Bytes.h"

namespace quorvo {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device's files. Whatever fails throws `FileError`.
class Files {
public:
    virtual ~Files() = default;
    /// Absent when there is no such file, which is not a failure.
    virtual std::optional<Bytes> read(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    /// With its parents; one that exists is left alone.
    virtual void makeFolder(const std::string& path) = 0;
    /// Returns when the pieces are on the disk, readable by this user alone. A failure may leave part of them.
    virtual void write(const std::string& path, std::span<const ByteView> pieces) = 0;
    /// In one step, replacing whatever is at `to`.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Returns when the folder's list of names is on the disk.
    virtual void syncFolder(const std::string& path) = 0;
    virtual void remove(const std::string& path) = 0;
};

/// Writes a file, and its folder if need be. Whenever this fails or is cut off, the file is either what it was or
/// all that it was to become.
void replaceFile(Files& files, const std::string& path, std::span<const ByteView> pieces);

}  // namespace quorvo
