/*
 * Draws people from layered SVG shapes around an origin at the base of the neck, with the head
 * above it at negative y. The same `look` has to reach body, head and arms, or their skin and
 * shirt colours would not match. `drawPerson` stacks back hair, body, head and arms in that order,
 * later ones on top; `drawSpectator` makes a dark outline from the same hair shapes.
 */
#include "service/pictures/People.h"

#include <array>

#include "service/pictures/Props.h"

namespace quorvo::service {

namespace {

// Path data fitted to the head ellipse centred at (0, -36): `behind` is painted before body and
// face, `front` after the face.
struct HairStyle {
    std::string_view behind;
    std::string_view front;
    bool bearded = false;
};

constexpr std::array<HairStyle, 6> hairStyles{{
    {"", "M-27-36C-36-74 6-78 16-66 32-66 31-46 27-36 24-48 20-52 14-54 0-46-14-50-20-52-24-46-26-42-27-36Z"},
    {"M-31-40C-34-80 34-80 31-40L36 10Q0 22-36 10Z", "M-28-34C-32-76 32-76 28-34Q14-42 6-56-6-40-28-34Z"},
    {"", "M-27-38C-30-74 30-74 27-38Q22-54 14-55H-14Q-22-54-27-38Z", true},
    {"M0-92C18-92 18-64 0-64-18-64-18-92 0-92Z", "M-28-34C-33-78 33-78 28-34Q18-50 0-55-18-50-28-34Z"},
    {"M-28-22C-44-26-44-44-36-50-42-68-26-78-16-74-8-86 8-86 16-74 26-78 42-68 36-50 44-44 44-26 28-22Z",
     "M-27-40C-30-74 30-74 27-40Q20-44 17-53 8-48 0-54-8-48-17-53-20-44-27-40Z"},
    {"M-32-40C-34-80 34-80 32-40L34-12Q0 0-34-12Z", "M-28-38C-32-76 32-76 28-38L22-48H-22Z"},
}};
constexpr std::array<Colour, 5> skins{"#F3C9A5", "#C98E62", "#EBB48C", "#8F5B3A", "#F6D5B8"};
constexpr std::array<Colour, 7> hairs{"#2A1A12", "#8A4A22", "#1B1B22", "#D9A441", "#4A2C1A", "#A8432A", "#C9C4BC"};
constexpr std::array<Colour, 11> shirts{"#F0685F", "#5AA9F0", "#F2B84B", "#5CC98A", "#B58CF0", "#F6EEDF",
                                        "#E8833A", "#3E7CB1", "#E87EA1", "#49B6AE", "#D9C27A"};

Svg head(int look, bool laughing) {
    const HairStyle style = pick(hairStyles, look);
    const Colour hair = pick(hairs, look);
    // The ears precede the face, which hides their inner halves.
    Svg shapes = fill(
        "<path d='M-9-14H9V2Q0 14-9 2Z' fill='$0'/><path d='M-9-14H9V-4Q0 0-9-6Z' opacity='.15'/>"
        "<path d='M-26-33h.1M26-33h.1' stroke='$0' stroke-width='11'/><ellipse cy='-36' rx='26' ry='29' fill='$0'/>"
        "<path d='M-16-26h.1M16-26h.1' stroke='#F0685F' stroke-width='9' opacity='.3'/>",
        {pick(skins, look)});
    // The mouth lies within the beard's area, so the beard has to be painted before it.
    if (style.bearded)
        shapes += fill("<path d='M-26-34Q-26-2 0-2 26-2 26-34 20-22 12-26H-12Q-20-22-26-34Z' fill='$0'/>", {hair});
    shapes += fill("<path d='$0' fill='$1'/>", {style.front, hair});
    shapes +=
        "<path d='M-10-37V-35M10-37V-35' stroke='#24160E' stroke-width='5'/>"
        "<path d='M-2-28Q0-26 2-28' fill='none' stroke='#24160E' stroke-width='1.5' opacity='.5'/>";
    shapes += laughing ? "<path d='M-9-23H9C8-9-8-9-9-23Z' fill='#6B1F1F'/><path d='M-8-23H8L7-19H-7Z' fill='#fff'/>"
                       : "<path d='M-8-22H8C5-14-5-14-8-22Z' fill='#fff'/>";
    // Looks 1, 5, 9 and so on wear glasses.
    if (look % 4 == 1) {
        shapes +=
            "<g fill='none' stroke='#24160E' stroke-width='2'><circle cx='-11' cy='-36' r='8.5'/>"
            "<circle cx='11' cy='-36' r='8.5'/><path d='M-2-37H2'/></g>";
    }
    return shapes;
}

/// The arm on the `side` (-1 or 1) of the body, bent at the elbow and ending in the hand.
Svg arm(int look, int side, double elbowX, double elbowY, double handX, double handY) {
    // Coordinates are given for side 1, and -1 mirrors them: a hand at (20, 88) lands at (-20,
    // 88). The second stroke, black at a tenth, darkens the sleeve so that it stands out from the
    // shirt, which has the same colour.
    return fill(
        "<g transform='scale($0 1)' fill='none'><path d='M28 18 $1 $2 $3 $4' stroke='$5' stroke-width='19'/>"
        "<path d='M28 18 $1 $2 $3 $4' stroke='#000' stroke-width='19' opacity='.1'/>"
        "<circle cx='$3' cy='$4' r='11' fill='$6'/></g>",
        {side, elbowX, elbowY, handX, handY, pick(shirts, look), pick(skins, look)});
}

Svg arms(int look, Pose pose) {
    const auto resting = [look](int side) { return arm(look, side, 46, 66, 20, 88); };
    const auto raised = [look](int side) { return arm(look, side, 54, -14, 56, -62); };
    switch (pose) {
        case Pose::Resting: return resting(-1) + resting(1);
        case Pose::Waving: return resting(-1) + raised(1);
        case Pose::Cheering: return raised(-1) + raised(1);
        // The mug precedes the arm that holds it, so that the hand lies on top.
        case Pose::Toasting: return resting(-1) + placed(46, 14, 0.8, drawMug()) + arm(look, 1, 54, 52, 66, 0);
        case Pose::Presenting:
            // The hand at (-21, 28) is painted later and covers the lower end of this rod.
            return "<path d='M-22 34-13 2' stroke='#17191D' stroke-width='7'/><circle cx='-12' cy='-1' r='8' "
                   "fill='#8A909A'/>" +
                   arm(look, -1, 48, 62, 21, 28) + arm(look, 1, 62, 42, 98, 14);
    }
    return {};
}

}  // namespace

Svg drawPerson(int look, Pose pose) {
    // Any pose other than resting gets the laughing mouth.
    return fill("<path d='$0' fill='$1'/><path d='M-35 150V24Q-35 0-10 0H10Q35 0 35 24V150Z' fill='$2'/>",
                {pick(hairStyles, look).behind, pick(hairs, look), pick(shirts, look)}) +
           head(look, pose != Pose::Resting) + arms(look, pose);
}

Svg drawSpectator(int look) {
    const HairStyle style = pick(hairStyles, look);
    // The hair paths name no colour and take the group's. The ellipse has to equal the face in
    // `head` for the hair to fit. No arms are drawn; the body reaches 52 to each side instead of
    // 35.
    return fill(
        "<g fill='#160D08'><path d='$0'/><path d='$1'/><ellipse cy='-36' rx='26' ry='29'/>"
        "<path d='M-52 90V30Q-52 2-12-2V-14H12V-2Q52 2 52 30V90Z'/></g>",
        {style.behind, style.front});
}

}  // namespace quorvo::service
