#include "api/Security/vo/Risultato.h"
#include "api/vo/Geocode.h"
#include "api/vo/User.h"
#include "platform/Letters.h"
#include "service/Text.h"
#include "service/operations/NameCharacters.h"
#include "service/operations/Operation.h"
#include "service/sample/Towns.h"
#include "service/storage/Accounts.h"
#include "service/storage/Nicknames.h"
#include "service/storage/Secrets.h"

namespace quorvo::service {

namespace {

using String = const std::string&;
using Email = Checked<TextKind::Email>;
using Password = Checked<TextKind::Password>;
using Name = Checked<TextKind::Name>;
using Nickname = Checked<TextKind::Nickname>;
using Town = Checked<TextKind::Town>;
using DeviceId = Checked<TextKind::DeviceId>;
using PhoneNumber = Checked<TextKind::PhoneNumber>;
using SocialToken = Checked<TextKind::SocialToken, Text>;

struct Profile {
    std::string_view email;
    std::string_view password;
    std::string_view firstName;
    std::string_view surname;
    std::string_view nickname;
    std::string_view address;
};

/// How often a password is worked out again when its hash changes meanwhile.
constexpr int checksOfAChangingPassword = 3;

/// The hash of a player's password; "" for none.
std::string passwordHashOf(Database& database, std::string_view account) {
    Query row = database.query("SELECT password_hash FROM accounts WHERE id = ?", account);
    return row.next() ? row.text(0) : "";
}

/// Works `check` out aside on the account's password hash, and again should another call change the hash meanwhile;
/// after a few changes the latest outcome stands.
template <typename Check>
auto onSteadyHash(Context& context, std::string_view account, Check check) {
    for (int attempt = 1;; ++attempt) {
        const std::string held = passwordHashOf(context.database, account);
        auto outcome = context.apart([&] { return check(held); });
        if (attempt == checksOfAChangingPassword || passwordHashOf(context.database, account) == held) return outcome;
    }
}

/// The id of the account that an address names, or "" for none.
std::string accountOfAddress(Database& database, const std::string& address) {
    Query row = database.query("SELECT id FROM accounts WHERE email_key = ?", address);
    return row.next() ? row.text(0) : "";
}

/// The id of the account of an address, when the password is its own. The try is counted as wrong before the
/// password is checked and forgotten with the rest if it is right, so that however many come at once no more are
/// checked than the window allows; the record of tries is used only while the database is let go. Only addresses of
/// accounts are counted, so that made-up ones never push those of accounts out of the record.
std::optional<std::string> accountOfPassword(Context& context, const std::string& address, std::string_view password) {
    if (accountOfAddress(context.database, address).empty()) return std::nullopt;
    WrongPasswords& wrongPasswords = context.wrongPasswords;
    const std::optional<WrongPasswords::Try> attempt =
        context.apart([&] { return wrongPasswords.take(address, context.now); });
    if (!attempt) return std::nullopt;
    // The address may have left its account while the database was let go.
    const std::string id = accountOfAddress(context.database, address);
    if (id.empty()) {
        context.aside([&] { wrongPasswords.giveBack(*attempt); });
        return std::nullopt;
    }
    const bool matches = onSteadyHash(context, id, [&](const std::string& hash) {
        bool right = false;
        try {
            right = passwordMatches(hash, password);
        } catch (...) {
            wrongPasswords.giveBack(*attempt);
            throw;
        }
        if (right) wrongPasswords.forget(address);
        return right;
    });
    return matches ? std::optional(id) : std::nullopt;
}

/// The hash that a profile's password is kept as, and whether it is a new password.
struct NewPassword {
    std::string hash;
    bool changed;
};

NewPassword newPassword(Context& context, std::string_view account, std::string_view password) {
    return onSteadyHash(context, account, [&](const std::string& held) {
        if (!held.empty() && passwordMatches(held, password)) return NewPassword{held, false};
        return NewPassword{hashPassword(password), true};
    });
}

std::string createAccount(Context& context, std::string_view imei, std::string_view phone) {
    std::string id = randomId();
    context.database.run("INSERT INTO accounts (id, imei, phone, created) VALUES (?, ?, ?, ?)", id, imei, phone,
                         context.now.ms);
    return id;
}

/// Refuses a profile that lacks what an account needs.
void checkFilled(const Profile& profile) {
    if (folded(profile.email).empty() || keptNickname(profile.nickname).empty() || profile.password.empty()) {
        throw Refusal{errors::invalidData};
    }
}

/// A nickname must show what it says, and is taken when another account holds one that looks like it. The one that an
/// account holds stays its own in any capitals, even where another's, given before looks were compared, looks the
/// same, or where it holds what is no longer let in: the profile sends it back with every save.
void checkNickname(Context& context, std::string_view account, std::string_view nicknameKey,
                   std::string_view nickname) {
    if (context.database.query("SELECT 1 FROM accounts WHERE id = ? AND nickname_key = ?", account, nicknameKey)
            .next()) {
        return;
    }
    if (!showsWhatItSays(nickname)) throw Refusal{errors::invalidData};
    if (context.nicknames.heldByAnother(context.database, nickname, account)) throw Refusal{errors::nicknameTaken};
    // After the look, so that a nickname that a hidden mark makes like another's is told to be taken.
    if (hidesAMark(nickname)) throw Refusal{errors::invalidData};
}

void saveProfile(Context& context, std::string_view account, const Profile& profile, std::string_view passwordHash) {
    Database& database = context.database;
    const std::string emailKey = folded(profile.email);
    const std::string_view nickname = keptNickname(profile.nickname);
    // A nickname that looks like another's is refused before it is written, so no two accounts come to share this key.
    const std::string nicknameKey = folded(nickname);
    checkNickname(context, account, nicknameKey, nickname);
    if (database.query("SELECT 1 FROM accounts WHERE email_key = ? AND id != ?", emailKey, account).next()) {
        throw Refusal{errors::emailTaken};
    }
    const std::optional<std::string_view> town = findTown(profile.address);
    if (!town) throw Refusal{errors::unknownTown};
    database.run(
        "UPDATE accounts SET email = ?, email_key = ?, password_hash = ?, nickname = ?, nickname_key = ?, "
        "first_name = ?, surname = ?, town = ? WHERE id = ?",
        trimmed(profile.email), emailKey, passwordHash, nickname, nicknameKey, profile.firstName, profile.surname,
        *town, account);
    context.nicknames.hold(account, nickname);
}

r_User_Single accountReply(Database& database, String account, String token) {
    Query row = database.query(
        "SELECT email, first_name, surname, nickname, town, imei, phone, created FROM accounts WHERE id = ?", account);
    row.next();
    r_User_Single reply;
    reply.result = makeRef<i_User>({
        .Id = account,
        .UserSessionID = token,
        .email = row.text(0),
        .nome = row.text(1),
        .cognome = row.text(2),
        .nickname = row.text(3),
        .mobileInfo = {makeRef<i_MobileInfo>({.IMEI = row.text(5), .cellulare = row.text(6)})},
        .data_registrazione = Instant{row.number(7)},
    });
    if (const std::string town = row.text(4); !town.empty()) {
        reply.result->geoname_address = makeRef<i_yahoo_geocode_brumetta>({.line1 = town, .city = town});
    }
    return reply;
}

r_User_Single signIn(Database& database, String account, String deviceAccount) {
    return accountReply(database, account,
                        openSession(database, account, takeOverDevice(database, account, deviceAccount)));
}

// The device forgets its random password, so nobody can ever log in with it and it is not kept.
r_User_Single registraUserTemporaneoWithImei(Context& context, const Email& /*email*/, const Password& /*password*/,
                                             const DeviceId& imei) {
    const std::string account = createAccount(context, *imei, "");
    return accountReply(context.database, account, openSession(context.database, account, account));
}

// The social network's token is of no use to a service that talks to nobody, and is not kept.
r_User_Single registraUser(Context& context, const Email& email, const Password& password, const Name& nome,
                           const Name& cognome, const Nickname& nickname, double /*sesso*/, const Town& address,
                           double /*lat*/, double /*lng*/, const DeviceId& imei, const PhoneNumber& cellulare,
                           double /*productId*/, const IdText& deviceAccount, const OptionalIdText& /*socialId*/,
                           const SocialToken& /*socialToken*/) {
    const Profile profile{*email, *password, *nome, *cognome, *nickname, *address};
    checkFilled(profile);
    const std::string hash = context.apart([&] { return hashPassword(*password); });
    const std::string account = createAccount(context, *imei, *cellulare);
    saveProfile(context, account, profile, hash);
    return signIn(context.database, account, *deviceAccount);
}

// A new password ends every other session of the account, so that whoever held one must know it.
r_User_Single updateAll(Context& context, const Email& email, const Password& password, const Name& nome,
                        const Name& cognome, const Nickname& nickname, double /*sesso*/, const Town& address) {
    const std::string& account = context.session.account;
    if (!isRegistered(context.database, account)) throw Refusal{errors::notRegistered};
    const Profile profile{*email, *password, *nome, *cognome, *nickname, *address};
    checkFilled(profile);
    const NewPassword kept = newPassword(context, account, *password);
    saveProfile(context, account, profile, kept.hash);
    if (kept.changed) closeOtherSessions(context.database, account, context.session.token);
    return accountReply(context.database, account, context.session.token);
}

// Once an address has had its share of wrong passwords, no password is checked for it for a while.
r_User_Single loginUserTemporaneo(Context& context, const Email& email, const Password& password,
                                  const IdText& deviceAccount) {
    const std::optional<std::string> account = accountOfPassword(context, folded(*email), *password);
    if (!account) throw Refusal{errors::wrongLogin};
    return signIn(context.database, *account, *deviceAccount);
}

// This service sends no mail.
RisultatoBoolean passwordDimenticataByEmail(Context& context, const Email& email, int /*productId*/) {
    if (!context.database.query("SELECT 1 FROM accounts WHERE email_key = ?", folded(*email)).next()) {
        throw Refusal{errors::unknownEmail};
    }
    return {{}, true};
}

}  // namespace

void addAccountOperations(Operations& operations) {
    offer(operations, destinations::user, "registraUserTemporaneoWithImei", Role::DeveloperAndPassword,
          registraUserTemporaneoWithImei);
    offer(operations, destinations::user, "registraUser", Role::DeveloperAndClock, registraUser);
    offer(operations, destinations::user, "updateAll", Role::SessionAndClock, updateAll);
    offer(operations, destinations::user, "loginUserTemporaneo", Role::Anybody, loginUserTemporaneo);
    offer(operations, destinations::user, "passwordDimenticataByEmail", Role::Anybody, passwordDimenticataByEmail);
}

}  // namespace quorvo::service
