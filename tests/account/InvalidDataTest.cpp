/*
 * Plays the refusal "dati_non_validi" through the registration, login, forgotten password and
 * profile forms. In the first test the typed nickname itself brings the refusal about; in the
 * second the gateway is told to give it. Both then expect the same alert and a form that still
 * holds its texts.
 */
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

const std::string invalidData = "Dati non validi. Controlla quello che hai scritto e riprova";

/// The service turns down a text that no input keeps the player from typing.
class InvalidData : public PlayerTest {
protected:
    // The inputs are compared only after the alert has been closed, when the player is back at the
    // form.
    void expectAlertAndTextsKept(const std::vector<std::string>& typed) {
        EXPECT_EQ(alert(), invalidData);
        tap("alert/ok", 50);
        EXPECT_EQ(texts("myText"), typed);
    }
};

TEST_F(InvalidData, ANicknameThatTurnsTheTextAroundIsRefusedWithAnAlertAndTheFormKeepsIt) {
    tap("configura_mc", 1500);
    tap("registrati_btn");
    fillRegistration();
    // U+202E is the right-to-left override, an invisible character that reverses the display of
    // what follows it. The form lets it through, so one call goes out and the refusal comes from
    // the reply.
    typeInto("nickname", "Gu\u202Efo");
    const auto typed = texts("myText");
    tap("myRegistra_mc", 4200);
    EXPECT_EQ(gateway.calls("registraUser").size(), 1);
    snapshot("registration-invalid-data");
    expectAlertAndTextsKept(typed);
    EXPECT_FALSE(live().is_registrato);
}

TEST_F(InvalidData, EveryAccountFormTellsOfIt) {
    struct Form {
        const char* method;
        std::function<void()> refuse;
        std::function<void()> fill;
        const char* send;
    };
    const Form access[] = {
        {"loginUserTemporaneo", [this] { gateway.refuse<r_User_Single>("loginUserTemporaneo", "dati_non_validi"); },
         [this] {
             typeInto("email", mail);
             typeInto("password", secret);
         },
         "login_btn"},
        {"passwordDimenticataByEmail",
         [this] { gateway.refuse<RisultatoBoolean>("passwordDimenticataByEmail", "dati_non_validi"); },
         [this] { typeInto("email_recupera", mail); }, "recupera_btn"},
    };
    const Form profile{"updateAll", [this] { gateway.refuse<r_User_Single>("updateAll", "dati_non_validi"); },
                       [this] { typeInto("password", secret); }, "myRegistra_mc"};
    // The texts are read after filling and before sending, since they are what the form must show
    // again afterwards.
    const auto check = [this](const Form& form) {
        SCOPED_TRACE(form.method);
        form.refuse();
        form.fill();
        const auto typed = texts("myText");
        tap(form.send, 4200);
        snapshot(std::string(form.method) + "-invalid-data");
        EXPECT_EQ(gateway.calls(form.method).size(), 1);
        expectAlertAndTextsKept(typed);
    };
    tap("configura_mc", 1500);
    for (const Form& form : access) check(form);
    // The alert is the only message: the login screen's own error and success panels stay hidden.
    EXPECT_FALSE(shown("error_mc") || shown("error_dimenticata_mc") || shown("ok_dimenticata_mc"));

    // The same button opens the profile once the player is registered, so the profile form has to
    // be checked last.
    beRegistered();
    tap("configura_mc");
    check(profile);
    EXPECT_EQ(live().myUser->nome, "Niccolò");
}

}  // namespace
}  // namespace quorvo
