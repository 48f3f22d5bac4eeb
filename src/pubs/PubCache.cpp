/*
 * Accepts the stored pubs if there are any and their download is less than 24 hours old, exactly
 * 24 being too old.
 */
#include "pubs/PubCache.h"

#include "store/QuorvoMobileDB.h"

namespace quorvo {

namespace {

constexpr std::int64_t dayMs = std::int64_t{24} * 60 * 60 * 1000;

}  // namespace

bool hasFreshPubs(const QuorvoMobileDB& database, Instant now) {
    const Date& downloaded = database.myLocaliDataDownload;
    return !database.myLocali.empty() && downloaded && downloaded->ms > now.ms - dayMs;
}

}  // namespace quorvo
