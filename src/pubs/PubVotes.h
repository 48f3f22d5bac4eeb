#pragma once

#include <map>

#include "pubs/Ratings.h"

namespace quorvo {

/// The player's votes during one visit to the pub finder. Every press sends all seven marks, so stars that showed
/// older marks than the service has would undo a vote; yet a record that was asked for before a vote does not hold it.
/// So the latest vote is kept here, and only this writes it into the records of the pub.
class PubVotes {
public:
    /// The player's marks for the pub: the latest vote of this visit, which the record's own entry then takes too, or
    /// else that entry's marks.
    Rating marksFor(i_gestionale_locali& pub, const Text& userId);
    /// Keeps the vote, and puts it into the player's entry of the pub and into that of the stored pub, which a card
    /// shows until the pub's full record is there.
    void record(i_gestionale_locali& pub, const Text& userId, const Rating& vote);

private:
    /// By the pub's id.
    std::map<Text, Rating> latest_;
};

}  // namespace quorvo
