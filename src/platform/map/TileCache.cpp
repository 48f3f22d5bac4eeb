/*
 * Keeps tile files in order of use: find moves a hit to the front, so put can make room from the
 * back and drop can take the front entry.
 */
#include "platform/map/TileCache.h"

#include <algorithm>

namespace quorvo {

const Bytes* TileCache::find(TileId tile) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return entry.tile == tile; });
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    return &found->file;
}

void TileCache::put(TileId tile, Bytes file) {
    // A file above the capacity would push out everything, itself included.
    if (file.empty() || file.size() > capacity_ || find(tile)) return;
    used_ += file.size();
    entries_.push_front({tile, std::move(file)});
    for (; used_ > capacity_; entries_.pop_back()) used_ -= entries_.back().file.size();
}

void TileCache::drop(TileId tile) {
    if (!find(tile)) return;
    used_ -= entries_.front().file.size();
    entries_.pop_front();
}

}  // namespace quorvo
