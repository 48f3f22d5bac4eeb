#pragma once

#include "platform/display/TextField.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

class DashBoard;
class DashBoard_Pulsantiera;

/// A part of the app that the home screen leads to.
struct Section {
    const char* button;
    const char* titolo;
    /// Of the title on the keypad's display; 0 keeps the layout's.
    int captionSize;
    void (*open)();
};

class DashBoard_Pulsantiera_Bottone final : public TNavigationBase {
public:
    DashBoard_Pulsantiera_Bottone(Layout layout, DashBoard_Pulsantiera& myPulsantiera, const Section& section);

private:
    std::optional<double> myTimer1;
    bool selected_ = false;
};

/// The keypad of the home screen: five section buttons on a panel that follows the finger up and down.
class DashBoard_Pulsantiera final : public TNavigationBase {
public:
    DashBoard_Pulsantiera(Layout layout, DashBoard& dashBoard);

    void stopFollowing() { step_.stop(); }
    /// Names the section on the display, then hands it to the home screen.
    void onSelectedBottone(const Section& section);

private:
    void startFollowing();
    void myOnEnterFrame();

    DashBoard& myDashBoard;
    TextField& selettore_txt = take<TextField>("selettore_txt");
    double ymouse_initial = 0;
    double y_movie_initial = 0;
    double dy = 0;
    bool is_finger_up = false;
    FrameStep step_;
};

}  // namespace quorvo
