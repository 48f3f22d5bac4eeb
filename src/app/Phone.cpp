#include "app/Phone.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "api/TextLimits.h"
#include "app/Application.h"
#include "keys/CredentialStores.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/LocalSocialNetwork.h"
#include "platform/posix/PosixFiles.h"
#include "profile/Profile.h"
#include "scene/Kit.h"
#include "scene/XliffLocalisation.h"
#if QUORVO_LOCAL_SERVICE
#include "platform/Log.h"
#include "service/LocalService.h"
#endif

namespace quorvo {

namespace {

std::filesystem::path dataDirectory(const Options& options) {
    if (options.dataDir) return *options.dataDir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/quorvo-mobile";
}

Configuration configurationFor(const std::string& root) {
    const std::string tiles(profile::mapTileAddress);
    return {.URL_WEBSITE = root,
            .token_developer = std::string(profile::developerToken),
            .servicePassword = std::string(profile::servicePassword),
            .FACEBOOK_APP_ID = std::string(profile::socialAppId),
            .ADMOB_ACCOUNT_ID = std::string(profile::adUnitId),
            .ANALYTICS_ID = std::string(profile::analyticsId),
            .mapTileAddress = tiles.empty() ? root + "tiles/{z}/{x}/{y}{r}.png" : tiles,
            .mapCredit = std::string(profile::mapCredit),
            .storePageAddress = std::string(profile::storePageAddress),
            .sharePictureAddress = std::string(profile::sharePictureAddress)};
}

QSize windowSize(const Options& options) {
    installKit();
    return QSizeF(options.size->width, options.size->height).toSize();
}

}  // namespace

std::filesystem::path installDirectory() {
    return QCoreApplication::applicationDirPath().toStdString();
}

/// Where the game service is; in the local profile, inside this process.
struct Phone::Service {
    Service(const Options& options, [[maybe_unused]] const Clock& clock)
        : root(options.serviceRoot.empty() ? profile::serviceRoot : options.serviceRoot) {
#if QUORVO_LOCAL_SERVICE
        if (!root.empty()) return;
        try {
            local.emplace(LocalService::Settings{.dataDir = dataDirectory(options) / "service",
                                                 .developerToken = std::string(profile::developerToken),
                                                 .servicePassword = std::string(profile::servicePassword),
                                                 .now = [&clock] { return clock.now(); }});
            root = local->root();
        } catch (const std::exception& error) {
            // The app then behaves as it does without a network.
            trace(std::string("The local service did not start: ") + error.what());
        }
#endif
    }

    std::string root;
#if QUORVO_LOCAL_SERVICE
    std::optional<LocalService> local;
#endif
};

struct Phone::Insides {
    Insides(const Options& options, const Surroundings& around, const std::string& root)
        : data(dataDirectory(options)),
          credentials(options.dataDir ? openCredentialFile(data) : openCredentialStore(data)),
          application({.clock = around.clock,
                       .random = around.random,
                       .secureRandom = secureRandom,
                       .files = files,
                       .credentials = *credentials,
                       .audio = around.audio,
                       .dialogs = dialogs,
                       .adverts = banner,
                       .analytics = analytics,
                       .social = social,
                       .localisation = localisation,
                       .system = around.system,
                       .installDirectory = options.installDir.value_or(installDirectory()),
                       .desktopDirectory = data},
                      configurationFor(root)) {}

    std::filesystem::path data;
    SecureRandom secureRandom;
    PosixFiles files;
    std::unique_ptr<CredentialStore> credentials;
    HouseBanner banner;
    SheetDialogs dialogs;
    LoggedAnalytics analytics;
    // A whole name no longer than a first name may be leaves room for both of its halves and for the nickname.
    LocalSocialNetwork social{secureRandom,
                              {.name = longestText(TextKind::Name),
                               .email = longestText(TextKind::Email),
                               .town = longestText(TextKind::Town)}};
    XliffLocalisation localisation;
    Application application;
};

Phone::Phone(const Options& options, const Surroundings& surroundings)
    : lock_(dataDirectory(options)),
      service_(std::make_unique<Service>(options, surroundings.clock)),
      window_(windowSize(options)),
      scene_(window_.screen()),
      stage_(scene_, surroundings.clock, surroundings.network, options.dpi),
      insides_(std::make_unique<Insides>(options, surroundings, service_->root)) {
    window_.feed(stage_);
    stage_.dispatch([this] { stage_.resized(); });
}

Phone::~Phone() = default;

}  // namespace quorvo
