/*
 * Plays a wave through a Qt audio sink on the default output device, feeding it the wave's own
 * bytes through a read-only QBuffer. Play stops the current sound first, then opens or reuses the
 * sink and starts it. The sink is kept and reused while later waves share its format. The end time
 * noted at the start lets IsPlaying answer false once the wave should be over.
 */
#include "clAudioSinkOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

namespace {

QAudioFormat::SampleFormat SampleFormatOf(const clWaveFormat &format)
{
    // Float is checked first, so a 32-bit float wave maps to Float rather than Int32.
    if (format.isFloat)
        return QAudioFormat::Float;
    switch (format.bitsPerSample) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 32:
        return QAudioFormat::Int32;
    // Unknown makes OpenSink refuse the format, so the wave stays silent.
    default:
        return QAudioFormat::Unknown;
    }
}

} // namespace

clAudioSinkOutput::clAudioSinkOutput() = default;

clAudioSinkOutput::~clAudioSinkOutput() { Stop(); }

bool clAudioSinkOutput::OpenSink(const clWaveFormat &format)
{
    // A sink already open for the same format is reused, so waves of one format do not rebuild it.
    if (m_sink && m_sinkFormat == format)
        return true;
    m_sink.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat wanted;
    wanted.setSampleRate(format.sampleRate);
    wanted.setChannelCount(format.channels);
    wanted.setSampleFormat(SampleFormatOf(format));
    // Either failure leaves m_sink empty and returns false; Play then returns without sound.
    if (wanted.sampleFormat() == QAudioFormat::Unknown || !device.isFormatSupported(wanted))
        return false;
    m_sink = std::make_unique<QAudioSink>(device, wanted);
    m_sinkFormat = format;
    return true;
}

void clAudioSinkOutput::Play(const clWave &wave)
{
    // The previous sound is stopped and its buffer freed before the new one is set up, so the sink
    // never reads two waves.
    Stop();
    if (wave.IsEmpty() || !OpenSink(wave.Format()))
        return;
    // The buffer reads the wave's own memory: nothing is copied when a sound starts.
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(QByteArray::fromRawData(reinterpret_cast<const char *>(wave.Samples()),
                                              static_cast<qsizetype>(wave.SampleBytes())));
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer.get());
    // A sink that fails to start is dropped as well, so the next Play opens a fresh one.
    if (m_sink->error() != QAudio::NoError) {
        Stop();
        m_sink.reset();
        return;
    }
    // For example, a wave with a DurationMs of 1001 makes IsPlaying false about one second after
    // this point.
    m_ends = std::chrono::steady_clock::now() + std::chrono::milliseconds(wave.DurationMs());
}

void clAudioSinkOutput::Stop()
{
    // reset discards any data still queued in the sink before stop. The buffer is freed only after
    // that, so the sink no longer reads it.
    if (m_sink && m_sink->state() != QAudio::StoppedState) {
        m_sink->reset();
        m_sink->stop();
    }
    m_buffer.reset();
    m_ends = {};
}

bool clAudioSinkOutput::IsPlaying() const
{
    // Even when the sink still reports a running state, the time check makes this false once the
    // wave's duration has passed.
    return m_sink && m_buffer && m_sink->state() != QAudio::StoppedState && std::chrono::steady_clock::now() < m_ends;
}
