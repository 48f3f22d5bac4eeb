/*
 * Checks how the service treats the texts that players send: which ones it refuses for their
 * length, encoding or characters, which nicknames count as the same, and whether the texts it
 * hands out fit its own limits. Tables of texts are run through the operations of two phones, one
 * signed up and one that holds a device account. A refusal is shown both by its error code and by
 * database files that have the same bytes before and after the call. Two tests write nicknames
 * straight into the database and repeat their checks across a restart.
 */
#include <fstream>

#include "ServiceTest.h"
#include "platform/Letters.h"
#include "service/operations/TextLimits.h"
#include "service/storage/Database.h"

namespace quorvo {
namespace {

/// A registration form whose every text is well within its limit.
struct Form {
    std::string email = "bea@posta.example";
    std::string password = "segretissima";
    std::string nome = "Beatrice";
    std::string cognome = "Prova";
    std::string nickname = "Bea";
    std::string town = "Verona";
    std::string imei = "3.5";
    std::string phone = "+39 333 123 4567";
    std::string deviceAccount;
    std::string socialId;
    std::string socialToken;
};

/// One text argument, and how to send a call with it; the call yields its error code, or "".
struct Field {
    // Names the operation and argument in the trace of a failed check, as one loop runs over every
    // field.
    std::string name;
    TextKind kind;
    std::function<std::string(const std::string& text)> send;
};

// Counts whole texts and not bytes: a letter of two bytes taken 31 times gives 31 characters in 62
// bytes.
std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t time = 0; time < times; ++time) result += text;
    return result;
}

struct Texts : ServiceTest {
    // The player needs a full account for updateAll and for publishing games; the newcomer stays
    // on a device account, from which the tests try to sign up.
    Texts() {
        player.signUp("Ada", "ada@posta.example");
        newcomer.registerDevice();
    }

    // Sends through ASK, which only hands back the envelope, so the newcomer does not switch
    // accounts as it would with Phone::registerDevice. The same holds for signUp below.
    std::string registerDevice(const Form& form) {
        return ASK(newcomer, r_User_Single,
                   user.registraUserTemporaneoWithImei(form.email, form.password, form.imei, reply))
            ->errorCode();
    }

    std::string signUp(const Form& form) {
        return ASK(newcomer, r_User_Single,
                   user.registraUser(form.email, form.password, form.nome, form.cognome, form.nickname, 0, form.town, 0,
                                     0, form.imei, form.phone, 2, form.deviceAccount, form.socialId, form.socialToken,
                                     reply))
            ->errorCode();
    }

    // Sent by the signed-up player, so that a rule for sign-ups is also tried on a change of an
    // existing account.
    std::string update(const Form& form) {
        return ASK(player, r_User_Single,
                   user.updateAll(form.email, form.password, form.nome, form.cognome, form.nickname, 0, form.town,
                                  reply))
            ->errorCode();
    }

    /// A game of the player with one text changed.
    std::string publish(const std::function<void(Game&)>& change) {
        // Fifteen right and five wrong answers of five seconds each. A new game is built for each
        // call, with a start of its own, so one call's change cannot leak into the next.
        const Ref<Game> played = game(15, 5000);
        change(*played);
        return ASK(player, r_AggiornaClassificaSettimanale,
                   client.aggiornaClassificaAdUtenteSettimanale(100, {played}, {}, reply))
            ->errorCode();
    }

    /// The database and its log. Their index, which readers write to as well, holds no data.
    std::string files() const {
        // In write-ahead mode SQLite appends changes to the log before they reach the main file,
        // so the main file alone could look untouched after a write. The log comes last because
        // inserting an empty or absent file sets the stream's fail bit, and nothing after it would
        // be added.
        std::ostringstream bytes;
        for (const char* name : {"service.sqlite", "service.sqlite-wal"}) {
            bytes << std::ifstream(settings().dataDir / name, std::ios::binary).rdbuf();
        }
        return bytes.str();
    }

    /// A form of its own nickname and address.
    static Form distinct(int row) {
        Form form;
        form.nickname += std::to_string(row);
        form.email = "bea" + std::to_string(row) + "@posta.example";
        return form;
    }

    // The fixture's own phone under a clearer name, not a second one.
    Phone& player = phone;
    // Built after the base class, whose service must be running before context() can describe it.
    Phone newcomer{context()};
};

