#pragma once

#include "api/Mobile/Client.h"
#include "api/Mobile/GestionePacchettiDomandaMarket.h"
#include "api/Security/ClassificheLive.h"
#include "api/Security/GestioneADV.h"
#include "api/Security/Locali.h"
#include "api/Security/Squadre.h"
#include "api/Security/User.h"
#include "api/Web/GestioneFotoGallery.h"
#include "platform/Device.h"
#include "shell/Music.h"
#include "shell/TNavigationBase.h"
#include "store/DatabaseFile.h"

namespace quorvo {

/// The settings of the build.
struct Configuration {
    /// The service's web root, ending in "/".
    std::string URL_WEBSITE;
    std::string token_developer;
    std::string servicePassword;
    std::string FACEBOOK_APP_ID;
    std::string ADMOB_ACCOUNT_ID;
    std::string ANALYTICS_ID;
    /// With {z}, {x} and {y}.
    std::string mapTileAddress;
    std::string mapCredit;
    /// The link and the picture of a shared post.
    std::string storePageAddress;
    std::string sharePictureAddress;

    std::string weborbUrl() const { return URL_WEBSITE + "weborb.aspx"; }
};

/// The main object: it starts the app, holds the database, the proxies and the music, and hosts one screen at a time.
/// The sections lie above the shell, so the operations that construct them are left to app/.
class QuorvoMobile : public Owner {
public:
    static QuorvoMobile* instance;

    QuorvoMobile(const Device& device, Configuration configuration);
    ~QuorvoMobile() override;

    QuorvoMobileDB& myDatabase() const { return file_.myDatabase(); }
    /// Null when the seed could not be read.
    QuorvoMobileDB* myDatabaseMaster() const { return file_.myDatabaseMaster(); }
    void flushDatabase() { file_.flushDatabase(); }
    /// Makes sure that advert spots are stored, and calls back whatever came of it.
    void refreshADV(Callback<> done);

    void introConclusa() { openDashBoard(); }
    void openDashBoard();
    /// "registrati" goes straight on to the access screen.
    virtual void openGioca(const std::string& autostart) = 0;
    virtual void openGallery() = 0;
    virtual void openTrovaPub() = 0;
    virtual void openClassificheMobileSettimanali() = 0;
    virtual void openSocialNews() = 0;
    virtual void openModificaProfilo() = 0;
    /// Shows the weekly ranking while the play menu waits, unseen, with everything in it.
    void openClassificaFromStatistichePartita() { openClassificaFromStatistichePartita("Settimanale Mobile", ""); }
    virtual void openClassificaFromStatistichePartita(const std::string& pacchettoNome,
                                                      const std::string& pacchettoId) = 0;
    virtual void reOpenGiocaFromClassifica() = 0;
    /// Wipes the screen away and opens the home screen.
    void returnToKeyboard();
    bool canITween() const { return !myTM.playing(); }

    void openHelp(std::string_view myCodiceTitolo, std::string_view myCodiceDesc);
    void closeHelp();
    void openChiSiamo();
    void closeChiSiamo();
    bool isOverlayOpen() const { return myHelpPage || myChiSiamoPage; }

    /// From the service's refusal of the session token until the player has logged in again. Only this run knows it:
    /// after a relaunch the next refusal tells the player anew.
    bool isSessionEnded() const;
    /// Lays the access screen over the hosted screen, which stays as it is and gets the back key again when the access
    /// screen closes.
    virtual void openRegistratiHome() = 0;
    void closeRegistratiHome();
    /// For a screen whose call the service has refused with the session: `ask` runs once the player has logged in
    /// again, or the device has an account anew, or soon when that has happened already. It falls silent with its
    /// owner.
    void askAgainAfterLogin(Callback<> ask);

    TNavigationBase* actualView() const { return actual_view; }
    /// Who gets the back key.
    TNavigationBase* activeView() const { return active_view; }
    /// While the access screen lies over the app, a view beneath it is given the back key once it has closed.
    void setActiveView(TNavigationBase* view);

    const Device device;
    const Configuration configuration;

private:
    DatabaseFile file_;
    ServiceContext context_;

public:
    User myUser{context_};
    Client myMobileClient{context_};
    GestionePacchettiDomandaMarket myGestionePacchettiDomandaMarket{context_};
    GestioneADV myGestioneADV{context_};
    GestioneFotoGallery myGestioneFotoGallery{context_};
    Locali myLocali{context_};
    ClassificheLive myClassifiche{context_};
    Squadre mySquadre{context_};
    Music music;

protected:
    /// Replaces the hosted screen by a new one, which is still to be started.
    template <typename Screen, typename... Args>
    Screen& host(Args&&... args) {
        removeActualView();
        Screen& screen = screens_.add<Screen>(std::forward<Args>(args)...);
        actual_view = &screen;
        return screen;
    }
    /// Hides the hosted screen and keeps it until it is hosted again, or the home screen opens.
    void setActualViewAside();
    void hostAgain(TNavigationBase& screen);
    /// Lays a screen, still to be started, over whatever is hosted: see `openRegistratiHome`.
    template <typename Screen, typename... Args>
    Screen& cover(Args&&... args) {
        closeRegistratiHome();
        Screen& screen = covers_.add<Screen>(std::forward<Args>(args)...);
        coveredView_ = active_view;
        myRegistratiHome = &screen;
        return screen;
    }

private:
    void startApplication();
    void configuraDispositivo();
    /// Tells the player once, and opens the access screen over the screen whose call was refused.
    void onSessionEnded();
    /// For a device whose own account's token is refused.
    void replaceDeviceAccount();
    /// A session has been opened since the service refused `endedToken_`.
    bool hasNewSession() const;
    /// Runs what the screens wait to ask again, once there is a new session.
    void askAgain();
    void removeActualView();
    void myOnKeyDown();
    /// The page view that a trip to the background or the exit counts as.
    void trackBareView();

    Clip& screens_ = stage().content().add();
    Clip& covers_ = stage().content().add();
    Clip& overlays_ = stage().content().add();
    bool isInit = false;
    Watched<TNavigationBase> actual_view;
    Watched<TNavigationBase> active_view;
    Watched<TNavigationBase> myDrashBoard;
    Watched<TNavigationBase> myHelpPage;
    Watched<TNavigationBase> myChiSiamoPage;
    Watched<TNavigationBase> myRegistratiHome;
    /// Who gets the back key once the access screen over the app has closed.
    Watched<TNavigationBase> coveredView_;
    /// The session token that the service has refused in this run.
    std::string endedToken_;
    /// What the screens ask again once the player has logged in after `endedToken_` was refused.
    std::vector<Callback<>> askAgain_;
    /// The device has asked for an account of its own in this run.
    bool deviceRegistered_ = false;
    Tween myTM;
    Timer myTimerADV;
    std::vector<Callback<>> refreshADV_callbacks;
};

inline QuorvoMobile& app() {
    return *QuorvoMobile::instance;
}

/// Hands each reply to `onResult`. When the service has refused it with the session, `ask` runs again once the player
/// has logged in, unless `request` has been renewed or has gone by then.
template <typename OnResult>
auto askingAgainAfterLogin(const Owner& request, std::function<void()> ask, OnResult onResult) {
    return [again = Callback<>(request, std::move(ask)), onResult = std::move(onResult)](const auto& reply) {
        if (reply->refusesCredentials()) app().askAgainAfterLogin(again);
        onResult(reply);
    };
}

inline QuorvoMobileDB& database() {
    return app().myDatabase();
}

inline const Device& device() {
    return app().device;
}

}  // namespace quorvo
