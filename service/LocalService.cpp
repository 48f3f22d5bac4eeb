#include "service/LocalService.h"

#include <QCoreApplication>

#include "service/Gateway.h"
#include "service/pictures/Badges.h"
#include "service/pictures/Raster.h"
#include "service/sample/Pubs.h"

namespace quorvo {

namespace {

using namespace service;

LocalService::Settings completed(LocalService::Settings settings) {
    if (settings.questionsDir.empty()) {
        settings.questionsDir = QCoreApplication::applicationDirPath().toStdString() + "/questions";
    }
    return settings;
}

WebReply pubLogo(const std::vector<std::string>& groups) {
    const Pub* pub = findPub(groups[0]);
    if (!pub) return {.status = 404};
    const Drawing logo = drawPubLogo(pub->emblem, pub->name, pub->index());
    return {.contentType = "image/jpeg", .body = rasterise(logo, 250, ImageFormat::Jpeg).file};
}

}  // namespace

struct LocalService::Parts {
    explicit Parts(const Settings& settings) : gateway(completed(settings)) {}

    Gateway gateway;
    /// Last, so that it has stopped before the gateway goes.
    WebServer server;
};

LocalService::LocalService(const Settings& settings) : parts_(std::make_unique<Parts>(settings)) {
    WebServer& server = parts_->server;
    server.post(R"(/weborb\.aspx)", [&gateway = parts_->gateway](ByteView packet) { return gateway.answer(packet); });
    server.get(R"(/media/photo/localilogo/([^/]+)_250\.jpeg)", pubLogo);
    server.start(settings.port);
}

LocalService::~LocalService() = default;

std::string LocalService::root() const {
    return parts_->server.root();
}

}  // namespace quorvo
