#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// Fetches the weeks that have a ranking and chooses the first. It is never on display.
class ClassificheMobileSettimanali_SelezionaSettimana final : public TNavigationBase {
public:
    explicit ClassificheMobileSettimanali_SelezionaSettimana(Layout layout);

    void start() override;
    /// Hands over the chosen week again, if there is one.
    void refreshClick() const;
    /// Null until a week has been chosen.
    const Ref<i_ListaClassificheSettimanaliMobile>& week() const { return myRecord; }

    Signal<> onClick;
    /// The weeks could not be fetched.
    Signal<> failed;

private:
    void askWeeks();

    Clip& myViewer_mc;
    Ref<i_ListaClassificheSettimanaliMobile> myRecord;
    Owner request_;
};

}  // namespace quorvo
