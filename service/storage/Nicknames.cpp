#include "service/storage/Nicknames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace quorvo::service {

namespace {

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("nickname: ") + u_errorName(status));
}

/// The checker is only read once made, which any thread may do.
const USpoofChecker& spoofChecker() {
    static const icu::LocalUSpoofCheckerPointer checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUSpoofCheckerPointer made(uspoof_open(&status));
        check(status);
        return made;
    }();
    return *checker.getAlias();
}

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

bool isBlank(UChar32 point) {
    return u_charType(point) == U_SPACE_SEPARATOR;
}

}  // namespace

std::string_view keptNickname(std::string_view nickname) {
    const char* bytes = nickname.data();
    const auto length = static_cast<std::int32_t>(nickname.size());
    std::int32_t first = 0;
    while (first < length) {
        std::int32_t next = first;
        UChar32 point = 0;
        U8_NEXT(bytes, next, length, point);
        if (!isBlank(point)) break;
        first = next;
    }
    std::int32_t end = length;
    while (end > first) {
        std::int32_t previous = end;
        UChar32 point = 0;
        U8_PREV(bytes, first, previous, point);
        if (!isBlank(point)) break;
        end = previous;
    }
    return nickname.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
}

std::string lookOf(std::string_view nickname) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status);
    std::string folded;
    folding->normalize(unicode(nickname), status).toUTF8String(folded);
    check(status);
    icu::UnicodeString skeleton;
    // Folding turns blanks of other widths into spaces.
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, unicode(keptNickname(folded)), skeleton, &status);
    check(status);
    std::string look;
    return skeleton.toUTF8String(look);
}

bool Nicknames::heldByAnother(Database& database, std::string_view nickname, std::string_view account) {
    readIfChanged(database);
    const std::string look = lookOf(nickname);
    auto [holder, end] = holders_.equal_range(look);
    while (holder != end) {
        if (holder->second == account) {
            ++holder;
            continue;
        }
        Query held =
            database.query("SELECT nickname FROM accounts WHERE id = ? AND nickname IS NOT NULL", holder->second);
        if (held.next() && lookOf(held.text(0)) == look) return true;
        // Its save was undone, or it has another nickname now.
        holder = holders_.erase(holder);
    }
    return false;
}

void Nicknames::hold(std::string_view account, std::string_view nickname) {
    std::string look = lookOf(nickname);
    auto [holder, end] = holders_.equal_range(look);
    for (; holder != end; ++holder) {
        if (holder->second == account) return;
    }
    holders_.emplace(std::move(look), account);
}

void Nicknames::readIfChanged(Database& database) {
    // It changes with every commit of another connection to the file, and with none of this one's.
    Query version = database.query("PRAGMA data_version");
    version.next();
    const std::int64_t changes = version.number(0);
    if (readAt_ == changes) return;
    holders_.clear();
    Query held = database.query("SELECT id, nickname FROM accounts WHERE nickname IS NOT NULL");
    while (held.next()) holders_.emplace(lookOf(held.text(1)), held.text(0));
    readAt_ = changes;
}

}  // namespace quorvo::service
