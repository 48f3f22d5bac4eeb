#include "rankings/ClassificheMobileSettimanali_SelezionaSettimana.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

// The list and its rows draw nothing, but each counts as a page view.
class ClassificheMobileSettimanali_SelezionaSettimana_Viewer final : public TNavigationBase {};
class ClassificheMobileSettimanali_SelezionaSettimana_Viewer_Item final : public TNavigationBase {};

using SelezionaSettimana = ClassificheMobileSettimanali_SelezionaSettimana;

}  // namespace

SelezionaSettimana::ClassificheMobileSettimanali_SelezionaSettimana(Layout layout)
    : TNavigationBase(std::move(layout)), myViewer_mc(add<ClassificheMobileSettimanali_SelezionaSettimana_Viewer>()) {
    hide();
}

void SelezionaSettimana::start() {
    askWeeks();
    sound_Click();
}

void SelezionaSettimana::askWeeks() {
    myViewer_mc.removeChildren();
    request_.renew();
    const auto choose = [this](const Ref<r_ListaClassificheSettimanaliMobile>& reply) {
        // Without a week there is nothing to ask for, as when the weeks could not be fetched.
        if (!answered(*reply) || reply->result.empty()) return failed();
        for (std::size_t left = reply->result.size(); left > 0; --left) {
            myViewer_mc.add<ClassificheMobileSettimanali_SelezionaSettimana_Viewer_Item>();
        }
        myRecord = reply->result.front();
        onClick();
    };
    app().myMobileClient.getListaClassificheSettimanali({request_,
                                                         askingAgainAfterLogin(
                                                             request_, [this] { askWeeks(); }, choose),
                                                         [this](const Fault&) { failed(); }});
}

void SelezionaSettimana::refreshClick() const {
    if (myRecord) onClick();
}

}  // namespace quorvo
