/*
 * Checks the news page: which items each network's tab lists, which addresses open, and what
 * remains on show when the service fails. The service sends the items of all networks in one
 * reply, and the tabs pick their own from it without asking again. serve() sets that reply and has
 * to come before the open or the aggiorna_mc tap that fetches it. Opened addresses are read from
 * the driver's state, where they pile up over a whole test.
 */
#include "platform/display/Stage.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::string method = "getAllSocialNews";

class News : public AppTest {
protected:
    void open() {
        launchToHome();
        openSection("E");
    }
    // Builds a new reply with its own copies of the items and makes it the gateway's answer. An
    // empty list gives a valid reply without news, which is not the same as a failure.
    void serve(const std::vector<i_AllSocialNews>& items) {
        const auto reply = makeRef<r_AllSocialNews>();
        for (const auto& item : items) reply->result.push_back(std::make_shared<i_AllSocialNews>(item));
        gateway.answer(method, reply);
    }
    std::vector<std::string> posts() { return texts("SocialNews/testo_txt"); }
};

TEST_F(News, TheServicesPostsAndVideosAreListedAndAVideoOpens) {
    open();
    EXPECT_EQ(text("SocialNews/titolo_txt"), "Brumetta Facebook News");
    EXPECT_FALSE(shown("testi_mc/target_mc"));
    snapshot("news-facebook");
    // This post is no video, so tapping it opens nothing.
    tap("SocialNews_Viewer_Item[0]");
    EXPECT_THAT(driver().state().opened, IsEmpty());

    tap("youtube_mc");
    EXPECT_EQ(text("SocialNews/titolo_txt"), "Brumetta YouTube News");
    EXPECT_TRUE(shown("testi_mc/target_mc"));
    snapshot("news-youtube");
    // A drag that starts and ends on the same spot is still no tap and must not open the video.
    drag("SocialNews_Viewer_Item[1]", 0, 0);
    EXPECT_THAT(driver().state().opened, IsEmpty());
    tap("SocialNews_Viewer_Item[1]");
    EXPECT_THAT(driver().state().opened, ElementsAre(testing::EndsWith("finale")));
    // Both tabs have been shown by now, yet one call to the service was enough.
    EXPECT_EQ(gateway.calls(method).size(), 1U);

    tap("SocialNews/help_mc");
    EXPECT_EQ(text("HelpPage/titolo_txt"), "Le notizie di Quorvo");
    back();
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

TEST_F(News, EachNetworkListsItsOwnAndTwitterNone) {
    // The leading number is the network: 1 and 3 have tabs, while the item of network 2 turns up
    // in neither. An item shows its text, failing that its title, and failing both an empty line.
    serve({{1, "titolo", "<b>testo</b>"}, {2, "cinguettio"}, {3, "video"}, {1, "solo titolo"}, {1}});
    open();
    EXPECT_THAT(posts(), ElementsAre("<b>testo</b>", "solo titolo", ""));
    EXPECT_EQ(alpha("facebook_mc"), 1);
    EXPECT_EQ(alpha("youtube_mc"), 0.5);
    EXPECT_FALSE(shown("twitter_mc"));

    tap("youtube_mc");
    EXPECT_THAT(posts(), ElementsAre("video"));
    EXPECT_EQ(alpha("facebook_mc"), 0.5);
    EXPECT_EQ(alpha("youtube_mc"), 1);
}

TEST_F(News, OnlyAWebAddressIsOpened) {
    open();
    // An address must begin with a web scheme, in capitals or not. "httpx" merely resembles one,
    // and in the "--help" case the web address comes too late in the text.
    for (const Text& address : {Text(), Text("file:///etc/passwd"), Text("tel:199"), Text("httpx://a.example"),
                                Text("--help http://a.example"), Text("HTTPS://video.example/1")}) {
        serve({{.social_network = 3, .video_url = address}});
        tap("aggiorna_mc");
        tap("youtube_mc");
        tap("SocialNews_Viewer_Item");
    }
    // Checked after the loop, so a single wrongly opened address from any round would show up here
    // as an extra entry.
    EXPECT_THAT(driver().state().opened, ElementsAre("HTTPS://video.example/1"));
}

TEST_F(News, ARefreshReplacesTheNewsUnlessItIsRefused) {
    serve({{1, "vecchia"}});
    open();
    tap("youtube_mc");
    // The service answers but declines. The list held so far must survive, which is checked in the
    // live data below.
    gateway.refuse<r_AllSocialNews>(method, "errore");
    tap("aggiorna_mc");
    // It says so as for a lost download, and keeps the news it had.
    EXPECT_TRUE(shown("fallito_mc"));
    ASSERT_EQ(live().mySocialNews.size(), 1U);
    EXPECT_EQ(live().mySocialNews.front()->titolo, "vecchia");

    // An accepted reply replaces the news even when it is empty.
    serve({});
    tap("aggiorna_mc");
    EXPECT_THAT(posts(), IsEmpty());
    snapshot("news-empty");
}

TEST_F(News, WithoutTheServiceItSaysSoUntilARefreshOrALateReplyBringsTheNews) {
    for (const bool dropped : {true, false}) {
        dropped ? gateway.drop(method) : gateway.fault(method);
        open();
        EXPECT_TRUE(shown("fallito_mc")) << dropped;
        EXPECT_FALSE(shown("caricamento_mc")) << dropped;
        // Without news there is nothing to choose between, so the tabs stay hidden.
        EXPECT_FALSE(shown("social_selector_mc")) << dropped;
        snapshot("news-failed");
        tap("myBack_btn");
        EXPECT_EQ(actualView(), "DashBoard");
    }
    // The fault of the last round is still in force here, so the page opens as failed and the
    // refresh after restore has to recover it.
    open();
    gateway.restore(method);
    tap("aggiorna_mc");
    EXPECT_THAT(posts(), Not(IsEmpty()));

    // A slow download, then a refresh that fails: the first one's news come all the same, before or after the failure.
    for (const bool failureFirst : {true, false}) {
        gateway.hold(method);
        tap("aggiorna_mc");
        EXPECT_TRUE(shown("caricamento_mc"));
        snapshot("news-loading");
        // Meets the second refresh alone: the first is already held, and restore follows at once
        // so that the next round starts with a working service.
        gateway.drop(method);
        tap("aggiorna_mc");
        gateway.restore(method);
        gateway.release(method, failureFirst);
        wait(100);
        EXPECT_FALSE(shown("fallito_mc")) << failureFirst;
        EXPECT_TRUE(shown("social_selector_mc")) << failureFirst;
        EXPECT_THAT(posts(), Not(IsEmpty())) << failureFirst;
    }
}

}  // namespace
}  // namespace quorvo
