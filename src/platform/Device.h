#pragma once

#include <filesystem>

namespace quorvo {

class Adverts;
class Analytics;
class Audio;
class Clock;
class CredentialStore;
class Dialogs;
class Files;
class Localisation;
class Random;
class SocialNetwork;
class System;

/// Everything that the app uses of the phone, beside the stage.
struct Device {
    const Clock& clock;
    Random& random;
    Random& secureRandom;
    Files& files;
    CredentialStore& credentials;
    Audio& audio;
    Dialogs& dialogs;
    Adverts& adverts;
    Analytics& analytics;
    SocialNetwork& social;
    Localisation& localisation;
    System& system;
    /// Read-only: what ships with the app.
    std::filesystem::path installDirectory;
    /// Where the app keeps its files.
    std::filesystem::path desktopDirectory;
};

}  // namespace quorvo
