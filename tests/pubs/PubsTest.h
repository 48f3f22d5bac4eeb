#pragma once

#include "support/app/AppTest.h"

namespace quorvo {

/// The app, with the steps that lead through the pub finder.
class PubsTest : public AppTest {
protected:
    /// From a fresh start to Italy's regions.
    void openFinder() {
        launchToHome();
        openSection("B");
        passPreview();
    }

    void openLazio() {
        tap("TrovaPub_Home_Item[2]");
        passPreview();
    }

    void openCard(int row) { tap("TrovaPub_Home_Regione_Item[" + std::to_string(row) + "]"); }
    std::string firstRegion() { return text("TrovaPub_Home_Item[0]/regione_txt"); }
};

}  // namespace quorvo
