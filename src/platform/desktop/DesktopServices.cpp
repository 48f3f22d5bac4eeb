/*
 * Shows alerts and progress as sheets and an advert as a clip along the bottom of the stage, and
 * writes page views to the log.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/Log.h"
#include "platform/display/Stage.h"

namespace quorvo {

namespace {

Sheet& openTitled(const char* layout, std::string_view title, std::string_view message) {
    Sheet& sheet = Sheet::open(layout);
    sheet.setText("title", title);
    sheet.setText("message", message);
    return sheet;
}

}  // namespace

SheetDialogs::SheetDialogs() {
    giveSheetsTheBackKey(*this);
}

void SheetDialogs::alert(std::string_view title, std::string_view message) {
    Sheet& sheet = openTitled("device/Alert", title, message);
    sheet.onPress(sheet.take("ok"), [&sheet] { sheet.dismiss(); });
}

void SheetDialogs::showProgress(std::string_view title, std::string_view message) {
    closeProgress();
    progress_ = &openTitled("device/Progress", title, message);
}

void SheetDialogs::closeProgress() {
    // Removal silences the sheet, so the watched pointer reads null at once, though the sheet is
    // destroyed only after the event.
    if (progress_) progress_->remove();
}

HouseBanner::HouseBanner() : holder_(stage().system().add()) {}

void HouseBanner::showBanner() {
    hideBanner();
    Clip& banner = holder_.add("device/Banner");
    banner.scaleToWidth(stage().width());
    // Scaling comes first, because height() includes the scale.
    banner.setY(stage().height() - banner.height());
    happened("banner shown");
}

void LoggedAnalytics::trackPageview(std::string_view page) {
    trace("page view " + std::string(page));
}

}  // namespace quorvo
