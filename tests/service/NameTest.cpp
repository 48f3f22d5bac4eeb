/*
 * Starts the service as a separate process and registers people with difficult names, to see which
 * texts are accepted, which are invalid and which collide with a nickname already held. The
 * fixture reads the program's address from its output and points each new phone there. The test
 * first registers the taken nicknames, then sends each row once for each of its fields and
 * compares the error code. All registrations of the run reach the same program, so their order
 * matters.
 */
#include <QProcess>

#include "ServiceTest.h"
#include "profile/Profile.h"

namespace quorvo {
namespace {

enum class Field { Nickname, FirstName };

/// A text sent as one field of a registration, and the error code that must come back: "" when it is registered.
struct Row {
    // Shown in the failure trace, where the text itself may be invisible or look like another.
    const char* what;
    std::string text;
    // Each field listed is a registration of its own; a row with an empty list would be skipped
    // without a failure.
    std::vector<Field> fields;
    std::string code;
};

const std::vector<Field> both{Field::Nickname, Field::FirstName};
const std::vector<Field> asNickname{Field::Nickname};
// Used where the two fields answer differently: a dot above the last i of a taken nickname is
// reported as taken, while as a first name such a dot is invalid.
const std::vector<Field> asFirstName{Field::FirstName};

// The flag, its tags and the closing U+E007F make one emoji; a later row sends the same tags
// without the flag and must be refused.
const std::string scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";

// Repeats a whole text, since std::string's count constructor repeats a single char and U+0301
// takes two bytes in UTF-8. Zero times gives "".
std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (std::size_t time = 0; time < times; ++time) result += text;
    return result;
}

/// The nicknames that others hold before the table is tried.
const char* const taken[] = {"Barbagianni", "Paolo", "Ilaria", "Maria Grazia", "Kappa", "Hotel", "Amo"};

// Must stay below the field lists and `scotland`: these are initialized in order of definition,
// and the rows copy them. Rows also run in this order against one program, so a nickname accepted
// here is held for the later rows. The lookalikes aim at entries of `taken`: "Pa0lo" at Paolo,
// "Arno" at Amo because rn resembles m; "Paola" matches none and is registered.
const Row rows[] = {
    // Joiners where a script joins by them
    {"Persian with a non-joiner", "علی‌اکبر", both, ""},
    {"Persian with a non-joiner", "می‌خواهم", both, ""},
    {"Sinhala with a joiner after the virama", "ශ්‍රී", both, ""},
    {"Devanagari with a joiner after the virama", "क्‍ष", both, ""},
    {"a non-joiner after a letter that joins to nothing on its left", "ا‌ب", both, "dati_non_validi"},
    {"a non-joiner between Latin letters", "Gu\u200Cfo", both, "dati_non_validi"},
    {"a joiner between Latin letters", "Gu\u200Dfo", both, "dati_non_validi"},
    // Emoji joined by the recommended sequences only
    {"the Scotland flag", scotland, both, ""},
    {"a black flag with tags of no recommended flag", "\U0001F3F4\U000E0075\U000E0073\U000E0074\U000E0078\U000E007F",
     both, "dati_non_validi"},
    {"the tags of a flag without the flag", "Gufo\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", both,
     "dati_non_validi"},
    {"a woman technologist after a word", "Gufa \U0001F469\U0001F3FD\u200D\U0001F4BB", both, ""},
    {"two turtles joined", "\U0001F422\u200D\U0001F422", both, "dati_non_validi"},
    {"a rainbow flag without its style", "\U0001F3F3\u200D\U0001F308", both, "dati_non_validi"},
    // What shows nothing
    {"a null notehead", "Gu\U0001D159fo", both, "dati_non_validi"},
    {"the Khitan filler", "Gu\U00016FE4fo", both, "dati_non_validi"},
    {"the object stand-in", "Gu\uFFFCfo", both, "dati_non_validi"},
    {"letters of a script out of use", "\U00010330\U00010331", both, ""},
    // Marks
    {"40 acute accents on one letter", "Gufo" + repeated("\u0301", 40), both, "dati_non_validi"},
    {"an accent twice", "Gufe\u0301\u0301", both, "dati_non_validi"},
    {"an accent twice with another between", "Gufe\u0301\u0302\u0301", both, "dati_non_validi"},
    {"five marks on one letter", "Gufe\u0300\u0301\u0302\u0303\u0304", both, "dati_non_validi"},
    {"four marks on one letter", "Gufe\u0300\u0301\u0302\u0303", both, ""},
    {"Vietnamese", "Nguyễn Thị", both, ""},
    {"a dot above an i", "Gufi\u0307", asFirstName, "dati_non_validi"},
    {"a dot above a j", "Gufj\u0307o", both, "dati_non_validi"},
    {"a Turkish dotted capital I, composed", "\u0130lker", both, ""},
    {"a Turkish dotted capital I, decomposed", "I\u0307rfan", both, ""},
    // Lookalikes of the taken nicknames
    {"a Greek capital beta", "\u0392arbagianni", asNickname, "nickname_gia_esistente"},
    {"a zero for an O", "Pa0lo", asNickname, "nickname_gia_esistente"},
    {"a capital I for an l", "PaoIo", asNickname, "nickname_gia_esistente"},
    {"an l for a capital I", "llaria", asNickname, "nickname_gia_esistente"},
    {"a capital I for an l after an l", "lIaria", asNickname, "nickname_gia_esistente"},
    {"a dot above the last i", "Barbagianni\u0307", asNickname, "nickname_gia_esistente"},
    {"two spaces for one", "Maria  Grazia", asNickname, "nickname_gia_esistente"},
    {"a Greek capital kappa", "\u039Aappa", asNickname, "nickname_gia_esistente"},
    {"a Cyrillic capital en", "\u041Dotel", asNickname, "nickname_gia_esistente"},
    {"in capitals", "HOTEL", asNickname, "nickname_gia_esistente"},
    {"in capitals with an I", "BARBAGIANNI", asNickname, "nickname_gia_esistente"},
    {"rn for m", "Arno", asNickname, "nickname_gia_esistente"},
    {"another letter", "Paola", asNickname, ""},
};

/// Registers the table's rows with the program itself, as a phone would.
struct Names : ServiceTest {
    Names() {
        // Port 0 lets the system pick a free port, which is known only from the address that the
        // program prints.
        program.start(QUORVO_SERVICE_PROGRAM, {"--data-dir", folder.filePath("program"), "--port", "0"});
        // start() returns before the program is up; this blocks until it prints something or the
        // wait times out.
        if (!program.waitForReadyRead()) throw std::runtime_error("the program did not start");
        // The path is appended as it is, so the printed line has to end with a slash.
        remote.gatewayUrl = program.readLine().trimmed().toStdString() + "weborb.aspx";
        remote.developerToken = profile::developerToken;
        remote.servicePassword = profile::servicePassword;
    }

