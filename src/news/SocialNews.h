#pragma once

#include "news/SocialNews_Viewer.h"
#include "platform/display/TextField.h"
#include "shell/Widgets.h"

namespace quorvo {

/// The latest posts of the brand's pages, one social network at a time.
class SocialNews final : public TNavigationBase {
public:
    SocialNews();

    void start() override;
    void myOnBack() override { slideOutToDashBoard(); }

private:
    void myOnAggiorna();
    void showLoading();
    /// Downloads the news of every network.
    void myOnStatistiche();
    void myOnFacebook();
    void myOnYoutube();
    void select(NewsNetwork network, std::string_view title, Clip& otherButton);
    void resetOmbra();

    Clip& background_legno_mc = take("background_legno_mc");
    Clip& UI_mc = take("UI_mc");
    HelpIcon& help_mc = take<HelpIcon>("UI_mc/help_mc");
    TextField& titolo_txt = take<TextField>("UI_mc/titolo_txt");
    Clip& social_selector_mc = take("social_selector_mc");
    Clip& facebook_mc = take("social_selector_mc/facebook_mc");
    Clip& twitter_mc = take("social_selector_mc/twitter_mc");
    Clip& youtube_mc = take("social_selector_mc/youtube_mc");
    SocialNews_Viewer& myViewer_mc = take<SocialNews_Viewer>("myViewer_mc");

    /// Only the latest download may say that the service could not be reached, and only until news have come.
    Owner latestDownload_;
};

}  // namespace quorvo
