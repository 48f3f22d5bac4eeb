/*
 * Draws the rows of a weekly ranking. `showRecords` has `fill` pair the records with row items,
 * and `setData` writes a record into its row. The item keeps its record, so that pressing the star
 * can change the favourite on the service and in the record together.
 */
#include "rankings/ClassificheMobileSettimanali_Viewer.h"

#include "platform/display/TextField.h"
#include "shell/Formats.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

class ClassificheMobileSettimanali_Viewer_Item final : public TViewerItem {
public:
    ClassificheMobileSettimanali_Viewer_Item() : TViewerItem("rankings/ClassificheMobileSettimanali_Viewer_Item") {
        onPress(preferiti_mc, [this] { togglePreferito(); });
    }

    void setData(int width, int index, Ref<i_ClassificaMobileSingle> player, bool solo_preferiti) {
        record = std::move(player);
        // The place is the row's position in the list it was given, not a value of the record:
        // index 0 shows "1°".
        const std::string place = std::to_string(index + 1) + "°";
        if (solo_preferiti) {
            setFrame(2);
            take<TextField>("posizione1_txt").setText(place);
        } else {
            take<TextField>("posizione_txt").setText(place);
            take<TextField>("partite_txt").setText(std::to_string(record->numero_partite));
        }
        take<TextField>("nickname_txt").setText(orEmpty(record->nickname));
        take<TextField>("punti_txt").setText(numberDelimiter2(record->punteggio, "."));
        take("mySfondo_mc").setAlpha(isOwnRow(*record) ? 0.3 : 0);
        showStar();
        scaleToWidth(width);
    }

private:
    void showStar() { preferiti_mc.setAlpha(record->is_preferito ? 1 : 0.2); }

    void togglePreferito() {
        Client& client = app().myMobileClient;
        // The old value chooses the call, so the flip has to come after it. The star changes at
        // once, without waiting for a reply.
        record->is_preferito ? client.rimuoviDaiPreferiti(record->IdUser) : client.aggiungiAiPreferiti(record->IdUser);
        record->is_preferito = !record->is_preferito;
        showStar();
    }

    Clip& preferiti_mc = take("preferiti_mc");
    Ref<i_ClassificaMobileSingle> record;
};

}  // namespace

bool isOwnRow(const i_ClassificaMobileSingle& row) {
    const Ref<i_User>& user = database().myUser;
    // While no user is known, no row counts as the player's own.
    return user && user->Id == row.IdUser;
}

void ClassificheMobileSettimanali_Viewer::showRecords(const WeeklyRows& myRecords, bool solo_preferiti) {
    fill<ClassificheMobileSettimanali_Viewer_Item>(myRecords, [&](auto& row, const auto& record, int index) {
        row.setData(rowWidth(), index, record, solo_preferiti);
    });
}

}  // namespace quorvo
