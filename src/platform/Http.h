#pragma once

#include <optional>
#include <string>

#include "platform/Bytes.h"
#include "platform/Owner.h"

namespace quorvo {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<Bytes> body;
    std::string contentType;
};

struct HttpResponse {
    /// Why there is no usable body: no connection, a status other than 2xx, too much data, too long a silence.
    std::optional<std::string> failure;
    Bytes body;
};

class Http {
public:
    virtual ~Http() = default;
    /// `done` runs exactly once, in a later event. Only http and https addresses are served.
    virtual void send(HttpRequest request, Callback<const HttpResponse&> done) = 0;
    /// True while a request is under way.
    virtual bool busy() const = 0;
};

}  // namespace quorvo
