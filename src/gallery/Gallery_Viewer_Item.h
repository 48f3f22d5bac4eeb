#pragma once

#include "api/Entity/Web/vo/Gallery.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// A picture, with its description and date or without. It is decoded only while in sight, so a gallery of any length
/// takes the memory of one screenful.
class Gallery_Viewer_Item final : public TViewerItem {
public:
    Gallery_Viewer_Item() : TViewerItem("gallery/Gallery_Viewer_Item") {}

    void setData(int w, const i_GalleryImage& image, bool showDetails = true);
    void setInSight(bool inSight) override;

private:
    Clip& sfondoimmagine_mc = take("sfondoimmagine_mc");
    Picture& target_mc = take<Picture>("target_mc");
    Clip& testi_mc = take("testi_mc");
    TextField& descrizione_txt = take<TextField>("descrizione_txt");
    TextField& pubblicata_il_txt = take<TextField>("pubblicata_il_txt");

    Blob raw_;
    bool inSight_ = false;
};

}  // namespace quorvo
