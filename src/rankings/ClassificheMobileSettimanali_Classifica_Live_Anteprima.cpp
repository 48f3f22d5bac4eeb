/*
 * Covers a list with one random gallery picture and tells the owner when it has faded out. The
 * owner sets the mode and gallery code before start, which uses stored pictures or asks the
 * service while a timer runs. Pictures go through showImage to onShowImage, which brings up the
 * button to go on; an empty list, a failed decode or the time-out goes to giveUp. Both ways end in
 * myOnProsegui, and givenUp_ lets show close a preview that failed before it was visible.
 */
#include "rankings/ClassificheMobileSettimanali_Classifica_Live_Anteprima.h"

#include "platform/Letters.h"
#include "shell/QuorvoMobile.h"
#include "store/GalleryImages.h"

namespace quorvo {

namespace {

using Anteprima = ClassificheMobileSettimanali_Classifica_Live_Anteprima;
using Images = RefList<i_GalleryImage>;

// The values are frame numbers of the layout and start at 1, so their order must match its frames.
enum Frame { LiveNational = 1, LiveRegion, PubsOfItaly, PubsOfCountry, PubsOfRegion };

constexpr double timeOutMs = 5000;
/// Pictures are asked a little wider than they are shown.
constexpr double widthPercent = 110;

/// Pictures that come too late, or after the screen has gone, are kept for the next time.
void myOnGetGalleryImage_ResultHome(const std::string& code, const r_GalleryImage& reply,
                                    const Callback<const Images&>& show) {
    if (reply.failed() || !reply.result.present()) return;
    const Images all = mergeImageDownloaded(database(), code, reply.result);
    app().flushDatabase();
    show(all);
}

}  // namespace

Anteprima::ClassificheMobileSettimanali_Classifica_Live_Anteprima(Layout layout) : TNavigationBase(std::move(layout)) {
    hideProsegui();
    onPress(prosegui_mc, [this] { myOnProsegui(); });
}

void Anteprima::setModeRegionale(std::string_view regione) {
    setFrame(LiveRegion);
    regione_txt.setText(regione);
}

void Anteprima::setModeTrovaPub(AnteprimaTrovaPubOwner& owner, std::string_view titolo) {
    myTrovaPub = &owner;
    // Case is ignored here: "Italia" and "ITALIA" both choose PubsOfItaly.
    setFrame(lowerCase(titolo) == "italia" ? PubsOfItaly : PubsOfCountry);
    nazione_txt.setText(upperCase(titolo));
}

void Anteprima::setModeTrovaPubRegione(AnteprimaTrovaPubOwner& owner, std::string_view regione) {
    myTrovaPub = &owner;
    setFrame(PubsOfRegion);
    regione_txt.setText(upperCase(regione));
}

void Anteprima::start() {
    hideProsegui();
    loading_mc.show();
    target_mc.clear();
    titolo_txt.setText("");
    givenUp_ = false;
    // Renewing the owner drops the callbacks of an earlier start, so an old reply cannot show its
    // pictures in this one.
    request_.renew();
    myTimerTimeOut.start(timeOutMs, [this] { giveUp(); });

    const std::string code = myGalleryCodiceUnivoco;
    const List<Text> held = createArrayImageAlreadyDownloaded(database(), code);
    if (enableCache && !held.empty()) return showImage(storedGalleryImages(database(), code));

    const Callback<const Images&> inTime(request_, [this](const Images& images) { showImage(images); });
    // This captures the code and the callback but not the preview, and is bound to the app, so a
    // late reply can still be stored. Showing the pictures depends on request_ instead.
    const auto keep = [code, inTime](const auto& reply) { myOnGetGalleryImage_ResultHome(code, *reply, inTime); };
    const auto offline = [this](const Fault&) { onNetStatusGetGallery_Home(); };
    // An image area 300 wide at scale 2 asks for 300 * 2 * 110 / 100 = 660.
    const int width = static_cast<int>(image_mc.width() * stage().scale() * widthPercent / 100);
    app().myGestioneFotoGallery.getGalleryImageByCodiceUnivoco(code, true, width, held, {app(), keep},
                                                               {request_, offline}, myFormat);
}

void Anteprima::show() {
    setVisible(true);
    setAlpha(0);
    myTween1.fade(*this, 1, tween_tempo, Ease::StrongIn, [this] {
        if (givenUp_) myOnProsegui();
    });
}

void Anteprima::onNetStatusGetGallery_Home() {
    showImage(storedGalleryImages(database(), myGalleryCodiceUnivoco));
}

void Anteprima::showImage(const Images& images) {
    myTimerTimeOut.stop();
    if (images.empty()) return giveUp();

    // The cast cuts off the fraction: with 4 pictures, a draw of 0.6 gives 2.4 and so index 2.
    const auto pick = static_cast<std::size_t>(device().random.next() * static_cast<double>(images.size()));
    const i_GalleryImage& image = *images[pick];
    titolo_txt.setText(firstText(image.titolo));
    target_mc.load(image.raw ? ByteView(*image.raw) : ByteView(),
                   [this](std::optional<Size> decoded) { decoded ? onShowImage() : giveUp(); });
}

void Anteprima::onShowImage() {
    loading_mc.hide();
    prosegui_mc.show();
    myTween2.fade(prosegui_mc, 1, tween_tempo, Ease::StrongIn);
}

void Anteprima::hideProsegui() {
    // A fade still running would raise the alpha again after it is set to 0.
    myTween2.stop();
    prosegui_mc.hide();
    prosegui_mc.setAlpha(0);
}

void Anteprima::giveUp() {
    request_.renew();
    givenUp_ = true;
    // Refused while the preview fades in; the end of that fade tries again.
    myOnProsegui();
}

void Anteprima::myOnProsegui() {
    if (!canITween()) return;
    sound_Avanti();
    setAlpha(1);
    myTween1.fade(*this, 0, tween_tempo, Ease::StrongIn, [this] {
        hide();
        callOwner();
    });
}

void Anteprima::callOwner() {
    if (myClassificheSettimanali) return myClassificheSettimanali->closeLiveAnteprima();
    if (!myTrovaPub) return;
    // The region frame alone selects the second callback, so the frame must not change before the
    // fade ends.
    frame() == PubsOfRegion ? myTrovaPub->closeLiveAnteprimaRegione() : myTrovaPub->closeLiveAnteprima();
}

}  // namespace quorvo