// Every field gets one text a single character over its limit, a set of broken encodings, and one
// text exactly at the limit.
TEST_F(Texts, ATextThatIsNotUtf8OrTooLongIsRefusedAndStoresNothing) {
    struct FormField {
        const char* name;
        // A pointer to a member lets one lambda fill in whichever text of the form the table
        // names.
        std::string Form::*text;
        TextKind kind;
    };
    const FormField profile[] = {{"email", &Form::email, TextKind::Email},
                                 {"password", &Form::password, TextKind::Password},
                                 {"nome", &Form::nome, TextKind::Name},
                                 {"cognome", &Form::cognome, TextKind::Name},
                                 {"nickname", &Form::nickname, TextKind::Nickname},
                                 {"address", &Form::town, TextKind::Town}};
    // updateAll has no arguments for these, so they are tried with the sign-up only.
    const FormField registration[] = {{"IMEI", &Form::imei, TextKind::DeviceId},
                                      {"cellulare", &Form::phone, TextKind::PhoneNumber},
                                      {"temp_token", &Form::deviceAccount, TextKind::Id},
                                      {"facebook_uid", &Form::socialId, TextKind::Id},
                                      {"facebook_token", &Form::socialToken, TextKind::SocialToken}};
    const FormField device[] = {{"email", &Form::email, TextKind::Email},
                                {"password", &Form::password, TextKind::Password},
                                {"IMEI", &Form::imei, TextKind::DeviceId}};
    std::vector<Field> fields;
    const auto addForm = [&](const char* operation, std::span<const FormField> form,
                             std::string (Texts::*send)(const Form&)) {
        for (const FormField& field : form) {
            // The lambda copies field and send, because it runs long after the loop and addForm
            // have ended and references to either would dangle.
            fields.push_back(
                {std::string(operation) + " " + field.name, field.kind, [this, field, send](const std::string& text) {
                     // Starts from a fresh valid form, so that the one changed text is the only
                     // reason for a refusal.
                     Form filled;
                     filled.*field.text = text;
                     return (this->*send)(filled);
                 }});
        }
    };
    addForm("registraUser", profile, &Texts::signUp);
    addForm("registraUser", registration, &Texts::signUp);
    addForm("updateAll", profile, &Texts::update);
    addForm("registraUserTemporaneoWithImei", device, &Texts::registerDevice);

    using Answer = i_MobilePartiteSettimanali_Partita_Risposte;
    struct AnswerField {
        const char* name;
        Text Answer::*text;
        TextKind kind;
    };
    // The first entry spells out its type so that the list's type can be deduced; the braced
    // entries after it are converted to it.
    for (const AnswerField field : {AnswerField{"Id", &Answer::Id, TextKind::Id},
                                    {"DomandaId", &Answer::DomandaId, TextKind::Id},
                                    {"PacchettoId", &Answer::PacchettoId, TextKind::Id},
                                    {"risposta_testuale", &Answer::risposta_testuale, TextKind::Other}}) {
        fields.push_back(
            {std::string("a game's answer's ") + field.name, field.kind, [this, field](const std::string& text) {
                 // Changes the last of the twenty answers, so a check that looked only at the
                 // first would be noticed.
                 return publish([&](Game& played) { (*played.risposte.back()).*field.text = text; });
             }});
    }
    fields.push_back({"a game's UserId", TextKind::Id, [this](const std::string& text) {
                          return publish([&](Game& played) { played.UserId = text; });
                      }});
    fields.push_back(
        {"cercaInClassificaV2 nickname", TextKind::Search, [this](const std::string& text) {
             return ASK(player, r_ClassificaMobileSingle, client.cercaInClassifica(text, reply))->errorCode();
         }});

    // A letter of two bytes shows that the limits count characters.
    const std::string letter = "è";
    const std::string notUtf8[] = {
        "\x80",              // a byte that only continues a character
        "\xC3",              // a character cut short
        "\xC3\xA8\xA8",      // a byte too many
        "\xC0\xAF",          // "/" in two bytes
        "\xE0\x80\xAF",      // and in three
        "\xED\xA0\x80",      // half of a surrogate pair
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        // Were bytes counted, a limit of 40 would already refuse 21 of these letters, and the last
        // check of this loop would fail.
        const std::size_t longest = longestText(field.kind);
        std::vector<std::string> refused{repeated(letter, longest + 1)};
        // Puts the broken bytes between valid letters. A lone "\xC3" thus becomes "Be\xC3a", where
        // a plain letter stands in place of the byte that should continue the character.
        for (const std::string& bytes : notUtf8) refused.push_back("Be" + bytes + "a");
        for (const std::string& text : refused) {
            // Eight bytes show each badly encoded text whole, as the longest has seven, and keep
            // the overlong one from filling the message.
            SCOPED_TRACE(testing::PrintToString(text.substr(0, 8)));
            // Taken anew before each call, since the accepted call that ends the previous field's
            // turn may have written to the database.
            const std::string before = files();
            EXPECT_EQ(field.send(text), "dati_non_validi");
            // Compares inside EXPECT_TRUE, because EXPECT_EQ would print both database images on a
            // failure.
            EXPECT_TRUE(files() == before) << "the refused call changed the database";
        }
        // Asks only that the length is not the reason for a refusal: a row of accented letters may
        // still fail with another code, for instance as an e-mail or a password.
        EXPECT_NE(field.send(repeated(letter, longest)), "dati_non_validi");
    }
}

