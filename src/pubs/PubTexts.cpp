/*
 * Makes the texts shown for a pub and the addresses built from its fields. Fields are escaped
 * where they enter HTML or an address, while addressLine and numberToCall return plain text that
 * still needs escaping for either use. A missing field leaves an empty piece, and the fixed words
 * around it stay.
 */
#include "pubs/PubTexts.h"

#include <array>

#include "platform/display/Geometry.h"
#include "platform/display/Html.h"
#include "shell/Formats.h"

namespace quorvo {

namespace {

/// Percent-encodes all but letters, digits and the `harmless` characters.
std::string percentEncoded(std::string_view text, std::string_view harmless) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative for bytes above 127, which would spoil the two indexes into
        // hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (plain || harmless.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A space, 32, becomes "%20"; a letter of two UTF-8 bytes becomes two such groups.
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return encoded;
}

std::string html(const Text& field) {
    return field ? escapeHtml(*field) : std::string();
}

}  // namespace

std::string getSiGiocaIl(const i_gestionale_locali& pub, bool completo) {
    if (pub.stato_serate == kSeratePaused) return "in pausa";
    // Any state but playing or paused ends here, whatever the evenings say.
    if (pub.stato_serate != kSeratePlaying) return "inaug.";

    static constexpr std::array names{"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};
    // Must stay in the order of the names, since one index serves both.
    const std::array evenings{pub.Lu.get(), pub.Ma.get(), pub.Me.get(), pub.Gi.get(),
                              pub.Ve.get(), pub.Sa.get(), pub.Do.get()};
    std::string days;
    for (std::size_t day = 0; day < evenings.size(); ++day) {
        if (!evenings[day] || !evenings[day]->giorno_di_lavoro) continue;
        if (!days.empty()) days += '-';
        // Three bytes are three whole letters here, because the accented ones stand at the end of
        // the names.
        days += completo ? std::string(names[day]) : std::string(names[day], 3);
    }
    return days;
}

std::string addressLine(const i_gestionale_locali& pub) {
    return orEmpty(pub.indirizzo) + " - " + orEmpty(pub.citta);
}

std::string numberToCall(const i_gestionale_locali& pub) {
    std::string number = orEmpty(pub.telefono);
    // "02/12-34 5" becomes "0212345". A plus sign, dots and brackets stay, and phoneAddress lets
    // them through.
    std::erase_if(number, [](char c) { return c == '/' || c == '-' || c == ' '; });
    return number;
}

std::string phoneAddress(std::string_view number) {
    return "tel:" + percentEncoded(number, "+.()");
}

std::string logoAddress(std::string_view website, const i_gestionale_locali& pub) {
    // Nothing is put between the two, so the website has to end with a slash.
    return std::string(website) + "media/photo/localilogo/" + percentEncoded(orEmpty(pub.logoImgId), "-_.~") +
           "_250.jpeg";
}

std::string infoText(const i_gestionale_locali& pub, InfoKind kind, int stageWidth) {
    const int size = kind == InfoKind::Card ? 15 : 14;
    // The size grows with the stage: at twice the reference width, 14 becomes 28.
    std::string text = "<font size=\"" + shortestText(size * stageWidth / referenceWidth) + "\">";
    text += "<b>" + html(pub.nome_locale) + "</b><br/>";
    text += "Quando si gioca: " + getSiGiocaIl(pub, true) + "<br/>";
    text += "Indirizzo: " + html(pub.indirizzo) + " " + html(pub.cap) + " " + html(pub.citta) + "<br/>";
    text += "Tel: " + html(pub.telefono);
    if (kind != InfoKind::Card) text += "<br/><br/>";
    if (kind == InfoKind::SearchResult) text += "<B>APRI LA SCHEDA</B>";
    return text + "</font>";
}

}  // namespace quorvo
