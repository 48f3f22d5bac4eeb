#include "service/pictures/Raster.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <stdexcept>

#include "service/Turns.h"

namespace quorvo::service {

namespace {

/// A drawing at the widest holds 16 MB of pixels and a core: a few at once leave memory and cores for the other calls.
Turns drawings(4);

Raster render(QSvgRenderer&& renderer, int width, ImageFormat format) {
    const QSize box = renderer.viewBox().size();
    if (!renderer.isValid() || box.isEmpty()) throw std::runtime_error("a drawing is not valid SVG");

    const Turns::Turn turn(drawings);
    width = std::clamp(width, 16, 2048);
    QImage image(width, width * box.height() / box.width(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return encode(image, format);
}

}  // namespace

Raster encode(const QImage& image, ImageFormat format) {
    QBuffer file;
    // For PNG the quality stands for the effort: a high one compresses quickly.
    const bool saved = format == ImageFormat::Png ? image.save(&file, "png", 75) : image.save(&file, "jpeg", 91);
    if (!saved) throw std::runtime_error("a picture could not be encoded");
    return {.file = Bytes(file.data().begin(), file.data().end()), .width = image.width(), .height = image.height()};
}

Raster rasterise(const Drawing& drawing, int width, ImageFormat format) {
    const Svg document = fill(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 $0 $1' stroke-linecap='round' stroke-linejoin='round'>"
        "$2</svg>",
        {drawing.width, drawing.height, drawing.shapes});
    return render(QSvgRenderer(QByteArray::fromStdString(document)), width, format);
}

Raster rasterise(const std::filesystem::path& file, int width, ImageFormat format) {
    return render(QSvgRenderer(QString::fromStdString(file.string())), width, format);
}

}  // namespace quorvo::service
