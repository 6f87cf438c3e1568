// Lays the packed bundles and their manifests out as a static web server hosts them.
#pragma once

#include <QString>

namespace packer {

// Makes <outFolder>/<language>/Android/ hold exactly the bundles, their manifests and the splash picture.
// Nothing is touched unless every bundle packs, and nothing outside those folders is ever removed.
void packBundles(const QString& assetsFolder, const QString& outFolder);

} // namespace packer
