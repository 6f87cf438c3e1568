/*
 * Moves whole files and folders between disk and memory, and turns a failure to open, parse or
 * save into PackError. readJsonObject and readFolder both go through readFile, so an unreadable
 * file stops them with its path in the message. writeFolder takes the same kind of relative paths
 * that readFolder makes.
 */
#include "bundle_packer/files.h"

#include "bundle_packer/pack_error.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace packer {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackError(QString("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QJsonObject readJsonObject(const QString& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path), &error);
    if (error.error != QJsonParseError::NoError)
        throw PackError(QString("%1: %2 at byte %3").arg(path, error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw PackError(path + ": expected a JSON object");
    return document.object();
}

FileSet readFolder(const QString& folder)
{
    FileSet files;
    const QDir root(QDir(folder).absolutePath());
    // A folder that does not exist yields an empty set here, not an error.
    for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(root.relativeFilePath(path), readFile(path));
    }
    return files;
}

void writeFolder(const QString& folder, const FileSet& files)
{
    for (const auto& [name, content] : files.asKeyValueRange()) {
        const QString path = QDir(folder).filePath(name);
        // The result goes unchecked because a folder that could not be made fails the open below.
        QDir().mkpath(QFileInfo(path).path());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
            throw PackError(QString("cannot write %1: %2").arg(path, file.errorString()));
    }
}

bool isSafeName(const QString& name)
{
    // Each part must begin with a word character, so "dice/roll-2" passes while "../x", "/x", ".x"
    // and "a//b" fail.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(R"(\w[\w.-]*(/\w[\w.-]*)*)"));
    return pattern.match(name).hasMatch();
}

} // namespace packer
