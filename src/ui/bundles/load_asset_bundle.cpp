/*
 * Carries out each load as a request to the bundle manager plus a small function, the Use, that
 * takes the wanted scene, layout or picture from the mounted set. A routine watches the set frame
 * by frame, reports progress, and hands over to finish, which counts a reference, runs the Use and
 * calls done or failed. Whatever a Use makes is given the set to keep, so the art stays mounted as
 * long as the item lives. Failures are logged here and passed on only through the callbacks.
 */
#include "ui/bundles/load_asset_bundle.h"

#include "config/server_configs.h"
#include "core/ienumerator_helper.h"
#include "core/log_manager.h"
#include "engine/art_provider.h"
#include "engine/widgets/picture.h"
#include "platform/http.h"
#include "ui/bundles/asset_bundle_manager.h"
#include "ui/scene_manager.h"

namespace LoadAssetBundle {
namespace {

// Takes what it wants from the mounted bundles. False when they lack it.
using Use = std::function<bool(const BundleSet&)>;

// The name of a dynamic property on the picture, which records the art asked for last.
constexpr auto wantedSprite = "wantedSprite";

AssetBundleManager& manager()
{
    return AssetBundleManager::Instance();
}

void finish(const BundleSet& set, const QString& assetName, const Use& use, const LoadCallbacks& callbacks)
{
    if (!set.isMounted()) {
        LogManager::LogError(set.error());
        return callbacks.failed();
    }
    manager().retain(set);
    if (use(set))
        return callbacks.done();
    LogManager::LogError(QString("There is no %1 in bundle %2").arg(assetName, set.wanted().name));
    callbacks.failed();
}

// Everything is taken by value, since the routine runs on after its caller has returned; the set
// also keeps the bundles alive meanwhile.
Routine UpdateDownloadingBundle(BundleSet set, QString assetName, Use use, LoadCallbacks callbacks)
{
    // Waiting a frame even for a mounted set means that no callback runs before the load call has
    // returned.
    co_await nextFrame();
    // The first error in any bundle of the set ends the wait, even if others are still
    // downloading.
    while (!set.isMounted() && set.error().isEmpty()) {
        callbacks.progress(set.percent());
        co_await nextFrame();
    }
    finish(set, assetName, use, callbacks);
}

void load(const BundleSet& set, const QString& assetName, const Use& use, const LoadCallbacks& callbacks)
{
    IEnumeratorHelper::Instance().start(UpdateDownloadingBundle(set, assetName, use, callbacks));
}

QString hashIn(const QString& manifestText)
{
    const QString label = "CRC";
    for (const QString& line : manifestText.split(u'\n')) {
        // The extra 1 skips the colon: "CRC: 42" gives " 42". The first line that starts with the
        // label wins.
        if (line.trimmed().startsWith(label))
            return line.trimmed().mid(label.size() + 1);
    }
    return {};
}

Routine fetchHash(QString name, OwnedCallback<QString> hashCallback)
{
    // An unsafe name is never joined to the server's address.
    const QString address = AssetBundle::isSafeName(name) ? manager().addressOf(name + ".manifest") : QString();
    const HttpResponse response = co_await Http::get(address);
    hashCallback(response.ok() ? hashIn(QString::fromUtf8(response.body)) : QString());
}

} // namespace

Future<bool> InitBundle()
{
    // The address must be set before Initialize, which builds the manifest's address from it.
    // Setting it on each call lets a retry use the current configuration.
    manager().SetSourceAssetBundleURL(serverConfigs().AssetBundleURL);
    return manager().Initialize();
}

bool IsAssetBundleAvailable()
{
    return manager().hasManifest();
}

void LoadScene(const QString& sceneBundleName, const QString& sceneName, const LoadCallbacks& callbacks)
{
    QQuickItem* showing = SceneManager::active();
    if (!showing || SceneManager::activeName() != sceneName)
        return ReLoadScene(sceneBundleName, sceneName, callbacks);
    // The active scene may have been hidden, so it is made visible rather than built again.
    showing->setVisible(true);
    callbacks.done();
}

void ReLoadScene(const QString& sceneBundleName, const QString& sceneName, const LoadCallbacks& callbacks)
{
    const auto show = [sceneName](const BundleSet& set) {
        // The bundle's own list is checked first, so a scene that it does not name never replaces
        // the one showing.
        if (!set.wanted().contents().scenes.contains(sceneName) || !SceneManager::load(sceneName))
            return false;
        // Asked for after the load, so that the new scene's root holds the bundles and not the old
        // one's.
        if (QQuickItem* root = SceneManager::active())
            set.keepFor(root);
        return true;
    };
    load(manager().request(sceneBundleName), sceneName, show, callbacks);
}

void LoadAdditiveScene(const QString& sceneBundleName, const QString& sceneName, const OwnedCallback<>& done)
{
    if (SceneManager::activeName() != sceneName)
        ReLoadScene(sceneBundleName, sceneName, {.done = done});
}

void LoadGameScene(const QString& sceneName, const OwnedCallback<>& done, double timedur)
{
    if (SceneManager::load(sceneName))
        IEnumeratorHelper::Instance().start(delayed(timedur, done));
}

void LoadPrefab(const QString& assetBundleName, const QString& assetName, QQuickItem* parent,
                const OwnedCallback<QQuickItem*>& loadDoneCallback, const OwnedCallback<>& loadErrorCallback,
                const OwnedCallback<int>& updateCallback)
{
    // The parent may be destroyed during the download. The guarded pointer then turns the load
    // into a failure instead of a use of a dead item.
    const auto make = [=, parent = QPointer(parent)](const BundleSet& set) {
        if (!isAlive(parent) || !set.wanted().contents().templates.contains(assetName) || !layouts::exists(assetName))
            return false;
        auto* copy = layouts::create<QQuickItem>(parent, assetName);
        set.keepFor(copy);
        // LoadCallbacks::done could not carry the new item, so the caller is told here and done is
        // left out below. The item holds its bundles by then.
        loadDoneCallback(copy);
        return true;
    };
    load(manager().request(assetBundleName), assetName, make,
         {.failed = loadErrorCallback, .progress = updateCallback});
}

void LoadSprite(Picture* image, const QString& assetBundleName, const QString& spriteName)
{
    const QString art = assetBundleName + u'/' + spriteName;
    image->setProperty(wantedSprite, art);
    const auto show = [art, image = QPointer(image)](const BundleSet& set) {
        if (!ArtProvider::exists(art))
            return false;
        // If A is asked for and then B, a late A finds B in the property and leaves the image
        // alone. It still returns true, as the picture does exist.
        if (isAlive(image) && image->property(wantedSprite) == art) {
            image->setSource(art);
            set.keepFor(image);
        }
        return true;
    };
    const BundleSet set = manager().request(assetBundleName);
    // Going through load would leave the old picture showing for at least another frame.
    if (set.isMounted())
        finish(set, spriteName, show, {});
    else
        load(set, spriteName, show, {});
}

void DownloadAssetBundle(const QString& assetBundleName, const LoadCallbacks& callbacks)
{
    // No item is made that could hold the bundles, so the reference counted in finish is what
    // keeps them mounted until UnLoadAsset.
    const auto takeNothing = [](const BundleSet&) { return true; };
    load(manager().request(assetBundleName), {}, takeNothing, callbacks);
}

void CheckHashAssetBundle(const QString& assetBundleName, const OwnedCallback<QString>& hashCallback)
{
    IEnumeratorHelper::Instance().start(fetchHash(assetBundleName, hashCallback));
}

void UnLoadAsset(const QString& assetName)
{
    // References are counted under bundle names, so the argument has to be the name of the bundle,
    // not of something inside it.
    manager().UnloadAssetBundle(assetName);
}

} // namespace LoadAssetBundle
