/*
 * Tests the sponsor's preview that stands in front of the live rankings, and the same class as the
 * pub finder uses it. Most tests go through the real screen and steer the gallery call: dropped,
 * held, refused or answered with broken pictures. They check two things apart from each other,
 * whether the list is uncovered and whether the pictures have reached the store. The last two
 * tests place a preview alone on the stage and start it by hand.
 */
#include <set>

#include "rankings/ClassificheMobileSettimanali_Classifica_Live_Anteprima.h"
#include "rankings/RankingsTest.h"
#include "store/GalleryImages.h"

namespace quorvo {
namespace {

using Anteprima = ClassificheMobileSettimanali_Classifica_Live_Anteprima;

constexpr auto nationalCode = "quorvomobile-classifichelive-anteprima";

// The fixture is itself the owner that the preview calls back. It writes down each call in
// `closed`, so the string shows the order and the number of calls.
class Preview : public RankingsTest, public AnteprimaTrovaPubOwner {
protected:
    // It is not enough that the preview has gone; the controls and the list beneath it must be
    // visible again.
    bool listIsUncovered() { return !shown("anteprima_mc") && shown("UI3_mc/UI2_mc") && shown("UI3_mc/myViewer_mc"); }
    std::size_t storedPictures() { return storedGalleryImages(*stored(), nationalCode).size(); }

    /// A preview by itself, over the home screen.
    Anteprima& lonePreview() {
        launchToHome();
        // The home screen is hidden so that the preview stands alone on the stage.
        app().actualView()->hide();
        auto& preview =
            stage().content().add<Anteprima>("rankings/ClassificheMobileSettimanali_Classifica_Live_Anteprima");
        preview.scaleToWidth(stage().width());
        preview.setGalleryCodiceUnivoco(nationalCode);
        return preview;
    }
    void closeLiveAnteprima() override { closed += "country "; }
    void closeLiveAnteprimaRegione() override { closed += "region "; }

