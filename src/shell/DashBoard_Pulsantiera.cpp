/*
 * Tells a short tap on a section button from a drag of the whole keypad. A tapped button reports
 * to its keypad, which writes the section's title on the display and, once that has faded in,
 * passes the section to the home screen. A drag runs a frame step that moves the keypad and lets
 * the home screen know, so that the logo can follow.
 */
#include "shell/DashBoard_Pulsantiera.h"

#include <algorithm>
#include <array>

#include "shell/DashBoard.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr double longestTapMs = 500;

// The buttons' handlers keep references to these entries, so the table has to last as long as the
// app runs.
constexpr std::array<Section, 5> sections{{
    {"A", "GIOCA", 0, [] { app().openGioca(""); }},
    {"B", "TROVA PUB", 17, [] { app().openTrovaPub(); }},
    {"C", "CLASSIFICHE", 13, [] { app().openClassificheMobileSettimanali(); }},
    {"D", "GALLERY", 20, [] { app().openGallery(); }},
    {"E", "SOCIAL", 17, [] { app().openSocialNews(); }},
}};

}  // namespace

DashBoard_Pulsantiera_Bottone::DashBoard_Pulsantiera_Bottone(Layout layout, DashBoard_Pulsantiera& myPulsantiera,
                                                             const Section& section)
    : TNavigationBase(std::move(layout)) {
    take<TextField>("titolo_txt").setText(section.titolo);
    onPress(*this, [this] { myTimer1 = stage().clock().elapsedMs(); });
    released.connect(*this, [&, this](Touch& touch) {
        // A release counts only after a press on this button, and at 499 ms it is still a tap
        // while at 500 ms it is not.
        if (!myTimer1 || stage().clock().elapsedMs() - *myTimer1 >= longestTapMs) return;
        touch.stopped = true;
        // The flag is never cleared: a second tap is swallowed without opening the section again.
        if (std::exchange(selected_, true)) return;
        flashThen(*this, [&] { myPulsantiera.onSelectedBottone(section); });
        // Ends any following that the same press began, so that the keypad does not drift while
        // the title fades in.
        myPulsantiera.stopFollowing();
        sound_Avanti();
    });
}

DashBoard_Pulsantiera::DashBoard_Pulsantiera(Layout layout, DashBoard& dashBoard)
    : TNavigationBase(std::move(layout)), myDashBoard(dashBoard) {
    for (const Section& section : sections) take<DashBoard_Pulsantiera_Bottone>(section.button, *this, section);
    selettore_txt.setText("P.  71");
    onPress(*this, [this] { startFollowing(); });
    released.connect(*this, [this](Touch&) { is_finger_up = true; });
}

void DashBoard_Pulsantiera::startFollowing() {
    if (myDashBoard.isFingerOnIcon()) return;
    is_finger_up = false;
    ymouse_initial = stage().finger().y;
    y_movie_initial = y();
    step_.start([this] { myOnEnterFrame(); });
}

void DashBoard_Pulsantiera::myOnEnterFrame() {
    if (myDashBoard.isFingerOnIcon()) return;
    const double dy_precedente = std::exchange(dy, ymouse_initial - stage().finger().y);
    // Each frame closes part of the gap to a rest point just short of the finger.
    const double follows = y_movie_initial + (y() - (y_movie_initial + dy)) / 2.1;
    // With the finger 110 below its starting point, the keypad's offset goes 0, 52.4, 77.3 and
    // nears 100. The clamp keeps it between two widths above zero and half a width below.
    setY(std::clamp(follows, -2 * width(), width() / 2));
    myDashBoard.onMovePulsantiera();
    // A finger held still does not end the drag. It takes the release and two frames with the same
    // offset.
    if (dy == dy_precedente && is_finger_up) stopFollowing();
}

void DashBoard_Pulsantiera::onSelectedBottone(const Section& section) {
    selettore_txt.setText(section.titolo);
    if (section.captionSize > 0) {
        selettore_txt.setFontSize(section.captionSize);
        selettore_txt.setCentred();
    }
    selettore_txt.setAlpha(0);
    myTween1.fade(selettore_txt, 1, 0.7, Ease::StrongOut, [&, this] { myDashBoard.onSelectedBottone(section); });
}

}  // namespace quorvo
