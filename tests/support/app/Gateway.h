#pragma once

#include <map>

#include "amf/Remoting.h"
#include "api/Codec.h"
#include "platform/Http.h"

namespace quorvo {

/// Stands between the app and the service: notes every call, and spoils or replaces replies as a test tells it.
/// A method is named as on the wire, such as "getClassificaSettimanaleV2". An order holds until the next, or `restore`.
class Gateway final : public Http, Owner {
public:
    struct Call {
        std::string method;
        std::vector<amf::Value> arguments;

        template <typename T>
        T argument(std::size_t index) const {
            return fromValue<T>(arguments.at(index));
        }
    };

    void connect(Http& network) { network_ = &network; }
    std::vector<Call> calls(std::string_view method) const;
    /// The addresses fetched with GET.
    const std::vector<std::string>& fetched() const { return fetched_; }

    /// The connection is lost; the service never hears the call.
    void drop(const std::string& method);
    void fault(const std::string& method);
    /// Answers with this envelope in the service's place.
    template <typename Reply>
    void answer(const std::string& method, const Ref<Reply>& reply) {
        answerWith(method, {.body = toValue(reply)});
    }
    /// Answers with a packet made by hand, such as no service would send; it is given the call's response name.
    void answerPacket(const std::string& method, std::function<Bytes(const std::string&)> packet) {
        orders_[method] = {.packet = std::move(packet)};
    }
    /// Answers with the error flag, that code and no result.
    template <typename Reply>
    void refuse(const std::string& method, const std::string& code) {
        const auto reply = makeRef<Reply>();
        *reply->code = {true, code};
        answer(method, reply);
    }
    /// Lets `change` work on the service's own reply.
    template <typename Reply>
    void alter(const std::string& method, std::function<void(Reply&)> change) {
        orders_[method] = {.change = [change](amf::Value& body) {
            const auto reply = fromValue<Ref<Reply>>(body);
            change(*reply);
            body = toValue(reply);
        }};
    }
    /// Keeps the replies back; goes together with the other orders.
    void hold(const std::string& method) { held_.try_emplace(method); }
    /// Delivers the replies kept back, and keeps no more.
    void release(const std::string& method, bool latestFirst = false);
    void restore(const std::string& method) { orders_.erase(method); }
    void setOffline(bool offline) { offline_ = offline; }

    void send(HttpRequest request, Callback<const HttpResponse&> done) override;
    bool busy() const override { return network_->busy(); }

private:
    struct Order {
        bool drop = false;
        std::optional<amf::Reply> reply;
        std::function<void(amf::Value&)> change;
        std::function<Bytes(const std::string&)> packet;
    };

    void answerWith(const std::string& method, amf::Reply reply);

    Http* network_ = nullptr;
    bool offline_ = false;
    std::vector<Call> calls_;
    std::vector<std::string> fetched_;
    std::map<std::string, Order> orders_;
    std::map<std::string, std::vector<std::function<void()>>> held_;
};

}  // namespace quorvo
