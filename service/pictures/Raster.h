#pragma once

#include <filesystem>

#include "platform/Bytes.h"
#include "service/pictures/Svg.h"

class QImage;

namespace quorvo::service {

enum class ImageFormat { Jpeg, Png };

/// An image file and its size in pixels.
struct Raster {
    Bytes file;
    int width = 0;
    int height = 0;
};

Raster encode(const QImage& image, ImageFormat format);
/// The drawing at the width asked, which is kept between 16 and 2048 pixels. Safe on any thread; a few are drawn at
/// once, and the others wait.
Raster rasterise(const Drawing& drawing, int width, ImageFormat format);
/// The same for an SVG file.
Raster rasterise(const std::filesystem::path& file, int width, ImageFormat format);

}  // namespace quorvo::service
