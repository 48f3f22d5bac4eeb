/*
 * Turns a remoting packet into replies: it decodes the packet, checks its form, runs the calls in
 * order and returns a body that is encoded later. Each call takes the mutex and a transaction of
 * its own, within which its credentials are checked, its operation runs and its changes are
 * committed. A refusal or standard exception inside a call becomes that call's reply, while a
 * packet refused as a whole gets status 400. The constructor alone fills the list of operations,
 * so it is searched without the lock.
 */
#include "service/Gateway.h"

#include "api/CredentialsHeader.h"
#include "api/ErrorCodes.h"
#include "questions/Text.h"
#include "service/sample/Players.h"
#include "service/storage/Secrets.h"

namespace quorvo::service {

namespace {

constexpr std::size_t mostCallsInPacket = 16;

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "service.sqlite";
}

// Takes one to three ASCII digits, such as "7" or "059"; empty text, a sign or a fourth digit
// fails.
bool isClockText(const std::string& text) {
    return !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// The member settings_ is declared before database_, so the folder can be read from it after the
// parameter has been moved away.
Gateway::Gateway(LocalService::Settings settings)
    : settings_(std::move(settings)), database_(databaseIn(settings_.dataDir)) {
    for (const auto add : {addAccountOperations, addQuestionOperations, addGameOperations, addRankingOperations,
                           addPubOperations, addLiveOperations, addMediaOperations}) {
        add(operations_);
    }
    Database::Transaction transaction(database_);
    addSamplePlayers(database_, settings_.now());
    transaction.commit();
}

WebReply Gateway::answer(ByteView packet) {
    amf::Request request;
    try {
        request = amf::decodeRequest(packet, serviceTypes());
    } catch (const amf::Error&) {
        return {.status = 400};
    }
    if (request.calls.empty() || request.calls.size() > mostCallsInPacket) return {.status = 400};
    // Each reply carries its call's name back, to a reader that takes only UTF-8.
    const auto namedInUtf8 = [](const amf::Call& call) { return questions::isUtf8(call.responseName); };
    if (!std::all_of(request.calls.begin(), request.calls.end(), namedInUtf8)) return {.status = 400};

    const auto heavy = [this](const amf::Call& call) {
        const Operation* operation = find(call.target);
        return operation && operation->heavy;
    };
    // One heavy call puts off the whole packet, since its replies travel together. The request
    // moves into the closure, which outlives this function, so nothing here may read it
    // afterwards.
    if (std::any_of(request.calls.begin(), request.calls.end(), heavy)) {
        return {.heavyRest = [this, request = std::make_shared<const amf::Request>(std::move(request))] {
            return reply(*request);
        }};
    }
    return reply(request);
}

WebReply Gateway::reply(const amf::Request& request) {
    std::vector<amf::Reply> made;
    made.reserve(request.calls.size());
    // Calls commit one by one, so those before a failing call keep their changes.
    for (const amf::Call& call : request.calls) made.push_back(answer(call, request.header(credentialsHeader::name)));
    const auto replies = std::make_shared<const std::vector<amf::Reply>>(std::move(made));
    // Encoded once with the pictures borrowed, for its size, and again once the server has room for it: meanwhile
    // it holds only the replies, whose pictures are mostly those that every caller is sent alike.
    const amf::EncodedReplies measured(*replies);
    return {.contentType = std::string(amf::kContentType),
            .later = LaterBody{.size = measured.size(), .making = measured.held(), .make = [replies] {
                                   return amf::EncodedReplies(*replies).joined();
                               }}};
}

const Operation* Gateway::find(const std::string& target) const {
    const auto operation = std::find_if(operations_.begin(), operations_.end(),
                                        [&target](const Operation& offered) { return offered.target == target; });
    return operation == operations_.end() ? nullptr : &*operation;
}

amf::Reply Gateway::answer(const amf::Call& call, const amf::Object* credentials) {
    const Operation* operation = find(call.target);
    if (!operation) return amf::faultReply(call.responseName, "Server.UnknownMethod", "no such method");

    // Declared outside the try block, so that a throw ends the transaction before the lock is
    // released.
    std::unique_lock lock(mutex_);
    try {
        std::optional<Database::Transaction> transaction(std::in_place, database_);
        std::int64_t changesBefore = database_.totalChanges();
        Context context{database_,       std::bind_front(&Gateway::catalogue, this),
                        settings_.now(), admit(operation->role, credentials),
                        wrongPasswords_, nicknames_};
        // Work set aside runs without lock or transaction, so that other calls can go on. It must
        // come before the operation's first write, because the transaction open until then ends
        // without a commit.
        context.aside = [&](const std::function<void()>& work) {
            if (database_.totalChanges() != changesBefore) throw std::logic_error("set aside after a write");
            transaction.reset();
            lock.unlock();
            // The call that has set its work aside holds the lock again whichever way that work ends.
            const auto resume = [&] {
                lock.lock();
                transaction.emplace(database_);
                // Other calls may have written meanwhile: had the count gone from 40 to 43,
                // keeping 40 would make a second aside throw although this call wrote nothing.
                changesBefore = database_.totalChanges();
            };
            try {
                work();
            } catch (...) {
                resume();
                throw;
            }
            resume();
            // The session may have ended meanwhile; one that goes on names the same account and device.
            admit(operation->role, credentials);
        };
        amf::Value result = operation->run(context, call.arguments);
        transaction->commit();
        return {.responseName = call.responseName, .body = std::move(result)};
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary result in the operation's own form; the other failures become
        // remoting faults.
        return {.responseName = call.responseName, .body = operation->refuse(refusal.code)};
    } catch (const amf::TypeMismatch& mismatch) {
        return amf::faultReply(call.responseName, "Server.WrongArguments", mismatch.what());
    } catch (const std::exception& failure) {
        return amf::faultReply(call.responseName, "Server.Failure", failure.what());
    }
}

// The role decides two checks: the password is either the service password or clock text, and the
// user id is either the developer token or a session token. Developers get an empty Session,
// without an account.
Session Gateway::admit(Role role, const amf::Object* credentials) {
    if (role == Role::Anybody) return {};
    if (!credentials) throw Refusal{errors::wrongCredentials};

    const std::string password = credentials->text(credentialsHeader::password);
    const bool byPassword = role == Role::DeveloperAndPassword || role == Role::SessionAndPassword;
    if (!(byPassword ? sameSecret(password, settings_.servicePassword) : isClockText(password)))
        throw Refusal{errors::wrongCredentials};

    const std::string user = credentials->text(credentialsHeader::userId);
    if (role == Role::DeveloperAndPassword || role == Role::DeveloperAndClock) {
        if (!sameSecret(user, settings_.developerToken)) throw Refusal{errors::wrongCredentials};
        return {};
    }
    // The table holds digests of tokens, so the token is digested before it is looked up.
    Query session = database_.query("SELECT account, device FROM sessions WHERE token_digest = ?", digest(user));
    if (!session.next()) throw Refusal{errors::wrongCredentials};
    return {.token = user, .account = session.text(0), .device = session.text(1)};
}

const questions::Catalogue& Gateway::catalogue() {
    // If reading throws, catalogue_ stays empty and the next call tries again.
    if (!catalogue_) catalogue_ = questions::readCatalogue(settings_.questionsDir);
    return *catalogue_;
}

}  // namespace quorvo::service
