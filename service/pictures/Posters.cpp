/*
 * Builds a square advert in layers, each over the last: ground and rays, badge, cream band,
 * emblem, then three lines of text. The width limits on the labels keep long brand texts inside
 * the 400 units.
 */
#include "service/pictures/Posters.h"

namespace quorvo::service {

namespace {

// Eighteen wedges about 10 degrees wide, which leaves gaps as wide between them. At 600 units they
// outreach the poster's farthest corner, some 338 from the badge's centre.
Svg rays() {
    Svg shapes;
    for (int degrees = 0; degrees < 360; degrees += 20) {
        shapes += placed(0, 0, 1, "<path d='M0 0-52-600H52Z' fill='#fff' opacity='.06'/>", degrees);
    }
    return shapes;
}

}  // namespace

Drawing drawPoster(const Brand& brand) {
    Svg shapes = fill("<rect width='400' height='400' fill='$0'/>", {brand.ground}) + placed(200, 128, 1, rays());
    shapes += fill(
        "<circle cx='200' cy='134' r='94' fill='#000' opacity='.2'/>"
        "<circle cx='200' cy='128' r='92' fill='$0' stroke='$1' stroke-width='5'/>"
        "<circle cx='200' cy='128' r='81' fill='none' stroke='$1' stroke-width='2' stroke-dasharray='1 7'/>"
        "<path d='M0 330Q200 306 400 330V400H0Z' fill='$2'/>",
        {brand.ground, brand.accent, palette::cream});
    shapes += placed(200, 128, 1.3, drawEmblem(brand.emblem, brand.ground, brand.accent));
    shapes += label(200, 272, 44, palette::cream, brand.name, 350, 900);
    shapes += label(200, 299, 17, brand.accent, brand.trade, 340);
    return {400, 400, shapes + label(200, 370, 23, brand.ground, brand.slogan, 352)};
}

}  // namespace quorvo::service