    std::string closed;
};

TEST_F(Preview, APictureIsFetchedOnceAndStaysUntilThePlayerGoesOn) {
    openPreview();
    snapshot("rankings-preview");
    EXPECT_EQ(storedPictures(), 2);
    EXPECT_NE(text("anteprima_mc/titolo_txt"), "");
    // The width asked for is 308 of the layout's 320 units, scaled to the stage: 616 on a stage
    // 640 wide.
    EXPECT_EQ(gateway.calls(galleryCall).at(0).argument<int>(2), 308 * stage().width() / 320);
    // Longer than the time allowed for a reply, which shows that the limit no longer applies once
    // there is a picture.
    wait(6000);
    EXPECT_FALSE(shown("UI3_mc/myViewer_mc"));
    tap("prosegui_mc");
    EXPECT_TRUE(listIsUncovered());

    tap("classifica_nazionale_mobile_mc");
    tap("live_cerchio_mc");
    EXPECT_TRUE(shown("prosegui_mc"));
    // Going to the weekly page and back stays on the same screen, so its picture is used again
    // without a second call.
    EXPECT_EQ(gateway.calls(galleryCall).size(), 1);

    openPreview();
    // A new screen does ask again, but sends a list of two entries along, and the store still
    // holds two pictures and no doubles.
    EXPECT_EQ(gateway.calls(galleryCall).at(1).argument<List<Text>>(3).size(), 2);
    EXPECT_EQ(storedPictures(), 2);
    EXPECT_TRUE(shown("prosegui_mc"));
}

TEST_F(Preview, OfflineItShowsAStoredPictureOrElseCloses) {
    gateway.drop(galleryCall);
    openPreview();
    EXPECT_TRUE(listIsUncovered()) << "the failure comes during the fade-in";

    gateway.restore(galleryCall);
    // This visit fills the store while the service can be reached; the next one, offline, lives on
    // it.
    openPreview();
    gateway.setOffline(true);
    openPreview();
    wait(6000);
    EXPECT_FALSE(shown("loading_mc"));
    tap("prosegui_mc");
    snapshot("rankings-live-waiting");
    EXPECT_TRUE(listIsUncovered());
}

TEST_F(Preview, AReplyAfterSixSecondsIsStoredAndNotShown) {
    gateway.hold(galleryCall);
    launchToHome();
    // The tap does not wait, and the loop below stops at the frame in which the screen appears.
    // The times that follow are counted from there.
    tap("DashBoard/C", 0);
    while (actualView() != screen) wait(Stage::frameMs);
    // At 4950 ms the preview is still fully opaque; 400 ms later, at 5350 ms, it has gone. A
    // further 650 ms make 6000 ms, and only then is the reply let go.
    wait(4950);
    snapshot("rankings-preview-waiting");
    EXPECT_EQ(alpha("anteprima_mc"), 1);
    EXPECT_FALSE(shown("prosegui_mc"));
    wait(400);
    EXPECT_TRUE(listIsUncovered());

    wait(650);
    gateway.release(galleryCall);
    wait(500);
    EXPECT_EQ(storedPictures(), 2);
    EXPECT_TRUE(listIsUncovered());

    tap("classifica_nazionale_mobile_mc");
    tap("live_cerchio_mc");
    EXPECT_TRUE(listIsUncovered()) << "with nothing to show it closes again";
}

TEST_F(Preview, AReplyIsStoredAfterTheScreenHasGone) {
    gateway.hold(galleryCall);
    openPreview();
    back();
    // The screen that asked has been left, so storing the reply must not depend on it.
    gateway.release(galleryCall);
    EXPECT_EQ(storedPictures(), 2);
}

TEST_F(Preview, ARefusalWaitsOutTheWindowAndABrokenPictureClosesAtOnce) {
    gateway.refuse<r_GalleryImage>(galleryCall, "errore");
    openPreview();
    // A refusal does not end the waiting early: the loading sign stays until the time is up, and
    // nothing is stored.
    EXPECT_TRUE(shown("loading_mc"));
    wait(5000);
    EXPECT_TRUE(listIsUncovered());
    EXPECT_TRUE(stored()->myGallery.empty());

    // The reply itself succeeds, but these three bytes are no picture. The preview then closes
    // without using up the waiting time.
    gateway.alter<r_GalleryImage>(galleryCall, [](auto& reply) {
        for (const auto& image : reply.result) image->raw = makeBlob({1, 2, 3});
    });
    openPreview();
    EXPECT_TRUE(listIsUncovered());
}

TEST_F(Preview, EveryStoredPictureGetsItsTurn) {
    Anteprima& preview = lonePreview();
    std::set<std::string> titles;
    for (int visit = 0; visit < 12; ++visit) {
        preview.start();
        wait(50);
        // The set drops repeated titles, so its size tells how many different pictures have had a
        // turn in twelve starts.
        titles.insert(text("titolo_txt"));
    }
    EXPECT_EQ(titles.size(), 2);
}

TEST_F(Preview, ThePubFinderIsCalledBackOnceForTheFrameItChose) {
    Anteprima& preview = lonePreview();
    const auto visit = [&] {
        preview.start();
        preview.show();
        wait(150);
        // This press comes during the fade-in and must be lost. After 500 ms the preview is
        // opaque, the second press closes it, and the third falls into the closing, where it may
        // not call the owner again.
        tap("prosegui_mc", 500);
        EXPECT_EQ(preview.alpha(), 1) << "a press during a fade is ignored";
        tap("prosegui_mc", 100);
        tap("prosegui_mc");
    };
    preview.setModeTrovaPub(*this, "Italia");
    EXPECT_EQ(preview.frame(), 3);
    preview.setModeTrovaPub(*this, "Perù");
    EXPECT_EQ(text("nazione_txt"), "PERÙ");
    visit();
    preview.setModeTrovaPubRegione(*this, "valle d'aosta");
    // The first visit ended with the preview closed, so it has to be made visible again before its
    // text can be read.
    preview.setVisible(true);
    EXPECT_EQ(text("regione_txt"), "VALLE D'AOSTA");
    visit();
    // One entry per visit, each from the callback that belongs to the mode set before it.
    EXPECT_EQ(closed, "country region ");
}

}  // namespace
}  // namespace quorvo
