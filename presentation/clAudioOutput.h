#pragma once
// Where clAudio's sounds go: one voice that plays a wave held in memory. Starting a wave cuts
// whatever the voice was playing. The program uses the system's sound output
// (clAudioSinkOutput); tests put a recorder in its place, so the rules about which sound cuts
// which are checked without a sound card.

class clWave;

class clAudioOutput {
public:
    virtual ~clAudioOutput() = default;
    // Starts the wave at once and returns; the wave must stay alive and unchanged until it has
    // ended, Stop was called or another wave started.
    virtual void Play(const clWave &wave) = 0;
    // Silences the voice; afterwards it no longer reads the wave it was playing.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};
