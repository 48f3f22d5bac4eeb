#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <tuple>

#include "api/Codec.h"
#include "api/Destinations.h"
#include "api/ErrorCodes.h"
#include "api/SharedType/vo/Errore.h"
#include "service/operations/Arguments.h"
#include "service/operations/WrongPasswords.h"
#include "service/storage/Database.h"
#include "service/storage/Nicknames.h"

namespace quorvo::questions {
struct Catalogue;
}

namespace quorvo::service {

/// Who is calling, for an operation that asks for a session token.
struct Session {
    std::string token;
    std::string account;
    std::string device;
};

/// What an operation works with. It runs alone, in a transaction of its own.
struct Context {
    Database& database;
    std::function<const questions::Catalogue&()> catalogue;
    Instant now;
    Session session;
    WrongPasswords& wrongPasswords;
    Nicknames& nicknames;
    /// Runs slow work that needs neither the database nor the catalogue, such as a password's hash or a drawing,
    /// while other calls go on. Only before the operation has written anything: what it has read may have changed
    /// when this returns. The session is checked again, and the call refused if it has ended.
    std::function<void(const std::function<void()>&)> aside;

    /// `aside` for work with a result.
    template <typename Work>
    auto apart(Work work) -> decltype(work()) {
        std::optional<decltype(work())> result;
        aside([&] { result.emplace(work()); });
        return std::move(*result);
    }
};

/// Thrown to undo the operation and answer with one of the error codes.
struct Refusal {
    const char* code;
};

/// What the "Credentials" header must hold as its user id and as its password.
enum class Role { Anybody, DeveloperAndPassword, DeveloperAndClock, SessionAndPassword, SessionAndClock };

/// A remote method.
struct Operation {
    /// The destination, a point and the method's name.
    std::string target;
    Role role;
    /// Throws amf::TypeMismatch when the arguments are not the method's.
    std::function<amf::Value(Context&, std::span<const amf::Value>)> run;
    /// The method's own envelope, with nothing but an error code.
    amf::Value (*refuse)(const char* code);
    /// Whether it draws pictures or makes a large reply, and so runs on the workers kept for such work.
    bool heavy = false;
};

using Operations = std::vector<Operation>;

// Each file of this folder adds its own.
void addAccountOperations(Operations& operations);
void addQuestionOperations(Operations& operations);
void addGameOperations(Operations& operations);
void addRankingOperations(Operations& operations);
void addPubOperations(Operations& operations);
void addLiveOperations(Operations& operations);
void addMediaOperations(Operations& operations);

template <typename Reply>
Reply refused(const char* code, Reply reply = {}) {
    *reply.code = {.exception = true, .exceptionDescription = code};
    return reply;
}

/// Offers a function as a remote method: its parameters are the remote arguments, its result is the envelope.
template <typename Reply, typename... Parameters>
Operation& offer(Operations& operations, std::string_view destination, std::string_view method, Role role,
                 Reply (*function)(Context&, Parameters...)) {
    const auto run = [function](Context& context, std::span<const amf::Value> arguments) {
        if (arguments.size() != sizeof...(Parameters)) {
            throw amf::TypeMismatch("expected " + std::to_string(sizeof...(Parameters)) + " arguments");
        }
        Reply reply = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            std::tuple<std::remove_cvref_t<Parameters>...> taken{
                argumentFrom<std::remove_cvref_t<Parameters>>(arguments[Index])...};
            // Only once all are understood, so that wrong arguments get their fault whatever their texts say.
            if (!(textsFit(arguments[Index], textKindOf<std::remove_cvref_t<Parameters>>()) && ...)) {
                throw Refusal{errors::invalidData};
            }
            return std::apply([&](auto&... values) { return function(context, std::move(values)...); }, taken);
        }
        (std::index_sequence_for<Parameters...>());
        // Callers look into the error record of a success too.
        if (!reply.code) reply.code = makeRef<Errore>();
        return toValue(makeRef(std::move(reply)));
    };
    const auto refuse = [](const char* code) { return toValue(makeRef(refused<Reply>(code))); };
    return operations.emplace_back(Operation{std::string(destination) + "." + std::string(method), role, run, refuse});
}

/// The app's Client sends every call with the session token and the service password.
template <typename Function>
Operation& offerToClient(Operations& operations, std::string_view method, Function function) {
    return offer(operations, destinations::client, method, Role::SessionAndPassword, function);
}

/// Pages count from 1; one beyond the end is empty.
template <typename T>
std::span<const T> pageOf(const std::vector<T>& rows, int page, int rowsPerPage) {
    if (page < 1 || rowsPerPage < 1) throw Refusal{errors::invalidPage};
    const auto size = static_cast<std::size_t>(rowsPerPage);
    const std::size_t first = std::min(rows.size(), static_cast<std::size_t>(page - 1) * size);
    return std::span(rows).subspan(first, std::min(size, rows.size() - first));
}

}  // namespace quorvo::service
