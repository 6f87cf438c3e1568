#include "platform/speaker_audio.h"

#include "platform/data_folder.h"
#include "platform/speaker_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QResource>
#include <QThread>

#include <span>

namespace {

void render(void* mixer, qint16* samples, std::size_t count)
{
    static_cast<Mixer*>(mixer)->render(std::span(samples, count));
}

// Silence where the module is missing or there is no output.
void playUntilQuit(Mixer& mixer)
{
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(speaker_output::moduleName));
    const auto play = reinterpret_cast<speaker_output::PlayUntilQuit>(module.resolve(speaker_output::entryName));
    if (!play) {
        qWarning().noquote() << "No sound:" << module.errorString();
        return;
    }
    play(Mixer::sampleRate, render, &mixer);
}

// The program's own files, which stay where they are for as long as it runs. A program without them has neither.
extern "C" const uchar portal_built_in_assets[] __attribute__((weak));
extern "C" const uchar portal_built_in_assets_end[] __attribute__((weak));

// The file's samples: in place where they are the program's own, else a copy of them.
QByteArray musicSamples(const QString& file)
{
    const QResource resource(file);
    const auto* data = reinterpret_cast<const char*>(resource.data());
    const auto at = [](const void* pointer) { return reinterpret_cast<quintptr>(pointer); };
    const bool isBuiltIn = portal_built_in_assets && data &&
                           resource.compressionAlgorithm() == QResource::NoCompression &&
                           at(data) >= at(portal_built_in_assets) &&
                           at(data) + quintptr(resource.size()) <= at(portal_built_in_assets_end);
    const QByteArray wav = isBuiltIn ? QByteArray::fromRawData(data, resource.size()) : readFile(file);
    const qsizetype start = Mixer::samplesStart(wav);
    if (start < 0)
        return {};
    return isBuiltIn ? QByteArray::fromRawData(data + start, wav.size() - start) : wav.sliced(start);
}

} // namespace

SpeakerAudio::SpeakerAudio() = default;

SpeakerAudio::~SpeakerAudio()
{
    if (!m_output)
        return;
    // A request that comes before the thread's loop runs would be lost, so it is repeated.
    constexpr int retryMilliseconds = 20;
    do
        m_output->quit();
    while (!m_output->wait(retryMilliseconds));
}

void SpeakerAudio::playMusic(const QString& file)
{
    startOutput();
    m_mixer.setMusic(musicSamples(file));
}

void SpeakerAudio::startOutput()
{
    if (!m_output) {
        m_output.reset(QThread::create([this] { playUntilQuit(m_mixer); }));
        m_output->start();
    }
}

Mixer::Samples DecodedEffects::of(const QString& file)
{
    if (!file.startsWith(u':'))
        return Mixer::decodeWav(readFile(file));
    if (m_version != resourcesVersion()) {
        m_decoded.clear();
        m_version = resourcesVersion();
    }
    auto decoded = m_decoded.constFind(file);
    if (decoded == m_decoded.cend())
        decoded = m_decoded.insert(file, Mixer::decodeWav(readFile(file)));
    return *decoded;
}

Mixer::Samples SpeakerAudio::prepare(const QString& file)
{
    startOutput();
    return m_effects.of(file);
}
