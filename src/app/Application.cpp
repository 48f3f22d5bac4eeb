#include "app/Application.h"

#include "dadu/menu/Gioca.h"

namespace quorvo {

void Application::openGioca(const std::string& autostart) {
    if (myGioca) return hostAgain(*myGioca);
    myGioca = &host<Gioca>(autostart);
    myGioca->start();
}

void Application::reOpenGiocaFromClassifica() {
    openGioca("");
    myGioca->resume();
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
