#pragma once

#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// A screen that holds a help page two levels down, and answers its back key itself.
class HelpHost {
public:
    virtual ~HelpHost() = default;
    virtual void segnalaChiusuraHelp() = 0;
};

/// What the help and the about page share: wood, a header with a title, and the logo at the foot.
class OverlayPage : public TNavigationBase {
public:
    void start() override;

protected:
    using TNavigationBase::TNavigationBase;

    Clip& UI_mc = take("UI_mc");
    Clip& footer_mc = take("footer_mc");
    TextField& titolo_txt = take<TextField>("titolo_txt");

private:
    Clip& background_legno_mc = take("background_legno_mc");
};

class HelpPage_Viewer final : public TViewerBase {
public:
    explicit HelpPage_Viewer(Layout layout);
    void showRecords(const std::string& description);
};

/// A title and a scrolling description, both from the localisation file.
class HelpPage final : public OverlayPage {
public:
    HelpPage();
    void setData(std::string_view myCodiceTitolo, std::string_view myCodiceDesc, bool senza_loghi = false);
    void myOnBack() override;

private:
    HelpPage_Viewer& myViewer_mc = take<HelpPage_Viewer>("myViewer_mc");
};

/// Who made the app. Any press closes it.
class ChiSiamoPage final : public OverlayPage {
public:
    ChiSiamoPage();
};

/// The size of a help description on a screen of that density.
int helpTextSize(int dpi);

}  // namespace quorvo
