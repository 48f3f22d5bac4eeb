/*
 * Binds the home screen's clips by name and gives the keypad a way to call back into the screen.
 */
#pragma once

#include "shell/DashBoard_Pulsantiera.h"
#include "shell/Widgets.h"

namespace quorvo {

/// The home screen.
class DashBoard final : public TNavigationBase {
public:
    DashBoard() : TNavigationBase("shell/DashBoard") {}
    void start() override;

    void onSelectedBottone(const Section& section);
    /// Plays the logo while the keypad leaves it uncovered.
    void onMovePulsantiera();
    bool isFingerOnIcon() const;

private:
    void placeIcons();

    Clip& background_legno = take("background_legno");
    // The keypad gets this screen while the members below are not yet bound, so its constructor
    // may keep the reference but not call through it.
    DashBoard_Pulsantiera& myDashBoard_Pulsantiera = take<DashBoard_Pulsantiera>("myDashBoard_Pulsantiera", *this);
    Clip& configura_mc = take("configura_mc");
    HelpIcon& help_mc = take<HelpIcon>("help_mc");
    AudioIcon& soundicon_mc = take<AudioIcon>("soundicon_mc");
    Clip& logo_animazione_mc = take("logo_animazione_mc");
    Clip& myDashBoard_ADV = take("myDashBoard_ADV");
};

}  // namespace quorvo
