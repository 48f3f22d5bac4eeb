#pragma once

#include "api/ErrorCodes.h"
#include "api/Fields.h"

namespace quorvo {

/// How a call went, as the service sees it.
struct Errore {
    bool exception = false;
    Text exceptionDescription;  ///< One of the codes of "api/ErrorCodes.h".

    static const amf::Class& wire();
};

/// What every reply of the service begins with. Its `result` means something only when the call has not failed.
struct Envelope {
    OnDemand<Errore> code;

    bool failed() const { return code && code->exception; }
    /// The service's error code; "" when there is none.
    std::string errorCode() const { return code ? orEmpty(code->exceptionDescription) : std::string(); }
    /// The service has refused the "Credentials" header: the session that the call went with is over.
    bool refusesCredentials() const { return failed() && errorCode() == errors::wrongCredentials; }
};

/// Whether the call brought what it asked for: it was not refused, and its `result` is there.
template <typename Reply>
bool answered(const Reply& reply) {
    if (reply.failed()) return false;
    if constexpr (requires { reply.result.present(); }) {
        return reply.result.present();
    } else {
        return reply.result != nullptr;
    }
}

}  // namespace quorvo
