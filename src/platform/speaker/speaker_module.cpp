// The module that plays sound through the system's default output; see platform/speaker_output.h.
#include "platform/speaker_output.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>

#include <limits>
#include <span>

namespace {

// Short enough for a click to be heard with its tap.
constexpr qint64 bufferMicroseconds = 80'000;

// Turns the program's render callback into an endless device for the sink to pull from: each read
// has the mixer fill the sink's own memory, with no copy in between.
class MixerStream : public QIODevice {
public:
    MixerStream(speaker_output::Render render, void* mixer) : m_render(render), m_mixer(mixer)
    {
        // Unbuffered, since QIODevice would otherwise read ahead into a buffer of its own and add
        // to the delay.
        open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // Only whole samples are filled and reported: 4801 bytes give 2400 samples, so 4800 is
        // returned.
        const std::span samples(reinterpret_cast<qint16*>(data), std::size_t(size) / sizeof(qint16));
        m_render(m_mixer, samples.data(), samples.size());
        return qint64(samples.size_bytes());
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    speaker_output::Render m_render;
    void* m_mixer;
};

} // namespace

extern "C" Q_DECL_EXPORT void portal_speaker_play_until_quit(int sampleRate, speaker_output::Render render, void* mixer)
{
    static_assert(std::is_same_v<decltype(&portal_speaker_play_until_quit), speaker_output::PlayUntilQuit>);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelConfig(QAudioFormat::ChannelConfigMono);
    format.setSampleFormat(QAudioFormat::Int16);

    // Declared before the sink and so destroyed after it, which keeps the sink from reading a
    // stream that is gone.
    MixerStream stream(render, mixer);
    QAudioSink sink(device, format);
    // Takes effect only before start(). At 48000 samples a second, 80 ms are 3840 samples or 7680
    // bytes.
    sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink.start(&stream);
    QEventLoop().exec();
}