// Tries each character in each of the four names, on a sign-up and on an update, and then checks
// that ordinary names in many scripts are stored unchanged.
TEST_F(Texts, TheNamesThatOthersSeeHoldNoCharacterThatHidesOrTurnsTheText) {
    using Member = std::string Form::*;
    const std::pair<const char*, Member> names[] = {
        {"nome", &Form::nome}, {"cognome", &Form::cognome}, {"nickname", &Form::nickname}, {"address", &Form::town}};
    // The zero character is built with a count, because a string made from the literal "\0" is
    // empty and would leave the name valid.
    const std::string hidden[] = {
        // Controls and formats
        std::string(1, '\0'),
        "\t",
        "\x1F",
        "\x7F",
        "\u0080",
        "\u009F",
        "\u00AD",
        "\u2062",
        "\U000E0041",
        "\uFFF9",
        // Marks that turn the text
        "\u200E",
        "\u200F",
        "\u202A",
        "\u202E",
        "\u2066",
        "\u2069",
        "\u061C",
        "\u206A",
        // Characters that take no room or show nothing
        "\u200B",
        "\u200C",
        "\u2060",
        "\uFEFF",
        "\u034F",
        "\u180E",
        "\U0001D173",
        "\u3164",
        "\u115F",
        "\uFFA0",
        "\u2800",
        "\uFE00",
        // Breaks, and blanks that are not the space
        "\u2028",
        "\u2029",
        "\u00A0",
        "\u3000",
        "\u2009",
        // Private, unassigned, a noncharacter
        "\uE000",
        "\U0001FFFD",
        "\uFFFF",
        // The joiner and the styles of an emoji away from one: after a letter, a joiner between an emoji and a
        // letter either way round, between digits (which count as emoji), a style twice
        "\u200D",
        "\uFE0F",
        "\uFE0E",
        "\u2764\u200D",
        "\u200D\u2764",
        "1\u200D2",
        "\u2764\uFE0F\uFE0F",
    };
    int row = 0;
    for (const auto& [name, member] : names) {
        SCOPED_TRACE(name);
        for (const std::string& character : hidden) {
            SCOPED_TRACE(testing::PrintToString(character));
            // Should one row be stored, the next may still be.
            Form form = distinct(++row);
            // Inserts after the first letter, so "Bea" becomes "B", the character, then "ea". At
            // either end a blank could be trimmed away instead of refused. Cutting after one byte
            // splits no character, as all four defaults begin with an ASCII letter.
            form.*member = (form.*member).substr(0, 1) + character + (form.*member).substr(1);
            const std::string before = files();
            EXPECT_EQ(signUp(form), "dati_non_validi");
            EXPECT_EQ(update(form), "dati_non_validi");
            EXPECT_TRUE(files() == before) << "the refused call changed the database";
        }
    }
    // Letters of any script with their accents, apostrophes, signs, and emoji in every form: with a style, a skin
    // tone, joined, a keycap. An e-mail or a password is no name.
    const std::string shown[] = {
        "Niccolò D'Àrco", "Zoë Ñandú-Łukasz", "D’Amico 山田 🍺",  "Ελένη",         "Гуфо",           "אבישי",
        "Gufo❤️",     "☺︎ Gufo",      "👩🏽‍💻", "❤️‍🔥", "🏳️‍🌈", "1️⃣",
    };
    for (const std::string& name : shown) {
        SCOPED_TRACE(name);
        Form form;
        form.nome = form.cognome = form.nickname = name;
        // Holds a zero-width space, a tab and a line separator, each of which the table above has
        // refused within a name.
        form.password = "a\u200Bb\tc\u2028";
        const auto saved =
            ASK(player, r_User_Single,
                user.updateAll(form.email, form.password, form.nome, form.cognome, form.nickname, 0, form.town, reply));
        // Stops the test here on a refusal, since the next lines read the result, which only a
        // successful envelope is sure to hold.
        ASSERT_EQ(saved->errorCode(), "");
        EXPECT_EQ(saved->result->nome, name);
        EXPECT_EQ(saved->result->nickname, name);
    }
}

