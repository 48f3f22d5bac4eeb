#pragma once

#include <map>
#include <set>

#include "platform/Http.h"
#include "platform/display/Motion.h"
#include "platform/display/Picture.h"
#include "platform/map/TileCache.h"

namespace quorvo {

/// The pictures under a map. Only the tiles in view are fetched and decoded; after a zoom those of the former level
/// stand in until the new ones are there. A tile that cannot be had leaves the plain ground, and is asked for again.
class TileLayer final : public Clip {
public:
    TileLayer(Layout layout, std::string address);

    void draw(const Viewport& view);

private:
    enum class State { Missing, Decoding, Shown, Failed };
    struct Tile {
        Picture* picture = nullptr;
        State state = State::Missing;
    };

    void fetchMissing();
    void onReply(TileId id, const HttpResponse& response);
    void decode(TileId id, ByteView file);
    void settle(Tile& tile, State state);
    void dropUnneeded();

    const std::string address_;
    Viewport view_;
    std::map<TileId, Tile> tiles_;
    std::set<TileId> underWay_;
    TileCache cache_;
    Timer retry_;
};

}  // namespace quorvo
