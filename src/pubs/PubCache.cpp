#include "pubs/PubCache.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr std::int64_t dayMs = std::int64_t{24} * 60 * 60 * 1000;
constexpr int pubsPerPage = 100000;

}  // namespace

bool hasFreshPubs(const QuorvoMobileDB& database, Instant now) {
    const Date& downloaded = database.myLocaliDataDownload;
    return !database.myLocali.empty() && downloaded && downloaded->ms > now.ms - dayMs;
}

void downloadPubs(const Callback<bool>& done) {
    const auto myOnLocali_Result = [done](const Ref<r_gestionale_locali>& reply) {
        if (reply->failed() || !reply->result.present()) return done(false);
        database().myLocali = reply->result;
        database().myLocaliDataDownload = device().clock.now();
        app().flushDatabase();
        done(true);
    };
    app().myLocali.getLocali("", 1, pubsPerPage, "", {app(), myOnLocali_Result, [done](const Fault&) { done(false); }});
}

}  // namespace quorvo