// Covers blanks at the end, Cyrillic letters among Latin ones, full-width letters and capitals,
// then shows which nicknames remain free.
TEST_F(Texts, ANicknameThatLooksLikeAnotherIsTaken) {
    Phone owl(context());
    ASSERT_EQ(owl.signUp("Barbagianni", "gufo@posta.example"), "");
    const std::string lookalikes[] = {
        "Barbagianni\u00A0",
        "Barbagianni\u3000",
        "Barb\u0430gianni",
        "Barbag\u0456anni",
        "\uFF22\uFF41\uFF52\uFF42\uFF41\uFF47\uFF49\uFF41\uFF4E\uFF4E\uFF49",
        "BARBAGIANNI",
    };
    int row = 0;
    for (const std::string& nickname : lookalikes) {
        SCOPED_TRACE(testing::PrintToString(nickname));
        // Gives each row its own address, so that the refusal can come from the nickname alone.
        Form form = distinct(++row);
        form.nickname = nickname;
        const std::string before = files();
        EXPECT_EQ(signUp(form), "nickname_gia_esistente");
        // The player is called "Ada", so this is an attempt to move to a nickname that another
        // account holds.
        EXPECT_EQ(update(form), "nickname_gia_esistente");
        EXPECT_TRUE(files() == before) << "the refused call changed the database";
    }
    // A nickname is kept without the blanks around it, and another letter makes another nickname.
    Form form;
    // An ideographic space in front and a no-break space behind. Both are refused inside a name
    // but trimmed at its ends.
    form.nickname = "\u3000Barbagianna\u00A0";
    // Calls the operation directly because the envelope is needed to see which nickname was
    // stored.
    const auto stored = ASK(newcomer, r_User_Single,
                            user.registraUser(form.email, form.password, form.nome, form.cognome, form.nickname, 0,
                                              form.town, 0, 0, form.imei, form.phone, 2, "", "", std::nullopt, reply));
    ASSERT_EQ(stored->errorCode(), "");
    EXPECT_EQ(stored->result->nickname, "Barbagianna");

    // A nickname that its owner has left is free.
    ASSERT_EQ(ASK(owl, r_User_Single,
                  user.updateAll("gufo@posta.example", "segretissima", "Ada", "Prova", "Allocco", 0, "Verona", reply))
                  ->errorCode(),
              "");
    // The same capitals were refused in the loop above while the owl still held the nickname, so
    // its change to "Allocco" is what frees them.
    EXPECT_EQ(newcomer.signUp("BARBAGIANNI", "nuovo@posta.example"), "");
}

