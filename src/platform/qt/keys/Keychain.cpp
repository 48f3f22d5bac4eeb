#include "keys/Keychain.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QThread>
#include <functional>

namespace quorvo::keychain {
namespace {

constexpr auto service = "Quorvo Mobile";
constexpr int busTimeoutMs = 1000;
constexpr int exitTimeoutMs = 200;

/// An object of the key store's thread. QtKeychain has one queue of jobs per process, bound to the thread that used
/// it first, and a job must not be deleted before it ends: so the thread is started once and never destroyed.
QObject& worker() {
    static QObject* const object = [] {
        static auto* const thread = new QThread;
        auto* const resident = new QObject;
        resident->moveToThread(thread);
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            thread->wait(exitTimeoutMs);
        });
        return resident;
    }();
    return *object;
}

/// A locked keyring answers "not found" too, so that answer counts only from a keyring known to be open.
bool keyringIsOpen() {
    auto question =
        QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
                                       "org.freedesktop.DBus.Properties", "Get");
    question.setArguments({"org.freedesktop.Secret.Collection", "Locked"});
    const QDBusReply<QVariant> locked = QDBusConnection::sessionBus().call(question, QDBus::Block, busTimeoutMs);
    return locked.isValid() && !locked.value().toBool();
}

Answer answerOf(const QKeychain::ReadPasswordJob& job) {
    if (job.error() == QKeychain::NoError) return {Answer::Outcome::Done, job.textData().toStdString()};
    if (job.error() == QKeychain::EntryNotFound && keyringIsOpen()) return {Answer::Outcome::NoEntry};
    return {Answer::Outcome::Failed};
}

Answer answerOf(const QKeychain::WritePasswordJob& job) {
    return {job.error() == QKeychain::NoError ? Answer::Outcome::Done : Answer::Outcome::Failed};
}

template <typename Job>
Request submit(const std::string& entry, const std::function<void(Job&)>& prepare) {
    const auto promise = std::make_shared<std::promise<Answer>>();
    Request request = promise->get_future().share();
    QMetaObject::invokeMethod(&worker(), [=] {
        auto* const job = new Job(service, &worker());  // It deletes itself once finished.
        job->setKey(QString::fromStdString(entry));
        prepare(*job);
        QObject::connect(
            job, &Job::finished, job, [=] { promise->set_value(answerOf(*job)); }, Qt::SingleShotConnection);
        job->start();
    });
    return request;
}

}  // namespace

Request read(const std::string& entry) {
    return submit<QKeychain::ReadPasswordJob>(entry, [](auto&) {});
}

Request write(const std::string& entry, const std::string& secret) {
    return submit<QKeychain::WritePasswordJob>(
        entry, [secret](auto& job) { job.setTextData(QString::fromStdString(secret)); });
}

}  // namespace quorvo::keychain
