/*
 * Wires small keys to the main object: each connects its press in its constructor, so a layout
 * only has to place it, and a help key also needs its text keys.
 */
#include "shell/Widgets.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

HelpIcon::HelpIcon(Layout layout) : TNavigationBase(std::move(layout)) {
    // The keys are read at the press, so `setData` may come after construction.
    onPress(*this, [this] { app().openHelp(myCodiceTitolo, myCodiceDesc); });
}

void HelpIcon::setData(std::string titolo, std::string desc) {
    myCodiceTitolo = std::move(titolo);
    myCodiceDesc = std::move(desc);
}

void HelpIcon::setTopic(const std::string& area, const std::string& section) {
    setData("IDS_" + area + "_HELPTITOLO0QUORVOMOBILE_" + section, "IDS_" + area + "_HELPDESC0QUORVOMOBILE_" + section);
}

BackKeyboard::BackKeyboard(Layout layout) : TNavigationBase(std::move(layout)) {
    onPress(*this, [this] {
        // Listeners run before the wipe starts, and on each press, even one that
        // `returnToKeyboard` ignores.
        myOnKeyboard();
        app().returnToKeyboard();
    });
}

AudioIcon::AudioIcon(Layout layout) : TNavigationBase(std::move(layout)) {
    setFrame(database().is_audio_play ? 1 : 2);
    onPress(*this, [this] {
        // New effects read this flag, while music already playing needs its volume changed too.
        const bool on = database().is_audio_play = !database().is_audio_play;
        setFrame(on ? 1 : 2);
        app().music.volumeSoundBase(on ? 1 : 0);
        app().flushDatabase();
    });
}

}  // namespace quorvo
