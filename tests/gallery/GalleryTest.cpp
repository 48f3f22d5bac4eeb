/*
 * Opens the gallery against a gateway whose replies can be replaced, refused, held or cut off, and
 * compares the rows on screen with the pictures in the store. A reply is merged into the store and
 * the list is shown from there, so pictures already received outlive a failed call. There are two
 * collections, home and story, each stored under its own code although both are asked for by the
 * same method.
 */
#include "platform/display/Stage.h"
#include "store/GalleryImages.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string method = "getGalleryImageByCodiceUnivoco";
const std::string home = "quorvomobile-home";
const std::string story = "quorvomobile-story";

// The description doubles as the id, so pictures with different texts count as different ones. No
// image bytes are set, only the size.
Ref<i_GalleryImage> picture(const std::string& description) {
    return makeRef<i_GalleryImage>({.idImage = description,
                                    .descrizione = {makeRef<i_TestoLingua>({.testo = description})},
                                    .raw_w = 400,
                                    .raw_h = 80});
}

class GalleryScreen : public AppTest {
protected:
    void open() {
        launchToHome();
        openSection("D");
    }
    void serve(const RefList<i_GalleryImage>& images) {
        gateway.alter<r_GalleryImage>(method, [images](r_GalleryImage& reply) { reply.result = images; });
    }
    std::size_t storedCount(const std::string& code) { return storedGalleryImages(*stored(), code).size(); }
    std::vector<std::string> descriptions() { return texts("Gallery/descrizione_txt"); }
};

TEST_F(GalleryScreen, PicturesCrossTheNetworkOnceAndAreThereOffline) {
    std::size_t received = 0;
    // Counts what each reply carries and leaves the reply unchanged.
    gateway.alter<r_GalleryImage>(method, [&](r_GalleryImage& reply) { received += reply.result.size(); });
    open();
    EXPECT_EQ(text("Gallery/titolo_txt"), "Photo Gallery");
    EXPECT_EQ(gateway.calls(method).at(0).argument<int>(2), stage().width() - 35);
    EXPECT_EQ(driver().state().track, "SoundBase_MuseoGallery");
    const auto first = descriptions();
    ASSERT_GT(received, 3U);
    EXPECT_EQ(storedCount(home), received);
    snapshot("gallery-photos");

    drag("myGalleryViewer_mc", 0, -stage().height() * 0.45);
    drag("myGalleryViewer_mc", 0, -stage().height() * 0.45);
    EXPECT_NE(descriptions().at(0), first.at(0));
    snapshot("gallery-scrolled");
    tap("myBack_btn");
    EXPECT_EQ(actualView(), "DashBoard");

    // The second visit must receive no pictures at all, so the same rows can only come from the
    // store.
    received = 0;
    open();
    EXPECT_EQ(received, 0U);
    EXPECT_EQ(descriptions(), first);

    gateway.setOffline(true);
    open();
    EXPECT_EQ(descriptions(), first);
    // The story collection was not opened while online, so nothing is stored for it and the empty
    // notice appears.
    tap("myStory_mc");
    EXPECT_THAT(descriptions(), IsEmpty());
    EXPECT_TRUE(shown("vuoto_mc"));
    snapshot("gallery-empty");
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

// The second reply holds only the new picture, so finding both rows shows that replies are added
// to the store and do not replace it.
TEST_F(GalleryScreen, NewPicturesComeLastAndNoFailureHidesTheStoredOnes) {
    serve({picture("prima")});
    open();
    serve({picture("seconda")});
    open();
    EXPECT_THAT(descriptions(), ElementsAre("prima", "seconda"));

    gateway.refuse<r_GalleryImage>(method, "errore");
    open();
    EXPECT_THAT(descriptions(), ElementsAre("prima", "seconda"));
    gateway.fault(method);
    open();
    EXPECT_THAT(descriptions(), ElementsAre("prima", "seconda"));
}

TEST_F(GalleryScreen, ALateReplyIsStoredButNotShown) {
    gateway.hold(method);
    open();
    tap("myStory_mc");
    EXPECT_EQ(text("Gallery/titolo_txt"), "Museo");
    EXPECT_FALSE(shown("myStory_mc"));
    EXPECT_TRUE(shown("caricamento_mc"));
    snapshot("gallery-loading");

    // The home reply arrives while the story is on screen: it must reach the store without putting
    // its rows in the visible list.
    gateway.release(method, true);
    wait(500);
    EXPECT_EQ(descriptions().at(0), storedGalleryImages(live(), story).front()->descrizione.front()->testo);
    EXPECT_GT(storedCount(home), 0U);
    snapshot("gallery-museum");

    const std::size_t before = storedCount(home);
    serve({picture("tardiva")});
    // Here the whole screen is closed before the reply comes, and the one new picture is still
    // stored.
    gateway.hold(method);
    tap("myGallery_mc");
    back();
    gateway.release(method);
    wait(100);
    EXPECT_EQ(storedCount(home), before + 1);
}

TEST_F(GalleryScreen, RowsSurviveMissingAndAbsurdFields) {
    const auto dated = picture("Natale");
    dated->data_pubblicazione = toInstant({2009, 3, 5, 12});
    // Scaled by its stated proportions, this picture would make a row billions of units high. The
    // row must stay under three stage widths.
    const auto absurd = makeRef<i_GalleryImage>({.raw = makeBlob({1, 2, 3}), .raw_w = 1, .raw_h = 2'000'000'000});
    serve({dated, makeRef<i_GalleryImage>({.raw_w = 400, .raw_h = 80}), absurd});
    open();
    EXPECT_EQ(text("Gallery_Viewer_Item[0]/pubblicata_il_txt"), "5/3/09");
    EXPECT_EQ(text("Gallery_Viewer_Item[1]/pubblicata_il_txt"), "");
    EXPECT_EQ(text("Gallery_Viewer_Item[1]/descrizione_txt"), "");
    EXPECT_LT(driver().get("Gallery_Viewer_Item[2]").area.height, 3 * stage().width());
    snapshot("gallery-without-pictures");
}

}  // namespace
}  // namespace quorvo
