#pragma once

#include <string>
#include <string_view>

namespace quorvo {

/// The app's longer texts, by key and language.
class Localisation {
public:
    virtual ~Localisation() = default;
    /// Reads the XLIFF file of a language; false when it cannot.
    virtual bool load(std::string_view language, const std::string& path) = 0;
    /// Empty for a missing key.
    virtual std::string lookup(std::string_view key, std::string_view language) const = 0;
};

}  // namespace quorvo