    ~Names() override {
        // terminate() only asks the program to end. The wait lets it finish before the base
        // fixture, which owns the folder with its data, is torn down.
        program.terminate();
        program.waitForFinished();
    }

    /// The error code of a registration with these names; on success, also the names stored.
    std::string signUp(const std::string& nickname, const std::string& firstName, std::string* stored = nullptr) {
        Phone newcomer(remote);
        // The counter goes up on each attempt, refused or not, so no email repeats and a refusal
        // cannot come from a duplicate address.
        const std::string email = "giocatore" + std::to_string(++registrations) + "@posta.example";
        const auto reply = ASK(newcomer, r_User_Single,
                               user.registraUser(email, "segretissima", firstName, "Prova", nickname, 0, "Verona", 0, 0,
                                                 "3.5", "+39 333 123 4567", 2, "", "", std::nullopt, reply));
        // On an error `stored` is left as it was, and the result is not read.
        if (stored != nullptr && reply->errorCode().empty()) {
            *stored = orEmpty(reply->result->nickname) + "|" + orEmpty(reply->result->nome);
        }
        return reply->errorCode();
    }

    QProcess program;
    // Begins as the fixture's own context; the constructor then redirects it to the program
    // started there.
    ServiceContext remote = context();
    int registrations = 0;
};

TEST_F(Names, AreRegisteredAsPeopleWriteThemAndNoLookalikeIs) {
    // An assertion, because the lookalike rows mean nothing unless these nicknames are really
    // held.
    for (const char* nickname : taken) ASSERT_EQ(signUp(nickname, "Ada"), "") << nickname;
    for (const Row& row : rows) {
        for (const Field field : row.fields) {
            const bool nickname = field == Field::Nickname;
            SCOPED_TRACE(std::string(row.what) + (nickname ? ", as nickname" : ", as first name"));
            // Unique because every signUp raises the counter: after the seven taken names the
            // first row sees 7, and its turn as first name, one registration later, uses "Riga8".
            const std::string otherNickname = "Riga" + std::to_string(registrations);
            std::string stored;
            // The field not under test gets a plain value, "Ada" or the Riga nickname, so that the
            // code returned is due to the row's text. First names may repeat.
            EXPECT_EQ(signUp(nickname ? row.text : otherNickname, nickname ? "Ada" : row.text, &stored), row.code);
            if (row.code.empty()) {
                EXPECT_EQ(stored, nickname ? row.text + "|Ada" : otherNickname + "|" + row.text);
            }
        }
    }
}

}  // namespace
}  // namespace quorvo
