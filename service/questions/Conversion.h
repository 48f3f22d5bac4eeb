#pragma once

#include "api/Entity/Domande/vo/DomandaPacchetti.h"
#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"
#include "questions/Catalogue.h"

/// From what the editors wrote to the records that the app receives. Every call makes new records.
namespace quorvo::questions {

/// Each with statistics of its own, all zero.
RefList<i_Domanda> toRecords(const std::vector<Question>& questions);

/// With its questions. The dates are for the publisher to set.
Ref<i_DomandaPacchetti> toRecord(const WeeklyPack& pack);

/// As the market lists it, without its questions. Dates, pictures and ownership are for the publisher to set.
Ref<i_MobilePacchetto> toRecord(const MarketPack& pack);

}  // namespace quorvo::questions
