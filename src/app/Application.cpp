#include "app/Application.h"

namespace quorvo {

void Application::openGioca(const std::string&) {
    openDashBoard();
}

void Application::reOpenGiocaFromClassifica() {
    openDashBoard();
}

void Application::openModificaProfilo() {
    openDashBoard();
}

void Application::openClassificheMobileSettimanali() {
    openDashBoard();
}

void Application::openClassificaFromStatistichePartita(const std::string&, const std::string&) {
    openDashBoard();
}

void Application::openTrovaPub() {
    openDashBoard();
}

void Application::openGallery() {
    openDashBoard();
}

void Application::openSocialNews() {
    openDashBoard();
}

}  // namespace quorvo
