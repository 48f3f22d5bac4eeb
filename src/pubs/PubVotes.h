#pragma once

#include <map>
#include <memory>

#include "platform/Owner.h"
#include "pubs/Ratings.h"

namespace quorvo {

/// The player's votes during one visit to the pub finder. Every press sends all seven marks, so stars that showed
/// older marks than the service has would undo a vote; yet a record that was asked for before a vote does not hold it.
/// So the latest vote is kept here, and only this writes it into the records of the pub.
class PubVotes {
public:
    PubVotes();

    /// The player's marks for the pub: the latest vote of this visit, which the record's own entry then takes too, or
    /// else that entry's marks.
    Rating marksFor(i_gestionale_locali& pub, const Text& userId);
    /// Sends the vote, and puts it into the player's entry of the pub and into that of the stored pub, which a card
    /// shows until the pub's full record is there. When the service refuses the latest vote or it is lost, those
    /// entries go back to the marks that the service last took, and then `refused` hears the service's code ("" for a
    /// lost vote).
    void send(i_gestionale_locali& pub, const Text& userId, const Rating& vote,
              const Callback<const std::string&>& refused);

private:
    /// The votes for one pub.
    struct Votes {
        /// The latest vote sent or, after its refusal, the marks that the entries went back to.
        Rating shown;
        /// The marks that the service holds, as far as its replies tell: those of the entry before the first vote.
        Rating taken;
        int takenVote = 0;
        int sent = 0;
        int unanswered = 0;
        bool latestRefused = false;
        std::string code;
        /// Every entry that has been given a vote.
        std::vector<Ref<Rating>> entries;

        void write(const Rating& marks, const Ref<Rating>& entry);
    };
    using ByPub = std::map<Text, Votes>;

    /// True when the entries have gone back.
    static bool settle(Votes& votes, int number, const Rating& vote, bool taken, const std::string& code);

    /// Shared with the replies, which put the stored pubs right even after the visit.
    std::shared_ptr<ByPub> votes_;
};

}  // namespace quorvo
