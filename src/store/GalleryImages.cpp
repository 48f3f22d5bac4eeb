/*
 * Keeps downloaded pictures grouped by gallery code in the database. A caller sends the ids
 * already held, merges the answer, and falls back on the stored pictures when there is no answer.
 * The three functions find their galleries through one helper, whose result shares its records
 * with the database.
 */
#include "store/GalleryImages.h"

#include <algorithm>

namespace quorvo {

namespace {

/// One at most, unless the file came with more.
std::vector<Ref<i_Gallery>> galleriesOf(const QuorvoMobileDB& db, std::string_view code) {
    // The vector is separate, so erasing from it leaves `myGallery` alone. Its references still
    // lead to the stored galleries, which is how the merge can append to them.
    std::vector<Ref<i_Gallery>> galleries = db.myGallery.toVector();
    std::erase_if(galleries, [code](const auto& gallery) { return gallery->codice_univoco != code; });
    return galleries;
}

// A picture without an id never counts as held.
bool holds(const RefList<i_GalleryImage>& images, const Text& id) {
    return id && std::any_of(images.begin(), images.end(), [&](const auto& image) { return image->idImage == id; });
}

}  // namespace

List<Text> createArrayImageAlreadyDownloaded(const QuorvoMobileDB& db, std::string_view code) {
    auto ids = List<Text>::makeEmpty();
    for (const auto& gallery : galleriesOf(db, code)) {
        for (const auto& image : gallery->imageList) ids.push_back(image->idImage);
    }
    return ids;
}

RefList<i_GalleryImage> mergeImageDownloaded(QuorvoMobileDB& db, std::string_view code,
                                             const RefList<i_GalleryImage>& received) {
    // Makes sure that the loop below has a gallery to append to, even for a code seen for the
    // first time.
    if (galleriesOf(db, code).empty()) {
        db.myGallery.push_back(
            makeRef<i_Gallery>({.codice_univoco = Text(code), .imageList = RefList<i_GalleryImage>::makeEmpty()}));
    }
    auto all = RefList<i_GalleryImage>::makeEmpty();
    for (const auto& gallery : galleriesOf(db, code)) {
        // The check sees pictures appended a moment ago, so an id repeated within `received` is
        // added once. Held {a, b} and received {b, c} give {a, b, c}.
        for (const auto& image : received) {
            // Two requests under way at once name the same ids, and so bring the same pictures.
            if (!holds(gallery->imageList, image->idImage)) gallery->imageList.push_back(image);
        }
        all.append(gallery->imageList);
    }
    return all;
}

RefList<i_GalleryImage> storedGalleryImages(const QuorvoMobileDB& db, std::string_view code) {
    const auto galleries = galleriesOf(db, code);
    return galleries.empty() ? RefList<i_GalleryImage>::makeEmpty() : galleries.front()->imageList.toVector();
}

}  // namespace quorvo
