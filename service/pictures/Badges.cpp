/*
 * Builds two square pictures by nesting SVG fragments, where later shapes paint over earlier ones.
 * A single `style` number is handed to `pick` for each table. Both drawings set a shield behind an
 * emblem, each centred on the origin, and then move the group to its place on the canvas.
 */
#include "service/pictures/Badges.h"

#include <array>

namespace quorvo::service {

namespace {

// The lengths of these tables have no common factor, so that their combinations are slow to repeat.
constexpr std::array<Colour, 7> grounds{"#9C2F2B", "#1F4E8C", "#1E6B4A", "#5B3A96", "#14666E", "#7A2848", "#33415C"};
// Seven grounds, three accents, four shields and five divisions allow 420 crests for an emblem; a
// pub logo uses ground and shield alone, which allows 28. An eighth ground would share a factor
// with the four shields.
constexpr std::array<Colour, 3> accents{"#F2B84B", "#FF9C6B", "#9FD8F5"};
constexpr std::array<std::string_view, 4> shields{
    "M-52-54H52V4Q52 44 0 64-52 44-52 4Z",
    "M0-60C80-60 80 60 0 60-80 60-80-60 0-60Z",
    "M0-64 55-32V32L0 64-55 32V-32Z",
    "M0-63Q24-48 54-50 60 36 0 64-60 36-54-50-24-48 0-63Z",
};
constexpr std::array<std::string_view, 5> divisions{
    "M-70-70H0V70H-70Z",         "M-70-70H70L-70 70Z",
    "M-70-70H0V70H70V0H-70Z",    "M-70-42H70V-14H-70ZM-70 14H70V42H-70Z",
    "M-70-70 70 70V-70L-70 70Z",
};

}  // namespace

Drawing drawCrest(Emblem emblem, int style) {
    const Colour ground = pick(grounds, style);
    const Colour accent = pick(accents, style);
    // Centred at 70, the square from -71 to 71 reaches one unit past each edge of the 140-unit
    // canvas.
    const Svg field = fill("<path d='M-71-71H71V71H-71Z' fill='$0'/><path d='$1' fill='#000' opacity='.3'/>",
                           {ground, pick(divisions, style)});
    const Svg shield =
        fill("<path d='$0' fill='$1' stroke='$2' stroke-width='5'/>", {pick(shields, style), ground, accent});
    const Svg figure = placed(0, -1, 0.8, drawEmblem(emblem, ground, accent));
    return {140, 140, placed(70, 70, 1, field + placed(0, 0, 0.92, shield + figure))};
}

Drawing drawPubLogo(Emblem emblem, std::string_view name, int style) {
    const Colour ground = pick(grounds, style);
    Svg shapes = fill(
        "<rect width='250' height='250' fill='$0'/>"
        "<rect x='10' y='10' width='230' height='230' rx='18' fill='none' stroke='$1' stroke-width='3'/>",
        {ground, palette::brass});
    shapes += placed(125, 96, 1.12,
                     fill("<path d='$0' fill='$1' stroke='$2' stroke-width='4'/>",
                          {pick(shields, style), palette::slate, palette::gold}) +
                         placed(0, -1, 0.8, drawEmblem(emblem, palette::slate, palette::gold)));
    // The ribbon is painted over the frame, whose sides it crosses. It starts at 178, clear of the
    // shield, which ends near 96 + 1.12 x 64 = 168.
    shapes += fill("<path d='M2 178H248L238 200 248 222H2L12 200Z' fill='$0'/>", {palette::cream});
    return {250, 250, shapes + label(125, 209, 26, palette::wood, name, 208, 900)};
}

}  // namespace quorvo::service
