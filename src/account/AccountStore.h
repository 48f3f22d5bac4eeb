#pragma once

#include <optional>
#include <string>

#include "api/Responder.h"

namespace quorvo {

struct r_User_Single;

/// What a successful account call does to the session token.
enum class SessionToken { Replace, Keep };

/// Nothing after a success. Otherwise the service's error code, or "" for a fault, a lost connection or a reply
/// without an account, its id or its session's token.
using Refusal = std::optional<std::string>;

/// What the service refuses in an account's data that the player can put right.
enum class Objection { None, NicknameTaken, EmailTaken, UnknownTown, InvalidData };
/// `None` also for a success and for any other refusal.
Objection objectionIn(const Refusal& refusal);

/// The account that a login or a registration takes over from; "" when the device has none.
std::string storedAccountId();

/// Hears the reply to a login, a registration or a profile save. The account it brings becomes the player's, without
/// its password, and is written at once, also when the screen that asked has gone; `onResult` hears how the call
/// ended for as long as `listener` lives. When `onUnreachable` is given, it hears in its place of a call that brought
/// no reply at all.
Responder<r_User_Single> accountResponder(const Owner& listener, SessionToken token,
                                          std::function<void(const Refusal&)> onResult,
                                          std::function<void()> onUnreachable = {});

}  // namespace quorvo
