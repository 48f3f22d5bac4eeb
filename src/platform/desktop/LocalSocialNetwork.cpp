/*
 * Plays the social network on the desktop with sheets: the login sheet's inputs become the
 * profile, and a post is merely displayed. A login fills the profile and a random token before it
 * signals loggedIn, while a dismissed login sheet signals failed. Profile requests are answered
 * from the stored profile, through a callback handed to the stage.
 */
#include "platform/desktop/LocalSocialNetwork.h"

#include "platform/desktop/Sheet.h"
#include "platform/display/Stage.h"
#include "platform/display/TextInput.h"

namespace quorvo {

namespace {

/// Without the blanks around it; absent when nothing else is there.
std::optional<std::string> given(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

}  // namespace

void LocalSocialNetwork::authenticate(std::string_view) {
    Sheet& sheet = Sheet::open("device/SocialLogin");
    auto& name = sheet.take<TextInput>("name");
    auto& mail = sheet.take<TextInput>("mail");
    auto& town = sheet.take<TextInput>("town");
    name.setLongest(longest_.name);
    mail.setLongest(longest_.email);
    town.setLongest(longest_.town);
    name.nextKey.connect(sheet, [&mail] { mail.focus(); });
    mail.nextKey.connect(sheet, [&town] { town.focus(); });
    town.nextKey.connect(sheet, [&town] { town.blur(); });

    // Cancel and the back key both dismiss the sheet, so both end here.
    sheet.dismissed.connect(*this, [this] { failed(); });
    sheet.onPress(sheet.take("cancel"), [&sheet] { sheet.dismiss(); });
    sheet.onPress(sheet.take("ok"), [&, this] {
        // Removed, not dismissed, since dismissing would signal failed. The inputs stay readable
        // below, as the sheet is destroyed only when the event ends.
        sheet.remove();
        logIn(name.text(), mail.text(), town.text());
    });
}

void LocalSocialNetwork::logIn(std::string_view name, std::string_view email, std::string_view town) {
    const std::string full = given(name).value_or("");
    // Splits at the first blank: "Ann Mary Lee" gives "Ann" and "Mary Lee"; "Ann" alone puts the
    // cut at its end and leaves no last name.
    const std::size_t blank = std::min(full.find(' '), full.size());
    profile_ = {.id = randomDigits(),
                .first_name = given(full.substr(0, blank)),
                .last_name = given(full.substr(blank)),
                .email = given(email),
                .hometown = given(town)};
    token_ = randomDigits() + randomDigits();
    loggedIn();
}

std::string LocalSocialNetwork::randomDigits() {
    // From 1e14 up to just below 1e15, so 15 digits with no leading zero.
    return std::to_string(static_cast<std::uint64_t>(1e14 + random_.next() * 9e14));
}

void LocalSocialNetwork::requestMyProfile() {
    stage().later({*this, [this] { profile_ ? profilesReceived({*profile_}) : failed(); }});
}

void LocalSocialNetwork::showFeedDialog(const FeedPost& post) {
    Sheet& sheet = Sheet::open("device/SocialFeed");
    sheet.setText("message", post.message);
    sheet.setText("name", post.name);
    sheet.setText("caption", post.caption);
    sheet.setText("description", post.description);
    sheet.setText("link", post.link);
    sheet.onPress(sheet.take("ok"), [&sheet] { sheet.dismiss(); });
}

}  // namespace quorvo
