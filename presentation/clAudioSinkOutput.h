#pragma once
// The system's sound output through Qt Multimedia: the wave's samples go, straight from the
// memory they were loaded into, to an audio sink of the default output device. Nothing is
// decoded or read from disk while a sound starts.
//
// A machine without an output device plays nothing and says nothing, as does a device that
// refuses the wave's format: sounds are a nicety, never a reason to stop the player.

#include "clAudioOutput.h"
#include "clWave.h"

#include <chrono>
#include <memory>

class QAudioSink;
class QBuffer;

class clAudioSinkOutput : public clAudioOutput {
public:
    clAudioSinkOutput();
    ~clAudioSinkOutput() override;

    void Play(const clWave &wave) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    bool OpenSink(const clWaveFormat &format);

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    clWaveFormat m_sinkFormat;
    std::chrono::steady_clock::time_point m_ends;
};
