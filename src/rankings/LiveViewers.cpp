/*
 * Draws three lists of teams: the leaders, a region or the hall of fame, and the teams found by
 * name. The `showRecords` methods hand their records to `fill`, which passes a row, its record and
 * its position to the callback. The rows write their fields by name through `TeamRow` and use
 * `finish` to fit the width and load the avatar. A tap on a leader's row goes back out through the
 * viewer's `OnClick`.
 */
#include "rankings/LiveViewers.h"

#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "rankings/RankingRules.h"
#include "shell/Formats.h"

namespace quorvo {

namespace {

/// A row with a team's avatar.
class TeamRow : public TViewerItem {
protected:
    using TViewerItem::TViewerItem;

    void write(std::string_view field, const Text& text) { take<TextField>(field).setText(orEmpty(text)); }
    // Whole numbers come here too, converted to double, such as the place `pos + 1`.
    void write(std::string_view field, double number) { take<TextField>(field).setText(shortestText(number)); }

    /// Fits the row to its list, and starts decoding the avatar.
    void finish(int w, const Blob& raw_avatar) {
        scaleToWidth(w);
        // A row without avatar bytes hides its mask and loads nothing, and `raw_avatar` is not
        // dereferenced.
        hasBytes(raw_avatar) ? take<Picture>("target_mc").load(*raw_avatar) : take("mask_mc").hide();
    }
};

class ClassificheMobileSettimanali_Live_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_Live_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_Live_Viewer_Item") {}

    void setData(int w, int pos, const Ref<i_classifiche_live_per_nazione>& record,
                 const ClassificheMobileSettimanali_Live_Viewer& myFather) {
        // The position alone marks the champion, not a value of the record, so the caller has to
        // put the champion first. The same team can come again further down as its region's
        // leader, and is then drawn as an ordinary row.
        const bool is_campione = pos == 0;
        take("bandiera_mc").setVisible(is_campione);
        take<TextField>("regione_txt").setVisible(!is_campione);
        write("regione_txt", record->regione_str);
        write("nickname_txt", record->nome_squadra);
        write("partite_txt", record->partite);
        setAlpha(fadedAlpha(pos));
        finish(w, record->raw_avatar);
        // The lambda holds its own reference to the record, which keeps it alive for as long as
        // the row can be tapped. The viewer is held by plain reference and must outlive its rows.
        onTap([&myFather, record, is_campione] {
            sound_Avanti();
            myFather.OnClick(*record, is_campione);
        });
    }
};

class ClassificheMobileSettimanali_LiveRegione_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_LiveRegione_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_LiveRegione_Viewer_Item") {}

    void setData(int w, int pos, const i_classifiche_live_per_squadra& record) {
        write("posizione_txt", pos + 1);
        write("nickname_txt", record.gp_nome);
        write("punti_txt", record.punteggio_medio_domanda);
        finish(w, record.raw_avatar);
    }

    void setDataStagionale(int w, int pos, const i_gestionale_hof_stagionale& record) {
        // Selects the hall of fame's layout, which also has fields for the games and the region.
        // `advance` later reads this frame to space the rows.
        setFrame(hallOfFameFrame);
        write("posizione_txt", pos + 1);
        write("nickname_txt", record.nome_squadra);
        write("partite_txt", record.partite);
        write("punti_txt", record.punti_web);
        write("regione_txt", record.regione_str);
        finish(w, record.raw_avatar);
    }

    /// A region's rows touch; those of the hall of fame stand apart, in the same list.
    double advance() const override { return height() + (frame() == hallOfFameFrame ? ViewerSettings().gap : 0); }

private:
    // Besides choosing the layout, this frame tells `advance` which rows need a gap. The viewer's
    // own gap is 0 for the sake of the regions, so a hall of fame row adds the default gap to its
    // height itself.
    static constexpr int hallOfFameFrame = 3;
};

class ClassificheMobileSettimanali_SquadraFinder_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_SquadraFinder_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_SquadraFinder_Viewer_Item") {}

    void setData(int w, int pos, const i_Squadra& record) {
        write("nome_squadra", record.nome);
        // The position sets how pale the row is and is not written anywhere; the places shown
        // below come from the statistics.
        setAlpha(fadedAlpha(pos));
        finish(w, record.raw_avatar);
        // The statistics may be absent. The name, the fading and the avatar are done before this
        // test, so that such a team still gets a usable row.
        if (!record.mySquadraStatisticheLive) return;
        const i_Squadra_Statistiche_Live& live = *record.mySquadraStatisticheLive;
        write("pos_classifica_stagionale_txt", live.posizione_in_classifica_stagionale);
        write("tot_partite_stagionali_txt", live.totale_partite_giocate_in_una_stagione);
        write("pos_classifica_storica_txt", live.posizione_in_classifica_storica);
        // Whatever their names say, these two show the average points per question.
        write("punti_web_stagionali_txt", live.punteggio_medio_domanda_stagionali);
        write("punti_web_storici_txt", live.punteggio_medio_domanda_storici);
        write("miglior_punteggio_ottenuto_in_partita_txt", live.miglior_punteggio_ottenuto_in_partita);
        write("percentuale_risposte_esatte_txt", live.percentuale_risposte_esatte);
        write("velocita_media_risposta_txt", live.velocita_media_risposta);
    }
};

using LeaderRow = ClassificheMobileSettimanali_Live_Viewer_Item;
using RegionRow = ClassificheMobileSettimanali_LiveRegione_Viewer_Item;
using FoundRow = ClassificheMobileSettimanali_SquadraFinder_Viewer_Item;

}  // namespace

void ClassificheMobileSettimanali_Live_Viewer::showRecords(const RefList<i_classifiche_live_per_nazione>& myRecords) {
    // The viewer passes itself along so that a tapped row can raise `OnClick`.
    fill<LeaderRow>(myRecords,
                    [this](auto& row, const auto& record, int pos) { row.setData(rowWidth(), pos, record, *this); });
}

void ClassificheMobileSettimanali_LiveRegione_Viewer::showRecords(
    const RefList<i_classifiche_live_per_squadra>& myRecords) {
    fill<RegionRow>(myRecords,
                    [this](auto& row, const auto& record, int pos) { row.setData(rowWidth(), pos, *record); });
}

void ClassificheMobileSettimanali_LiveRegione_Viewer::showRecordsStagionale(
    const RefList<i_gestionale_hof_stagionale>& myRecords) {
    // Uses the same row type as a region's ranking; `setDataStagionale` switches the row to the
    // other layout.
    fill<RegionRow>(
        myRecords, [this](auto& row, const auto& record, int pos) { row.setDataStagionale(rowWidth(), pos, *record); });
}

void ClassificheMobileSettimanali_SquadraFinder_Viewer::showRecords(const RefList<i_Squadra>& myRecords) {
    fill<FoundRow>(myRecords,
                   [this](auto& row, const auto& record, int pos) { row.setData(rowWidth(), pos, *record); });
}

}  // namespace quorvo
