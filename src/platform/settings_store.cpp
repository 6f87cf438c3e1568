/*
 * Holds the settings as one JSON object, loaded from a path fixed at construction, so DataFolder
 * must be opened first.
 */
#include "platform/settings_store.h"

#include "platform/data_folder.h"

#include <QJsonDocument>

SettingsStore::SettingsStore()
    : m_path(DataFolder::Instance().filePath("settings.json")),
      m_values(QJsonDocument::fromJson(readFile(m_path)).object()),
      m_saved(m_values)
{
}

void SettingsStore::save()
{
    if (m_values == m_saved)
        return;
    // m_saved follows only a successful write, so the next save() retries a failed one.
    if (writeFileAtomically(m_path, QJsonDocument(m_values).toJson()))
        m_saved = m_values;
    else
        qWarning("Could not write %s", qPrintable(m_path));
}
