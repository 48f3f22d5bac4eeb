#pragma once

#include "platform/display/Clip.h"

namespace quorvo {

/// A `Picture` of a layout: shows a picture file in its declared size or, without one, pixel for unit.
class Picture : public Clip {
public:
    /// Gets the picture's size in pixels; nothing when it could not be fetched or decoded.
    using Loaded = std::function<void(std::optional<Size>)>;

    explicit Picture(Layout layout);

    /// Decodes in a later frame. `done` dies with the picture, and with the next `load` or `clear`.
    void load(ByteView file, Loaded done = {});
    void loadUrl(std::string url, Loaded done = {});
    void clear();

private:
    void decode(ByteView file, const Loaded& done);

    std::unique_ptr<PictureVisual> image_;
    Owner loading_;
};

}  // namespace quorvo
