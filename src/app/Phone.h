#pragma once

#include "app/Options.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/posix/FolderLock.h"
#include "scene/PhoneWindow.h"
#include "scene/QuickScene.h"

namespace quorvo {

/// Where the program lies, with the seed, the sounds and the texts beside it.
std::filesystem::path installDirectory();

/// The app on its device: the one place that chooses a form for each of the device's interfaces.
class Phone {
public:
    /// What the real program and the driver choose differently.
    struct Surroundings {
        /// The local service reads its calendar too, from its own threads.
        const Clock& clock;
        Random& random;
        Http& network;
        Audio& audio;
        System& system;
    };

    /// Starts the app, up to its intro. `options.size` must be set. The window is not shown, and nothing moves until
    /// the stage is ticked. Throws when the app is already running on the same data folder.
    Phone(const Options& options, const Surroundings& surroundings);
    ~Phone();

    PhoneWindow& window() { return window_; }
    QuickScene& scene() { return scene_; }

private:
    struct Service;
    struct Insides;

    FolderLock lock_;
    std::unique_ptr<Service> service_;
    PhoneWindow window_;
    QuickScene scene_;
    Stage stage_;
    std::unique_ptr<Insides> insides_;
};

}  // namespace quorvo
