/*
 * Turns an emblem into SVG markup drawn around the origin. `shapesOf` holds a template for each
 * figure; `drawEmblem` puts in the colours and wraps the result in a cream group, whose fill is
 * inherited by shapes that name none. Later shapes paint over earlier ones, so the order within a
 * string matters, and details in the ground colour look like holes. Dots made of `h.1` segments
 * count on round line caps inherited from the enclosing drawing.
 */
#include "service/pictures/Emblem.h"

namespace quorvo::service {

namespace {

// Shapes are cream unless they ask for the ground ($0) or the accent ($1); $2 is cream for strokes.
std::string_view shapesOf(Emblem emblem) {
    // The group's fill does not reach strokes, so a cream line has to ask for $2. A circle without
    // `cx` or `cy` sits at 0 on that axis.
    switch (emblem) {
        // The pupils follow the eyes they lie on, and stand at 13 rather than 14, so that the owl
        // looks slightly inwards.
        case Emblem::Owl:
            return "<path d='M-32-42-14-31Q0-35 14-31L32-42V6Q32 42 0 42-32 42-32 6Z'/>"
                   "<path d='M-32 2Q-12 14-18 37-32 27-32 2M32 2Q12 14 18 37 32 27 32 2' fill='$1'/>"
                   "<g fill='$0'><circle cx='-14' cy='-12' r='12'/><circle cx='14' cy='-12' r='12'/></g>"
                   "<circle cx='-13' cy='-12' r='5'/><circle cx='13' cy='-12' r='5'/><path d='M-6 0H6L0 13Z' "
                   "fill='$1'/>";
        case Emblem::Fox:
            return "<path d='M-36-42-12-22H12L36-42 38-8 46 6 0 42-46 6-38-8Z' fill='$1'/>"
                   "<path d='M-46 6Q-10-4-5 38ZM46 6Q10-4 5 38ZM-31-30-20-20-32-13ZM31-30 20-20 32-13Z'/>"
                   "<g fill='$0'><circle cx='-16' cy='1' r='4.5'/><circle cx='16' cy='1' r='4.5'/>"
                   "<circle cy='35' r='6'/></g>";
        // Inside the group the flukes would also inherit its cream stroke, so they stand outside
        // it.
        case Emblem::Anchor:
            return "<g fill='none' stroke='$2' stroke-width='8'><circle cy='-34' r='9'/>"
                   "<path d='M0-24V40M-19-12H19M-33 14Q-28 38 0 40 28 38 33 14'/></g>"
                   "<path d='M-36 0-44 22-21 17ZM36 0 44 22 21 17Z' fill='$1'/>";
        case Emblem::Crown:
            return "<path d='M-33 20-40-20-17-3 0-33 17-3 40-20 33 20Z' fill='$1'/>"
                   "<rect x='-34' y='24' width='68' height='11' rx='4'/><circle cx='-40' cy='-22' r='6'/>"
                   "<circle cy='-35' r='6'/><circle cx='40' cy='-22' r='6'/><path d='M0-5 7 5 0 15-7 5Z' fill='$0'/>";
        // Five triangles run from the centre (0, 2) to a tip and on to the inner corner clockwise
        // of it. One half of each arm thus takes the accent, which makes the star look faceted.
        case Emblem::Star:
            return "<path d='M0-46 12-14 46-12 19 9 28 42 0 23-28 42-19 9-46-12-12-14Z'/>"
                   "<path d='M0 2V-46L12-14ZM0 2 46-12 19 9ZM0 2 28 42 0 23ZM0 2-28 42-19 9ZM0 2-46-12-12-14Z' "
                   "fill='$1'/>";
        case Emblem::Bolt: return "<path d='M14-46-30 8H-4L-14 46 30-10H4Z' fill='$1' stroke='$2' stroke-width='4'/>";
        // The handle comes first: its ends at x = 18 disappear under the body, which reaches x =
        // 20.
        case Emblem::Mug:
            return "<path d='M18-8H28Q37-8 37 2V14Q37 24 28 24H18' fill='none' stroke='$2' stroke-width='7'/>"
                   "<rect x='-30' y='-22' width='50' height='62' rx='7' fill='$1'/>"
                   "<path d='M-17 2V28M-5 2V28M7 2V28' stroke='$0' stroke-width='4' opacity='.45'/>"
                   "<circle cx='-24' cy='-24' r='11'/><circle cx='-6' cy='-29' r='14'/><circle cx='13' cy='-24' "
                   "r='11'/>";
        // Drawn upright, then turned. A turn about the origin keeps each point's distance from it,
        // so the 50-unit bound can be checked on the upright numbers.
        case Emblem::Key:
            return "<g transform='rotate(-40)'><path d='M0-8V44M0 40H17M0 25H13' fill='none' stroke='$2' "
                   "stroke-width='9'/>"
                   "<circle cy='-26' r='17' fill='none' stroke='$1' stroke-width='10'/></g>";
        // The right page and its lines repeat the left ones with x negated, so a change to one
        // side needs the same on the other.
        case Emblem::Book:
            return "<path d='M-45-20H45V34H8Q0 41-8 34H-45Z' fill='$1'/>"
                   "<path d='M-2-22Q-18-34-39-29V25Q-18 21-2 30ZM2-22Q18-34 39-29V25Q18 21 2 30Z'/>"
                   "<path d='M-31-15Q-20-16-10-11M-31-3Q-20-4-10 1M-31 9Q-20 8-10 13M31-15Q20-16 10-11M31-3Q20-4 10 "
                   "1M31 9Q20 8 10 13' "
                   "fill='none' stroke='$0' stroke-width='3'/>";
        // The hull follows the fins to cover their inner corners. The 40-degree turn is clockwise
        // and takes the nose from (0, -50) to about (32, -38).
        case Emblem::Rocket:
            return "<g transform='rotate(40)'><path d='M-14 0-30 20V32L-10 22ZM14 0 30 20V32L10 22ZM-8 28H8L0 50Z' "
                   "fill='$1'/>"
                   "<path d='M0-50Q28-22 13 24H-13Q-28-22 0-50Z'/><circle cy='-14' r='8' fill='$0'/></g>";
        case Emblem::Fish:
            return "<path d='M22 0 46-22Q39 0 46 22ZM-14-18Q0-38 16-30L10-12ZM-6 18Q2 32 14 28L10 12Z' fill='$1'/>"
                   "<path d='M-47 0Q-14-44 30 0-14 44-47 0Z'/><circle cx='-29' cy='-3' r='4' fill='$0'/>"
                   "<path d='M-17-13Q-9 0-17 13M-2-8Q3 0-2 8' fill='none' stroke='$0' stroke-width='3'/>";
        case Emblem::Moon:
            return "<path d='M2-42C-56-38-54 42 2 42Q26 41 37 22C-8 32-30-16 2-42Z'/>"
                   "<path d='M20-26 24-14 36-10 24-6 20 6 16-6 4-10 16-14Z' fill='$1'/>";
        // Four corner dots and a circle at the origin show a five.
        case Emblem::Die:
            return "<g transform='rotate(14)'><rect x='-34' y='-34' width='68' height='68' rx='13'/>"
                   "<path d='M-17-17h.1M17-17h.1M-17 17h.1M17 17h.1' stroke='$0' stroke-width='13'/>"
                   "<circle r='7.5' fill='$1'/></g>";
        case Emblem::Bulb:
            return "<path d='M-12 22C-12 8-27 4-27-14-27-50 27-50 27-14 27 4 12 8 12 22Z' fill='$1'/>"
                   "<path d='M0 20V-2L-8-12M0-2 8-12' fill='none' stroke='$0' stroke-width='3.5'/>"
                   "<path d='M-10 30H10M-6 40H6M-44-14H-37M44-14H37M-35-38-30-34M35-38 30-34' stroke='$2' "
                   "stroke-width='6'/>";
        case Emblem::Cat:
            return "<path d='M-35-40-13-23H13L35-40 38 4Q38 36 0 36-38 36-38 4Z'/>"
                   "<path d='M-30-29-20-20-31-13ZM30-29 20-20 31-13ZM-6 10H6L0 18Z' fill='$1'/>"
                   "<path d='M-15-3V3M15-3V3' stroke='$0' stroke-width='8'/>"
                   "<path d='M-10 24Q-3 26 0 18 3 26 10 24M-20 14-34 12M-20 20-31 23M20 14 34 12M20 20 31 23' "
                   "fill='none' stroke='$0' stroke-width='2.5'/>";
        case Emblem::Tower:
            return "<path d='M-29-40H-16V-30H-7V-40H7V-30H16V-40H29V-16L20-9 24 34H-24L-20-9-29-16Z'/>"
                   "<path d='M-9 35V20C-9 7 9 7 9 20V35ZM-4-15H4V-1H-4Z' fill='$0'/>"
                   "<rect x='-32' y='33' width='64' height='9' rx='3' fill='$1'/>";
        // The second pair of leaves is the first with x and y exchanged, so the two must change
        // together. The turn sets both on the diagonals; the stem stays outside it.
        case Emblem::Clover:
            return "<path d='M0 0Q0 30 10 45' fill='none' stroke='$1' stroke-width='5'/><g transform='rotate(45)'>"
                   "<path d='M0-2C-40-30-10-54 0-36 10-54 40-30 0-2M0 2C-40 30-10 54 0 36 10 54 40 30 0 2'/>"
                   "<path d='M-2 0C-30-40-54-10-36 0-54 10-30 40-2 0M2 0C30-40 54-10 36 0 54 10 30 40 2 0' "
                   "fill='$1'/></g>";
        case Emblem::Ghost:
            return "<path d='M-32 40V-10C-32-53 32-53 32-10V40L21 30 11 40 0 30-11 40-21 30Z'/>"
                   "<path d='M-11-15V-9M11-15V-9M0 7V10' stroke='$0' stroke-width='10'/>"
                   "<path d='M-21 2h.1M21 2h.1' stroke='$1' stroke-width='9'/>";
        // The wisps of steam are one curve shifted by 14 each time, starting at x = -16, -2 and
        // 12.
        case Emblem::Cup:
            return "<path d='M24-2C46-6 44 22 18 20' fill='none' stroke='$2' stroke-width='6'/>"
                   "<path d='M-31-10H27Q28 28 8 30H-12Q-32 28-31-10Z'/><g fill='none' stroke='$1' stroke-width='5'>"
                   "<path d='M-34 37H32M-16-19C-24-28-8-31-16-40M-2-19C-10-28 6-31-2-40M12-19C4-28 20-31 12-40'/></g>";
        case Emblem::Pizza:
            return "<path d='M-34-26Q0-42 34-26L0 46Z' fill='$1'/>"
                   "<path d='M-34-29Q0-45 34-29' fill='none' stroke='$2' stroke-width='11'/>"
                   "<path d='M-12-14h.1M12-9h.1M-2 13h.1' stroke='$0' stroke-width='13'/>";
        // The frame's own stroke overrides the group's cream one, which the wheels keep.
        case Emblem::Bicycle:
            return "<g fill='none' stroke-width='5' stroke='$2'><circle cx='-28' cy='12' r='18'/><circle cx='28' "
                   "cy='12' r='18'/>"
                   "<path d='M-28 12-12-14H19L-2 12H-28M-2 12-15-23M-22-24H-9M28 12 15-28H25' stroke='$1'/></g>";
        // The top scoop overlaps the two cream ones, and its outline in the ground colour parts it
        // from them.
        case Emblem::Gelato:
            return "<path d='M-21 0H21L0 48Z' fill='$1'/><circle cx='-13' cy='-11' r='16'/><circle cx='13' cy='-11' "
                   "r='16'/>"
                   "<circle cy='-30' r='17' fill='$1' stroke='$0' stroke-width='3'/>"
                   "<path d='M-13 10 8 25M13 10-8 25' stroke='$0' stroke-width='2'/>";
    }
    // Each listed emblem has returned by now; a value cast from some other number ends here,
    // without shapes.
    return {};
}

}  // namespace

Svg drawEmblem(Emblem emblem, Colour ground, Colour accent) {
    // Both templates count from $0, so the colours go into the figure first: $1 is the accent
    // there, but the finished figure in the outer one.
    return fill("<g fill='$0'>$1</g>", {palette::cream, fill(shapesOf(emblem), {ground, accent, palette::cream})});
}

}  // namespace quorvo::service
