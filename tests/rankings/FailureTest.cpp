/*
 * Visits the ranking lists with the call behind each one failing, then once more with the call
 * restored but slow. A case names the call, the steps from the live page to the list, and the
 * element that proves the list is filled. All cases run in one launch of the app, so a failure
 * left over from an earlier visit would show up in a later one.
 */
#include <functional>
#include <variant>

#include "rankings/RankingsTest.h"

namespace quorvo {
namespace {

class Failure : public RankingsTest {
protected:
    /// From the home screen to the live page, in front of which the sponsor stands.
    void enter() {
        // Going home directly makes the start the same wherever the previous visit ended.
        app().openDashBoard();
        openSection("C");
    }
};

TEST_F(Failure, EveryListSaysWhenTheServiceCannotBeReachedAndTheNextVisitAsksAgain) {
    // The team finder has a viewer of its own inside TeamsPanel, so a search is checked there and
    // not in the list of teams.
    constexpr auto weekly = "NationalPanel/myViewer_mc";
    constexpr auto favourites = "FavouritesPanel/myViewer_mc";
    constexpr auto leaders = "LeadersPanel/myViewer_mc";
    constexpr auto teams = "TeamsPanel/myViewer_mc";
    constexpr auto found = "TeamsPanel/myViewerFinder_mc";
    constexpr auto weeklyRow = "ClassificheMobileSettimanali_Viewer_Item";
    constexpr auto leaderRow = "ClassificheMobileSettimanali_Live_Viewer_Item";
    constexpr auto teamRow = "ClassificheMobileSettimanali_LiveRegione_Viewer_Item";
    constexpr auto foundRow = "ClassificheMobileSettimanali_SquadraFinder_Viewer_Item";
    /// The player has no favourites yet.
    constexpr auto noRows = "vuoto_mc";
    const std::function<void()> searchPlayer = [this] {
        typeInto("NationalPanel/trova_txt", "a");
        tap("trova_mc");
    };
    const std::function<void()> searchTeam = [this] { typeInto("TeamsPanel/trova_txt", "a"); };

    // A step is either the path of a control to tap or a function for what a tap cannot do, such
    // as typing. The region case has goOn twice, once for the preview of the live page and once
    // for that of the region.
    const struct {
        const char* name;
        const char* call;
        std::vector<std::variant<const char*, std::function<void()>>> steps;
        const char* list;
        /// Shown once the list is filled.
        const char* filled;
    } cases[] = {
        {"weeks", weeksCall, {goOn, toWeekly}, weekly, weeklyRow},
        {"position", positionCall, {goOn, toWeekly}, weekly, weeklyRow},
        {"weekly", rankingCall, {goOn, toWeekly}, weekly, weeklyRow},
        {"weekly-search", nicknameCall, {goOn, toWeekly, searchPlayer}, weekly, weeklyRow},
        {"favourites-weeks", weeksCall, {goOn, toWeekly, toFavourites}, favourites, noRows},
        {"favourites", rankingCall, {goOn, toWeekly, toFavourites}, favourites, noRows},
        {"live", leadersCall, {goOn}, leaders, leaderRow},
        {"region", regionCall, {goOn, region, goOn}, teams, teamRow},
        {"hall-of-fame", hallOfFameCall, {goOn, champion}, teams, teamRow},
        {"team-search", searchCall, {goOn, champion, searchTeam}, found, foundRow},
    };
    launchToHome();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto visit = [&] {
            enter();
            for (const auto& step : test.steps) {
                // Just one of the two get_if calls yields a pointer for a given step; the other
                // returns null and its branch is skipped.
                if (const auto* control = std::get_if<const char*>(&step)) tap(*control);
                if (const auto* act = std::get_if<std::function<void()>>(&step)) (*act)();
            }
            wait(100);
        };
        const std::string list = test.list;
        // A dropped call comes first and a fault second, and the player must see the same for
        // both: the failure message, and no loading sign left behind.
        for (const bool dropped : {true, false}) {
            dropped ? gateway.drop(test.call) : gateway.fault(test.call);
            visit();
            EXPECT_TRUE(shown(list + "/fallito_mc")) << dropped;
            EXPECT_FALSE(shown(list + "/caricamento_mc")) << dropped;
            snapshot("rankings-failed-" + std::string(test.name));
            // Leaving the page is part of the test, because the next round has to come in afresh
            // and ask the service again.
            back();
            EXPECT_FALSE(shown(list)) << "back has left the page";
        }

        // A reply that takes its time fills the list that failed before.
        gateway.restore(test.call);
        // The call is restored first and then held, so the visit meets a service that works but
        // has not answered yet. Only then can the loading sign be seen before the rows.
        gateway.hold(test.call);
        visit();
        EXPECT_TRUE(shown(list + "/caricamento_mc"));
        gateway.release(test.call);
        wait(100);
        EXPECT_FALSE(shown(list + "/fallito_mc"));
        EXPECT_TRUE(shown(list + "/" + test.filled));
        back();
    }
}

}  // namespace
}  // namespace quorvo
