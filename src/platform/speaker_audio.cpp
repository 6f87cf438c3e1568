#include "platform/speaker_audio.h"

#include "platform/data_folder.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QResource>
#include <QThread>

namespace {

// Short enough for a click to be heard with its tap.
constexpr qint64 bufferMicroseconds = 80'000;

class MixerStream : public QIODevice {
public:
    explicit MixerStream(Mixer& mixer) : m_mixer(mixer) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        const std::span samples(reinterpret_cast<qint16*>(data), std::size_t(size) / sizeof(qint16));
        m_mixer.render(samples);
        return qint64(samples.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixer& m_mixer;
};

void playUntilQuit(Mixer& mixer)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(Mixer::sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);

    MixerStream stream(mixer);
    QAudioSink sink(device, format);
    sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink.start(&stream);
    QEventLoop().exec();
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

Mixer::Samples SpeakerAudio::prepare(const QString& file)
{
    startOutput();
    return Mixer::decodeWav(readFile(file));
}
