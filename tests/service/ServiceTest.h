#pragma once

#include <gmock/gmock.h>

#include <QImage>
#include <QTemporaryDir>
#include <atomic>

#include "api/Codec.h"
#include "api/Mobile/Client.h"
#include "api/Mobile/GestionePacchettiDomandaMarket.h"
#include "api/Records.h"
#include "api/Security/ClassificheLive.h"
#include "api/Security/GestioneADV.h"
#include "api/Security/Locali.h"
#include "api/Security/Squadre.h"
#include "api/Security/User.h"
#include "api/Web/GestioneFotoGallery.h"
#include "service/LocalService.h"

namespace quorvo {

using Game = i_MobilePartiteSettimanali_Partita;

inline const std::string developerToken = "00112233445566778899aabb";
inline const std::string servicePassword = "collaudo7";

/// Runs the event loop until no request is under way.
void settle(const Http& http);

/// The eight proxies of one installation, and the account it uses.
struct Phone : Owner {
    explicit Phone(ServiceContext context);

    /// Calls a proxy's operation whose last argument is the responder, and waits for its envelope.
    template <typename Reply, typename Send>
    Ref<Reply> ask(const Send& send) {
        Ref<Reply> reply;
        std::string fault;
        send(Responder<Reply>(
            *this, [&](const Ref<Reply>& envelope) { reply = envelope; },
            [&](const Fault& failure) { fault = failure.code + " " + failure.description; }));
        settle(context.http);
        if (!reply) throw std::runtime_error("no envelope: " + fault);
        return reply;
    }

    // These three switch to the account that they get, and return the error code or "".
    std::string registerDevice();
    std::string signUp(const std::string& nickname, const std::string& email, const std::string& town = "Verona");
    std::string logIn(const std::string& email, const std::string& password = "segretissima");

    Ref<r_AggiornaClassificaSettimanale> publish(const Ref<Game>& game, int percentage = 100);
    Ref<i_resyncDomande> resync(int version, const List<Text>& firstQuestionIds = List<Text>::makeEmpty());
    Ref<r_ClassificaMobileSingle> position();

    Ref<i_User> account = makeRef<i_User>();
    ServiceContext context;
    User user{context};
    Client client{context};
    GestionePacchettiDomandaMarket market{context};
    GestioneADV adverts{context};
    GestioneFotoGallery galleries{context};
    Locali pubs{context};
    ClassificheLive live{context};
    Squadre teams{context};

private:
    std::string adopt(const Ref<r_User_Single>& reply);
};

/// Sends `call`, in which `reply` names the responder, and yields the envelope.
#define ASK(phone, Reply, call) (phone).ask<Reply>([&](const Responder<Reply>& reply) { (phone).call; })

/// A fresh service on Wednesday 11 March 2026, and a phone with a device account.
class ServiceTest : public testing::Test, public Clock {
protected:
    ServiceTest();

    Instant now() const override { return {nowMs_}; }
    double elapsedMs() const override { return 0; }
    void setDate(const LocalTime& date) { nowMs_ = toInstant(date).ms; }
    void advance(std::int64_t ms) { nowMs_ += ms; }

    LocalService::Settings settings(int port = 0) const;
    int port() const;
    /// With the same data and port.
    void restart();
    ServiceContext context() const;
    /// A GET, or with a body a POST.
    HttpResponse fetch(const std::string& path, std::optional<Bytes> body = {});

    /// Twenty answers of `ms` each: first the right ones, then wrong ones. No two games begin at the same moment.
    Ref<Game> game(int rightAnswers, int ms);

private:
    std::atomic<std::int64_t> nowMs_ = toInstant({2026, 3, 11, 21}).ms;
    std::unique_ptr<Http> http_;

protected:
    QTemporaryDir folder;
    std::optional<LocalService> service;
    Phone phone;
};

/// The port of a server's root address.
int portOf(const std::string& root);

/// A POST of sixteen calls for the spots, on the session of `account`; with `widthStep`, each call asks for a width of
/// its own, so that none can be answered with the pictures of another.
std::string spotPacket(const i_User& account, int width, int widthStep = 0);

/// "jpeg 285" for a JPEG file 285 pixels wide, which must show something: a plain field of colour is "blank".
std::string describePicture(const Blob& file);

}  // namespace quorvo
