#pragma once

#include <optional>

#include "api/Responder.h"
#include "api/ServiceContext.h"

namespace quorvo {

/// One proxy's line to the gateway. Each call travels in a request of its own and ends exactly once.
class Connection : public Owner {
public:
    enum class UserId { DeveloperToken, SessionToken };
    enum class Password { ServicePassword, ClockText };

    Connection(ServiceContext context, std::string_view destination);

    /// Sets the "Credentials" header, which goes with every later call until it is set again.
    Connection& as(UserId userId, Password password);

    template <typename Reply>
    void call(std::string_view method, const std::vector<amf::Value>& arguments, Responder<Reply> responder,
              StatusCallback status = {}) {
        const auto deliver = [result = std::move(responder.result)](const std::shared_ptr<void>& reply) {
            result(std::static_pointer_cast<Reply>(reply));
        };
        send(method, arguments, {&Reply::wire(), deliver, std::move(responder.fault), std::move(status)});
    }

    /// A call whose reply interests nobody.
    void notify(std::string_view method, const std::vector<amf::Value>& arguments);

private:
    struct Receiver {
        /// Null when the result is dropped.
        const amf::Class* replyType = nullptr;
        std::function<void(const std::shared_ptr<void>&)> result;
        Callback<const Fault&> fault;
        StatusCallback status;
    };

    void send(std::string_view method, const std::vector<amf::Value>& arguments, Receiver receiver);

    ServiceContext context_;
    std::string destination_;
    /// Null until the header is first set.
    amf::Value credentials_;
    /// The session token that the header carries as its user id; none when it carries the developer token.
    std::optional<std::string> sessionToken_;
    std::uint64_t callCount_ = 0;
};

}  // namespace quorvo
