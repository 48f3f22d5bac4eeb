#pragma once

#include <optional>
#include <string_view>

namespace quorvo::service {

/// The town that an address such as "milano, Italia" begins with. The service knows the seats of the Italian provinces
/// and the towns of its pubs.
std::optional<std::string_view> findTown(std::string_view address);

}  // namespace quorvo::service
