#pragma once

#include <filesystem>
#include <memory>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace quorvo {

/// Plays the Ogg files of `folder` on the sound device, or in silence where there is none. Returns at once: the
/// device opens in the background. `clock` must outlive every use of the result and of its channels.
std::unique_ptr<Audio> openAudio(const std::filesystem::path& folder, const Clock& clock);

/// The same lengths and timing, without ever touching a device.
std::unique_ptr<Audio> openSilentAudio(const std::filesystem::path& folder, const Clock& clock);

}  // namespace quorvo
