/*
 * Draws vector drawings and decoded pictures at the pixel size of their area. Drawings are
 * rasterised by name, colour and size into a cache that all of them share; a picture keeps one
 * fitted copy of its own, rebuilt when its size in pixels changes or a new image arrives. Areas
 * beyond the side limit are left undrawn, except that a rough picture is stretched straight from
 * its source.
 */
#include "Images.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

namespace quorvo {

namespace {

constexpr qsizetype artCacheBytes = 28 << 20;
constexpr int largestSide = 8192;
constexpr int largestPictureMegabytes = 64;

bool drawable(QSize pixels) {
    return pixels.width() <= largestSide && pixels.height() <= largestSide;
}

/// Qt shares every hundred rows of a shape out among its pooled threads, and for a large drawing that takes several
/// times as long as the drawing itself. It does not when the painter is on one of those threads already.
void onOneThread(const std::function<void()>& paint) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        paint();
        done.release();
    });
    // The task holds references to this call's variables, so it must end before the return.
    done.acquire();
}

}  // namespace

void Art::paint(QPainter& painter) {
    if (source_.isEmpty() || size().isEmpty()) return;
    const QRect area = enterPixels(painter);
    if (!drawable(area.size())) return;

    static QCache<QString, QImage> cache(artCacheBytes);
    const QString key =
        QStringLiteral("%1 %2 %3 %4").arg(source_).arg(color_.rgb()).arg(area.width()).arg(area.height());
    const QImage* known = cache.object(key);
    const QImage image = known ? *known : rasterise(area.size());
    // Costs are in bytes: a 1000 by 1000 image takes 4,000,000, so seven fit. Inserting may evict
    // others, or drop the new image at once if it exceeds the whole cache, so the drawing below
    // relies on its own copy.
    if (!known) cache.insert(key, new QImage(image), image.sizeInBytes());  // The cache owns it.
    painter.drawImage(area.topLeft(), image);
}

QImage Art::rasterise(QSize pixels) const {
    QImage image(pixels, opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFile file(":/art/" + source_ + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        // paint caches the blank image too, so the warning does not come with every repaint.
        qWarning("There is no drawing \"%s\"", qPrintable(source_));
        return image;
    }
    const QByteArray drawing = file.readAll().replace("currentColor", color_.name().toLatin1());
    onOneThread([&] {
        QPainter painter(&image);
        QSvgRenderer(drawing).render(&painter);
    });
    return image;
}

QImage PictureItem::decode(QByteArray file) {
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    const char* format = file.startsWith("\x89PNG")    ? "png"
                         : file.startsWith("\xFF\xD8") ? "jpeg"
                         : file.startsWith("GIF8")     ? "gif"
                                                       : nullptr;
    if (!format) return {};
    QImageReader::setAllocationLimit(largestPictureMegabytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded.
    return drawable(reader.size()) ? reader.read() : QImage();
}

void PictureItem::setImage(QImage image) {
    if (image.isNull() && image_.isNull()) return;
    image_ = std::move(image);
    // paint compares only sizes, so the old copy would otherwise stay for a new image of any size.
    shown_ = {};
    setImplicitSize(image_.width(), image_.height());
    emit changed();
}

void PictureItem::paint(QPainter& painter) {
    if (image_.isNull() || size().isEmpty()) return;
    const QRect area = enterPixels(painter);
    if (fill_ == Rough) return painter.drawImage(area, image_);
    if (!drawable(area.size())) return;
    if (shown_.size() != area.size()) shown_ = fitted(area.size());
    painter.drawImage(area.topLeft(), shown_);
}

QImage PictureItem::fitted(QSize pixels) const {
    if (pixels == image_.size() && radius_ == 0) return image_;

    QImage source = image_;
    if (fill_ == Cover) {
        // A 400 by 300 image for a square area keeps its middle 300 by 300, losing 50 columns on
        // either side.
        QRect kept(QPoint(), pixels.scaled(image_.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        kept.moveCenter(image_.rect().center());
        source = image_.copy(kept);
    }
    // Fit puts a 400 by 300 image into 100 by 100 pixels as 100 by 75, with 12 clear rows above
    // it. A very thin image keeps at least one pixel.
    const QSize size = fill_ == Fit ? source.size().scaled(pixels, Qt::KeepAspectRatio).expandedTo({1, 1}) : pixels;

    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize spare = pixels - size;
    painter.translate(QPoint(spare.width() / 2, spare.height() / 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // radius_ is in the item's units: 4 on an item 50 wide that covers 100 pixels gives 8.
    const qreal radius = radius_ * pixels.width() / width();
    painter.drawRoundedRect(QRect(QPoint(), size), radius, radius);
    return result;
}

}  // namespace quorvo
