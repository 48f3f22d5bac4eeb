#pragma once

#include "shell/TNavigationBase.h"

// The small keys that layouts share.

namespace quorvo {

/// Opens the help page of its screen.
class HelpIcon final : public TNavigationBase {
public:
    explicit HelpIcon(Layout layout);
    /// The localisation keys of the title and the description.
    void setData(std::string titolo, std::string desc);
    /// The keys in their usual form, "IDS_<area>_HELPTITOLO0QUORVOMOBILE_<section>" and its twin.
    void setTopic(const std::string& area, const std::string& section);

private:
    std::string myCodiceTitolo;
    std::string myCodiceDesc;
};

/// The "K" key: back to the home screen from anywhere.
class BackKeyboard final : public TNavigationBase {
public:
    explicit BackKeyboard(Layout layout);

    /// For a screen that must tidy up before it is wiped away.
    Signal<> myOnKeyboard;
};

/// The sound switch: frame 1 on, frame 2 off.
class AudioIcon final : public TNavigationBase {
public:
    explicit AudioIcon(Layout layout);
};

}  // namespace quorvo
