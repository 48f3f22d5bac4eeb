/*
 * Requests all pubs as one page and stores a good reply; each way that the request can end reports
 * to done.
 */
#include "pubs/PubDownload.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr int pubsPerPage = 100000;

}  // namespace

void downloadPubs(const Callback<bool>& done) {
    const auto myOnLocali_Result = [done](const Ref<r_gestionale_locali>& reply) {
        if (reply->failed() || !reply->result.present()) return done(false);
        database().myLocali = reply->result;
        // Set along with the list and before the flush, since hasFreshPubs judges the list by this
        // time.
        database().myLocaliDataDownload = device().clock.now();
        app().flushDatabase();
        done(true);
    };
    app().myLocali.getLocali("", 1, pubsPerPage, "", {app(), myOnLocali_Result, [done](const Fault&) { done(false); }});
}

}  // namespace quorvo
