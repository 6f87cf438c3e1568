/*
 * Runs liblzma over byte arrays held wholly in memory, with a new encoder or decoder for each
 * call. Both directions set up a stream and hand it to one shared loop, which collects the output
 * and frees the coder. Decompression first rewrites the dictionary size in its own copy of the
 * header, so that memory use follows the caller's limit and not the sender's wish.
 */
#include "core/network/lzma.h"

#include <QScopeGuard>
#include <QtEndian>

#include <lzma.h>

namespace lzma {
namespace {

std::optional<QByteArray> runToEnd(lzma_stream& stream, const QByteArray& input, qsizetype maxSize)
{
    const auto release = qScopeGuard([&] { lzma_end(&stream); });
    stream.next_in = reinterpret_cast<const uint8_t*>(input.constData());
    stream.avail_in = size_t(input.size());

    QByteArray output;
    lzma_ret status = LZMA_OK;
    // The size is tested between chunks, so the output passes maxSize by at most one chunk, 16384
    // bytes, before the loop gives up.
    while (status == LZMA_OK && output.size() <= maxSize) {
        uint8_t chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = lzma_code(&stream, LZMA_FINISH);
        output.append(reinterpret_cast<const char*>(chunk), stream.next_out - chunk);
    }
    if (status != LZMA_STREAM_END || output.size() > maxSize)
        return std::nullopt;
    return output;
}

} // namespace

QByteArray CompressStream(const QByteArray& bytes)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 0);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        return {};
    return runToEnd(stream, bytes, std::numeric_limits<qsizetype>::max()).value_or(QByteArray());
}

std::optional<QByteArray> DecompressStream(const QByteArray& bytes, qsizetype maxSize)
{
    constexpr int dictionarySizeAt = 1;
    constexpr int headerSize = 13;
    if (bytes.size() < headerSize)
        return std::nullopt;

    // The header may ask for gigabytes of dictionary, but none is ever read further back than the output is long.
    QByteArray bounded = bytes;
    char* dictionarySize = bounded.data() + dictionarySizeAt;
    // A header that asks for 1 GiB under a limit of 16 MiB is set to 16 MiB.
    qToLittleEndian(quint32(std::min<qint64>(qFromLittleEndian<quint32>(dictionarySize), maxSize)), dictionarySize);

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
        return std::nullopt;
    return runToEnd(stream, bounded, maxSize);
}

} // namespace lzma
