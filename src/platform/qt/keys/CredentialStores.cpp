#include "keys/CredentialStores.h"

#include "keys/CredentialsText.h"
#include "keys/Keychain.h"
#include "keys/PrivateFile.h"
#include "platform/Log.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using Outcome = keychain::Answer::Outcome;

constexpr auto fileName = "credentials";
constexpr auto markerName = "credentials-in-key-store";

std::optional<Credentials> readFrom(const PrivateFile& file) {
    if (file.missing()) return Credentials{};
    const auto text = file.read();
    if (!text) return std::nullopt;
    return credentialsFromText(*text);
}

bool answered(const keychain::Request& request, std::chrono::milliseconds wait = 0ms) {
    return request.wait_for(wait) == std::future_status::ready;
}

/// The file alone.
class FileStore final : public CredentialStore {
public:
    explicit FileStore(const std::filesystem::path& folder) : file_(folder / fileName) {}
    std::optional<Credentials> read() override { return readFrom(file_); }
    bool write(const Credentials& credentials) override { return file_.write(credentialsToText(credentials)); }

private:
    PrivateFile file_;
};

/// The key store, with the file standing in while there is none or it does not answer. The folder says where the
/// credentials are, whatever the key store does on this run: in the file if there is one, else in the key store if
/// there is the marker (which holds only the entry's name), else nowhere.
class SystemStore final : public CredentialStore {
public:
    SystemStore(const std::filesystem::path& folder, std::chrono::milliseconds patience)
        : file_(folder / fileName),
          marker_(folder / markerName),
          entry_(marker_.read().value_or(folder.string())),
          patience_(patience) {}

    ~SystemStore() override { finishMove(); }

    std::optional<Credentials> read() override {
        finishMove();
        held_ = file_.missing() ? readKeyStore() : readFileAndStartMove();
        unreadable_ = !held_;
        return held_;
    }

    bool write(const Credentials& credentials) override {
        finishMove();
        if (credentials == held_) return true;
        // After a failed read the app has no token to write back, and must not erase the one it could not see.
        if (unreadable_ && credentials.token.empty()) return false;

        const std::string text = credentialsToText(credentials);
        const auto wait = currentPatience();
        move_ = latest_ = keychain::write(entry_, text);
        move_.wait_for(wait);
        if (!finishMove()) {
            trace("no key store took the credentials: they go to an owner-only file");
            if (!file_.write(text)) {
                held_.reset();
                return false;
            }
        }
        held_ = credentials;
        unreadable_ = false;
        return true;
    }

private:
    std::optional<Credentials> readKeyStore() {
        if (marker_.missing()) return Credentials{};
        const auto wait = currentPatience();
        latest_ = keychain::read(entry_);
        if (!answered(latest_, wait) || latest_.get().outcome == Outcome::Failed) {
            trace("the key store is locked or does not answer");
            return std::nullopt;
        }
        return credentialsFromText(latest_.get().secret);
    }

    /// Offers the file's credentials to the key store, which may be back, without waiting for it.
    std::optional<Credentials> readFileAndStartMove() {
        auto credentials = readFrom(file_);
        if (credentials) move_ = latest_ = keychain::write(entry_, credentialsToText(*credentials));
        return credentials;
    }

    /// If the key store has taken the latest credentials by now, makes it the place where they are.
    bool finishMove() {
        if (!move_.valid() || !answered(move_)) return false;
        const bool taken = move_.get().outcome == Outcome::Done;
        move_ = {};
        return taken && marker_.write(entry_) && file_.remove();
    }

    /// Requests queue up, so there is no use in waiting behind one that is still unanswered.
    std::chrono::milliseconds currentPatience() const {
        return latest_.valid() && !answered(latest_) ? 0ms : patience_;
    }

    PrivateFile file_;
    PrivateFile marker_;
    std::string entry_;
    std::chrono::milliseconds patience_;
    std::optional<Credentials> held_;  ///< What is known to be stored.
    bool unreadable_ = false;
    keychain::Request latest_;
    keychain::Request move_;  ///< The latest write, until its answer has been acted on.
};

}  // namespace

std::unique_ptr<CredentialStore> openCredentialStore(const std::filesystem::path& folder,
                                                     std::chrono::milliseconds patience) {
    return std::make_unique<SystemStore>(folder, patience);
}

std::unique_ptr<CredentialStore> openCredentialFile(const std::filesystem::path& folder) {
    return std::make_unique<FileStore>(folder);
}

}  // namespace quorvo
