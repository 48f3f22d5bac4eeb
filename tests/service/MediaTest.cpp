/*
 * Asks the service, as a phone does, for galleries, advertising spots and social news, and decodes
 * the pictures that come back to check their format and width. The calls go through ASK, which
 * supplies the reply handler named in each call and hands back the answer whose result is then
 * examined. Widths are tried beyond both ends of what the service draws.
 */
#include <map>
#include <set>

#include "ServiceTest.h"

namespace quorvo {
namespace {

struct Media : ServiceTest {
    // `held` carries the ids of pictures that the device already has; left out, it is empty and
    // the whole gallery is asked for.
    RefList<i_GalleryImage> gallery(const char* code, int width, const char* format = "jpeg",
                                    const List<Text>& held = List<Text>::makeEmpty()) {
        return ASK(phone, r_GalleryImage,
                   galleries.getGalleryImageByCodiceUnivoco(code, true, width, held, reply, {}, format))
            ->result;
    }
};

TEST_F(Media, AGallerySendsThePicturesThatTheDeviceLacksAsAsked) {
    for (const auto& [code, format] : {std::pair{"quorvomobile-home", "jpeg"},
                                       {"quorvomobile-story", "jpeg"},
                                       {"quorvomobile-classifichelive-anteprima", "jpeg"},
                                       {"quorvomobile-classifichelive-trovapub-italia", "png"},
                                       {"quorvomobile-classifichelive-trovapub-italia-emilia-romagna", "jpeg"}}) {
        SCOPED_TRACE(code);
        const auto images = gallery(code, 285, format);
        // With a single picture `held` would stay empty, and the second call would prove nothing
        // about leaving pictures out.
        ASSERT_GE(images.size(), 2);
        List<Text> held;
        for (const auto& image : images) {
            EXPECT_EQ(describePicture(image->raw), format + std::string(" 285"));
            EXPECT_EQ(QImage::fromData(image->raw->data(), static_cast<int>(image->raw->size())).size(),
                      QSize(image->raw_w, image->raw_h));
            EXPECT_NE(firstText(image->titolo), "");
            EXPECT_LT(image->data_pubblicazione, now());
            // Holds all but the first: of pictures a, b and c the device claims b and c, so the
            // second call must bring a alone.
            if (image != images.front()) held.push_back(image->idImage);
        }
        const auto rest = gallery(code, 285, format, held);
        ASSERT_EQ(rest.size(), 1);
        EXPECT_EQ(rest.front()->idImage, images.front()->idImage);
    }
    // A code shaped like a path to a file elsewhere gives an empty gallery, not an error.
    EXPECT_TRUE(gallery("../service.sqlite", 285).empty());
}

TEST_F(Media, AnAbsurdWidthIsBounded) {
    // The width is clamped at both ends, 16 and 2048, and raw_w must report the width drawn, not
    // the one asked for.
    EXPECT_EQ(gallery("quorvomobile-classifichelive-lazio", 2'000'000'000).front()->raw_w, 2048);
    EXPECT_EQ(gallery("quorvomobile-classifichelive-lazio", -7).front()->raw_w, 16);
}

// A stage between two widths gets the wider one: 481 is past 480, so 720 is drawn. Beyond the
// widest, 2048 falls back to 1440, and zero is not needed to reach the narrowest, since 5 and -7
// both give 160.
TEST_F(Media, SpotsAreDrawnAtTheFirstOfAFewWidthsAsWideAsTheStage) {
    // So that no client can have every call draw anew.
    for (const auto& [stage, drawn] :
         {std::pair{480, 480}, {481, 720}, {2048, 1440}, {1440, 1440}, {1439, 1440}, {5, 160}, {-7, 160}, {321, 480}}) {
        const int asked = stage;
        const auto spots =
            ASK(phone, r_ADVSpot, adverts.getAllSpotForMobile(asked, 800, 160, RefList<i_ADVSpot>::makeEmpty(), reply))
                ->result;
        ASSERT_GE(spots.size(), 3);
        // A set keeps equal files once, so two spots with the same picture would make it smaller
        // than the list.
        std::set<Bytes> files;
        for (const auto& spot : spots) {
            EXPECT_EQ(describePicture(spot->ImageRaw), "jpeg " + std::to_string(drawn)) << asked;
            files.insert(*spot->ImageRaw);
        }
        EXPECT_EQ(files.size(), spots.size()) << "each brand has a poster of its own";
    }
}

TEST_F(Media, SpotsAndVideosHavePictures) {
    const auto spots =
        ASK(phone, r_ADVSpot, adverts.getAllSpotForMobile(320, 480, 160, RefList<i_ADVSpot>::makeEmpty(), reply))
            ->result;
    EXPECT_GE(spots.size(), 3);
    for (const auto& spot : spots) EXPECT_EQ(describePicture(spot->ImageRaw), "jpeg 320");

    std::map<int, int> itemsByNetwork;
    const auto news = ASK(phone, r_AllSocialNews, client.getAllSocialNews(reply))->result;
    for (const auto& item : news) {
        ++itemsByNetwork[item->social_network];
        // Network 3 is the one whose items carry a picture and an https address; an item without
        // an address reads as "" and so counts as none.
        const bool isVideo = item->social_network == 3;
        EXPECT_EQ(describePicture(item->immagine), isVideo ? "jpeg 320" : "none");
        EXPECT_EQ(orEmpty(item->video_url).starts_with("https://"), isVideo);
    }
    // Without this, a feed that lacked videos, or had nothing else, would pass the loop above.
    EXPECT_EQ(itemsByNetwork.size(), 3);
}

}  // namespace
}  // namespace quorvo
