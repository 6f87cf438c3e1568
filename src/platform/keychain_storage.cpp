/*
 * Keeps the secrets in memory and mirrors them as one JSON object in the profile's keychain entry.
 * The constructor starts a read that ends later through the event loop; until then persist() only
 * marks a change, which the read's handler writes out.
 */
#include "platform/keychain_storage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>

#include <qt6keychain/keychain.h>

namespace {
const QString service = QStringLiteral("portal");
}

KeychainStorage::KeychainStorage(QString profile) : m_profile(std::move(profile))
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(m_profile);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        m_loaded = true;
        // A missing entry is normal before the first write, so the keychain still counts as
        // usable.
        m_available = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        const QJsonObject stored = QJsonDocument::fromJson(job->textData().toUtf8()).object();
        for (const QString& key : stored.keys()) {
            // A key already in memory was written or removed while the read was under way, so it
            // is newer than the stored one.
            if (!m_secrets.contains(key))
                m_secrets.insert(key, stored[key].toString());
        }
        if (m_changed)
            persist();
    });
    job->start();
}

KeychainStorage::~KeychainStorage()
{
    constexpr int patienceMs = 3000;
    // The load is awaited too, since earlier changes are written only from its handler. Both jobs
    // finish through events, hence the processing here.
    for (QDeadlineTimer deadline(patienceMs); (m_writing || !m_loaded) && !deadline.hasExpired(); QThread::msleep(1))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void KeychainStorage::persist()
{
    // Marked before the return, so that changes made during a write are not lost: three of them
    // lead to one more write, with the latest values.
    m_changed = true;
    if (!m_available || m_writing)
        return;
    m_changed = false;
    m_writing = true;

    QJsonObject stored;
    for (const auto& [key, secret] : m_secrets.asKeyValueRange()) {
        if (!secret.isEmpty())
            stored[key] = secret;
    }
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(m_profile);
    job->setTextData(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        m_writing = false;
        if (job->error() != QKeychain::NoError)
            qWarning("The keychain refused a write: %s", qPrintable(job->errorString()));
        if (m_changed)
            persist();
    });
    job->start();
}
