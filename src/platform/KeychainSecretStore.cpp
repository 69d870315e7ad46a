#include "platform/KeychainSecretStore.h"

#include "platform/core/AppError.h"

#include <QCoroSignal>
#include <QMetaObject>

#include <qt6keychain/keychain.h>

namespace {

const QString serviceName = QStringLiteral("Tavrosel");

// Runs the job to its end. It is started from the event loop, so its finished signal cannot fire
// before this coroutine waits for it.
QCoro::Task<> run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QMetaObject::invokeMethod(&job, &QKeychain::Job::start, Qt::QueuedConnection);
    co_await qCoro(&job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const QString& what, const QKeychain::Job& job) {
    throw AppError(QStringLiteral("%1 (%2)").arg(what, job.errorString()));
}

}  // namespace

std::unique_ptr<SecretStore> SecretStore::createDefault() { return std::make_unique<KeychainSecretStore>(); }

QCoro::Task<std::optional<QString>> KeychainSecretStore::read(QString key) {
    QKeychain::ReadPasswordJob job(serviceName);
    job.setKey(key);
    co_await run(job);
    if (job.error() == QKeychain::EntryNotFound) {
        co_return std::nullopt;
    }
    if (job.error() != QKeychain::NoError) {
        fail(QStringLiteral("Could not read from the system keychain."), job);
    }
    co_return job.textData();
}

QCoro::Task<> KeychainSecretStore::write(QString key, QString value) {
    QKeychain::WritePasswordJob job(serviceName);
    job.setKey(key);
    job.setTextData(value);
    co_await run(job);
    if (job.error() != QKeychain::NoError) {
        fail(QStringLiteral("Could not save to the system keychain."), job);
    }
}

// Removing what is not there is no failure: the entry is gone either way.
QCoro::Task<> KeychainSecretStore::remove(QString key) {
    QKeychain::DeletePasswordJob job(serviceName);
    job.setKey(key);
    co_await run(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        fail(QStringLiteral("Could not remove an entry from the system keychain."), job);
    }
}
