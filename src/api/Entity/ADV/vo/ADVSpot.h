#pragma once

#include "api/SharedType/vo/Errore.h"

namespace quorvo {

/// One showing of a spot.
struct i_ADVSpot_StatisticheImpression {
    Text userId;
    Date data_impression;
    bool isClicked = false;

    static const amf::Class& wire();
};

/// A spot's figures, as the service counts them.
struct i_ADVSpot_Statistiche {
    int visualizzazioni = 0;
    int click = 0;
    RefList<i_ADVSpot_StatisticheImpression> impression;

    static const amf::Class& wire();
};

/// An advert shown between questions.
struct i_ADVSpot {
    Text Id;
    Text ImageId;
    Blob ImageRaw;
    Text titolo;
    int typeadv = 0;
    OnDemand<i_ADVSpot_Statistiche> myADVSpot_Statistiche;

    static const amf::Class& wire();
};

struct r_ADVSpot : Envelope {
    RefList<i_ADVSpot> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
