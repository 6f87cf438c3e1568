/*
 * Reads each asset folder that holds a bundle.json into bundle sources, one for the bundle's name
 * and one for each alias. It works in two passes: the first collects files and direct dependencies
 * under every name, the second turns these into complete lists. Any mistake in a description ends
 * the whole run with a PackError.
 */
#include "bundle_packer/bundle_source.h"

#include "bundle_packer/pack_error.h"
#include "bundle_packer/synthesiser.h"

#include <QDir>
#include <QJsonArray>

namespace packer {
namespace {

using DependencyTable = QMap<QString, QStringList>;

QStringList nameList(const QJsonObject& description, const QString& key, const QString& path)
{
    const QJsonValue value = description[key];
    // A missing key counts as an empty list. Anything else that is no array, or an array with an
    // entry that is no string, is refused.
    bool valid = value.isUndefined() || value.isArray();
    QStringList names;
    for (const QJsonValue entry : value.toArray()) {
        valid = valid && entry.isString();
        names << entry.toString();
    }
    if (!valid)
        throw PackError(QString("%1: \"%2\" must be a list of names").arg(path, key));
    return names;
}

FileSet readContent(const QDir& folder)
{
    FileSet files = readFolder(folder.path());
    // The description of the sounds is taken out of the bundle and the sounds made from it go in
    // under "sounds/".
    if (files.remove("sounds.json")) {
        const FileSet sounds = synthesiseSounds(folder.filePath("sounds.json"));
        for (const auto& [name, wav] : sounds.asKeyValueRange())
            files.insert("sounds/" + name, wav);
    }
    return files;
}

// The client asks for a bundle's dependencies once and does not follow theirs, so the list must be complete.
QStringList allDependencies(const QString& name, const DependencyTable& direct)
{
    QStringList found;
    // If a needs b and b needs c, a gets both. A name is followed only the first time it is found,
    // so shared dependencies appear once and a loop among other bundles still ends.
    for (QStringList pending = direct[name]; !pending.isEmpty();) {
        const QString next = pending.takeLast();
        if (!direct.contains(next))
            throw PackError(QString("bundle \"%1\" depends on \"%2\", which does not exist").arg(name, next));
        // A way back to the bundle itself is refused, however many steps it takes.
        if (next == name)
            throw PackError(QString("bundle \"%1\" depends on itself").arg(name));
        if (!found.contains(next)) {
            found << next;
            pending << direct[next];
        }
    }
    // The order of the walk depends on how the lists are written; sorting makes the result
    // independent of it.
    found.sort();
    return found;
}

} // namespace

std::vector<BundleSource> readBundleSources(const QString& assetsFolder)
{
    const QDir assets(assetsFolder);
    if (!assets.exists())
        throw PackError(assetsFolder + " is not a folder");

    std::vector<BundleSource> sources;
    DependencyTable direct;
    for (const QString& entry : assets.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(assets.filePath(entry));
        const QString path = folder.filePath("bundle.json");
        if (!QFile::exists(path))
            continue;

        const QJsonObject description = readJsonObject(path);
        // Only the client uses these two, but a mistake is cheaper to find here.
        nameList(description, "scenes", path);
        nameList(description, "templates", path);

        const FileSet files = readContent(folder);
        const QStringList names = QStringList{description["name"].toString()} + nameList(description, "aliases", path);
        for (const QString& name : names) {
            if (!isSafeName(name))
                throw PackError(QString("%1: \"%2\" is not a usable bundle name").arg(path, name));
            // Names and aliases share one table, so an alias cannot repeat another bundle's name
            // either.
            if (direct.contains(name))
                throw PackError(QString("%1: another bundle is already named \"%2\"").arg(path, name));
            direct.insert(name, nameList(description, "dependencies", path));
            sources.push_back({name, {}, files});
        }
    }
    // Only now are all names known: a bundle may depend on one whose folder is read after its own.
    for (BundleSource& source : sources)
        source.dependencies = allDependencies(source.name, direct);
    return sources;
}

} // namespace packer
