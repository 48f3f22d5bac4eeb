#pragma once

#include "shell/TNavigationBase.h"

namespace quorvo {

/// The short film at every start; a press cuts it short.
class IntroMovie final : public TNavigationBase {
public:
    IntroMovie();
    void start() override;

private:
    void introConclusa();

    Clip& IntroMovie_Sfondo_mc = take("IntroMovie_Sfondo_mc");
    Clip& logo_mc = take("logo_mc");
    Clip& IntroMovie_Skip_mc = take("IntroMovie_Skip_mc");
    Timer myTimer;
};

}  // namespace quorvo
