/*
 * Serves finished JPEG files by width from a short deque of shared futures. The first caller for a
 * width shelves an unfulfilled future under the lock and then draws outside it; callers who find
 * that shelf copy the future and wait on it.
 */
#include "service/pictures/PictureCache.h"

#include <algorithm>

#include "service/pictures/Raster.h"

namespace quorvo::service {

PictureCache::PictureCache(std::function<std::vector<Drawing>()> draw, std::size_t widthsKept)
    : draw_(std::move(draw)), widthsKept_(widthsKept) {}

PictureCache::Files PictureCache::at(int width) {
    std::promise<Files> drawn;
    std::shared_future<Files> files;
    bool mine = false;
    {
        const std::scoped_lock lock(mutex_);
        const auto shelf =
            std::find_if(shelves_.begin(), shelves_.end(), [width](const Shelf& kept) { return kept.width == width; });
        if (shelf != shelves_.end()) {
            files = shelf->files;
            shelves_.erase(shelf);
        } else {
            files = drawn.get_future().share();
            mine = true;
        }
        // A shelf that was found has just been erased, so this moves it to the front and leaves
        // the longest unasked at the back. Dropping one still being drawn does not disturb its
        // callers, who hold their own copies of the future.
        shelves_.push_front({width, files});
        if (shelves_.size() > widthsKept_) shelves_.pop_back();
    }
    // Whoever put the shelf up draws; the others wait for it outside the lock.
    if (!mine) return files.get();
    try {
        Files made;
        for (const Drawing& drawing : draw_()) {
            made.push_back(std::make_shared<const Bytes>(rasterise(drawing, width, ImageFormat::Jpeg).file));
        }
        drawn.set_value(std::move(made));
    } catch (...) {
        // Everyone waiting gets this exception from `get`, as does the drawing caller below.
        drawn.set_exception(std::current_exception());
        const std::scoped_lock lock(mutex_);
        std::erase_if(shelves_, [width](const Shelf& kept) { return kept.width == width; });
    }
    return files.get();
}

}  // namespace quorvo::service
