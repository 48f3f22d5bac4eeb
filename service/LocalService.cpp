#include "service/LocalService.h"

#include <malloc.h>

#include <QCoreApplication>

#include "service/Gateway.h"
#include "service/map/Tiles.h"
#include "service/pictures/Badges.h"
#include "service/pictures/Raster.h"
#include "service/sample/Pubs.h"

namespace quorvo {

namespace {

using namespace service;

/// A pub's logo is drawn at the one width that the app asks for, which its address names.
constexpr int pubLogoWidth = 250;
/// Blocks from this size on are mapped on their own and given back when freed. The setting holds for the whole
/// process, the app's too: at 1 MiB, every write of the app's database would map and fault in its larger buffers
/// afresh and take twice as long, while at 4 MiB they stay in the heap and a packet of replies still goes back.
constexpr int largeBlock = 4 << 20;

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
    return {.contentType = "image/jpeg", .body = rasterise(logo, pubLogoWidth, ImageFormat::Jpeg).file};
}

WebReply mapTile(const std::vector<std::string>& groups) {
    const TileId tile{std::stoi(groups[0]), std::stoi(groups[1]), std::stoi(groups[2])};
    if (!exists(tile)) return {.status = 404};
    return {.contentType = "image/png", .body = drawTile(tile, groups[3].empty() ? 1 : std::stoi(groups[3]))};
}

}  // namespace

struct LocalService::Parts {
    explicit Parts(const Settings& settings) : gateway(completed(settings)) {}

    Gateway gateway;
    /// Last, so that it has stopped before the gateway goes.
    WebServer server;
};

LocalService::LocalService(const Settings& settings) : parts_(std::make_unique<Parts>(settings)) {
    // Once a mapped block is freed, glibc maps only larger ones from then on and keeps the rest in the arena of the
    // thread that asked. The replies, some megabytes each and made on many threads, would then stay in those arenas
    // long after they are sent; at a fixed size they go back to the system as they go.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    WebServer& server = parts_->server;
    server.post(R"(/weborb\.aspx)", [&gateway = parts_->gateway](ByteView packet) { return gateway.answer(packet); });
    // Both are drawn on request.
    server.get(R"(/media/photo/localilogo/([^/]+)_)" + std::to_string(pubLogoWidth) + R"(\.jpeg)", pubLogo,
               Work::Heavy);
    server.get(R"(/tiles/(\d{1,2})/(\d{1,6})/(\d{1,6})(?:@([23])x)?\.png)", mapTile, Work::Heavy);
    server.start(settings.port);
}

LocalService::~LocalService() = default;

std::string LocalService::root() const {
    return parts_->server.root();
}

}  // namespace quorvo
