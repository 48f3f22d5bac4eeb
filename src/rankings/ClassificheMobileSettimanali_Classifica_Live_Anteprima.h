#pragma once

#include "api/Entity/Web/vo/Gallery.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/Widgets.h"

namespace quorvo {

/// Whoever has covered a list with a sponsor preview. It is called once the preview has faded out.
class AnteprimaOwner {
public:
    virtual void closeLiveAnteprima() = 0;

protected:
    ~AnteprimaOwner() = default;
};

/// The pub finder, which has a second preview for its regions.
class AnteprimaTrovaPubOwner : public AnteprimaOwner {
public:
    virtual void closeLiveAnteprimaRegione() = 0;

protected:
    ~AnteprimaTrovaPubOwner() = default;
};

/// The sponsor preview: one picture of a gallery in front of a list, until the player goes on. With nothing to show it
/// closes by itself. Its owner places the layout of this name, scales it to the stage's width and outlives it.
class ClassificheMobileSettimanali_Classifica_Live_Anteprima final : public TNavigationBase {
public:
    explicit ClassificheMobileSettimanali_Classifica_Live_Anteprima(Layout layout);

    void setClassificheSettimanali(AnteprimaOwner& owner) { myClassificheSettimanali = &owner; }
    void setModeRegionale(std::string_view regione);
    void setModeTrovaPub(AnteprimaTrovaPubOwner& owner, std::string_view titolo);
    void setModeTrovaPubRegione(AnteprimaTrovaPubOwner& owner, std::string_view regione);

    void setGalleryCodiceUnivoco(std::string code) { myGalleryCodiceUnivoco = std::move(code); }
    const std::string& getGalleryCodiceUnivoco() const { return myGalleryCodiceUnivoco; }
    /// "jpeg" or "png".
    void setImageFormat(std::string format) { myFormat = std::move(format); }
    /// When on, the service is asked only for a code that has no stored picture.
    void setCache(bool enabled) { enableCache = enabled; }

    /// Asks for the pictures, and gives them five seconds to come.
    void start() override;
    /// Fades in.
    void show();
    /// Hides at once and tells nobody; the request and the five seconds go on.
    void close() { hide(); }

    HelpIcon& myHelpIcon_mc = take<HelpIcon>("myHelpIcon_mc");

private:
    void onNetStatusGetGallery_Home();
    void showImage(const RefList<i_GalleryImage>& images);
    void onShowImage();
    void hideProsegui();
    void giveUp();
    void myOnProsegui();
    void callOwner();

    Clip& image_mc = take("image_mc");
    Picture& target_mc = take<Picture>("image_mc/target_mc");
    Clip& loading_mc = take("loading_mc");
    Clip& prosegui_mc = take("prosegui_mc");
    TextField& titolo_txt = take<TextField>("titolo_txt");
    TextField& regione_txt = take<TextField>("regione_txt");
    TextField& nazione_txt = take<TextField>("nazione_txt");

    AnteprimaOwner* myClassificheSettimanali = nullptr;
    AnteprimaTrovaPubOwner* myTrovaPub = nullptr;
    std::string myGalleryCodiceUnivoco;
    std::string myFormat = "jpeg";
    bool enableCache = false;
    /// The latest start has come to nothing, so the preview closes whenever it is shown.
    bool givenUp_ = false;
    /// Hears the latest start's reply, for as long as it is in time.
    Owner request_;
    Timer myTimerTimeOut;
};

}  // namespace quorvo
