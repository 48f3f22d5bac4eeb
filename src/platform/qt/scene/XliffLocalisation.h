/*
 * Keeps the loaded texts in memory, by language and then by key.
 */
#pragma once

#include <map>

#include "platform/Localisation.h"

namespace quorvo {

class XliffLocalisation final : public Localisation {
public:
    bool load(std::string_view language, const std::string& path) override;
    std::string lookup(std::string_view key, std::string_view language) const override;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    // The transparent comparison lets lookup search with a string_view directly.
    std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace quorvo
