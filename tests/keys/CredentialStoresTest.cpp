/*
 * Runs the credential stores against a real keyring daemon on the session bus and against the
 * plain file in the data folder. The fixture controls the daemon, and each test checks what a
 * store reads back and whether a token is left in the folder. Throughout, an empty Credentials
 * means that nothing is stored, while nullopt means that the store could not tell. The program
 * also starts itself as a child process to save an account on behalf of an earlier run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "keys/CredentialStores.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto keyringPassword = "apriti sesamo";
// The accented letter, quotes and line break must survive storage unchanged. Both accounts' tokens
// begin with "token-", which tokenInFolder searches for.
const Credentials anna{.token = "token-anna", .userPassword = "pàss \"word\"\n", .userSessionId = "session-anna"};
const Credentials bruno{.token = "token-bruno"};

template <typename Condition>
bool eventually(const Condition& condition) {
    // Sleeps for up to 500 times 20 ms, about 10 seconds. The condition may run many times, so it
    // has to bear repeating.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

/// A data folder, and a real gnome-keyring that a test starts, locks, freezes and stops.
class CredentialStores : public testing::Test {
protected:
    void TearDown() override { stopKeyring(); }

    /// One run of the app. The generous default keeps a busy machine from looking like a silent key store.
    std::unique_ptr<CredentialStore> run(std::chrono::milliseconds patience = 10s) const {
        return openCredentialStore(folder, patience);
    }

    /// In a process of its own, because libsecret cannot follow a keyring that restarts under it.
    void storeAnnaOnAnEarlierRun() const {
        // The child takes the --store-anna branch in main and exits with 0 only if the write
        // succeeded. With no token in the folder afterwards, the account must be in the keyring.
        ASSERT_EQ(QProcess::execute(QCoreApplication::applicationFilePath(), {"--store-anna", folder.c_str()}), 0);
        ASSERT_FALSE(tokenInFolder());
    }

    void startKeyring(bool unlocked = true) {
        QStringList arguments{"--foreground", "--components=secrets"};
        if (unlocked) arguments << "--unlock";
        daemon.start("gnome-keyring-daemon", arguments);
        ASSERT_TRUE(daemon.waitForStarted());
        if (unlocked) daemon.write(keyringPassword);
        // With --unlock the daemon reads the password from its input until the end, so the channel
        // has to be closed.
        daemon.closeWriteChannel();
        daemon.waitForBytesWritten();
        ASSERT_TRUE(eventually([this] {
            QCoreApplication::processEvents();
            return keyringOnBus();
        }));
    }

    void stopKeyring() {
        // A kill also ends a daemon frozen by SIGSTOP, and does nothing if none was started.
        // Waiting for the bus name to go keeps the next startKeyring from taking the old
        // registration for the new one.
        daemon.kill();
        daemon.waitForFinished();
        ASSERT_TRUE(eventually([] { return !keyringOnBus(); }));
    }

    /// What the user's answer to the password prompt does.
    static void unlockKeyring() {
        const auto call = [](const char* interface, const char* method, const QVariantList& arguments) {
            auto message = QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets",
                                                          interface, method);
            message.setArguments(arguments);
            return QDBusConnection::sessionBus().call(message);
        };
        const auto opened =
            call("org.freedesktop.Secret.Service", "OpenSession", {"plain", QVariant::fromValue(QDBusVariant(""))});
        QDBusArgument secret;
        secret.beginStructure();
        // The secret is made of the session path, which is the second value of the OpenSession
        // reply, then empty parameters for the plain algorithm, the password and its content type.
        secret << opened.arguments().value(1).value<QDBusObjectPath>() << QByteArray() << QByteArray(keyringPassword)
               << QString("text/plain");
        secret.endStructure();
        const QDBusObjectPath keyring("/org/freedesktop/secrets/collection/login");
        const auto reply = call("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
                                {QVariant::fromValue(keyring), QVariant::fromValue(secret)});
        ASSERT_EQ(reply.errorMessage().toStdString(), "");
    }

    // The daemon must be running: otherwise processId is 0, and kill would signal the test's own
    // process group.
    void signalKeyring(int signal) const { ::kill(static_cast<pid_t>(daemon.processId()), signal); }

    static bool keyringOnBus() {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.secrets");
    }

    bool tokenInFolder() const {
        // The folder must exist by now, or the iterator throws; the fixture only names it.
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string content;
            std::getline(std::ifstream(entry.path()), content, '\0');
            if (content.find("token-") != std::string::npos) return true;
        }
        return false;
    }

    QTemporaryDir root;
    // Built from root, so it has to be declared after it.
    fs::path folder = fs::path(root.path().toStdString()) / "data";
    QProcess daemon;
};

TEST_F(CredentialStores, FileIsOwnerOnlyAndReportsFailures) {
    ::umask(0);
    EXPECT_EQ(openCredentialFile(folder)->read(), Credentials{});
    ASSERT_TRUE(openCredentialFile(folder)->write(bruno));
    ASSERT_TRUE(openCredentialFile(folder)->write(anna));
    EXPECT_EQ(openCredentialFile(folder)->read(), anna);
    const fs::path file = folder / "credentials";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A directory in the file's place makes both reading and writing fail.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(openCredentialFile(folder)->read(), std::nullopt);
    EXPECT_FALSE(openCredentialFile(folder)->write(anna));
    EXPECT_FALSE(tokenInFolder());
}

TEST_F(CredentialStores, WorkingKeyringKeepsSecretsOutOfTheFolder) {
    startKeyring();
    EXPECT_EQ(run()->read(), Credentials{});
    ASSERT_TRUE(run()->write(bruno));
    ASSERT_TRUE(run()->write(anna));
    EXPECT_FALSE(tokenInFolder());
    EXPECT_EQ(run()->read(), anna);

    // The entry must still be found after the folder's path changes.
    const fs::path moved = folder.string() + "-moved";
    fs::rename(folder, moved);
    folder = moved;
    EXPECT_EQ(run()->read(), anna);
}

TEST_F(CredentialStores, LockedOrAbsentKeyringDoesNotCostTheAccount) {
    startKeyring();
    storeAnnaOnAnEarlierRun();
    stopKeyring();

    const auto store = run();
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "locked" : "absent");
        if (present) startKeyring(false);
        EXPECT_EQ(store->read(), std::nullopt);
        // Writing empty credentials must fail too, or the account would seem erased while its
        // entry remains.
        EXPECT_FALSE(store->write({}));
    }

    unlockKeyring();
    EXPECT_EQ(store->read(), anna);
}

TEST_F(CredentialStores, SilentKeyringIsWaitedForOnceAndALoginMeanwhileIsKept) {
    startKeyring();
    ASSERT_TRUE(run()->write(anna));
    signalKeyring(SIGSTOP);

    const auto store = run(1s);
    const auto before = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(store->read(), std::nullopt);
    // Five separate waits of 1 second would take 5, so staying below 3 shows that the silence is
    // remembered.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    ASSERT_TRUE(store->write(bruno));
    EXPECT_EQ(openCredentialFile(folder)->read(), bruno);

    signalKeyring(SIGCONT);
    // A write may still land in the file at first, so it is repeated until the token has left the
    // folder.
    EXPECT_TRUE(eventually([&] { return store->write(bruno) && !tokenInFolder(); }));
    EXPECT_EQ(run()->read(), bruno);
}

TEST_F(CredentialStores, FileWrittenWithoutKeyringOutranksItsOldEntryAndMovesIn) {
    startKeyring();
    storeAnnaOnAnEarlierRun();
    stopKeyring();
    ASSERT_TRUE(run()->write(bruno));
    EXPECT_TRUE(tokenInFolder());

    startKeyring();
    const auto store = run();
    // The keyring still holds anna from the earlier run, but the file is newer and wins.
    EXPECT_EQ(store->read(), bruno);
    EXPECT_TRUE(eventually([&] { return store->write(bruno) && !tokenInFolder(); }));
    EXPECT_EQ(run()->read(), bruno);
}

TEST_F(CredentialStores, EntryGoneFromAnOpenKeyringIsEmptyNotFailed) {
    startKeyring();
    storeAnnaOnAnEarlierRun();
    stopKeyring();
    // Done while the daemon is stopped, so that it starts again without the entry.
    fs::remove_all(fs::path(qgetenv("HOME").toStdString()) / ".local/share/keyrings");
    startKeyring();
    EXPECT_EQ(run()->read(), Credentials{});
}

}  // namespace
}  // namespace quorvo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QUORVO_PRIVATE_DESKTOP")) {
        std::cerr << "Run these tests through CTest or tests/keys/private-desktop: they erase the keyring they find.\n";
        return 2;
    }
    const QCoreApplication application(argc, argv);
    // Handled before GoogleTest starts, so the child runs no tests.
    if (argc == 3 && argv[1] == std::string_view("--store-anna")) {
        return quorvo::openCredentialStore(argv[2], std::chrono::seconds(10))->write(quorvo::anna) ? 0 : 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
