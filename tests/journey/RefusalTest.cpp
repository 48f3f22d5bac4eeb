/*
 * Walks one running app through a table of screens whose service call is refused. Each row pairs a
 * call with the steps that reach its screen and a check for the failed state there. One loop takes
 * every row through two visits: the first with the call refused, the second with it restored. Rows
 * share the app and the gateway, so each has to end on the home screen with its calls restored
 * before the next begins.
 */
#include "api/Security/vo/ClassificaLive.h"
#include "api/Security/vo/Risultato.h"
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

/// Every screen that waits on the service, when the service refuses the call: the screen says that it failed, back
/// still leads away, and the next visit asks again.
class Refusal : public PlayerTest {
protected:
    // Returns an action and touches the gateway only when that action runs, so building the table
    // refuses nothing yet. Reply cannot be deduced and has to be named. Only the pointer in method
    // is kept, which is enough for string literals.
    template <typename Reply>
    std::function<void()> refuse(const char* method) {
        return [this, method] { gateway.refuse<Reply>(method, "errore_generico"); };
    }
    /// The list, or whatever is in that path, says that the service could not be reached.
    std::function<bool()> failedIn(std::string list) {
        return [this, list = std::move(list)] { return shown(list + "/fallito_mc"); };
    }
    // The path is tested first, so text is read only from something on screen.
    bool shows(const std::string& path, const std::string& value) { return shown(path) && text(path) == value; }
    void toHome() {
        // Gives up after four steps back without reporting it; the caller has to check where it
        // ended.
        for (int tries = 0; tries < 4 && actualView() != "DashBoard"; ++tries) back();
    }
    void toPubRanking() {
        openSection("B");
        passPreview();
        tap("TrovaPub_Home_Item[2]");
        passPreview();
        tap("TrovaPub_Home_Regione_Item[1]");
        tap("UI6_mc/UI2_mc/a3");
    }
};

