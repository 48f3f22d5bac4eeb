#include "service/operations/NameCharacters.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <cstdint>
#include <memory>

#include "service/storage/Unicode.h"

namespace quorvo::service {

namespace {

constexpr UChar32 textStyle = 0xFE0E;
constexpr UChar32 emojiStyle = 0xFE0F;
constexpr UChar32 nonJoiner = 0x200C;
constexpr UChar32 joiner = 0x200D;
constexpr UChar32 blankBraille = 0x2800;
/// The canonical combining class of a virama.
constexpr std::uint8_t virama = 9;
/// UTS #39 allows no more nonspacing marks in a row.
constexpr int mostMarksInARow = 4;

void check(UErrorCode status) {
    checkIcu(status, "name");
}

bool has(UChar32 point, UProperty property) {
    return u_hasBinaryProperty(point, property) != 0;
}

/// Controls, formats, private and unassigned characters, halves of surrogate pairs, the breaks of lines and
/// paragraphs, the marks that turn the direction of what follows or take no room, blanks other than the space, and
/// the empty Braille cell: in a name that others read they would hide or disguise what is written.
bool isHidden(UChar32 point) {
    constexpr std::uint32_t hiddenCategories =
        U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    if ((U_GET_GC_MASK(point) & hiddenCategories) != 0) return true;
    if (has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || has(point, UCHAR_BIDI_CONTROL)) return true;
    return (point != U' ' && has(point, UCHAR_WHITE_SPACE)) || point == blankBraille;
}

/// Characters that draw nothing, or nothing of their own, though Unicode counts them neither as formats nor as
/// ignorable: the marks of the scripts that are out of use and left out of identifiers (UTS #31), as the Khitan
/// filler, which fonts seldom carry and which on a letter of another script show nothing; the stand-in for an object
/// that is not there (the only character that breaks lines as such an object does); and musical notation, whose null
/// notehead is blank and whose other signs only stand on a staff.
bool showsNothing(UChar32 point) {
    if ((U_GET_GC_MASK(point) & U_GC_M_MASK) != 0) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(point, &status);
        check(status);
        if (uscript_getUsage(script) == USCRIPT_USAGE_EXCLUDED) return true;
    }
    if (u_getIntPropertyValue(point, UCHAR_LINE_BREAK) == U_LB_CONTINGENT_BREAK) return true;
    return ublock_getCode(point) == UBLOCK_MUSICAL_SYMBOLS;
}

/// The emoji that joiners and tags draw: the recommended sequences, whose list ICU carries.
bool isJoinedEmoji(const char16_t* units, std::int32_t length) {
    return u_stringHasBinaryProperty(units, length, UCHAR_RGI_EMOJI_ZWJ_SEQUENCE) != 0 ||
           u_stringHasBinaryProperty(units, length, UCHAR_RGI_EMOJI_TAG_SEQUENCE) != 0;
}

/// Whether the joiner or the tag at a place is part of a recommended sequence of joined emoji or of a flag of tags.
/// Such a sequence is one character as a reader counts them, and one that ICU's list holds whole.
class JoinedEmoji {
public:
    explicit JoinedEmoji(const icu::UnicodeString& text) : text_(text) {}

