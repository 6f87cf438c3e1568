// Loads scenes, templates and pictures from bundles, and downloads the bundles first where it must.
//
//     LoadAssetBundle::DownloadAssetBundle("taixiu", {.done = {this, &Tile::open}, .failed = {this, &Tile::reset}});
//
// A load ends in exactly one of done and failed, and one that failed may simply be asked for again. The service shows
// nothing to the player. Bundles that ship with the program need neither the network nor InitBundle.
#pragma once

#include "engine/future.h"

#include <QString>

class Picture;
class QQuickItem;

// Any of them may be left out.
struct LoadCallbacks {
    OwnedCallback<> done;
    OwnedCallback<> failed;
    OwnedCallback<int> progress; // percent, in every frame until the end
};

namespace LoadAssetBundle {

// Fetches the platform manifest from ServerConfigs::AssetBundleURL. False when it failed; call it again to retry.
Future<bool> InitBundle();
bool IsAssetBundleAvailable();

// The scene must be known to SceneManager and listed in the bundle's bundle.json. When it is showing already, done is
// called at once. A callback whose owner was part of the replaced scene has gone with it.
void LoadScene(const QString& sceneBundleName, const QString& sceneName, const LoadCallbacks& callbacks = {});
// Makes the scene anew even if it is showing.
void ReLoadScene(const QString& sceneBundleName, const QString& sceneName, const LoadCallbacks& callbacks = {});
// Does nothing at all when the scene is showing.
void LoadAdditiveScene(const QString& sceneBundleName, const QString& sceneName, const OwnedCallback<>& done = {});
// Shows a scene that needs no bundle, and calls back `timedur` seconds later.
void LoadGameScene(const QString& sceneName, const OwnedCallback<>& done, double timedur);

// Makes the layout of that name, which the bundle must list among its templates, under the parent.
void LoadPrefab(const QString& assetBundleName, const QString& assetName, QQuickItem* parent,
                const OwnedCallback<QQuickItem*>& loadDoneCallback, const OwnedCallback<>& loadErrorCallback = {},
                const OwnedCallback<int>& updateCallback = {});

// Shows the bundle's picture of that name, at once when the bundle is at hand. The latest request for an image wins;
// one that fails leaves the image as it is.
void LoadSprite(Picture* image, const QString& assetBundleName, const QString& spriteName);

// Brings the bundle and its dependencies into the cache and mounts them.
void DownloadAssetBundle(const QString& assetBundleName, const LoadCallbacks& callbacks = {});

// Gives the text after "CRC:" in the bundle's manifest text, its leading blank included; empty on any failure.
void CheckHashAssetBundle(const QString& assetBundleName, const OwnedCallback<QString>& hashCallback);

// Gives up the reference that one successful load took. What was made from the bundle keeps working.
void UnLoadAsset(const QString& assetName);

} // namespace LoadAssetBundle
