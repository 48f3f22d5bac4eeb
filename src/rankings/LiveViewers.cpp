#include "rankings/LiveViewers.h"

#include "platform/display/Picture.h"
#include "rankings/RankingRules.h"
#include "shell/Formats.h"

namespace quorvo {

namespace {

/// A row with a team's avatar.
class TeamRow : public TViewerItem {
protected:
    using TViewerItem::TViewerItem;

    void write(std::string_view field, const Text& text) { take<TextField>(field).setText(orEmpty(text)); }
    void write(std::string_view field, double number) { take<TextField>(field).setText(shortestText(number)); }

    void showAvatar(const Blob& raw_avatar) {
        hasBytes(raw_avatar) ? take<Picture>("target_mc").load(*raw_avatar) : take("mask_mc").hide();
    }
};

class ClassificheMobileSettimanali_Live_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_Live_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_Live_Viewer_Item") {}

    void setData(const i_classifiche_live_per_nazione& record, bool is_campione, Action tapped) {
        take("bandiera_mc").setVisible(is_campione);
        take<TextField>("regione_txt").setVisible(!is_campione);
        write("regione_txt", record.regione_str);
        write("nickname_txt", record.nome_squadra);
        write("partite_txt", record.partite);
        showAvatar(record.raw_avatar);
        onTap(std::move(tapped));
    }
};

class ClassificheMobileSettimanali_LiveRegione_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_LiveRegione_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_LiveRegione_Viewer_Item") {}

    void setData(int index, const i_classifiche_live_per_squadra& record) {
        write("posizione_txt", index + 1);
        write("nickname_txt", record.gp_nome);
        write("punti_txt", record.punteggio_medio_domanda);
        showAvatar(record.raw_avatar);
    }

    void setDataStagionale(int index, const i_gestionale_hof_stagionale& record) {
        setFrame(hallOfFameFrame);
        write("posizione_txt", index + 1);
        write("nickname_txt", record.nome_squadra);
        write("partite_txt", record.partite);
        write("punti_txt", record.punti_web);
        write("regione_txt", record.regione_str);
        showAvatar(record.raw_avatar);
    }

    /// A region's rows touch; those of the hall of fame stand apart, in the same list.
    double advance() const override { return height() + (frame() == hallOfFameFrame ? ViewerSettings().gap : 0); }

private:
    static constexpr int hallOfFameFrame = 3;
};

class ClassificheMobileSettimanali_SquadraFinder_Viewer_Item final : public TeamRow {
public:
    ClassificheMobileSettimanali_SquadraFinder_Viewer_Item()
        : TeamRow("rankings/ClassificheMobileSettimanali_SquadraFinder_Viewer_Item") {}

    void setData(const i_Squadra& record) {
        write("nome_squadra", record.nome);
        showAvatar(record.raw_avatar);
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

}  // namespace

void ClassificheMobileSettimanali_Live_Viewer::showRecords(const RefList<i_classifiche_live_per_nazione>& myRecords) {
    fill<ClassificheMobileSettimanali_Live_Viewer_Item>(myRecords, [this](auto& row, const auto& record, int index) {
        const bool is_campione = index == 0;
        row.setData(*record, is_campione, [this, record, is_campione] {
            sound_Avanti();
            OnClick(*record, is_campione);
        });
        row.setAlpha(fadedAlpha(index));
        row.scaleToWidth(rowWidth());
    });
}

void ClassificheMobileSettimanali_LiveRegione_Viewer::showRecords(
    const RefList<i_classifiche_live_per_squadra>& myRecords) {
    fill<ClassificheMobileSettimanali_LiveRegione_Viewer_Item>(myRecords,
                                                               [this](auto& row, const auto& record, int index) {
                                                                   row.setData(index, *record);
                                                                   row.scaleToWidth(rowWidth());
                                                               });
}

void ClassificheMobileSettimanali_LiveRegione_Viewer::showRecordsStagionale(
    const RefList<i_gestionale_hof_stagionale>& myRecords) {
    fill<ClassificheMobileSettimanali_LiveRegione_Viewer_Item>(myRecords,
                                                               [this](auto& row, const auto& record, int index) {
                                                                   row.setDataStagionale(index, *record);
                                                                   row.scaleToWidth(rowWidth());
                                                               });
}

void ClassificheMobileSettimanali_SquadraFinder_Viewer::showRecords(const RefList<i_Squadra>& myRecords) {
    fill<ClassificheMobileSettimanali_SquadraFinder_Viewer_Item>(myRecords,
                                                                 [this](auto& row, const auto& record, int index) {
                                                                     row.setData(*record);
                                                                     row.setAlpha(fadedAlpha(index));
                                                                     row.scaleToWidth(rowWidth());
                                                                 });
}

void ClassificheMobileSettimanali_Live_DatoRilevatoDa::setData(int totale_locali, int totale_squadre) {
    numero_totale_locali = totale_locali;
    numero_totale_squadre = totale_squadre;
    locali_txt.setText(std::to_string(totale_locali));
    squadre_txt.setText(std::to_string(totale_squadre));
}

}  // namespace quorvo
