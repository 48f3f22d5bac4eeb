/*
 * Checks how pictures gather under a gallery code and come back without repeats. The helpers turn
 * ids into records and records into one joined string, so a single comparison covers content,
 * order and duplicates.
 */
#include "store/GalleryImages.h"

#include <gmock/gmock.h>

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RefList<i_GalleryImage> images(std::initializer_list<const char*> ids) {
    RefList<i_GalleryImage> list;
    for (const char* id : ids) list.push_back(makeRef<i_GalleryImage>({.idImage = id}));
    return list;
}

std::string idsOf(const RefList<i_GalleryImage>& list) {
    std::string ids;
    for (const auto& image : list) ids += orEmpty(image->idImage);
    return ids;
}

TEST(GalleryImages, EachCodeGathersItsPicturesInOrderOfArrival) {
    QuorvoMobileDB db;
    EXPECT_TRUE(createArrayImageAlreadyDownloaded(db, "home").present());
    EXPECT_EQ(idsOf(mergeImageDownloaded(db, "home", images({"b", "a"}))), "ba");
    // Codes differ by case, so this starts a second entry and finds none of the pictures of
    // "home", even with nothing to add. That entry and the one for "home" make the two counted
    // below.
    EXPECT_EQ(idsOf(mergeImageDownloaded(db, "Home", {})), "");
    EXPECT_EQ(idsOf(mergeImageDownloaded(db, "home", images({"c"}))), "bac");

    EXPECT_EQ(db.myGallery.size(), 2);
    EXPECT_THAT(createArrayImageAlreadyDownloaded(db, "home").toVector(), ElementsAre("b", "a", "c"));
    EXPECT_EQ(idsOf(storedGalleryImages(db, "home")), "bac");
    EXPECT_THAT(storedGalleryImages(db, "story"), IsEmpty());
}

TEST(GalleryImages, OverlappingRequestsStoreAPictureOnce) {
    QuorvoMobileDB db;
    mergeImageDownloaded(db, "home", images({"a", "b"}));
    // The result is the whole stored list, not just the new "c".
    EXPECT_EQ(idsOf(mergeImageDownloaded(db, "home", images({"a", "b", "c"}))), "abc");
}

}  // namespace
}  // namespace quorvo
