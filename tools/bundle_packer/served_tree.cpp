/*
 * Builds the complete served folder in memory, then puts the same copy under each language.
 * platformTree compiles every bundle and adds a text manifest beside it, followed by one JSON list
 * of them all. packBundles then clears each language's folder of what the tree lacks and writes
 * the tree into it. Paths enter the tree through addFile, which refuses those that could not exist
 * side by side on disk.
 */
#include "bundle_packer/served_tree.h"

#include "bundle_packer/pack_error.h"
#include "bundle_packer/resource_compiler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace packer {
namespace {

constexpr const char* languages[] = {"ca", "en"};
constexpr const char* platform = "Android"; // names both the folder and the manifest in it

// Works bit by bit from the lowest, with the register inverted at the start and the end; empty
// input gives 0.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xedb88320 : 0);
    }
    return ~crc;
}

// Bundle names may hold slashes, so "scene" and "scene/dice" would need one path to be a file and a folder.
void addFile(FileSet& tree, const QString& path, const QByteArray& content)
{
    for (const QString& other : tree.keys()) {
        if (other == path || other.startsWith(path + '/') || path.startsWith(other + '/'))
            throw PackError(QString("\"%1\" and \"%2\" cannot both be served: rename the bundle").arg(other, path));
    }
    tree.insert(path, content);
}

FileSet platformTree(const QString& assetsFolder)
{
    FileSet tree;
    QJsonObject entries;
    for (const BundleSource& source : readBundleSources(assetsFolder)) {
        const QByteArray bundle = compileResource(source);
        const QString sha256 = QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex();
        const QString manifest = QString("ManifestFileVersion: 0\nCRC: %1\nSHA256: %2\nSize: %3\nDependencies: [%4]\n")
                                     .arg(crc32(bundle))
                                     .arg(sha256)
                                     .arg(bundle.size())
                                     .arg(source.dependencies.join(", "));
        addFile(tree, source.name, bundle);
        // A bundle that is itself called "dice.manifest" clashes here with the manifest of "dice"
        // and stops the packing.
        addFile(tree, source.name + ".manifest", manifest.toUtf8());
        entries[source.name] = QJsonObject{
            {"sha256", sha256},
            {"size", bundle.size()},
            {"dependencies", QJsonArray::fromStringList(source.dependencies)},
        };
    }
    // Going through addFile means that a bundle named "Android" is refused and cannot replace this
    // list.
    addFile(tree, platform, QJsonDocument(QJsonObject{{"bundles", entries}}).toJson());

    if (const QString splash = QDir(assetsFolder).filePath("splash.jpg"); QFile::exists(splash))
        addFile(tree, "Splash.jpg", readFile(splash));
    return tree;
}

// The prefix carries the path from the top folder down, so that names compare directly with the
// keys of the tree.
void removeStale(const QDir& folder, const QString& prefix, const FileSet& wanted)
{
    // Hidden entries are not listed, so they stay, and so does any folder that holds one.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString name = prefix + entry.fileName();
        // A link to a folder is not entered; it is treated as a file, so its target's contents are
        // left alone.
        if (entry.isDir() && !entry.isSymLink()) {
            removeStale(QDir(entry.filePath()), name + '/', wanted);
            folder.rmdir(entry.fileName()); // succeeds only when nothing wanted is left in it
        } else if (!wanted.contains(name) && !QFile::remove(entry.filePath())) {
            throw PackError("cannot remove " + entry.filePath());
        }
    }
}

} // namespace

void packBundles(const QString& assetsFolder, const QString& outFolder)
{
    const FileSet tree = platformTree(assetsFolder);
    for (const char* language : languages) {
        const QDir folder(QDir(outFolder).filePath(QString("%1/%2").arg(language, platform)));
        // Removal comes first because an old folder "scene" would block a new file "scene", and an
        // old file would block a new folder.
        removeStale(folder, {}, tree);
        writeFolder(folder.path(), tree);
    }
}

} // namespace packer
