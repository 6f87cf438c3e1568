// Payload compression in the LZMA-alone container.
#pragma once

#include <QByteArray>

#include <optional>

namespace lzma {

QByteArray CompressStream(const QByteArray& bytes);
// Nothing when the bytes are not one whole stream, or unpack to more than maxSize.
std::optional<QByteArray> DecompressStream(const QByteArray& bytes, qsizetype maxSize);

} // namespace lzma
