/*
 * Builds SVG as plain strings: `fill` puts values into patterns, and both `placed` and `label` are
 * made with it. `label` also measures text with Qt's fonts, so it needs a running QGuiApplication.
 */
#include "service/pictures/Svg.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

namespace quorvo::service {

Slot::Slot(double value) : text(QByteArray::number(value, 'g', 5).toStdString()) {}

// Each mark is `$` and one digit, which must be below the number of values, as nothing checks it.
// Inserted text is not searched again, so a `$` in a name stays as it is.
Svg fill(std::string_view pattern, std::initializer_list<Slot> values) {
    Svg filled;
    for (auto mark = pattern.find('$'); mark != std::string_view::npos; mark = pattern.find('$')) {
        filled += pattern.substr(0, mark);
        filled += std::data(values)[pattern[mark + 1] - '0'].text;
        pattern.remove_prefix(mark + 2);
    }
    return filled += pattern;
}

Svg placed(double x, double y, double scale, const Svg& shapes, double degrees) {
    return fill("<g transform='translate($0 $1) scale($2) rotate($3)'>$4</g>", {x, y, scale, degrees, shapes});
}

Svg label(double x, double y, double size, Colour colour, std::string_view text, double maxWidth, int weight) {
    // Measured in the face that it is drawn in; set at one size and scaled, since Qt rounds font sizes.
    constexpr auto typeface = "Roboto";
    constexpr int setSize = 48;
    QFont font(typeface);
    font.setPixelSize(setSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    const QString line = QString::fromUtf8(text);
    // The smaller scale wins: a text 400 wide at 48, asked at size 44 within 350, gets 0.875 and
    // not 0.917.
    const double scale = std::min(size / setSize, maxWidth / QFontMetricsF(font).horizontalAdvance(line));
    return placed(
        x, y, scale,
        fill("<text font-family='$4' font-size='$0' font-weight='$1' fill='$2' text-anchor='middle'>$3</text>",
             {setSize, weight, colour, line.toHtmlEscaped().toStdString(), typeface}));
}

}  // namespace quorvo::service
