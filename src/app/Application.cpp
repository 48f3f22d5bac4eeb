#include "app/Application.h"

#include "account/Gioca_Registrati_ModificaProfilo.h"
#include "account/Riaccesso.h"
#include "dadu/menu/Gioca.h"
#include "gallery/Gallery.h"
#include "news/SocialNews.h"
#include "pubs/TrovaPub.h"
#include "rankings/ClassificheMobileSettimanali.h"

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
    host<Gioca_Registrati_ModificaProfilo>().start();
}

void Application::openRegistratiHome() {
    cover<Riaccesso>().start();
}

void Application::openClassificheMobileSettimanali() {
    host<ClassificheMobileSettimanali>().start();
}

void Application::openClassificaFromStatistichePartita(const std::string& pacchettoNome, const std::string&) {
    setActualViewAside();
    auto& rankings = host<ClassificheMobileSettimanali>();
    rankings.setFirstPage(ClassificheMobileSettimanali::Pagina::ClassificaNazionaleMobile);
    rankings.setPacchetto(pacchettoNome);
    rankings.start();
}

void Application::openTrovaPub() {
    host<TrovaPub>().start();
}

void Application::openGallery() {
    host<Gallery>().start();
}

void Application::openSocialNews() {
    host<SocialNews>().start();
}

}  // namespace quorvo
