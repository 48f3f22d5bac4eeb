/*
 * Composes whole pictures of 640 by 420 from the props, people and emblems. `drawScene` picks a
 * composer through `shapesOf`, while the pub front and the exhibits are put together in their own
 * functions; all three finish in `photograph`. Order is depth: what is appended later stands in
 * front, and people come before the counter or lectern that hides where their bodies end.
 * `variant` runs through each composer to vary colours, looks and poses by arithmetic, and tables
 * read by `pick` wrap.
 */
#include "service/pictures/Scenes.h"

#include <array>

#include "platform/Random.h"
#include "service/pictures/People.h"
#include "service/pictures/Props.h"

namespace quorvo::service {

namespace {

// Many patterns below spell out 640 and 420 themselves, so changing these constants alone would
// leave walls, counters and shading at the old size.
constexpr int width = 640;
constexpr int height = 420;

// Shared by the rooms and the pub front, so a pub and a room of the same variant have the same
// colour. Variant 5 is back at the first.
Colour wallColour(int variant) {
    constexpr std::array<Colour, 5> walls{"#6B2E26", "#24493F", "#2B3C5C", "#6A4526", "#4A2C4E"};
    return pick(walls, variant);
}

/// The shapes as a photograph, darker towards its corners.
Drawing photograph(const Svg& shapes) {
    // The shade goes last to lie over everything. It is clear up to 0.55 of the radius, 231 units
    // from (320, 200); a lower corner, 388 away, gets an opacity of about 0.46. Its gradient has a
    // fixed id, so apply this once to a drawing.
    return {width, height,
            shapes +
                "<radialGradient id='edge' gradientUnits='userSpaceOnUse' cx='320' cy='200' r='420'>"
                "<stop offset='.55' stop-color='#120A05' stop-opacity='0'/>"
                "<stop offset='1' stop-color='#120A05' stop-opacity='.55'/></radialGradient>"
                "<rect width='640' height='420' fill='url(#edge)'/>"};
}

Svg room(int variant) {
    Svg shapes = fill(
        "<rect width='640' height='420' fill='$0'/><path d='M0 250H640V420H0Z' fill='#3A2416'/>"
        "<path d='M0 246H640V256H0Z' fill='#5A3A22'/>",
        {wallColour(variant)});
    // Eight bays of 80, each with a pale stripe on the wall and a panel 60 wide below it, set in
    // by 10.
    for (int x = 0; x < width; x += 80) {
        shapes += fill(
            "<rect x='$0' width='40' height='246' fill='#fff' opacity='.025'/>"
            "<rect x='$1' y='272' width='60' height='130' rx='4' fill='#2C1A0F'/>",
            {x, x + 10});
    }
    return shapes;
}

// The flags hang on the cord's own curve: at the fraction t the quadratic path passes through x =
// 640t and y = 8 + 128t(1 - t), so its ends and control point must change together with this
// formula. The tilt follows the slope, about 11 degrees at either end. Flag 7 has t = 0.5 and
// hangs level at (320, 40).
Svg bunting() {
    Svg shapes = "<path d='M0 8Q320 72 640 8' fill='none' stroke='#160D08' stroke-width='2'/>";
    for (int flag = 0; flag < 15; ++flag) {
        const double along = (flag + 0.5) / 15;
        shapes += placed(along * width, 8 + 128 * along * (1 - along), 1,
                         fill("<path d='M-14 0H14L0 28Z' fill='$0'/>", {palette::keys[flag % 5]}), 11 - 22 * along);
    }
    return shapes;
}

// Centred on (x, y) at half size. The emblem gets the frame's fill as its ground, so that the two
// merge.
Svg framedPicture(double x, double y, Emblem emblem) {
    return placed(
        x, y, 0.5,
        "<rect x='-66' y='-76' width='132' height='152' rx='4' fill='#24160E' stroke='#A87F50' stroke-width='10'/>" +
            drawEmblem(emblem, "#24160E", palette::brass));
}

// Goes 200 units down from `top`, which must therefore be at least 220 to reach the bottom edge.
// Append it after the people behind it and before the things that stand on it.
Svg counter(int top) {
    return placed(
        0, top, 1,
        "<path d='M0 0H640V200H0Z' fill='#4A2C18'/><path d='M0 0H640V52H0Z' fill='#A2683A'/>"
        "<path d='M0 17H640M0 35H640' stroke='#8C5730' stroke-width='2'/><path d='M0 52H640V64H0Z' fill='#6E4324'/>");
}

// Each variant takes four looks of its own: 0 to 3, then 4 to 7. The poses shift by one seat per
// variant. People reach 150 units below the neck, here to about 390 after scaling, so the counter
// at 334 covers their lower edge.
Svg team(int variant) {
    constexpr std::array poses{Pose::Toasting, Pose::Resting, Pose::Waving, Pose::Resting, Pose::Cheering};
    Svg shapes = room(variant) + framedPicture(250, 82, Emblem::Anchor) + framedPicture(390, 82, Emblem::Owl) +
                 placed(110, 62, 1, drawLamp()) + placed(530, 62, 1, drawLamp());
    for (int seat = 0; seat < 4; ++seat) {
        // Positive degrees turn clockwise, so the left pair and the right pair lean their heads
        // towards the middle.
        shapes += placed(100 + seat * 146, 228 + seat % 2 * 6, 1.08,
                         drawPerson(variant * 4 + seat, pick(poses, variant + seat)), seat < 2 ? 3 : -3);
    }
    return shapes + counter(334) + placed(160, 372, 1.1, drawMug()) + placed(478, 368, 1.1, drawMug()) +
           placed(572, 374, 1.2, drawBottle("#3E8E4F")) +
           placed(320, 328, 0.6, drawKeypad(palette::raised, "P. 71"), -6);
}

Svg host(int variant) {
    Svg shapes = room(variant) + placed(404, 150, 1.25, drawScreen(variant)) + placed(112, 52, 1, drawLamp()) +
                 placed(112, 190, 1.1, drawPerson(variant * 3 + 2, Pose::Presenting));
    // The lectern follows the host because it must hide the body's end, at 190 + 150 * 1.1 = 355.
    shapes +=
        "<path d='M48 300H176L168 420H56Z' fill='#6E4324'/><rect x='38' y='290' width='148' height='14' rx='4' "
        "fill='#A2683A'/>" +
        label(112, 346, 24, palette::gold, "QUORVO", 100, 900) + label(112, 366, 14, palette::cream, "LIVE");
    shapes += "<ellipse cx='430' cy='400' rx='250' ry='120' fill='#FFD98A' opacity='.12'/>";
    // The audience is nearest to the viewer and so comes last; odd seats sit 12 units higher to
    // break the row.
    for (int seat = 0; seat < 4; ++seat)
        shapes += placed(256 + seat * 110, 384 - seat % 2 * 12, 1, drawSpectator(variant + seat));
    return shapes;
}

Svg winners(int variant) {
    Svg shapes = room(variant) + "<path d='M270 0H370L560 420H80Z' fill='#FFD98A' opacity='.13'/>" + bunting();
    SeededRandom random(variant);
    // Two separate statements fix which number becomes x and which y; as arguments of one call
    // they could be evaluated in either order. The confetti precedes the people and falls behind
    // them. Turns may pass 360: flake 10 gets 470 degrees, the same as 110.
    for (int flake = 0; flake < 70; ++flake) {
        const double x = random.next() * width;
        const double y = 50 + random.next() * 260;
        shapes +=
            placed(x, y, 1, fill("<rect width='9' height='5' fill='$0'/>", {palette::keys[flake % 5]}), flake * 47);
    }
    shapes += placed(140, 278, 1.1, drawPerson(variant * 3, Pose::Cheering), -5) +
              placed(500, 278, 1.1, drawPerson(variant * 3 + 2, Pose::Toasting), 4);
    shapes +=
        placed(320, 182, 1.1, drawTrophy()) + "<rect x='252' y='178' width='136' height='11' rx='4' fill='#C69C6D'/>";
    // The middle winner follows the trophy and its board, to stand in front of both. The three
    // looks are consecutive, so variant 2 shows 6, 7 and 8.
    return shapes + placed(320, 274, 1.1, drawPerson(variant * 3 + 1, Pose::Cheering)) + counter(384);
}

Svg bar(int variant) {
    constexpr std::array<Colour, 5> glasses{"#3E8E4F", "#C9432F", "#E0A552", "#5AA9F0", "#8A4A22"};
    Svg shapes =
        room(variant) +
        "<rect x='40' y='36' width='330' height='196' rx='8' fill='#24160E' stroke='#5A3A22' stroke-width='8'/>";
    for (int shelf = 0; shelf < 2; ++shelf) {
        const int y = 122 + shelf * 94;
        shapes += fill(
            "<rect x='44' y='$0' width='322' height='44' fill='#FFD98A' opacity='.12'/>"
            "<rect x='44' y='$1' width='322' height='8' fill='#A2683A'/>",
            {y - 44, y});
        for (int bottle = 0; bottle < 9; ++bottle) {
            // Steps of 2 through five colours visit them all before repeating, so neighbours
            // differ, and each third bottle is the larger. With variant 0 the upper shelf starts
            // with kind 0, large, then kinds 2 and 4, both small.
            const int kind = bottle * 2 + shelf + variant;
            shapes += placed(69 + bottle * 34, y, kind % 3 == 0 ? 1.2 : 1.02, drawBottle(pick(glasses, kind)));
        }
    }
    shapes += placed(560, 58, 1, drawLamp()) + placed(476, 196, 1.2, drawPerson(variant * 5 + 2, Pose::Toasting)) +
              counter(318);
    shapes += "<path d='M110 344V282H250V344' fill='none' stroke='#D9AE62' stroke-width='13'/>";
    // Taps stand at x = 140, 180 and 220 on the rail between 110 and 250. The first mug below is
    // at 180, under the middle one.
    for (int tap = 0; tap < 3; ++tap) {
        shapes += placed(140 + tap * 40, 282, 1,
                         fill("<path d='M0 16V-16' stroke='#F0D39A' stroke-width='7'/><path d='M0-20V-40' stroke='$0' "
                              "stroke-width='13'/>",
                              {palette::keys[tap]}));
    }
    return shapes + placed(180, 354, 0.9, drawMug()) + placed(326, 358, 1.1, drawMug()) +
           placed(390, 352, 1.1, drawMug());
}

Svg tableTop(int variant) {
    Svg shapes = "<rect width='640' height='420' fill='#96602F'/>";
    // Six planks of 70 fill the height of 420. The remainders scatter the grain without random
    // numbers: plank 4 starts its lines at 120 and 340. Lines that run past the right edge are cut
    // off by the picture.
    for (int plank = 0; plank < 6; ++plank) {
        shapes += placed(0, plank * 70, 1,
                         fill("<rect width='640' height='70' opacity='$0'/><g fill='none' stroke='#5A3A22'>"
                              "<path d='M0 0H640' stroke-width='3'/><path d='M$1 24q90-10 180 0t160 0M$2 50q70 8 150 "
                              "0' opacity='.4'/></g>",
                              {plank % 3 * 0.05, plank * 130 % 400, plank * 210 % 500}));
    }
    // A mug from above with its handle along positive x, so the angle given to `placed` is where
    // the handle points: -30 is up to the right, 140 down to the left.
    const Svg glass =
        "<circle cx='3' cy='5' r='46' opacity='.25'/><path d='M30 0H58' stroke='#F6E3B8' stroke-width='14'/>"
        "<circle r='42' fill='#EFA42C' stroke='#F6E3B8' stroke-width='6'/><circle r='32' fill='#FFF8EA'/>"
        "<path d='M-10-8h.1M10 4h.1M-4 14h.1' stroke='#F6E3B8' stroke-width='7'/>";
    return shapes + placed(78, 110, 1.25, drawPizza(), variant * 25) + placed(536, 290, 1.05, drawAnswerSheet(), 12) +
           placed(530, 84, 1, glass, -30) + placed(112, 336, 1, glass, 140) +
           placed(326, 212, 1.9, drawKeypad(palette::raised, "ESATTO"), variant % 2 == 0 ? -8 : 7);
}

// A value outside the enum falls through to an empty string, which leaves a picture of nothing but
// the corner shade.
Svg shapesOf(Scene scene, int variant) {
    switch (scene) {
        case Scene::Team: return team(variant);
        case Scene::Host: return host(variant);
        case Scene::Winners: return winners(variant);
        case Scene::Bar: return bar(variant);
        case Scene::TableTop: return tableTop(variant);
    }
    return {};
}

/// With its origin on the plinth.
Svg shapesOf(Exhibit exhibit) {
    // Props centred on their origin are raised by about half their scaled height to stand on the
    // plinth: the keypad is 170 high, so 85 * 1.25 gives 106. Those with their origin at the foot
    // need no lift.
    switch (exhibit) {
        case Exhibit::AnswerSheet: return placed(0, -108, 1.25, drawAnswerSheet(), -3);
        case Exhibit::Bell: return placed(0, 0, 1.7, drawBell());
        case Exhibit::WiredKeypad:
            return "<path d='M60-40C130-70 70 0 116-4 170-10 130 70 160 130' fill='none' stroke='#160D08' "
                   "stroke-width='6'/>" +
                   placed(0, -106, 1.25, drawKeypad("#DDD0B4", "- 01 -"));
        case Exhibit::Monitor:
            // The case is 248 by 176, so the screen with its glow of 300 by 196 is scaled by 0.76
            // to 228 by 149 to fit within it.
            return "<path d='M-50 0-36-24H36L50 0Z' fill='#B9AC90'/>"
                   "<rect x='-124' y='-194' width='248' height='176' rx='14' fill='#DDD0B4'/>"
                   "<path d='M-104-34H-60' stroke='#B9AC90' stroke-width='5'/><circle cx='100' cy='-34' r='5' "
                   "fill='#5CC98A'/>" +
                   placed(0, -114, 0.76, drawScreen(0));
        case Exhibit::Trophy: return placed(0, 0, 1.85, drawTrophy());
        case Exhibit::Keypad: return placed(0, -106, 1.25, drawKeypad(palette::raised, "P. 71"));
    }
    return {};
}

/// A lit window with two guests behind it.
Svg window(int x, int look) {
    // The guests come before the bars and sill and so appear behind them. It uses `look` and the
    // next number, hence the step of 3 between the pub's two windows, which gives four different
    // looks.
    return placed(x, 206, 1,
                  "<rect width='150' height='126' fill='#FFCF7A'/>" + placed(42, 81, 0.5, drawSpectator(look)) +
                      placed(108, 81, 0.5, drawSpectator(look + 1)) +
                      "<path d='M0 0H150V126H0ZM75 0V126M0 32H150' fill='none' stroke='#24160E' stroke-width='5'/>"
                      "<rect x='-8' y='126' width='166' height='9' rx='3' fill='#C69C6D'/>");
}

}  // namespace

Drawing drawScene(Scene scene, int variant) {
    return photograph(shapesOf(scene, variant));
}

Drawing drawPubFront(Emblem emblem, std::string_view name, int variant) {
    Svg shapes =
        "<rect width='640' height='420' fill='#18203A'/>"
        "<path d='M20 40h.1M44 120h.1M14 190h.1M596 130h.1M626 96h.1M620 200h.1' stroke='#F6EEDF' stroke-width='3'/>"
        "<rect x='64' width='512' height='380' fill='#4E3024'/>" +
        placed(608, 46, 0.42, drawEmblem(Emblem::Moon, "#18203A", palette::gold));
    // Four rows of seven, the odd rows shifted by 32. Brick 8 is in row 1, column 1, at (174, 32).
    // The last row ends at 94, just above the cornice at 98.
    for (int brick = 0; brick < 28; ++brick) {
        const int row = brick / 7;
        shapes += fill("<rect x='$0' y='$1' width='44' height='14' rx='2' fill='#5E3B2B'/>",
                       {72 + brick % 7 * 70 + row % 2 * 32, 8 + row * 24});
    }
    shapes += fill(
        "<rect x='78' y='104' width='484' height='276' fill='$0'/><rect x='68' y='98' width='504' height='12' rx='3' "
        "fill='#24160E'/>"
        "<rect x='104' y='122' width='432' height='62' rx='8' fill='#17191D' stroke='#C69C6D' stroke-width='3'/>"
        "<path d='M0 378H640V420H0Z' fill='#2A2730'/><path d='M280 378H360L410 420H230Z' fill='#FFCF7A' opacity='.22'/>"
        "<path d='M278 378V244C278 190 362 190 362 244V378Z' fill='#24160E' stroke='#C69C6D' stroke-width='3'/>"
        "<path d='M292 290V246C292 208 348 208 348 246V290Z' fill='#FFCF7A'/><circle cx='348' cy='312' r='4' "
        "fill='#F2B84B'/>"
        "<circle cx='320' cy='66' r='48' fill='#17191D' stroke='#F2B84B' stroke-width='4'/>",
        {wallColour(variant)});
    // The name may take 400 of the signboard's 432 units, which leaves at least 16 on either side.
    shapes += placed(320, 66, 0.72, drawEmblem(emblem, palette::slate, palette::gold)) +
              label(320, 166, 36, palette::gold, name, 400, 900) + window(104, variant) + window(386, variant + 3);
    return photograph(
        shapes + placed(520, 326, 1,
                        "<path d='M-34 0-44 84M34 0 44 84' stroke='#A2683A' stroke-width='6'/>"
                        "<path d='M-34 0H34L41 66H-41Z' fill='#17191D' stroke='#A2683A' stroke-width='5'/>" +
                            label(0, 26, 13, palette::cream, "STASERA") + label(0, 50, 22, palette::gold, "QUIZ")));
}

// Wall colours follow the enum's order from 1, so reordering the exhibits recolours their rooms.
// The exhibit's origin is put at y = 276, the top of the plinth's slab, and the plaque's text
// shrinks to stay within its plate.
Drawing drawExhibit(Exhibit exhibit, std::string_view plaque) {
    return photograph(
        room(static_cast<int>(exhibit) + 1) + framedPicture(92, 130, Emblem::Book) +
        framedPicture(548, 130, Emblem::Bulb) +
        "<path d='M286 0H354L500 420H140Z' fill='#FFD98A' opacity='.16'/>"
        "<path d='M216 290H424V420H216Z' fill='#D9CDB5'/><path d='M216 290H424V304H216Z' opacity='.15'/>"
        "<rect x='200' y='276' width='240' height='18' rx='4' fill='#F6EEDF'/>"
        "<rect x='236' y='326' width='168' height='46' rx='5' fill='#24160E' stroke='#C69C6D' stroke-width='3'/>" +
        label(320, 356, 19, palette::gold, plaque, 148) + placed(320, 276, 1, shapesOf(exhibit)));
}

}  // namespace quorvo::service
