#pragma once

#include "account/AccountPanels.h"
#include "account/AccountStore.h"
#include "api/TextLimits.h"
#include "shell/QuorvoStageTextInput.h"
#include "shell/Widgets.h"

namespace quorvo {

/// What the access screen and the two forms share: the keys around their layout, the look of their inputs, and the
/// wait sequence of a call to the service.
class AccountScreen : public TNavigationBase {
public:
    void start() override;
    /// The screen is on its way out. A call not yet sent is dropped; the reply to one under way shows nothing.
    virtual void leave();

protected:
    /// `stepSeconds` is the time of each slide of the wait sequence.
    AccountScreen(Layout layout, double stepSeconds);

    QuorvoStageTextInput& takeInput(std::string_view name) { return UI_mc.take<QuorvoStageTextInput>(name); }
    /// Takes no more than the service lets a text of that kind be. Shows the prompt, or `content` as the player's own.
    static void startInput(QuorvoStageTextInput& input, std::string prompt, TextKind kind,
                           Keyboard keyboard = Keyboard::Default, std::string_view content = {});

    /// True when nothing moves and no call is under way.
    bool ready() const { return canITween() && !myGioca_Registrati_CheckRegistrazione; }
    /// From the press that starts a call until its wait panel turns back: the player may leave meanwhile.
    bool waitingForCall() const { return waitingForCall_; }
    /// Tells the player that the service took a text of the form for one that it does not accept.
    static void showInvalidData();
    /// Tells the player that the call brought no reply.
    static void showUnreachable();
    /// Slides the layout out and the wait panel in, and then lets `send` make the call.
    void waitFor(Action send);
    /// Slides the wait panel out and the layout back.
    void comeBack();
    /// Slides the wait panel on, and the success panel in after it.
    void confirm(Gioca_Registrati_CheckRegistrazione_OK::Mode mode, Action wayOut);
    /// Leaves, sliding the layout off to the left and a wait panel on the stage with it.
    void leaveToTheLeft(Action done);

    Clip& UI_mc = take("UI_mc");
    HelpIcon& help_mc = UI_mc.take<HelpIcon>("help_mc");
    /// Owns what the screen hears from outside, until it is left.
    Owner visit_;

private:
    void step(Clip& clip, double toX, Ease ease, Action done = {});
    /// Starts the panel beyond the right edge.
    static void park(TNavigationBase& panel);
    void bringToCentre(Clip& panel, Action done = {});

    const double stepSeconds_;
    bool waitingForCall_ = false;
    Watched<Gioca_Registrati_CheckRegistrazione> myGioca_Registrati_CheckRegistrazione;
};

}  // namespace quorvo
