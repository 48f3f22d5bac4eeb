#pragma once

#include "api/Connection.h"
#include "api/Security/vo/Risultato.h"
#include "api/vo/Locale.h"

namespace quorvo {

/// The service of pubs.
class Locali {
public:
    explicit Locali(const ServiceContext& context);

    void getLocali(const Text& giorno_di_lavoro, int pageNumber, int nPerPage, const Text& nazione,
                   Responder<r_gestionale_locali> responder);
    /// The pub with its photos, `w` pixels wide.
    void getLocaleById(const Text& id, int w, Responder<r_gestionale_locali> responder, const Callback<>& status = {});
    /// The reply says whether the service has taken the marks.
    void votaLocale(const Text& Id, int cucina, int impiantovideo, int servizio, int audio, int prezzi,
                    int presentatore, int tecnico, Responder<RisultatoBoolean> responder = {});

private:
    Connection connection_;
};

}  // namespace quorvo
