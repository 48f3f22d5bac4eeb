#include "api/Entity/ADV/vo/ADVSpot.h"
#include "api/Entity/Web/vo/Gallery.h"
#include "api/vo/SocialNews.h"
#include "service/game/Week.h"
#include "service/operations/Operation.h"
#include "service/pictures/Posters.h"
#include "service/pictures/Raster.h"
#include "service/sample/Media.h"

namespace quorvo::service {

namespace {

constexpr int thumbnailWidth = 320;

r_GalleryImage getGalleryImages(Context& context, const IdText& code, bool withPictures, int width, const IdTexts& held,
                                const IdText& format) {
    if (*format != "jpeg" && *format != "png") throw Refusal{errors::invalidFormat};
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
}

// The reply replaces the spots that the device holds, so it always has them all.
r_ADVSpot getAllSpotForMobile(Context&, int width, int /*height*/, int /*dpi*/, const RefList<i_ADVSpot>& /*held*/) {
    r_ADVSpot reply;
    for (const Brand& brand : brands()) {
        reply.result.push_back(makeRef<i_ADVSpot>({
            .Id = "spot-" + std::to_string(reply.result.size() + 1),
            .ImageRaw = makeBlob(rasterise(drawPoster(brand), width, ImageFormat::Jpeg).file),
            .titolo = Text(brand.name),
            .myADVSpot_Statistiche = makeRef<i_ADVSpot_Statistiche>(),
        }));
    }
    return reply;
}

r_AllSocialNews getAllSocialNews(Context&) {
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
}

}  // namespace

void addMediaOperations(Operations& operations) {
    offer(operations, destinations::gallery, "getGalleryImageByCodiceUnivoco", Role::SessionAndClock, getGalleryImages);
    offer(operations, destinations::adverts, "getAllSpotForMobile", Role::SessionAndClock, getAllSpotForMobile);
    offerToClient(operations, "getAllSocialNews", getAllSocialNews);
}

}  // namespace quorvo::service
