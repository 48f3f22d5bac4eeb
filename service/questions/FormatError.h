#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorvo::questions {

/// A line of a question file, counted from 1.
struct Place {
    std::filesystem::path file;
    int line = 1;

    std::string text() const { return file.string() + ":" + std::to_string(line); }
};

/// A fault in the question files, told as "file:line: reason" so that editors can jump to it.
class FormatError : public std::runtime_error {
public:
    FormatError(const Place& place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
};

}  // namespace quorvo::questions
