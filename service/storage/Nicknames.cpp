#include "service/storage/Nicknames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "service/storage/Unicode.h"

namespace quorvo::service {

namespace {

void check(UErrorCode status) {
    checkIcu(status, "nickname");
}

icu::LocalUSpoofCheckerPointer newSpoofChecker(std::int32_t checks) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer made(uspoof_open(&status));
    uspoof_setChecks(made.getAlias(), checks, &status);
    check(status);
    return made;
}

/// Each checker is only read once made, which any thread may do.
const USpoofChecker& skeletons() {
    static const icu::LocalUSpoofCheckerPointer checker = newSpoofChecker(USPOOF_CONFUSABLE);
    return *checker.getAlias();
}

const USpoofChecker& hiddenOverlays() {
    static const icu::LocalUSpoofCheckerPointer checker = newSpoofChecker(USPOOF_HIDDEN_OVERLAY);
    return *checker.getAlias();
}

bool hasHiddenOverlay(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t failed = uspoof_checkUnicodeString(&hiddenOverlays(), text, nullptr, &status);
    check(status);
    return failed != 0;
}

const icu::Normalizer2& composing() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    check(status);
    return *normalizer;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&skeletons(), 0, text, skeleton, &status);
    check(status);
    return skeleton;
}

bool sharesALook(const Looks& some, const Looks& others) {
    return std::any_of(some.begin(), some.end(), [&](const std::string& look) {
        return std::find(others.begin(), others.end(), look) != others.end();
    });
}

bool isBlank(UChar32 point) {
    return u_charType(point) == U_SPACE_SEPARATOR;
}

/// Without the blanks around it, and with one space for each run of blanks within, which shows as one gap.
icu::UnicodeString withOneBlankForEachRun(const icu::UnicodeString& text) {
    icu::UnicodeString result;
    bool blankBefore = false;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 point = text.char32At(at);
        if (isBlank(point)) {
            blankBefore = true;
            continue;
        }
        if (blankBefore && !result.isEmpty()) result.append(u' ');
        blankBefore = false;
        result.append(point);
    }
    return result;
}

/// Without the marks that the letters they stand on hide. A mark is hidden when the letter with the marks before it
/// passes ICU's check of overlays and fails it once the mark is added.
icu::UnicodeString withoutHiddenMarks(const icu::UnicodeString& text) {
    icu::UnicodeString result;
    std::int32_t letter = 0;  // where the last letter that takes marks begins in `result`
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 point = text.char32At(at);
        if (u_getCombiningClass(point) == 0) {
            letter = result.length();
        } else if (u_charType(point) == U_NON_SPACING_MARK) {
            const icu::UnicodeString before = result.tempSubString(letter);
            if (!hasHiddenOverlay(before) && hasHiddenOverlay(icu::UnicodeString(before).append(point))) continue;
        }
        result.append(point);
    }
    return result;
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

Looks looksOf(std::string_view nickname) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(status);
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status);
    // The compatible form turns blanks of other widths into spaces.
    const icu::UnicodeString shown =
        withoutHiddenMarks(withOneBlankForEachRun(compatible->normalize(unicode(nickname), status)));
    const icu::UnicodeString asWritten = folding->normalize(skeletonOf(shown), status);
    const icu::UnicodeString anyCase = folding->normalize(shown, status);
    check(status);
    return {utf8(skeletonOf(asWritten)), utf8(skeletonOf(anyCase))};
}

bool hidesAMark(std::string_view text) {
    // Composed, an I with its dot above is one letter, which hides nothing.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = composing().normalize(unicode(text), status);
    check(status);
    return hasHiddenOverlay(composed);
}

bool Nicknames::heldByAnother(Database& database, std::string_view nickname, std::string_view account) {
    readIfChanged(database);
    const Looks looks = looksOf(nickname);
    for (const std::string& look : looks) {
        auto [holder, end] = holders_.equal_range(look);
        while (holder != end) {
            if (holder->second == account) {
                ++holder;
                continue;
            }
            Query held =
                database.query("SELECT nickname FROM accounts WHERE id = ? AND nickname IS NOT NULL", holder->second);
            if (held.next() && sharesALook(looksOf(held.text(0)), looks)) return true;
            // Its save was undone, or it has another nickname now.
            holder = holders_.erase(holder);
        }
    }
    return false;
}

void Nicknames::hold(std::string_view account, std::string_view nickname) {
    for (std::string& look : looksOf(nickname)) {
        auto [holder, end] = holders_.equal_range(look);
        if (std::none_of(holder, end, [account](const auto& held) { return held.second == account; })) {
            holders_.emplace(std::move(look), account);
        }
    }
}

void Nicknames::readIfChanged(Database& database) {
    // It changes with every commit of another connection to the file, and with none of this one's.
    Query version = database.query("PRAGMA data_version");
    version.next();
    const std::int64_t changes = version.number(0);
    if (readAt_ == changes) return;
    holders_.clear();
    Query held = database.query("SELECT id, nickname FROM accounts WHERE nickname IS NOT NULL");
    while (held.next()) hold(held.text(0), held.text(1));
    readAt_ = changes;
}

}  // namespace quorvo::service
