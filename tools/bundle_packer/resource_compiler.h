// Turns a bundle's files into a Qt binary resource file.
#pragma once

#include "bundle_packer/bundle_source.h"

namespace packer {

// The files lie at its root; the client chooses where to mount it. The same content always gives the same bytes.
QByteArray compileResource(const BundleSource& source);

} // namespace packer
