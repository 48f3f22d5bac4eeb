#include "api/Connection.h"

#include "amf/Remoting.h"
#include "api/Codec.h"
#include "api/CredentialsHeader.h"
#include "api/SharedType/vo/Errore.h"
#include "platform/Log.h"

namespace quorvo {

namespace {

/// The envelope, or why there is none.
using Outcome = std::variant<std::shared_ptr<void>, Fault>;

struct Answer {
    Outcome outcome;
    /// The service has refused the "Credentials" header, whatever the caller does with the reply.
    bool refusesCredentials = false;
};

Fault transportFailure(std::string description) {
    return {.kind = Fault::Kind::Transport, .description = std::move(description)};
}

Fault serviceFault(const amf::Value& body) {
    Fault fault{.kind = Fault::Kind::Service};
    if (const amf::Object* details = body.object()) {
        fault.code = details->text("code");
        fault.description = details->text("description");
    }
    return fault;
}

bool refusesCredentials(const amf::Value& body) {
    const Envelope* envelope = envelopeIn(body);
    return envelope && envelope->refusesCredentials();
}

Answer answerOf(const HttpResponse& response, const std::string& responseName, const amf::Class* replyType) {
    if (response.failure) return {transportFailure(*response.failure)};
    try {
        for (const amf::Reply& reply : amf::decodeReplies(response.body, serviceTypes())) {
            if (reply.responseName != responseName) continue;
            if (reply.isFault) return {serviceFault(reply.body)};
            const bool refused = refusesCredentials(reply.body);
            if (!replyType) return {{}, refused};
            if (reply.body.isNull()) return {transportFailure("the result is null")};
            return {instanceOf(*replyType, reply.body), refused};
        }
        return {transportFailure("the reply does not answer the call")};
    } catch (const amf::Error& error) {
        return {transportFailure(error.what())};
    }
}

}  // namespace

Connection::Connection(ServiceContext context, std::string_view destination)
    : context_(std::move(context)), destination_(destination) {}

Connection& Connection::as(UserId userId, Password password) {
    const std::string user = userId == UserId::DeveloperToken ? context_.developerToken : context_.sessionToken();
    const std::string secret = password == Password::ServicePassword
                                   ? context_.servicePassword
                                   : std::to_string(toLocalTime(context_.clock.now()).millisecond);
    credentials_ =
        amf::makeObject({{credentialsHeader::userId, toValue(user)}, {credentialsHeader::password, toValue(secret)}});
    sessionToken_ = userId == UserId::SessionToken ? std::optional(user) : std::nullopt;
    return *this;
}

void Connection::notify(std::string_view method, const std::vector<amf::Value>& arguments) {
    send(method, arguments, {});
}

void Connection::send(std::string_view method, const std::vector<amf::Value>& arguments, Receiver receiver) {
    const std::string target = destination_ + "." + std::string(method);
    const std::string responseName = "/" + std::to_string(++callCount_);
    amf::Request request{.calls = {{target, responseName, arguments}}};
    if (!credentials_.isNull()) request.headers.push_back({.name = credentialsHeader::name, .value = credentials_});

    auto finish = [this, target, responseName, token = sessionToken_,
                   receiver = std::move(receiver)](const HttpResponse& response) {
        const Answer answer = answerOf(response, responseName, receiver.replyType);
        const Fault* fault = std::get_if<Fault>(&answer.outcome);
        if (!fault) {
            if (receiver.result) receiver.result(std::get<std::shared_ptr<void>>(answer.outcome));
        } else if (fault->kind == Fault::Kind::Service) {
            // Without the service's own words, which may quote what it was sent.
            trace(target + ": the service answered with a fault");
            receiver.fault(*fault);
        } else {
            trace(target + ": " + fault->description);
            (receiver.status.given() ? receiver.status : receiver.fault)(*fault);
        }
        // A refusal of a token that the device has replaced meanwhile says nothing of the session it holds now.
        if (answer.refusesCredentials && token && !token->empty() && *token == context_.sessionToken() &&
            context_.sessionEnded) {
            context_.sessionEnded();
        }
    };
    context_.http.send({context_.gatewayUrl, amf::encodeRequest(request), std::string(amf::kContentType)},
                       {*this, std::move(finish)});
}

}  // namespace quorvo
