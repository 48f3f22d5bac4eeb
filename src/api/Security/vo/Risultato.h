/*
 * Defines envelopes that add a single result, either a plain value or a list, to the code
 * inherited from Envelope.
 */
#pragma once

#include "api/SharedType/vo/Errore.h"

namespace quorvo {

/// The envelopes of plain results.
struct RisultatoBoolean : Envelope {
    // Starts as false, so ask failed() before taking a false for the service's answer.
    bool result = false;

    static const amf::Class& wire();
};

struct RisultatoInt32 : Envelope {
    int result = 0;

    static const amf::Class& wire();
};

/// Holds 32 bits, whatever its name says.
struct RisultatoInt64 : Envelope {
    int result = 0;

    static const amf::Class& wire();
};

struct RisultatoString : Envelope {
    Text result;

    static const amf::Class& wire();
};

struct RisultatoArrayOfString : Envelope {
    List<Text> result;

    static const amf::Class& wire();
};

struct RisultatoArrayOfDateTime : Envelope {
    List<Date> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
