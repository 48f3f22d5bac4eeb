#pragma once

#include "shell/QuorvoMobile.h"

namespace quorvo {

class Gioca;

/// The main object with the operations that construct the sections.
class Application final : public QuorvoMobile {
public:
    using QuorvoMobile::openClassificaFromStatistichePartita;
    using QuorvoMobile::QuorvoMobile;

    void openGioca(const std::string& autostart) override;
    void openGallery() override;
    void openTrovaPub() override;
    void openClassificheMobileSettimanali() override;
    void openSocialNews() override;
    void openModificaProfilo() override;
    void openClassificaFromStatistichePartita(const std::string& pacchettoNome,
                                              const std::string& pacchettoId) override;
    void reOpenGiocaFromClassifica() override;
    void openRegistratiHome() override;

private:
    Watched<Gioca> myGioca;
};

}  // namespace quorvo
