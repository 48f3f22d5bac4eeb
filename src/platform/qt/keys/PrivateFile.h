#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvo {

/// A small file that only its owner can read, replaced whole or not at all.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// True only when it is certain that there is no such file.
    bool missing() const;
    std::optional<std::string> read() const;
    bool write(std::string_view content) const;
    bool remove() const;

private:
    std::filesystem::path path_;
};

}  // namespace quorvo
