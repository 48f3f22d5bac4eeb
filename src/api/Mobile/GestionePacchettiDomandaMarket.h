#pragma once

#include "api/Connection.h"
#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"

namespace quorvo {

/// The pack market's service.
class GestionePacchettiDomandaMarket {
public:
    explicit GestionePacchettiDomandaMarket(const ServiceContext& context);

    void getAllPacchetti(int w, Responder<r_MobilePacchetto> responder);
    /// `Id` is the pack's product code.
    void acquistaPacchetto(const Text& Id, const Text& UserId, Responder<r_Domanda> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