// Two accounts whose nicknames look alike can already be in the database. Each owner must be able
// to save its own again, while neither may take the other's and no newcomer may take either.
TEST_F(Texts, NicknamesThatLookAlikeFromBeforeKeepTheirOwners) {
    Phone owl(context());
    Phone twin(context());
    ASSERT_EQ(owl.signUp("Barbagianni", "gufo@posta.example"), "");
    ASSERT_EQ(twin.signUp("Civetta", "civetta@posta.example"), "");
    // Shows that the nickname is taken now, which gives the success at the end of the test its
    // meaning.
    ASSERT_EQ(newcomer.signUp("Civetta", "nuovo@posta.example"), "nickname_gia_esistente");
    {
        // Another copy of the service on the same file, older than the comparison of looks, lets a Cyrillic а stand
        // for a Latin one, and signs a player up.
        service::Database file(settings().dataDir / "service.sqlite");
        // The key is only the nickname in lower case and keeps the Cyrillic letter, so it differs
        // from "barbagianni" although the two look the same. The block closes this connection
        // before the service is called again.
        file.run("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE nickname = 'Civetta'", "Barb\u0430gianni",
                 "barb\u0430gianni");
        // Belongs to no phone here and is added behind the back of the running service, which can
        // learn of it only from the file. The attempt to sign up as "GUFO" below depends on it.
        file.run("INSERT INTO accounts (id, nickname, nickname_key, created) VALUES ('gufo', 'Gufo', 'gufo', 0)");
    }
    // Sends the owner's own address again, so that a refusal concerns the nickname.
    const auto save = [](Phone& owner, const std::string& nickname) {
        return ASK(owner, r_User_Single,
                   user.updateAll(orEmpty(owner.account->email), "segretissima", "Ada", "Prova", nickname, 0, "Verona",
                                  reply))
            ->errorCode();
    };
    // The first round meets the service that was running while the file changed, the second one
    // that has just started on it. restart() keeps data and port, so the phones go on with their
    // accounts.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "beside the other copy" : "after a new start");
        EXPECT_EQ(save(owl, "Barbagianni"), "");
        EXPECT_EQ(save(owl, "BARBAGIANNI"), "") << "capitals make no other nickname";
        // The twin keeps its nickname although it looks like the owl's, because the account
        // already holds it.
        EXPECT_EQ(save(twin, "Barb\u0430gianni"), "");
        // This and the next line swap the two nicknames: being allowed one of two that look alike
        // gives no right to the other spelling.
        EXPECT_EQ(save(owl, "Barb\u0430gianni"), "nickname_gia_esistente");
        EXPECT_EQ(save(twin, "Barbagianni"), "nickname_gia_esistente");
        EXPECT_EQ(newcomer.signUp("barbagianni", "nuovo@posta.example"), "nickname_gia_esistente");
        EXPECT_EQ(newcomer.signUp("GUFO", "nuovo@posta.example"), "nickname_gia_esistente");
        restart();
    }
    // The twin's row was renamed directly in the file, so no call ever told the service that
    // "Civetta" had become free.
    EXPECT_EQ(newcomer.signUp("Civetta", "nuovo@posta.example"), "") << "the nickname that the twin left is free";
}

TEST_F(Texts, NicknamesGivenBeforeTheseRulesKeepTheirOwners) {
    Phone owl(context());
    Phone twin(context());
    Phone turtle(context());
    ASSERT_EQ(owl.signUp("Paolo", "gufo@posta.example"), "");
    ASSERT_EQ(twin.signUp("Civetta", "civetta@posta.example"), "");
    ASSERT_EQ(turtle.signUp("Tartaruga", "tartaruga@posta.example"), "");
    // Two turtles with a joiner between them, a pair that the rules no longer accept from an
    // account that does not hold it.
    const std::string turtles = "\U0001F422\u200D\U0001F422";
    {
        // A service of before told a capital I from an l, and let a joiner stand between any two pictures.
        service::Database file(settings().dataDir / "service.sqlite");
        // Lower case turns "PaoIo" into "paoio" and not "paolo", so the written keys differ where
        // the nicknames look the same.
        file.run("UPDATE accounts SET nickname = 'PaoIo', nickname_key = 'paoio' WHERE nickname = 'Civetta'");
        // The key repeats the nickname, as these characters have no lower case.
        file.run("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE nickname = 'Tartaruga'", turtles, turtles);
    }
    // Yields the stored nickname on success and the error code otherwise, so one comparison shows
    // both that the save went through and that the text was kept exactly.
    const auto save = [](Phone& owner, const std::string& nickname) {
        const auto saved = ASK(owner, r_User_Single,
                               user.updateAll(orEmpty(owner.account->email), "segretissima", "Ada", "Prova", nickname,
                                              0, "Verona", reply));
        return saved->errorCode().empty() ? orEmpty(saved->result->nickname) : saved->errorCode();
    };
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "beside the older service" : "after a new start");
        EXPECT_EQ(save(owl, "Paolo"), "Paolo");
        EXPECT_EQ(save(twin, "PaoIo"), "PaoIo");
        EXPECT_EQ(save(twin, "PAOIO"), "PAOIO") << "capitals make no other nickname";
        // Goes back to the mixed spelling, so that the owl's attempt below and the next round meet
        // the nickname as it was written.
        EXPECT_EQ(save(twin, "PaoIo"), "PaoIo");
        EXPECT_EQ(save(turtle, turtles), turtles) << "the profile sends the nickname back with every save";
        EXPECT_EQ(save(owl, "PaoIo"), "nickname_gia_esistente");
        EXPECT_EQ(save(twin, "Paolo"), "nickname_gia_esistente");
        // Has a zero for the first o, which must count as the same look too.
        EXPECT_EQ(newcomer.signUp("Pa0lo", "nuovo@posta.example"), "nickname_gia_esistente");
        // The code differs from that of a taken nickname: for anyone but its present owner the
        // text itself is invalid, whether or not somebody holds it.
        EXPECT_EQ(save(owl, turtles), "dati_non_validi");
        EXPECT_EQ(newcomer.signUp(turtles, "nuovo@posta.example"), "dati_non_validi");
        restart();
    }
}

