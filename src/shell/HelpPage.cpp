/*
 * Fills the help and about pages with Italian texts looked up by key. The start of OverlayPage
 * sizes the parts that both share; for help, setData then fits the scrolling description between
 * header and footer. Closing goes to the screen that hosts the help page, or else to the app.
 */
#include "shell/HelpPage.h"

#include "platform/Localisation.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

std::string lookup(std::string_view key) {
    return device().localisation.lookup(key, "it");
}

class HelpPage_Viewer_Item final : public TViewerItem {
public:
    HelpPage_Viewer_Item() : TViewerItem("shell/HelpPage_Viewer_Item") {}

    void setData(int width, const std::string& description) {
        descrizione_txt.setFontSize(helpTextSize(stage().dpi()));
        descrizione_txt.setHtml(description);
        testi_mc.scaleToWidth(width);
    }

private:
    Clip& testi_mc = take("testi_mc");
    TextField& descrizione_txt = take<TextField>("descrizione_txt");
};

}  // namespace

int helpTextSize(int dpi) {
    int size = 13;
    // Each bound that the density exceeds adds one to 13: 320 exceeds 72 and 230 and gives 15,
    // while 72 itself still gives 13. The largest size is 17.
    for (const int bound : {72, 230, 330, 430}) size += dpi > bound ? 1 : 0;
    return size;
}

void OverlayPage::start() {
    calculateScaleFactor(background_legno_mc);
    calculateScaleFactorW(UI_mc);
    calculateScaleFactorW(footer_mc);
    footer_mc.setY(stage().height() - footer_mc.height());
}

HelpPage_Viewer::HelpPage_Viewer(Layout layout)
    : TViewerBase(std::move(layout), {.maskShift = 5, .gap = 1, .barOffset = -5, .startY = 0}) {}

void HelpPage_Viewer::showRecords(const std::string& description) {
    // The description is a list of one record, so that a long text scrolls as any list in a viewer
    // does.
    fill<HelpPage_Viewer_Item>(std::vector{description},
                               [this](auto& row, const std::string& text, int) { row.setData(rowWidth(), text); });
}

HelpPage::HelpPage() : OverlayPage("shell/HelpPage") {
    onPress(take("back_mc"), [this] { myOnBack(); });
}

void HelpPage::setData(std::string_view myCodiceTitolo, std::string_view myCodiceDesc, bool senza_loghi) {
    // Needs the header and footer at their final sizes, which start() sets, so start() has to run
    // first.
    myViewer_mc.setY(UI_mc.y() + UI_mc.height());
    myViewer_mc.setWindow(stage().width(), stage().height() - myViewer_mc.y() - (footer_mc.height() + 5));
    myViewer_mc.showRecords(lookup(myCodiceDesc));
    // The title grows with the stage: 11 at a width of 320, 22 at 640.
    titolo_txt.setFontSize(11 * stage().width() / 320);
    titolo_txt.setHtml(lookup(myCodiceTitolo));
    // The window above has already left room for the footer, so the description keeps its height
    // even without it.
    footer_mc.setVisible(!senza_loghi);
}

void HelpPage::myOnBack() {
    // Only the type of the object two levels up tells whether a screen hosts this page, so another
    // container in between would send the closing to the app.
    if (auto* host = dynamic_cast<HelpHost*>(parent()->parent())) return host->segnalaChiusuraHelp();
    app().closeHelp();
}

ChiSiamoPage::ChiSiamoPage() : OverlayPage("shell/ChiSiamoPage") {
    titolo_txt.setText(lookup("IDS_CHISIAMO_TITOLO0QUORVOMOBILE"));
    take<TextField>("descrizione_txt").setHtml(lookup("IDS_CHISIAMO_DESC0QUORVOMOBILE"));
    onPress(*this, [] { app().closeChiSiamo(); });
}

}  // namespace quorvo
