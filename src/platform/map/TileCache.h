#pragma once

#include <list>

#include "platform/Bytes.h"
#include "platform/map/Mercator.h"

namespace quorvo {

/// The files of the tiles seen last, up to a number of bytes.
class TileCache {
public:
    explicit TileCache(std::size_t capacity) : capacity_(capacity) {}

    /// Null when it is not held. Counts as a use; valid until the next `put`.
    const Bytes* find(TileId tile);
    /// Makes room by dropping the tiles unused for longest.
    void put(TileId tile, Bytes file);
    void drop(TileId tile);

private:
    struct Entry {
        TileId tile;
        Bytes file;
    };

    std::size_t capacity_;
    std::size_t used_ = 0;
    /// The latest used first.
    std::list<Entry> entries_;
};

}  // namespace quorvo
