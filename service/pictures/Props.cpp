/*
 * Returns the objects of a quiz evening as SVG text around a local origin, for a caller to move,
 * scale and turn with `placed`. Later shapes in a string cover earlier ones, so shadows and backs
 * come first. The keypad and the screen both draw their buttons with `key`, so letters and colours
 * agree. Dots and line ends are round only because of the root element that `rasterise` writes
 * around the shapes.
 */
#include "service/pictures/Props.h"

#include <array>

namespace quorvo::service {

namespace {

struct ScreenQuestion {
    std::string_view text;
    std::array<std::string_view, 5> answers;
};

// Read through `pick`, so question numbers wrap: 4 shows the second entry.
constexpr std::array<ScreenQuestion, 3> screenQuestions{{
    {"Chi vince stasera?", {"Noi", "Sempre noi", "Ancora noi", "Il tavolo 7", "L'oste"}},
    {"Chi paga il prossimo giro?", {"Il capitano", "Chi sbaglia", "Il tecnico", "Gli ultimi", "Alla romana"}},
    {"Pronti per la finale?", {"Prontissimi", "Quasi", "Un attimo", "Da sempre", "Quale finale?"}},
}};

// `index` must be 0 to 4, as it reads the five key colours unchecked; it also gives the letters A
// to E. The baseline lies 0.44 of the radius below the centre so that the capital looks centred:
// at radius 14 the letter is 17.5 high in type size and sits 6.16 down.
Svg key(double x, double y, double radius, int index) {
    return fill("<circle cx='$0' cy='$1' r='$2' fill='$3'/>", {x, y, radius, palette::keys[index]}) +
           label(x, y + radius * 0.44, radius * 1.25, palette::slate, std::string(1, static_cast<char>('A' + index)));
}

}  // namespace

// The foam is three segments a mere 0.1 long with a stroke of 16, which round line ends turn into
// discs. Without those ends they would shrink to slivers.
Svg drawMug() {
    return "<path d='M14-36H21Q27-36 27-29V-19Q27-12 21-12H14' fill='none' stroke='#F6E3B8' stroke-width='5'/>"
           "<rect x='-16' y='-46' width='32' height='46' rx='5' fill='#EFA42C'/>"
           "<path d='M-8-32V-9M0-32V-9M8-32V-9' stroke='#FFD87A' stroke-width='3'/>"
           "<path d='M-11-46h.1M0-49h.1M11-46h.1' stroke='#FFF8EA' stroke-width='16'/>";
}

Svg drawBottle(Colour glass) {
    return fill(
        "<path d='M-10 0V-32Q-10-40-4-43V-58H4V-43Q10-40 10-32V0Z' fill='$0'/>"
        "<path d='M-10-26H10V-10H-10ZM-4-60H4V-54H-4Z' fill='#F6EEDF' opacity='.85'/>",
        {glass});
}

// The handles come first, so that the cup covers their ends.
Svg drawTrophy() {
    return "<path d='M-30-98H-48Q-50-64-20-60M30-98H48Q50-64 20-60' fill='none' stroke='#D99A2B' stroke-width='7'/>"
           "<path d='M-6-50H6V-30L18-20H-18L-6-30Z' fill='#D99A2B'/>"
           "<path d='M-34-110H34Q36-52 0-44-36-52-34-110Z' fill='#F2B84B'/>"
           "<path d='M-24-100Q-24-72-14-60' fill='none' stroke='#FFE9B0' stroke-width='5'/>"
           "<rect x='-30' y='-22' width='60' height='22' rx='3' fill='#24160E'/>"
           "<rect x='-16' y='-15' width='32' height='8' rx='2' fill='#C69C6D'/>" +
           label(3, -68, 34, "#9A6412", "Q", 100, 900);
}

Svg drawBell() {
    return "<path d='M0-60V-76M-9-78H9' stroke='#D99A2B' stroke-width='7'/>"
           "<path d='M-52-14C-52-82 52-82 52-14Z' fill='#F2B84B'/>"
           "<path d='M-37-26Q-34-48-14-54' fill='none' stroke='#FFE9B0' stroke-width='5'/>"
           "<rect x='-62' y='-14' width='124' height='14' rx='6' fill='#24160E'/>";
}

// The cord runs 200 units up, enough to leave the picture wherever the bulb hangs less than that
// below its top edge at scale 1.
Svg drawLamp() {
    return "<path d='M-22 0H22L96 250H-96Z' fill='#FFD98A' opacity='.07'/><circle r='46' fill='#FFD98A' opacity='.08'/>"
           "<circle r='28' fill='#FFD98A' opacity='.12'/><path d='M0-20V-200' stroke='#160D08' stroke-width='3'/>"
           "<circle r='9' fill='#FFF1C9'/><path d='M-26 0C-26-33 26-33 26 0Z' fill='#C69C6D'/>";
}

Svg drawKeypad(Colour body, std::string_view display) {
    Svg shapes = fill(
        "<rect x='-52' y='-80' width='110' height='170' rx='18' opacity='.3'/>"
        "<rect x='-55' y='-85' width='110' height='170' rx='18' fill='$0' stroke='#565C66' stroke-width='1.5'/>"
        "<rect x='-41' y='-56' width='82' height='38' rx='6' fill='#B9D39A' stroke='#0C0D10' stroke-width='3'/>",
        {body});
    // The readout may be 72 wide in a window of 82, so a long text shrinks before it touches the
    // frame.
    shapes += label(0, -65, 12, "#B08650", "QUORVO", 80, 900) + label(0, -29, 21, "#1F2A17", display, 72);
    return shapes + key(-31, 12, 14, 0) + key(0, 12, 14, 1) + key(31, 12, 14, 2) + key(-16, 48, 14, 3) +
           key(16, 48, 14, 4);
}

Svg drawScreen(int question) {
    const ScreenQuestion shown = pick(screenQuestions, question);
    Svg shapes =
        "<rect x='-150' y='-98' width='300' height='196' rx='18' fill='#9FD8F5' opacity='.08'/>"
        "<rect x='-140' y='-88' width='280' height='176' rx='10' fill='#1B2438' stroke='#0C0D10' stroke-width='7'/>"
        "<rect x='-126' y='-74' width='252' height='46' rx='8' fill='#F6EEDF'/>";
    shapes += label(0, -44, 20, palette::slate, shown.text, 232);
    // Two columns, with the fifth answer centred below. Index 3 gives row 1, x = 4 and y = 15;
    // index 4 gives row 2, x = -61 and y = 48, where -61 is half the box's width of 122.
    for (int index = 0; index < 5; ++index) {
        const int row = index / 2;
        const int x = index == 4 ? -61 : index % 2 * 130 - 126;
        const int y = row * 33 - 18;
        shapes += fill("<rect x='$0' y='$1' width='122' height='27' rx='13' fill='#2F3B57'/>", {x, y});
        // The button ends 27 units into the box, and an answer of at most 84 centred at 72 starts
        // no earlier than 30, so the two never touch.
        shapes += key(x + 13.5, y + 13.5, 13.5, index) +
                  label(x + 72, y + 18.5, 14, palette::cream, shown.answers[index], 84, 500);
    }
    return shapes;
}

Svg drawAnswerSheet() {
    Svg shapes =
        "<rect x='-59' y='-78' width='124' height='164' rx='3' opacity='.25'/>"
        "<rect x='-62' y='-82' width='124' height='164' rx='3' fill='#F1E4C6'/>" +
        label(0, -58, 15, palette::wood, "LE RISPOSTE", 104, 900);
    for (int line = 0; line < 6; ++line) {
        shapes +=
            placed(0, line * 21 - 38, 1,
                   fill("<g fill='none' stroke-width='2'><path d='M-48-6H-37V5H-48ZM-28 5H48' stroke='#B9A582'/>"
                        "<path d='M-26 0q4-9 8 0t8-1 8 0 8-1h$0' stroke='#3E5C9A'/><path d='$1' stroke='#B5372F'/></g>",
                        {line * 17 % 30, line == 3 ? "M-48-6-37 5M-37-6-48 5" : "M-47-1-43 4-34-9"}));
    }
    return shapes +
           placed(70, 14, 1,
                  "<path d='M-5-56H5V48H-5Z' fill='#F2B84B'/><path d='M-5 48H5L0 64Z' fill='#F3C9A5'/>"
                  "<path d='M-2 58H2L0 65Z'/><rect x='-5' y='-66' width='10' height='12' rx='3' fill='#F0685F'/>",
                  16);
}

Svg drawPizza() {
    return "<circle cx='4' cy='6' r='100' opacity='.25'/><circle r='100' fill='#F6EEDF'/><circle r='88' "
           "fill='#E0A552'/>"
           "<circle r='75' fill='#C9432F'/>"
           "<path d='M-40-30h6M14-48l4 4M44-4v6M-6 2h4M-42 28l4-4M16 46h6' stroke='#FFF3D6' stroke-width='25'/>"
           "<path d='M-14-34l-4-8M24 18l8 4M-18 40l-4 8M44-36l6-4M-56 0l8-2' stroke='#3E8E4F' stroke-width='9'/>"
           "<path d='M-88 0H88M-44-76 44 76M44-76-44 76' stroke='#7A2E1A' stroke-width='2' opacity='.5'/>";
}

}  // namespace quorvo::service
