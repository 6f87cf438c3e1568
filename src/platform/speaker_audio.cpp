#include "platform/speaker_audio.h"

#include "platform/data_folder.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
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

Mixer::Samples SpeakerAudio::prepare(const QString& file)
{
    if (!m_output) {
        m_output.reset(QThread::create([this] { playUntilQuit(m_mixer); }));
        m_output->start();
    }
    return Mixer::decodeWav(readFile(file));
}
