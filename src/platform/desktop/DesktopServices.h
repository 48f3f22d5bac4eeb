#pragma once

#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Dialogs.h"
#include "platform/desktop/Sheet.h"

// What a desktop has in place of a phone's services. None of it sends anything anywhere.

namespace quorvo {

class SheetDialogs final : public Dialogs, Owner {
public:
    SheetDialogs();
    void alert(std::string_view title, std::string_view message) override;
    void showProgress(std::string_view title, std::string_view message) override;
    void closeProgress() override;

private:
    Watched<Sheet> progress_;
};

/// Advertises the live game.
class HouseBanner final : public Adverts {
public:
    HouseBanner();
    void initialise(std::string_view) override {}
    void showBanner() override;
    void hideBanner() override { holder_.removeChildren(); }

private:
    /// Made before any sheet, so that it stays below them.
    Clip& holder_;
};

/// Writes the page views to the debug log.
class LoggedAnalytics final : public Analytics {
public:
    void initialise(std::string_view) override {}
    void trackPageview(std::string_view page) override;
};

}  // namespace quorvo
