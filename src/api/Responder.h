#pragma once

#include <string>

#include "api/Fields.h"
#include "platform/Owner.h"

namespace quorvo {

/// Why a call brought no envelope.
struct Fault {
    enum class Kind {
        Service,    ///< The gateway answered with a fault.
        Transport,  ///< No answer came, or none that could be read.
    };

    Kind kind = Kind::Transport;
    std::string code;
    std::string description;
};

/// Hears a call's transport failure in place of the fault function.
using StatusCallback = Callback<const Fault&>;

/// Where the end of a call is reported, for as long as the owner lives. Either function may be left out:
///
///     client.getAllSocialNews({*this, [this](const Ref<r_AllSocialNews>& reply) { … }, [this](const Fault&) { … }});
///
/// The envelope is never null, and arrives also when it reports a failure.
template <typename Reply>
struct Responder {
    Responder() = default;
    Responder(const Owner& owner, std::function<void(const Ref<Reply>&)> onResult,
              std::function<void(const Fault&)> onFault = {})
        : result(owner, std::move(onResult)), fault(owner, std::move(onFault)) {}

    Callback<const Ref<Reply>&> result;
    Callback<const Fault&> fault;
};

}  // namespace quorvo
