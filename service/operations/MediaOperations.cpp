#include <array>

#include "api/Entity/ADV/vo/ADVSpot.h"
#include "api/Entity/Web/vo/Gallery.h"
#include "api/vo/SocialNews.h"
#include "service/game/Week.h"
#include "service/operations/Operation.h"
#include "service/pictures/PictureCache.h"
#include "service/pictures/Posters.h"
#include "service/pictures/Raster.h"
#include "service/sample/Media.h"

namespace quorvo::service {

namespace {

constexpr int thumbnailWidth = 320;
/// A spot is drawn at the first of these widths that is as wide as the phone's stage asks, or the last: it is shown
/// on a card narrower than the stage, which the app scales it to, so a poster a little wider shows the same. The
/// widest phones are 1440 pixels wide, and a poster any wider would only cost memory and time. So a client can start
/// no more drawings than there are widths, each of them once.
constexpr std::array spotWidths{160, 240, 320, 480, 720, 1080, 1440};

int spotWidthFor(int asked) {
    const auto width = std::lower_bound(spotWidths.begin(), spotWidths.end(), asked);
    return width == spotWidths.end() ? spotWidths.back() : *width;
}

PictureCache& spotPosters() {
    static PictureCache posters(
        [] {
            std::vector<Drawing> drawings;
            for (const Brand& brand : brands()) drawings.push_back(drawPoster(brand));
            return drawings;
        },
        spotWidths.size());
    return posters;
}

// The pictures need nothing of the database, and are drawn while other calls go on.
r_GalleryImage getGalleryImages(Context& context, const IdText& code, bool withPictures, int width, const IdTexts& held,
                                const IdText& format) {
    if (*format != "jpeg" && *format != "png") throw Refusal{errors::invalidFormat};
    return context.apart([&] {
        r_GalleryImage reply{{}, RefList<i_GalleryImage>::makeEmpty()};
        for (const Photo& photo : galleryPhotos(*code)) {
            if (std::find(held->begin(), held->end(), photo.id) != held->end()) continue;
            const auto image = makeRef<i_GalleryImage>({.idImage = photo.id,
                                                        .titolo = localised(photo.title),
                                                        .descrizione = localised(photo.caption),
                                                        .data_pubblicazione = daysBefore(context.now, photo.daysOld)});
            if (withPictures) {
                Raster raster = rasterise(photo.draw(), width, *format == "png" ? ImageFormat::Png : ImageFormat::Jpeg);
                image->raw = makeBlob(std::move(raster.file));
                image->raw_w = raster.width;
                image->raw_h = raster.height;
            }
            reply.result.push_back(image);
        }
        return reply;
    });
}

// The reply replaces the spots that the device holds, so it always has them all. Every device of one width is sent the
// same files.
r_ADVSpot getAllSpotForMobile(Context& context, int width, int /*height*/, int /*dpi*/,
                              const RefList<i_ADVSpot>& /*held*/) {
    const PictureCache::Files posters = context.apart([width] { return spotPosters().at(spotWidthFor(width)); });
    r_ADVSpot reply;
    for (std::size_t index = 0; index < posters.size(); ++index) {
        reply.result.push_back(makeRef<i_ADVSpot>({
            .Id = "spot-" + std::to_string(index + 1),
            .ImageRaw = posters[index],
            .titolo = Text(brands()[index].name),
            .myADVSpot_Statistiche = makeRef<i_ADVSpot_Statistiche>(),
        }));
    }
    return reply;
}

r_AllSocialNews getAllSocialNews(Context& context) {
    return context.apart([] {
        r_AllSocialNews reply;
        for (const NewsItem& item : news()) {
            const auto record =
                makeRef<i_AllSocialNews>({.social_network = static_cast<int>(item.network), .titolo = item.title});
            if (!item.text.empty()) record->descrizione = item.text;
            if (item.drawThumbnail) {
                record->immagine = makeBlob(rasterise(item.drawThumbnail(), thumbnailWidth, ImageFormat::Jpeg).file);
                record->video_url = item.videoAddress;
            }
            reply.result.push_back(record);
        }
        return reply;
    });
}

}  // namespace

void addMediaOperations(Operations& operations) {
    // Each of them draws, or sends pictures.
    offer(operations, destinations::gallery, "getGalleryImageByCodiceUnivoco", Role::SessionAndClock, getGalleryImages)
        .heavy = true;
    offer(operations, destinations::adverts, "getAllSpotForMobile", Role::SessionAndClock, getAllSpotForMobile).heavy =
        true;
    offerToClient(operations, "getAllSocialNews", getAllSocialNews).heavy = true;
}

}  // namespace quorvo::service
