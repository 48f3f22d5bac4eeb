/*
 * Draws one square map tile from the shared atlas and returns it as a PNG. World coordinates are
 * scaled and shifted into tile units; lines out of reach are dropped, the rest thinned and pressed
 * into a frame just outside the tile, then painted in layers from the sea up to the names.
 * Neighbouring tiles are drawn separately but must meet at their edges, so a tile also draws what
 * lies a little beyond it.
 */
#include "service/map/Tiles.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "service/map/Atlas.h"
#include "service/pictures/Raster.h"

namespace quorvo::service {

namespace {

constexpr int side = 256;
/// Lines are followed this far beyond the tile, which is further than the widest of them reaches.
constexpr double bleed = 12;
/// More than half the longest name.
constexpr double nameReach = 140;
constexpr int builtUpFromLevel = 8;

namespace colour {
constexpr QRgb sea = 0x7FA8B2;
constexpr QRgb shallows = 0x8CB3BA;
constexpr QRgb shore = 0x9CBFC2;
constexpr QRgb coast = 0x4F747E;
constexpr QRgb land = 0xEFE5CE;
constexpr QRgb builtUp = 0xE2CFA8;
constexpr QRgb border = 0xB58A58;
constexpr QRgb town = 0x3A2A1C;
constexpr QRgb country = 0x7A5A34;
constexpr QRgb seaName = 0x1B3A44;
}  // namespace colour

QPen pen(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// Draws one tile, in units of which it has 256 a side.
class TilePainter {
public:
    // The world is 256 units wide at zoom 0 and doubles with each level. Scaling the painter keeps
    // all drawing in tile units: density 2 gives a 512-pixel image and a scale of 2.
    TilePainter(QImage& image, TileId tile) : painter_(&image), tile_(tile), worldSide_(std::ldexp(side, tile.z)) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.scale(1.0 * image.width() / side, 1.0 * image.height() / side);
    }

    void drawGround() {
        const QList<QPolygonF> coasts = linesInReach(atlas().coasts);
        // The path's default odd-even fill leaves a coast inside another as a hole, so a lake
        // shows the water painted beneath.
        QPainterPath land;
        for (const QPolygonF& coast : coasts) land.addPolygon(coast);

        // Must cover the whole tile, as a new QImage has uninitialised pixels.
        painter_.fillRect(0, 0, side, side, QColor(colour::sea));
        const double shelf = std::min(2.0 * tile_.z, 16.0);
        // Both strokes are centred on the coast, and the land painted next hides their inner half.
        // At zoom 5 the shelf is 10 wide and 5 of it show at sea; the shore is 4 wide and 2 show.
        stroke(coasts, pen(colour::shallows, shelf));
        stroke(coasts, pen(colour::shore, shelf / 2.5));
        painter_.fillPath(land, QColor(colour::land));
        if (tile_.z >= builtUpFromLevel) drawBuiltUpAreas(land);
        drawGraticule();
        stroke(linesInReach(atlas().borders), pen(colour::border, tile_.z < 6 ? 0.7 : 1.2));
        stroke(coasts, pen(colour::coast, tile_.z < 6 ? 0.5 : 0.8));
    }

    void drawNames() {
        for (const Atlas::Name& name : atlas().names) {
            if (tile_.z < name.firstLevel || tile_.z > name.lastLevel) continue;
            // A name centred outside the tile is drawn too, so that one lying across an edge is
            // completed by the neighbour.
            if (const QPointF at = toTile(name.at); around(nameReach).contains(at)) drawName(name, at);
        }
    }

private:
    static QRectF around(double reach) { return {-reach, -reach, side + 2 * reach, side + 2 * reach}; }

    QPointF toTile(Point world) const {
        return {world.x * worldSide_ - 1.0 * tile_.x * side, world.y * worldSide_ - 1.0 * tile_.y * side};
    }

    QList<QPolygonF> linesInReach(const std::vector<Atlas::Line>& lines) const {
        QList<QPolygonF> found;
        for (const Atlas::Line& line : lines) {
            const QSizeF size = QSizeF(line.bounds.width, line.bounds.height) * worldSide_;
            if (size.width() + size.height() < 2) continue;
            // A line over the date line belongs at both ends of the map: one from x 0.98 to 1.03,
            // turned by -1, also reaches the tiles at x 0.
            for (const double turn : {-1.0, 0.0, 1.0}) {
                // The extra unit gives a line due north or due east an area, as Qt finds no
                // intersection with a flat rectangle.
                const QRectF bounds(toTile({line.bounds.x + turn, line.bounds.y}), size + QSizeF(1, 1));
                if (bounds.intersects(around(bleed))) found.push_back(trace(line, turn));
            }
        }
        return found;
    }

    /// The line without the detail that is too fine to see. What runs outside the tile is pressed on to a frame around
    /// it, which changes nothing inside and keeps a continent small at any level.
    QPolygonF trace(const Atlas::Line& line, double turn) const {
        const QRectF frame = around(bleed);
        QPolygonF traced;
        const auto reach = [&](QPointF point) {
            point = {std::clamp(point.x(), frame.left(), frame.right()),
                     std::clamp(point.y(), frame.top(), frame.bottom())};
            if (traced.isEmpty() || traced.back() != point) traced.push_back(point);
        };
        QPointF from = toTile({line.points.front().x + turn, line.points.front().y});
        reach(from);
        for (const Point& point : line.points) {
            const QPointF to = toTile({point.x + turn, point.y});
            const QPointF step = to - from;
            // `from` stays put when a point is skipped, so short steps add up: of points 0.5 apart
            // in a straight row, each third is kept. The last point is taken regardless, so a
            // closed line stays closed.
            if (step.manhattanLength() < 1.2 && &point != &line.points.back()) continue;
            // A step bends wherever it crosses the line of one of the frame's sides.
            const auto crossing = [](double distance, double run) { return run == 0 ? 0 : distance / run; };
            // Clamping the ends alone would shift the visible part. With the frame from -12 to
            // 268, a step from (-112, 128) to (88, 328) crosses at shares 0.5 and 0.7, which adds
            // (-12, 228) and (28, 268) and keeps the true diagonal between them. Sorting puts the
            // bends in the order of travel.
            std::array shares{crossing(frame.left() - from.x(), step.x()), crossing(frame.right() - from.x(), step.x()),
                              crossing(frame.top() - from.y(), step.y()),
                              crossing(frame.bottom() - from.y(), step.y())};
            std::sort(shares.begin(), shares.end());
            for (const double share : shares) {
                if (share > 0 && share < 1) reach(from + share * step);
            }
            // `reach` clamps its own copy, so `from` keeps the true position, on which the next
            // step's direction depends.
            reach(from = to);
        }
        return traced;
    }

    /// Step by step: Qt takes far longer over one long line that crosses itself.
    void stroke(const QList<QPolygonF>& lines, const QPen& pen) {
        painter_.setPen(pen);
        // One unit inside the frame, so that steps pressed on to it are not drawn.
        const QRectF inside = around(bleed - 1);
        for (const QPolygonF& line : lines) {
            for (qsizetype index = 1; index < line.size(); ++index) {
                const QLineF step(line[index - 1], line[index]);
                if (inside.intersects(QRectF(step.p1(), step.p2()).normalized().adjusted(0, 0, 0.1, 0.1)))
                    painter_.drawLine(step);
            }
        }
    }

    void drawBuiltUpAreas(const QPainterPath& land) {
        painter_.setClipPath(land);
        for (const Atlas::Name& name : atlas().names) {
            const double radius = 1.5 * name.radius * worldSide_;
            const QPointF at = toTile(name.at);
            if (radius < 4 || !around(radius).contains(at)) continue;
            QColor faded(colour::builtUp);
            faded.setAlpha(0);
            QRadialGradient glow(at, radius);
            // Solid up to 0.45 of the glow, about 0.68 of the built-up radius, then fading to
            // nothing at 1.5 times that radius.
            glow.setStops({{0.45, QColor(colour::builtUp)}, {1, faded}});
            painter_.fillRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius) & around(0), glow);
        }
        // The grid, borders and coasts that follow are not confined to the land.
        painter_.setClipping(false);
    }

