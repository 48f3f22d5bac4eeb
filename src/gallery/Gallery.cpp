#include "gallery/Gallery.h"

#include "shell/QuorvoMobile.h"
#include "store/GalleryImages.h"

namespace quorvo {

Gallery::Gallery() : TNavigationBase("gallery/Gallery") {
    onPress(take("UI_mc/myBack_btn"), [this] { myOnBack(); });
    onPress(myGallery_mc, [this] { myOnGallery(); });
    onPress(myStory_mc, [this] { myOnStory(); });
    setActiveView();
}

void Gallery::start() {
    calculateScaleFactorWH(background_legno_mc);
    calculateScaleFactorW(UI_mc);
    myGalleryViewer_mc.setY(UI_mc.y() + UI_mc.height());
    myGalleryViewer_mc.caricamentoInCorso();
    slideIn([this] { myOnGallery(); });
    startSoundBase("SoundBase_MuseoGallery");
}

void Gallery::myOnGallery() {
    select("quorvomobile-home", "Photo Gallery", myGallery_mc);
}

void Gallery::myOnStory() {
    select("quorvomobile-story", "Museo", myStory_mc);
}

void Gallery::select(const std::string& code, std::string_view title, const Clip& button) {
    titolo_txt.setText(title);
    for (Clip* each : {&myGallery_mc, &myStory_mc}) each->setVisible(each != &button);
    myGalleryViewer_mc.removeItem();
    myGalleryViewer_mc.caricamentoInCorso();

    selection_.renew();
    const Callback<const RefList<i_GalleryImage>&> show(
        selection_, [this](const auto& images) { myGalleryViewer_mc.showImmagini(images); });
    // The pictures are stored even if the player has moved on.
    const auto myOnGetGalleryImage_Result = [code, show](const Ref<r_GalleryImage>& reply) {
        const auto images = mergeImageDownloaded(database(), code, reply->result);
        app().flushDatabase();
        show(images);
    };
    const auto onNetStatusGetGallery = [code, show](const Fault&) { show(storedGalleryImages(database(), code)); };
    app().myGestioneFotoGallery.getGalleryImageByCodiceUnivoco(
        code, true, Gallery_Viewer::getImageWidth(), createArrayImageAlreadyDownloaded(database(), code),
        {app(), myOnGetGalleryImage_Result, onNetStatusGetGallery}, {app(), onNetStatusGetGallery});
    sound_Click();
}

}  // namespace quorvo
