#pragma once

#include <array>

#include "platform/display/TextInput.h"
#include "rankings/ClassificheMobileSettimanali_SelezionaSettimana.h"
#include "rankings/ClassificheMobileSettimanali_TuaPosizioneAttuale.h"
#include "rankings/ClassificheMobileSettimanali_Viewer.h"
#include "rankings/RankingPanel.h"

// The pages about those who play on their phones.

namespace quorvo {

/// A list of players for the week that its selector hands over, above the player's own standing.
class WeeklyPanel : public RankingPanel {
public:
    ClassificheMobileSettimanali_SelezionaSettimana& mySelezionaSettimana =
        header.take<ClassificheMobileSettimanali_SelezionaSettimana>("mySelezionaSettimana");
    ClassificheMobileSettimanali_TuaPosizioneAttuale& tuaPosizioneAttuale_mc =
        header.take<ClassificheMobileSettimanali_TuaPosizioneAttuale>("tuaPosizioneAttuale_mc");

protected:
    using OnReply = std::function<void(const Ref<r_ClassificaMobileSingle>&)>;

    WeeklyPanel(Layout layout, const std::string& helpArea);

    /// Empties the list for new rows, and drops those still on their way.
    void clearList();
    void askRanking(bool solo_preferiti, int categoria, const OnReply& onReply);
    /// Fills the footer, after `first` has seen the reply; `failed` hears a failure. A refusal with the session runs
    /// `askAgain` after the login, or else this call once more.
    void askPosition(const Callback<const r_ClassificaMobileSingle&>& first = {},
                     const Callback<const Fault&>& failed = {}, std::function<void()> askAgain = {});

    ClassificheMobileSettimanali_Viewer& myViewer_mc = take<ClassificheMobileSettimanali_Viewer>("myViewer_mc");
    Owner listRequest_;

private:
    Owner positionRequest_;
};

/// The national ranking of one category, and the search for a nickname.
class NationalPanel final : public WeeklyPanel {
public:
    explicit NationalPanel(Layout layout);

    /// The player's own row among these presses its category's tab too; the title then follows the tabs.
    void followOwnRow(const WeeklyRows& rows);

private:
    /// The selector has handed over its week.
    void onClick();
    void myOnGetClassificaPosizioneSettimanale(const r_ClassificaMobileSingle& reply);
    void myOnCategoriaMobileSelected(int categoria);
    void pressOnly(int categoria);
    /// The first of the pressed tabs.
    int getCategoriaMobileSelected() const;
    void myOnGetClassifica(int categoria, const r_ClassificaMobileSingle& reply);
    void search();
    void myOnCercaInClassifica(const r_ClassificaMobileSingle& reply);

    TextField& titolo_txt = header.take<TextField>("titolo_txt");
    TextInput& trova_txt = header.take<TextInput>("trova_txt");
    std::array<Clip*, categoryCount> tabs_{};
};

/// The player's favourites of every category.
class FavouritesPanel final : public WeeklyPanel {
public:
    explicit FavouritesPanel(Layout layout);

    Signal<const WeeklyRows&> arrived;

private:
    void myOnGetClassificaPreferiti(const r_ClassificaMobileSingle& reply);
};

}  // namespace quorvo