    /// A faint grid, so that even open country is seen to move under the finger.
    void drawGraticule() {
        const QColor faint(58, 42, 28, 14);
        // Lines fall at 32, 96, 160 and 224, so the half gaps on both sides of a tile edge join
        // into a full 64.
        for (int at = side / 8; at < side; at += side / 4) {
            painter_.fillRect(QRectF(at, 0, 0.7, side), faint);
            painter_.fillRect(QRectF(0, at, side, 0.7), faint);
        }
    }

    void drawName(const Atlas::Name& name, QPointF at) {
        using enum Atlas::Name::Kind;
        // A town counts as major only from the level after its first.
        const bool major = name.kind == Town && name.thousands >= 50 && name.firstLevel < tile_.z;
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(major && tile_.z >= 9 ? 13 : major || name.kind == Sea ? 11 : 10);
        font.setWeight(major || name.kind == Country ? QFont::Bold : QFont::Medium);
        font.setItalic(name.kind == Sea);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setLetterSpacing(QFont::AbsoluteSpacing, name.kind == Country ? 1.2 : 0.1);

        QPainterPath letters;
        letters.addText(0, 0, font, QString::fromStdString(name.text));
        // A town's name hangs below its dot, as markers stand above theirs.
        letters.translate(at.x() - letters.boundingRect().center().x(),
                          at.y() + font.pixelSize() * 0.35 + (name.kind == Town ? 11 : 0));
        // Filling the letters afterwards covers the inner half of this stroke and leaves a rim of
        // 1.2 units.
        if (name.kind != Sea) painter_.strokePath(letters, pen(colour::land, 2.4));
        painter_.fillPath(letters, QColor(name.kind == Town  ? colour::town
                                          : name.kind == Sea ? colour::seaName
                                                             : colour::country));
        if (name.kind != Town) return;
        painter_.setPen(pen(colour::land, 1));
        painter_.setBrush(QColor(major ? colour::town : colour::country));
        painter_.drawEllipse(at, major ? 3.2 : 2.4, major ? 3.2 : 2.4);
    }

    QPainter painter_;
    const TileId tile_;
    const double worldSide_;
};

}  // namespace

// The level is checked first, so the shift runs only for 0 to `maxZoom`. At level 2, x and y may
// be 0 to 3.
bool exists(TileId tile) {
    return tile.z >= 0 && tile.z <= maxZoom && std::min(tile.x, tile.y) >= 0 && std::max(tile.x, tile.y) < 1 << tile.z;
}

Bytes drawTile(TileId tile, int density) {
    QImage image(side * density, side * density, QImage::Format_RGB32);
    {
        // The enclosing block ends the painter before the image is encoded.
        TilePainter painter(image, tile);
        painter.drawGround();
        painter.drawNames();
    }
    return encode(image, ImageFormat::Png).file;
}

}  // namespace quorvo::service
