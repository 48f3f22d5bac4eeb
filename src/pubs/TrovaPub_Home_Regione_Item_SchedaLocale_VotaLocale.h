#pragma once

#include "api/vo/User.h"
#include "platform/display/TextField.h"
#include "pubs/PubVotes.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

class TrovaPub_Home_Regione_Item;

/// Five stars to press. Frame 1 shows none of them lit, frame 6 all.
class TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale_Votazione final : public TNavigationBase {
public:
    explicit TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale_Votazione(Layout layout);

    int stars() const { return frame() - 1; }
    void setStars(int stars) { setFrame(stars + 1); }

    /// The player has pressed that many stars.
    Signal<int> myOnVota;
};

/// The vote tab: the player's stars for each category, beside everybody's average. Every press sends all seven marks.
class TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale final : public TNavigationBase {
public:
    explicit TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale(Layout layout);
    void setData(TrovaPub_Home_Regione_Item& row);
    /// Again whenever the row gets a newer record.
    void showMarks();

private:
    using Votazione = TrovaPub_Home_Regione_Item_SchedaLocale_VotaLocale_Votazione;

    /// The controls of one category.
    struct Line {
        const RatingCategory& category;
        Votazione& own;
        Clip& average;
    };

    void onVota(Votazione& control, int stars);
    /// The service has not taken the player's latest vote, for that code.
    void onVotoRifiutato(const std::string& code);
    void refreshMediaLocale();
    /// Read anew each time: the full record may take the place of the listed one while this tab shows.
    i_gestionale_locali& pub() const;

    TextField& voti_txt = take<TextField>("voti_txt");
    std::vector<Line> lines_;
    Watched<TrovaPub_Home_Regione_Item> row_;
    /// Null when the device has no account to vote with.
    Ref<i_User> player_;
    PubVotes votes_;
};

}  // namespace quorvo
