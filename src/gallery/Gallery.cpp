/*
 * Runs a screen that switches between two picture galleries of the service. start() lays out the
 * clips and opens the photos when the slide ends. That opening and both buttons end in select(),
 * which empties the list, asks the service for pictures and fills the list from the merged reply
 * or, on a fault, from what is stored.
 */
#include "gallery/Gallery.h"

#include "shell/QuorvoMobile.h"
#include "store/GalleryImages.h"

namespace quorvo {

namespace {

/// A gallery that the service keeps, and the title over it.
struct Shelf {
    const char* code;
    std::string_view title;
};

constexpr Shelf photos{"quorvomobile-home", "Photo Gallery"};
constexpr Shelf museum{"quorvomobile-story", "Museo"};

}  // namespace

Gallery::Gallery() : TNavigationBase("gallery/Gallery") {
    onPress(take("UI_mc/myBack_btn"), [this] { myOnBack(); });
    onPress(myGallery_mc, [this] { myOnGallery(); });
    onPress(myStory_mc, [this] { myOnStory(); });
    setActiveView();
}

void Gallery::start() {
    calculateScaleFactorWH(background_legno_mc);
    calculateScaleFactorW(UI_mc);
    // The bar is scaled first because its height decides where the list starts, and showImmagini()
    // later measures the list's height from this position.
    myGalleryViewer_mc.setY(UI_mc.y() + UI_mc.height());
    myGalleryViewer_mc.caricamentoInCorso();
    // The photos are the ones that open, once the screen has slid in.
    titolo_txt.setText(photos.title);
    slideIn([this] { myOnGallery(); });
    startSoundBase("SoundBase_MuseoGallery");
}

void Gallery::myOnGallery() {
    select(photos.code, photos.title, myGallery_mc);
}

void Gallery::myOnStory() {
    select(museum.code, museum.title, myStory_mc);
}

void Gallery::select(const std::string& code, std::string_view title, const Clip& button) {
    titolo_txt.setText(title);
    for (Clip* each : {&myGallery_mc, &myStory_mc}) each->setVisible(each != &button);
    myGalleryViewer_mc.removeItem();
    myGalleryViewer_mc.caricamentoInCorso();

    // Comes before `show` is made, since that is bound to the renewed owner. A reply to an earlier
    // selection still stores its pictures, but no longer shows them.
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
    // The retry may run long after this call, so it holds its own copies of code and title;
    // `button` is a clip of this screen and can stay a reference.
    const auto askAgain = [this, code, title = std::string(title), &button] { select(code, title, button); };
    app().myGestioneFotoGallery.getGalleryImageByCodiceUnivoco(
        code, true, Gallery_Viewer::getImageWidth(), createArrayImageAlreadyDownloaded(database(), code),
        {app(), askingAgainAfterLogin(selection_, askAgain, myOnGetGalleryImage_Result), onNetStatusGetGallery},
        {app(), onNetStatusGetGallery});
    sound_Click();
}

}  // namespace quorvo
