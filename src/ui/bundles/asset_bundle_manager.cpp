/*
 * Turns a bundle name into a shared AssetBundle and fills it from the shipped files, the cache or
 * the server, in that order. A request returns at once with a set whose progress and error the
 * caller polls while the download routine works on. m_bundles refers to bundles only weakly, so
 * that they can unmount; m_LoadedAssetBundles owns the sets that were retained, until their count
 * falls to zero. Bundles that are not shipped need the source address set and Initialize completed
 * first.
 */
#include "ui/bundles/asset_bundle_manager.h"

#include "core/log_manager.h"
#include "platform/data_folder.h"
#include "platform/http.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// 268,435,456 bytes, the most that a download may ask for whatever size the manifest lists.
constexpr qint64 largestBundle = 256 << 20;

QString shippedPath(const QString& name)
{
    return ":/shipped/" + name;
}

bool isShipped(const QString& name)
{
    return AssetBundle::isSafeName(name) && QFile::exists(shippedPath(name));
}

// One flat file for each name, so a new version replaces the old one.
QString cachePath(const QString& name)
{
    return DataFolder::Instance().filePath("bundles/" + QUrl::toPercentEncoding(name));
}

bool matches(const QByteArray& bytes, const BundleEntry& entry)
{
    // Comparing sizes first spares hashing data of the wrong length, such as a cache file that was
    // cut short.
    return bytes.size() == entry.size &&
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == QByteArray::fromHex(entry.sha256.toLatin1());
}

QString downloadFailure(const QString& name, const QString& address, const QString& reason)
{
    return QString("Failed downloading bundle %1 from %2: %3").arg(name, address, reason);
}

} // namespace

AssetBundleManager::AssetBundleManager()
    : m_shippedManifest(json::parse<BundleManifest>(readFile(shippedPath(platformName))).value_or(BundleManifest()))
{
}

Future<bool> AssetBundleManager::Initialize()
{
    const Future<bool> result;
    m_routines.start(fetchManifest(result));
    return result;
}

// A reply without any bundles counts as a failure. On failure the manifest from an earlier fetch
// stays in use.
Routine AssetBundleManager::fetchManifest(Future<bool> result)
{
    const QString address = addressOf(platformName);
    const HttpResponse response = co_await Http::get(address);
    const auto manifest = json::parse<BundleManifest>(response.body);
    const bool isUsable = response.ok() && manifest && !manifest->bundles.isEmpty();
    if (isUsable)
        m_manifest = manifest;
    else
        LogManager::LogError(downloadFailure(platformName, address, response.ok() ? "Not a manifest" : response.error));
    result.resolve(isUsable);
}

BundleSet AssetBundleManager::request(const QString& name)
{
    // Shipped bundles take their dependencies from the shipped manifest, so they can be requested
    // before Initialize has succeeded.
    const BundleManifest& manifest = m_manifest && !isShipped(name) ? *m_manifest : m_shippedManifest;
    QList<std::shared_ptr<AssetBundle>> bundles{obtain(name)};
    if (bundles.first()->error.isEmpty()) {
        // One pass is enough, without recursion, because the manifest lists indirect dependencies
        // too. If the wanted bundle has failed already, none of them is started.
        for (const QString& dependency : manifest.bundles.value(name).dependencies)
            bundles.append(obtain(dependency));
    }
    return BundleSet(bundles);
}

std::shared_ptr<AssetBundle> AssetBundleManager::obtain(const QString& name)
{
    // A bundle that is alive and has no error is shared, so two requests for one name cause a
    // single download. A failed one is replaced by a new object, while its earlier holders still
    // see the old error.
    if (const auto known = m_bundles.value(name).lock(); known && known->error.isEmpty())
        return known;

    const auto bundle = std::make_shared<AssetBundle>(name);
    m_bundles.insert(name, bundle);
    if (isShipped(name))
        bundle->mount(readFile(shippedPath(name)));
    else if (!m_manifest)
        bundle->error = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
    else if (!AssetBundle::isSafeName(name) || !m_manifest->bundles.contains(name))
        bundle->error = name + " is not a valid asset bundle.";
    else
        m_routines.start(download(bundle, m_manifest->bundles.value(name)));
    return bundle;
}

// Both parameters are copies because the routine outlasts the call: the pointer keeps the bundle
// alive during the download, and the entry stays as it was even if a new manifest arrives
// meanwhile.
Routine AssetBundleManager::download(std::shared_ptr<AssetBundle> bundle, BundleEntry entry)
{
    const QString path = cachePath(bundle->name);
    if (const QByteArray cached = readFile(path); matches(cached, entry)) {
        bundle->mount(cached);
        co_return;
    }

    const QString address = addressOf(bundle->name);
    // A listed size of 0 becomes 1, which keeps the division below defined. With a size of 200, 50
    // bytes received give a progress of 0.25.
    const qint64 size = std::clamp<qint64>(entry.size, 1, largestBundle);
    const auto follow = [target = bundle.get(), size](qint64 received, qint64) {
        target->progress = std::min(1.0, double(received) / double(size));
    };
    const HttpOptions options{.maxBytes = size, .onProgress = {bundle.get(), follow}};
    const HttpResponse response = co_await Http::get(address, options);

    if (response.ok() && matches(response.body, entry)) {
        bundle->mount(response.body);
        // Only bytes that did mount are written to the cache. A failed write costs no more than
        // another download later, so the bundle stays usable.
        if (bundle->isMounted() && !writeFileAtomically(path, response.body))
            LogManager::LogError("[AssetBundleManager] " + bundle->name + " could not be cached");
        co_return;
    }
    // The bundles may have been published anew during this run; the next try then needs the new manifest.
    if (response.status == 200)
        (void)Initialize();
    bundle->error = downloadFailure(bundle->name, address, response.ok() ? "Not the listed content" : response.error);
}

void AssetBundleManager::retain(const BundleSet& set)
{
    LoadedAssetBundle& loaded = m_LoadedAssetBundles[set.wanted().name];
    // The count belongs to the wanted bundle's name alone; its dependencies are held through the
    // stored set.
    loaded.m_AssetBundle = set;
    ++loaded.m_ReferencedCount;
}

void AssetBundleManager::UnloadAssetBundle(const QString& name)
{
    const auto loaded = m_LoadedAssetBundles.find(name);
    // After two retains the first call lowers the count to 1 and returns, and the second reaches 0
    // and erases the set. The files stay mounted while anything else still holds the bundles.
    if (loaded == m_LoadedAssetBundles.end() || --loaded->m_ReferencedCount > 0)
        return;
    m_LoadedAssetBundles.erase(loaded);
    LogManager::LogNormal("[AssetBundleManager] " + name + " has been unloaded successfully");
}
