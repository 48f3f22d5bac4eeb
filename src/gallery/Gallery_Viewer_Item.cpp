/*
 * Fills a picture's row and loads or clears the picture as the row comes into sight or leaves it.
 * setData() sizes the frame from the record's dimensions alone and keeps the blob, which
 * setInSight() needs for loading.
 */
#include "gallery/Gallery_Viewer_Item.h"

#include <cmath>

#include "gallery/Gallery_Viewer.h"

namespace quorvo {

namespace {

/// Height over width, as the record tells it before any decoding; kept within what a row can sensibly be.
double proportions(const i_GalleryImage& image) {
    if (image.raw_h <= 0) return 0.75;
    const double width = image.raw_w > 0 ? image.raw_w : Gallery_Viewer::getImageWidth();
    // 800 wide and 600 high gives 0.75; 100 wide and 1000 high would give 10 and is held at 3.
    return std::clamp(image.raw_h / width, 0.2, 3.0);
}

/// "5/3/12"
std::string shortDate(const Date& date) {
    if (!date) return {};
    const LocalTime local = toLocalTime(date->instant());
    const int year = std::abs(local.year) % 100;
    return std::to_string(local.day) + "/" + std::to_string(local.month) + (year < 10 ? "/0" : "/") +
           std::to_string(year);
}

}  // namespace

void Gallery_Viewer_Item::setData(int w, const i_GalleryImage& image, bool showDetails) {
    raw_ = image.raw;
    const double width = sfondoimmagine_mc.width();
    sfondoimmagine_mc.resize(width, std::round(width * proportions(image)));

    const auto description = image.descrizione.get(0);
    descrizione_txt.setText(description ? description->testo.value_or("") : "");
    pubblicata_il_txt.setText(shortDate(image.data_pubblicazione));
    testi_mc.setVisible(showDetails);
    setFrame(showDetails ? "details" : "picture");
    scaleToWidth(w);
}

void Gallery_Viewer_Item::setInSight(bool inSight) {
    TViewerItem::setInSight(inSight);
    // The exchange yields the previous state, so a repeated call with the same value does not load
    // again; a row without picture data stops here too.
    if (std::exchange(inSight_, inSight) == inSight || !raw_) return;
    inSight ? target_mc.load(*raw_) : target_mc.clear();
}

}  // namespace quorvo
