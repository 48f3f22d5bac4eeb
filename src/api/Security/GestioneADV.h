/*
 * Declares the advert call, which sends a width, a height, a dpi value and the caller's spots, and
 * reports to a Responder.
 */
#pragma once

#include "api/Connection.h"
#include "api/Entity/ADV/vo/ADVSpot.h"

namespace quorvo {

/// The service of advert spots.
class GestioneADV {
public:
    explicit GestioneADV(const ServiceContext& context);

    void getAllSpotForMobile(int larghezza, int altezza, int dpi, const RefList<i_ADVSpot>& myADV,
                             Responder<r_ADVSpot> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
