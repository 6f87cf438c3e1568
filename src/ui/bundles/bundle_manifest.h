// The records that describe bundles: the platform manifest, and the bundle.json inside each bundle.
#pragma once

#include "core/json.h"

struct BundleEntry {
    QString sha256;
    qint64 size{};
    QStringList dependencies; // direct and indirect
};
BOOST_DESCRIBE_STRUCT(BundleEntry, (), (sha256, size, dependencies))

struct BundleManifest {
    QMap<QString, BundleEntry> bundles;
};
BOOST_DESCRIBE_STRUCT(BundleManifest, (), (bundles))

// The compiled-in scenes and layouts that a bundle holds the art for.
struct BundleContents {
    QStringList scenes;
    QStringList templates;
};
BOOST_DESCRIBE_STRUCT(BundleContents, (), (scenes, templates))
