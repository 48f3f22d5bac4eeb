#include "platform/map/TileLayer.h"

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

constexpr std::size_t cacheBytes = 6 << 20;
/// Few enough that a quick run through the levels leaves no queue, and the app's own calls find a connection.
constexpr std::size_t mostRequests = 4;
constexpr double retryMs = 10'000;
/// A tile further than this from the level shown is of no use as a stand-in.
constexpr int standInLevels = 3;

}  // namespace

TileLayer::TileLayer(Layout layout, std::string address)
    : Clip(std::move(layout)), address_(std::move(address)), cache_(cacheBytes) {}

void TileLayer::draw(const Viewport& view) {
    view_ = view;
    for (const TileId id : view.tiles()) {
        // Every tile in view gets its entry before the calls below, which look it up with at() and
        // would throw.
        Tile& tile = tiles_[id];
        if (!tile.picture) tile.picture = &add<Picture>("map/Tile");
        tile.picture->raise();
    }
    dropUnneeded();
    for (const auto& [id, tile] : tiles_) {
        const Rect area = view.areaOf(id);
        tile.picture->moveTo(area.x, area.y);
        tile.picture->resize(area.width, area.height);
        tile.picture->setFrame(id.z == view.level ? "tile" : "standIn");
    }
    fetchMissing();
}

void TileLayer::fetchMissing() {
    for (const TileId id : view_.tiles()) {
        if (tiles_.at(id).state != State::Missing) continue;
        // The cache comes first. Otherwise an id already under way is not asked for twice, as when
        // its tile left the view and came back before the reply.
        if (const Bytes* file = cache_.find(id)) {
            decode(id, *file);
        } else if (underWay_.size() < mostRequests && underWay_.insert(id).second) {
            stage().http().send({.url = tileAddress(address_, id, stage().scale())},
                                {*this, [this, id](const HttpResponse& response) { onReply(id, response); }});
        }
    }
}

void TileLayer::onReply(TileId id, const HttpResponse& response) {
    underWay_.erase(id);
    if (!response.failure) cache_.put(id, response.body);
    if (const auto tile = tiles_.find(id); tile != tiles_.end()) {
        response.failure ? settle(tile->second, State::Failed) : decode(id, response.body);
    }
    fetchMissing();
}

void TileLayer::decode(TileId id, ByteView file) {
    Tile& tile = tiles_.at(id);
    tile.state = State::Decoding;
    // When no size comes back, the file has to leave the cache, or the retry would decode it again
    // in place of fetching.
    tile.picture->load(file, [this, id, &tile](std::optional<Size> size) {
        // What came may be no picture at all, such as a hotspot's login page.
        if (!size) cache_.drop(id);
        settle(tile, size ? State::Shown : State::Failed);
    });
}

void TileLayer::settle(Tile& tile, State state) {
    tile.state = state;
    dropUnneeded();
    if (state != State::Failed) return;
    // One timer turns all failed tiles Missing again. In a hidden layer they then wait for the
    // next draw.
    retry_.start(retryMs, [this] {
        for (auto& entry : tiles_) {
            if (entry.second.state == State::Failed) entry.second.state = State::Missing;
        }
        if (shown()) fetchMissing();
    });
}

void TileLayer::dropUnneeded() {
    const std::vector<TileId> wanted = view_.tiles();
    const bool waiting = std::any_of(wanted.begin(), wanted.end(), [this](TileId id) {
        return tiles_.at(id).state == State::Missing || tiles_.at(id).state == State::Decoding;
    });
    const auto needed = [&](TileId id, const Tile& tile) {
        if (id.z == view_.level) return std::find(wanted.begin(), wanted.end(), id) != wanted.end();
        // At level 10, shown tiles of levels 7 to 13 can stand in.
        return waiting && tile.state == State::Shown && std::abs(id.z - view_.level) <= standInLevels &&
               view_.shows(view_.areaOf(id));
    };
    for (auto entry = tiles_.begin(); entry != tiles_.end();) {
        if (needed(entry->first, entry->second)) {
            ++entry;
        } else {
            entry->second.picture->remove();
            entry = tiles_.erase(entry);
        }
    }
}

}  // namespace quorvo
