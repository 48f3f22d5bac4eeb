#pragma once

namespace quorvo {

/// The screen that opens the access screen, and closes it again.
class AccessHost {
public:
    virtual ~AccessHost() = default;
    /// The player has gone back, or has logged in.
    virtual void onBackToGiocaFromRegistrati() = 0;
    /// The player has registered, and leaves the success panel.
    virtual void onBackToGiocaFromRegistrazioneOK() = 0;
};

}  // namespace quorvo
