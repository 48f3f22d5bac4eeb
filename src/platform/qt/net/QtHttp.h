#pragma once

#include <chrono>
#include <memory>

#include "platform/Http.h"

class QNetworkAccessManager;

namespace quorvo {

struct HttpLimits {
    /// How long a transfer may go without a byte in either direction.
    std::chrono::milliseconds silence = std::chrono::seconds(20);
    std::size_t replyBytes = std::size_t{64} << 20;
};

/// HTTP on Qt's event loop. Certificates are verified. Nothing is set up before the first request.
class QtHttp final : public Http {
public:
    explicit QtHttp(HttpLimits limits = {});
    /// Requests under way are dropped without a word.
    ~QtHttp() override;

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    bool busy() const override { return underWay_ > 0; }

private:
    QNetworkAccessManager& manager();

    HttpLimits limits_;
    int underWay_ = 0;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace quorvo
