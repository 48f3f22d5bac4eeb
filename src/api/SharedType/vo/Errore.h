#pragma once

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
};

}  // namespace quorvo
