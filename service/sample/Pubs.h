#pragma once

#include <span>
#include <string>

#include "service/pictures/Emblem.h"

namespace quorvo::service {

struct Region {
    int number;
    std::string_view name;
    std::string_view country;
};

enum class Evenings { NotStarted = 0, Playing = 1, Paused = 2 };

/// An invented pub in a real town.
struct Pub {
    std::string_view name;
    Emblem emblem;
    int regionNumber;
    std::string_view town;
    std::string_view province;
    std::string_view postcode;
    double latitude;
    double longitude;
    Evenings evenings = Evenings::Playing;

    /// Its place in `pubs()`, from which its other invented details follow.
    int index() const;
    std::string id() const;
    const Region& region() const;
    std::string street() const;
    std::string phone() const;
    /// 0 is Monday.
    bool playsOn(int weekday) const;
    /// In HTML.
    std::string notes() const;
};

std::span<const Pub> pubs();
/// Null when there is none.
const Pub* findPub(std::string_view id);

}  // namespace quorvo::service