TEST_F(Refusal, EveryScreenSaysSoAndTheNextVisitAsksAgain) {
    constexpr auto goOn = "prosegui_mc";
    constexpr auto toWeekly = "classifica_nazionale_mobile_cerchio_mc";
    // goOn and toWeekly are constexpr, so these lambdas use them without a capture.
    const auto weekly = [this] {
        openSection("C");
        tap(goOn);
        tap(toWeekly);
    };
    const auto live = [this] {
        openSection("C");
        tap(goOn);
    };
    const auto champion = [this, live] {
        live();
        tap("ClassificheMobileSettimanali_Live_Viewer_Item[0]");
    };
    const auto play = [this] {
        openSection("A");
        tap("Gioca/check_mc[0]", 100);
        tap("Gioca/registrati_mc", 3500);
    };

    // call repeats the name that spoil refuses, because the loop needs it to restore the call and
    // to count requests.
    const struct {
        const char* name;
        const char* call;
        std::function<void()> spoil;
        std::function<void()> visit;
        std::function<bool()> failed;
    } rows[] = {
        {"weeks", "getListaClassificheSettimanali",
         refuse<r_ListaClassificheSettimanaliMobile>("getListaClassificheSettimanali"), weekly,
         failedIn("NationalPanel/myViewer_mc")},
        {"weekly", "getClassificaSettimanaleV2", refuse<r_ClassificaMobileSingle>("getClassificaSettimanaleV2"), weekly,
         failedIn("NationalPanel/myViewer_mc")},
        {"position", "getPosizioneInClassificaSettimanaleV2",
         refuse<r_ClassificaMobileSingle>("getPosizioneInClassificaSettimanaleV2"), weekly,
         [this] { return shows("NationalPanel/tuaPosizioneAttuale_mc/nickname_txt", "servizio non raggiungibile"); }},
        {"weekly-search", "cercaInClassificaV2", refuse<r_ClassificaMobileSingle>("cercaInClassificaV2"),
         [this, weekly] {
             // Only the search is refused, so its failure has to show in the same list that the
             // weekly ranking uses.
             weekly();
             typeInto("NationalPanel/trova_txt", "a");
             tap("trova_mc");
         },
         failedIn("NationalPanel/myViewer_mc")},
        {"favourites", "getClassificaSettimanaleV2", refuse<r_ClassificaMobileSingle>("getClassificaSettimanaleV2"),
         [this, weekly] {
             // The way here passes the weekly ranking, which needs the same refused call; the
             // check therefore looks in the favourites panel.
             weekly();
             tap("preferiti_cerchio_mc");
         },
         failedIn("FavouritesPanel/myViewer_mc")},
        {"live", "getClassificaRegionalePrimiPerOgniRegione",
         refuse<r_classifiche_live_per_nazione>("getClassificaRegionalePrimiPerOgniRegione"), live,
         failedIn("LeadersPanel/myViewer_mc")},
        {"region", "getClassificaLiveRegionale", refuse<r_classifiche_live_per_squadra>("getClassificaLiveRegionale"),
         [this, live] {
             live();
             tap("ClassificheMobileSettimanali_Live_Viewer_Item[1]");
             tap(goOn);
         },
         failedIn("TeamsPanel/myViewer_mc")},
        {"hall-of-fame", "getClassifica", refuse<r_gestionale_hof_stagionale>("getClassifica"), champion,
         failedIn("TeamsPanel/myViewer_mc")},
        {"team-search", "findSquadraByName", refuse<r_Squadra>("findSquadraByName"),
         [this, champion] {
             champion();
             typeInto("TeamsPanel/trova_txt", "a");
         },
         failedIn("TeamsPanel/myViewerFinder_mc")},
        // The first game of the device, before its archive is filled.
        {"first-download", "getListaDomandeIniziali_v2",
         [this] {
             // Both calls are refused, though the row can name only one; the loop restores the
             // second by itself. The bonus row also starts a game, so it has to stay below this
             // one.
             gateway.refuse<RisultatoBoolean>("getListaDomandeIniziali_v2", "errore_generico");
             gateway.refuse<r_Domanda>("getListaDomandeIniziali", "errore_generico");
         },
         play,
         [this] {
             constexpr auto download = "scaricamentoDomandeInCorsoMc_mc";
             // The frame is a variant, and std::get throws if it holds anything but a string.
             return shown(download) && std::get<std::string>(driver().get(download).frame) == "failed";
         }},
        {"bonus", "getBonusPerUtenteConnesso", refuse<r_Mobile_Bonus_User>("getBonusPerUtenteConnesso"),
         [this, play] {
             play();
             tap("myBonusPoint_mc");
         },
         failedIn("Gioca_ConfiguraAllenamentoSettimanaleBonus/myViewer_mc")},
        {"market", "getAllPacchetti", refuse<r_MobilePacchetto>("getAllPacchetti"),
         [this] {
             openSection("A");
             tap("market_mc", 1500);
         },
         failedIn("Gioca_QvMarket/myViewer_mc")},
        {"news", "getAllSocialNews", refuse<r_AllSocialNews>("getAllSocialNews"), [this] { openSection("E"); },
         failedIn("SocialNews/myViewer_mc")},
        {"pub-ranking", "getClassificaLocale", refuse<r_classifiche_live_per_squadra>("getClassificaLocale"),
         [this] { toPubRanking(); }, failedIn("myTrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_mc")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.spoil();
        row.visit();
        wait(100);
        EXPECT_TRUE(row.failed());
        // The failure belongs inside the screen, with no alert on top.
        EXPECT_EQ(alert(), "");
        snapshot(std::string("refused-") + row.name);
        back();
        EXPECT_FALSE(row.failed()) << "back has left the failed state";
        toHome();
        EXPECT_EQ(actualView(), "DashBoard");

        gateway.restore(row.call);
        gateway.restore("getListaDomandeIniziali");
        // Counted after the first visit: if that made one call, the second must bring the total to
        // at least two. A screen that merely remembered its failure would leave it at one.
        const std::size_t asked = gateway.calls(row.call).size();
        row.visit();
        wait(100);
        EXPECT_GT(gateway.calls(row.call).size(), asked);
        EXPECT_FALSE(row.failed());
        toHome();
    }
}

}  // namespace
}  // namespace quorvo
