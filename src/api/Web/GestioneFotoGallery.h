#pragma once

#include "api/Connection.h"
#include "api/Entity/Web/vo/Gallery.h"

namespace quorvo {

/// The service of galleries.
class GestioneFotoGallery {
public:
    explicit GestioneFotoGallery(const ServiceContext& context);

    /// The service returns only the pictures that are not named as held already.
    void getGalleryImageByCodiceUnivoco(const Text& codice_univoco, bool return_raw, int raw_w,
                                        const List<Text>& imageAlreadyDownloaded, Responder<r_GalleryImage> responder,
                                        StatusCallback status = {}, const Text& format = "jpeg");

private:
    Connection connection_;
};

}  // namespace quorvo
