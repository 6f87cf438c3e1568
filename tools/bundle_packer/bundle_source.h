// The bundles that an assets folder describes, read and checked against each other.
#pragma once

#include "bundle_packer/files.h"

#include <QStringList>

#include <vector>

namespace packer {

struct BundleSource {
    QString name;
    QStringList dependencies; // direct and indirect, sorted
    FileSet files;            // with sounds.json already turned into sounds/<name>.wav
};

// One source for each folder that has a bundle.json, and one more for each of its aliases: an alias is a whole
// bundle of its own, so the client needs no notion of aliases.
std::vector<BundleSource> readBundleSources(const QString& assetsFolder);

} // namespace packer