// Gathers texts from the service's replies, each with the kind under which a client would send it
// back. A limit shorter than one of them would make the service refuse its own data.
TEST_F(Texts, WhatTheServiceHandsOutComesBackWithinTheLimits) {
    std::vector<std::pair<TextKind, Text>> texts;
    const auto archive = ASK(player, r_Domanda, client.getListaDomandeIniziali(player.account->Id, reply))->result;
    for (const auto& question : archive) texts.emplace_back(TextKind::Id, question->Id);
    const auto weekly = ASK(player, r_DomandaPacchetti, client.getListaDomandeSettimanali(reply))->result.get(0);
    for (const auto& question : weekly->questions()) texts.emplace_back(TextKind::Id, question->Id);
    const auto packs = ASK(player, r_MobilePacchetto, market.getAllPacchetti(16, reply))->result;
    for (const auto& pack : packs) {
        texts.emplace_back(TextKind::Id, pack->Id);
        texts.emplace_back(TextKind::Id, pack->codice_prodotto_market);
        // Buys every pack, because the purchase is what returns the ids of its questions.
        const auto bought =
            ASK(player, r_Domanda, market.acquistaPacchetto(pack->codice_prodotto_market, player.account->Id, reply));
        for (const auto& question : bought->result) texts.emplace_back(TextKind::Id, question->Id);
    }
    const auto found = ASK(player, r_gestionale_locali, pubs.getLocali("", 1, 1000, "", reply))->result;
    for (const auto& pub : found) {
        texts.emplace_back(TextKind::Id, pub->Id);
        texts.emplace_back(TextKind::Town, pub->citta);
    }
    // The longest code that the pub finder asks for, made of the longest names of a country and of a region.
    const Text code = "quorvomobile-classifichelive-trovapub-venezuela-distretto capitale";
    // The code is checked against the limit itself, besides being used for the request below.
    texts.emplace_back(TextKind::Id, code);
    const auto photos =
        ASK(player, r_GalleryImage, galleries.getGalleryImageByCodiceUnivoco(code, false, 16, {}, reply, {}, "jpeg"))
            ->result;
    for (const auto& photo : photos) texts.emplace_back(TextKind::Id, photo->idImage);
    // Uses the context's clock because the fixture sets the service's date, and the machine's own
    // could fall in another week.
    const Instant now = context().clock.now();
    const auto rows = ASK(player, r_ClassificaMobileSingle,
                          client.getClassificaSettimanale(1, 1000, now, now, false, 3, -1, "quorvo", reply))
                          ->result->classifica;
    for (const auto& row : rows) {
        texts.emplace_back(TextKind::Id, row->IdUser);
        texts.emplace_back(TextKind::Nickname, row->nickname);
    }

    // Without this, empty replies would let the loop below pass with nothing checked.
    ASSERT_GT(texts.size(), 700);
    // A null text counts as empty and passes. It is dereferenced only for the message of a
    // failure, which a null text cannot cause.
    for (const auto& [kind, text] : texts) EXPECT_LE(characterCount(orEmpty(text)), longestText(kind)) << *text;
}

}  // namespace
}  // namespace quorvo