    /// For places that come in order, as the text is read.
    bool at(std::int32_t at) {
        if (!characters_) {
            UErrorCode status = U_ZERO_ERROR;
            characters_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            check(status);
            characters_->setText(text_);
            end_ = characters_->first();
        }
        if (end_ <= at) {
            while (end_ <= at) {
                start_ = end_;
                end_ = characters_->next();
            }
            joined_ = isJoinedEmoji(text_.getBuffer() + start_, end_ - start_);
        }
        return joined_;
    }

private:
    const icu::UnicodeString& text_;
    /// Made only for a text that holds a joiner or a tag, which few do.
    std::unique_ptr<icu::BreakIterator> characters_;
    /// The character that the last place asked for is in, and whether it is such a sequence.
    std::int32_t start_ = 0;
    std::int32_t end_ = 0;
    bool joined_ = false;
};

UChar32 before(const icu::UnicodeString& text, std::int32_t at) {
    return at == 0 ? U_SENTINEL : text.char32At(text.moveIndex32(at, -1));
}

std::int32_t joiningType(UChar32 point) {
    return u_getIntPropertyValue(point, UCHAR_JOINING_TYPE);
}

/// RFC 5892, appendix A.1 and A.2: either joiner after a virama, and the non-joiner between two letters that would
/// join, with transparent ones between.
bool joinsInContext(const icu::UnicodeString& text, std::int32_t at) {
    const UChar32 previous = before(text, at);
    if (previous != U_SENTINEL && u_getCombiningClass(previous) == virama) return true;
    if (text.char32At(at) != nonJoiner) return false;
    std::int32_t left = at;
    while (left > 0 && joiningType(before(text, left)) == U_JT_TRANSPARENT) left = text.moveIndex32(left, -1);
    const std::int32_t leftType = left == 0 ? U_JT_NON_JOINING : joiningType(before(text, left));
    std::int32_t right = text.moveIndex32(at, 1);
    while (right < text.length() && joiningType(text.char32At(right)) == U_JT_TRANSPARENT) {
        right = text.moveIndex32(right, 1);
    }
    const std::int32_t rightType = right == text.length() ? U_JT_NON_JOINING : joiningType(text.char32At(right));
    return (leftType == U_JT_LEFT_JOINING || leftType == U_JT_DUAL_JOINING) &&
           (rightType == U_JT_RIGHT_JOINING || rightType == U_JT_DUAL_JOINING);
}

bool isTag(UChar32 point) {
    return ublock_getCode(point) == UBLOCK_TAGS;
}

bool isShown(const icu::UnicodeString& text, std::int32_t at, JoinedEmoji& joinedEmoji) {
    const UChar32 point = text.char32At(at);
    if (point == nonJoiner || point == joiner) return joinsInContext(text, at) || joinedEmoji.at(at);
    if (isTag(point)) return joinedEmoji.at(at);
    // A style chooses how the emoji just before it is drawn.
    if (point == textStyle || point == emojiStyle) return has(before(text, at), UCHAR_EMOJI);
    return !isHidden(point) && !showsNothing(point);
}

/// The same nonspacing mark twice on one letter, which ICU's spoof checker finds, draws one over the other; and more
/// marks than any script puts on one letter pile up out of the line.
bool marksShow(const icu::UnicodeString& text) {
    static const icu::LocalUSpoofCheckerPointer invisible = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUSpoofCheckerPointer made(uspoof_open(&status));
        uspoof_setChecks(made.getAlias(), USPOOF_INVISIBLE, &status);
        check(status);
        return made;
    }();
    UErrorCode status = U_ZERO_ERROR;
    if (uspoof_checkUnicodeString(invisible.getAlias(), text, nullptr, &status) != 0) return false;
    const icu::Normalizer2* decomposing = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString decomposed = decomposing->normalize(text, status);
    check(status);
    int inARow = 0;
    for (std::int32_t at = 0; at < decomposed.length(); at = decomposed.moveIndex32(at, 1)) {
        const bool mark = (U_GET_GC_MASK(decomposed.char32At(at)) & (U_GC_MN_MASK | U_GC_ME_MASK)) != 0;
        inARow = mark ? inARow + 1 : 0;
        if (inARow > mostMarksInARow) return false;
    }
    return true;
}

}  // namespace

bool showsWhatItSays(std::string_view name) {
    const icu::UnicodeString text = unicode(name);
    JoinedEmoji joinedEmoji(text);
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        if (!isShown(text, at, joinedEmoji)) return false;
    }
    return marksShow(text);
}

}  // namespace quorvo::service
