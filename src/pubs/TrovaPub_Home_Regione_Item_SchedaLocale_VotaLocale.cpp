/*
 * Lets the player rate a pub in several categories and shows the averages beside the player's own
 * stars. setData has to come first, since it sets the row and the player that the other methods
 * read. A press then runs from a star through myOnVota to onVota, which sends the vote and
 * refreshes the averages; a refusal ends in onVotoRifiutato.
 */
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale.h"

#include "api/ErrorCodes.h"
#include "pubs/TrovaPub_Home_Regione.h"
#include "shell/Alert.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

using VotaLocale = TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale;

TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale_Votazione::
    TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale_Votazione(Layout layout)
    : TNavigationBase(std::move(layout)) {
    for (int star = 1; star <= mostStars; ++star) {
        onPress(take("a" + std::to_string(star)), [this, star] { myOnVota(star); });
    }
}

VotaLocale::TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale(Layout layout) : TNavigationBase(std::move(layout)) {
    for (const RatingCategory& category : ratingCategories) {
        auto& own = take<Votazione>(category.name);
        own.myOnVota.connect(*this, [this, &own](int stars) { onVota(own, stars); });
        // Line keeps a reference to the category, so the loop must bind by reference; a copy would
        // leave it dangling.
        lines_.push_back({category, own, take("media_" + std::string(category.name) + "_mc")});
    }
}

i_gestionale_locali& VotaLocale::pub() const {
    return *row_->myLocaliByRegione;
}

void VotaLocale::setData(TrovaPub_Home_Regione_Item& row) {
    row_ = &row;
    player_ = database().myUser;
    setFrame(player_ ? "open" : "closed");

    if (player_) ensureRating(pub().myGestionale_locali_statistiche, player_->Id);
    showMarks();
}

void VotaLocale::showMarks() {
    const Rating own = player_ ? votes_.marksFor(pub(), player_->Id) : Rating();
    for (const Line& line : lines_) line.own.setStars(starsOf(own, line.category));
    refreshMediaLocale();
}

void VotaLocale::onVota(Votazione& control, int stars) {
    if (!player_) return;
    // The stars must be set before the vote is gathered, because the loop below reads the marks
    // back from the controls. Four stars set frame 5, which reads back as 4.
    control.setStars(stars);

    Rating vote;
    for (const Line& line : lines_) vote.*line.category.mark = line.own.stars();
    votes_.send(pub(), player_->Id, vote, {*this, [this](const std::string& code) { onVotoRifiutato(code); }});
    sound_Click();
    refreshMediaLocale();
}

void VotaLocale::onVotoRifiutato(const std::string& code) {
    // The stars go back whatever pub shows now; the marks shown are those of its own record.
    if (row_) showMarks();
    // An ended session has an alert of its own.
    if (code != errors::wrongCredentials) showAlert("Il voto non è stato registrato. Riprova più tardi.");
}

void VotaLocale::refreshMediaLocale() {
    const RefList<Rating>& ratings = pub().myGestionale_locali_statistiche;
    voti_txt.setText(voteCount(ratings, player_ ? findRating(ratings, player_->Id) : nullptr));
    // Frame 1 stands for no stars, so an average of 3 shows frame 4.
    for (const Line& line : lines_) line.average.setFrame(averageStars(ratings, line.category) + 1);
}

}  // namespace quorvo
