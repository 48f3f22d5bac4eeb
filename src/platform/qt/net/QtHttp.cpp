#include "net/QtHttp.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

namespace quorvo {

namespace {

using Done = std::function<void(const HttpResponse&)>;

/// The system's proxy, except for this machine itself, where the local service listens.
class ProxyChooser final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        if (host == u"localhost" || QHostAddress(host).isLoopback()) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// A body that can be read only once. Given any other, Qt posts it again when the connection drops before the answer,
/// though the service may already have acted on it.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(Bytes bytes) : bytes_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return taken_ == 0; }
    qint64 bytesAvailable() const override { return std::ssize(bytes_) - taken_ + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override {
        const qint64 count = std::min<qint64>(room, std::ssize(bytes_) - taken_);
        if (count == 0) return -1;
        std::copy_n(bytes_.begin() + taken_, count, data);
        taken_ += count;
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    Bytes bytes_;
    qint64 taken_ = 0;
};

/// Gathers one reply within the limits. It is the reply's child, and goes with it.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply& reply, const HttpLimits& limits, Done done)
        : QObject(&reply), reply_(reply), maxBytes_(limits.replyBytes), done_(std::move(done)) {
        silence_.setSingleShot(true);
        silence_.start(limits.silence);
        connect(&silence_, &QTimer::timeout, this, [this] { giveUp("no answer in time"); });
        connect(&reply, &QNetworkReply::uploadProgress, this, [this] { silence_.start(); });
        connect(&reply, &QNetworkReply::metaDataChanged, this, [this] { silence_.start(); });
        connect(&reply, &QNetworkReply::readyRead, this, [this] { gather(); });
        // Queued, so that the caller never runs inside Qt's own handling of the reply.
        connect(
            &reply, &QNetworkReply::finished, this, [this] { finish(); }, Qt::QueuedConnection);
    }

private:
    void gather() {
        if (response_.failure) return;
        silence_.start();
        const QByteArray chunk = reply_.readAll();
        if (response_.body.size() + chunk.size() > maxBytes_) return giveUp("the reply is too large");
        response_.body.insert(response_.body.end(), chunk.begin(), chunk.end());
    }

    void giveUp(const char* reason) {
        response_.failure = reason;
        reply_.abort();
    }

    std::optional<std::string> failureOfReply() const {
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 0 && status / 100 != 2) return "HTTP status " + std::to_string(status);
        if (reply_.error() != QNetworkReply::NoError) return reply_.errorString().toStdString();
        return std::nullopt;
    }

    void finish() {
        if (!done_) return;
        if (reply_.bytesAvailable() > 0) gather();
        silence_.stop();
        if (!response_.failure) response_.failure = failureOfReply();
        if (response_.failure) response_.body.clear();
        reply_.deleteLater();
        std::exchange(done_, {})(HttpResponse(std::move(response_)));
    }

    QNetworkReply& reply_;
    std::size_t maxBytes_;
    Done done_;
    QTimer silence_;
    HttpResponse response_;
};

QNetworkReply* start(QNetworkAccessManager& manager, const QUrl& url, HttpRequest request) {
    QNetworkRequest outgoing(url);
    if (!request.body) return manager.get(outgoing);
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(request.contentType));
    // A body carries credentials, which are for this host alone.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    outgoing.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.body->size()));
    outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // With one attempt only, a kept connection that has gone stale would cost the next call.
    outgoing.setRawHeader("Connection", "close");
    auto* body = new OneWayBody(std::move(*request.body));
    QNetworkReply* reply = manager.post(outgoing, body);
    body->setParent(reply);
    return reply;
}

}  // namespace

QtHttp::QtHttp(HttpLimits limits) : limits_(limits) {}

QtHttp::~QtHttp() = default;

void QtHttp::send(HttpRequest request, Callback<const HttpResponse&> done) {
    ++underWay_;
    Done finish = [this, done = std::move(done)](const HttpResponse& response) {
        --underWay_;
        done(response);
    };
    const QUrl url(QString::fromStdString(request.url));
    // Qt would as readily serve "file:" and "qrc:".
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        QTimer::singleShot(0, &manager(), [finish] { finish({.failure = "not a web address"}); });
        return;
    }
    new Transfer(*start(manager(), url, std::move(request)), limits_, std::move(finish));
}

QNetworkAccessManager& QtHttp::manager() {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setProxyFactory(new ProxyChooser);
    }
    return *manager_;
}

}  // namespace quorvo
