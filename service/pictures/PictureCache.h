#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Bytes.h"
#include "service/pictures/Svg.h"

namespace quorvo::service {

/// The JPEG files of drawings that every caller is sent alike, kept for the last few widths asked, so that many calls
/// at once cost one drawing of each. Safe on any thread: whoever asks for a width being drawn waits for that drawing.
class PictureCache {
public:
    using Files = std::vector<std::shared_ptr<const Bytes>>;

    PictureCache(std::function<std::vector<Drawing>()> draw, std::size_t widthsKept);

    /// Throws what the drawing threw, and draws again when next asked.
    Files at(int width);

private:
    struct Shelf {
        int width;
        std::shared_future<Files> files;
    };

    const std::function<std::vector<Drawing>()> draw_;
    const std::size_t widthsKept_;
    std::mutex mutex_;
    /// The width asked last comes first.
    std::deque<Shelf> shelves_;
};

}  // namespace quorvo::service
