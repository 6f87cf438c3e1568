// Brings bundles from the program, the cache or the web, checks them against the platform manifest and mounts them.
#pragma once

#include "engine/future.h"
#include "engine/singleton.h"
#include "ui/bundles/asset_bundle.h"

class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    // Names both the folder on the server and the manifest in it.
    static inline const QString platformName = QStringLiteral("Android");

    AssetBundleManager();

    void SetSourceAssetBundleURL(const QString& absolutePath)
    {
        BaseDownloadingURL = absolutePath + platformName + u'/';
    }
    QString addressOf(const QString& file) const { return BaseDownloadingURL + file; }

    // Fetches the platform manifest afresh. False when it cannot be had.
    Future<bool> Initialize();
    bool hasManifest() const { return m_manifest.has_value(); }

    // Starts whatever is neither mounted nor on its way, which includes what failed before.
    BundleSet request(const QString& name);
    // Counts one reference to a mounted set.
    void retain(const BundleSet& set);
    void UnloadAssetBundle(const QString& name);

private:
    struct LoadedAssetBundle {
        BundleSet m_AssetBundle;
        qint64 m_ReferencedCount = 0;
    };

    Routine fetchManifest(Future<bool> result);
    std::shared_ptr<AssetBundle> obtain(const QString& name);
    Routine download(std::shared_ptr<AssetBundle> bundle, BundleEntry entry);

    QString BaseDownloadingURL;
    std::optional<BundleManifest> m_manifest;
    BundleManifest m_shippedManifest;
    QHash<QString, std::weak_ptr<AssetBundle>> m_bundles;
    QHash<QString, LoadedAssetBundle> m_LoadedAssetBundles;
    RoutineScope m_routines;
};
