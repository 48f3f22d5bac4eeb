#pragma once

#include <mutex>

#include "amf/Remoting.h"
#include "questions/Catalogue.h"
#include "service/LocalService.h"
#include "service/http/WebServer.h"
#include "service/operations/Operation.h"

namespace quorvo::service {

/// Answers remoting packets: finds each call's operation, checks its credentials and runs it. Safe on any thread.
class Gateway {
public:
    explicit Gateway(LocalService::Settings settings);

    /// The packet's replies, made on a worker for heavy work when one of its calls draws.
    WebReply answer(ByteView packet);

private:
    WebReply reply(const amf::Request& request);
    const Operation* find(const std::string& target) const;
    amf::Reply answer(const amf::Call& call, const amf::Object* credentials);
    /// Throws a Refusal unless the credentials are those of the role.
    Session admit(Role role, const amf::Object* credentials);
    const questions::Catalogue& catalogue();

    const LocalService::Settings settings_;
    Operations operations_;
    /// Guards the three members below it.
    std::mutex mutex_;
    Database database_;
    Nicknames nicknames_;
    /// Read when first needed, to keep the start short.
    std::optional<questions::Catalogue> catalogue_;
    WrongPasswords wrongPasswords_;
};

}  // namespace quorvo::service
