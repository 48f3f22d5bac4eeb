/*
 * Downloads the news of all networks in one request, stores them and shows one network at a time.
 * start() and the refresh button lead to myOnStatistiche(), whose success ends in myOnFacebook().
 * Switching networks goes through select(), which reads the stored list and needs no download.
 */
#include "news/SocialNews.h"

#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// The news reach the file with the next write that anything else makes.
void storeNews(const r_AllSocialNews& reply) {
    database().mySocialNews = reply.result.toVector();
}

}  // namespace

SocialNews::SocialNews() : TNavigationBase("news/SocialNews") {
    onPress(take("UI_mc/myBack_btn"), [this] { myOnBack(); });
    onPress(take("UI_mc/aggiorna_mc"), [this] { myOnAggiorna(); });
    onPress(facebook_mc, [this] { myOnFacebook(); });
    onPress(youtube_mc, [this] { myOnYoutube(); });
    twitter_mc.hide();
    setActiveView();
}

void SocialNews::start() {
    calculateScaleFactorWH(background_legno_mc);
    calculateScaleFactorW(UI_mc);
    calculateScaleFactorW(social_selector_mc);
    // The selector's height is read after scaling. Its lower edge ends 5 below the stage.
    social_selector_mc.setY(stage().height() - social_selector_mc.height() + 5);
    myViewer_mc.setY(UI_mc.y() + UI_mc.height());
    myViewer_mc.setWindow(stage().width(), stage().height() - myViewer_mc.y() - social_selector_mc.height());
    showLoading();
    slideIn([this] { myOnStatistiche(); });
    help_mc.setTopic("SOCIAL", "SOCIAL");
}

void SocialNews::myOnAggiorna() {
    showLoading();
    myOnStatistiche();
}

void SocialNews::showLoading() {
    myViewer_mc.removeItem();
    myViewer_mc.caricamentoInCorso();
    social_selector_mc.hide();
}

void SocialNews::myOnStatistiche() {
    latestDownload_.renew();
    // Bound to the screen and not to `latestDownload_`, so an older download that arrives late
    // still shows its news. `failed` is bound to the owner renewed above, so a newer refresh
    // silences it.
    const Callback<> show(*this, [this] {
        // Whatever download fails from now on, these news stay.
        latestDownload_.renew();
        social_selector_mc.show();
        myOnFacebook();
    });
    const Callback<> failed(latestDownload_, [this] { myViewer_mc.caricamentoFallito(); });
    const auto myOnGetClassifica = [show, failed](const Ref<r_AllSocialNews>& reply) {
        // A refusal brings no news, and is no reason to forget the old ones.
        if (reply->failed()) return failed();
        // Stored before `show` runs, because select() takes its records from the database. The
        // reply handler belongs to the app, and so can store the news even when the screen is
        // gone.
        storeNews(*reply);
        show();
    };
    const auto askAgain = [this] { myOnAggiorna(); };
    app().myMobileClient.getAllSocialNews({app(), askingAgainAfterLogin(latestDownload_, askAgain, myOnGetClassifica),
                                           [failed](const Fault&) { failed(); }});
    sound_Click();
}

void SocialNews::myOnFacebook() {
    select(NewsNetwork::Facebook, "Brumetta Facebook News", youtube_mc);
}

void SocialNews::myOnYoutube() {
    select(NewsNetwork::YouTube, "Brumetta YouTube News", facebook_mc);
}

void SocialNews::select(NewsNetwork network, std::string_view title, Clip& otherButton) {
    auto records = database().mySocialNews.toVector();
    // Filters a local vector, so the stored list keeps the posts of the other networks for the
    // next switch.
    std::erase_if(records, [network](const auto& record) { return networkOf(*record) != network; });
    resetOmbra();
    // Dims the network that is not shown. resetOmbra() has to come first, or the button dimmed by
    // the last switch would stay dim.
    otherButton.setAlpha(0.5);
    myViewer_mc.showRecords(records);
    titolo_txt.setText(title);
}

void SocialNews::resetOmbra() {
    for (Clip* button : {&facebook_mc, &twitter_mc, &youtube_mc}) button->setAlpha(1);
}

}  // namespace quorvo
