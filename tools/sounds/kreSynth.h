#pragma once
// A very small synthesiser for the program's sound effects: a mono buffer of floating-point
// samples that tones and noise are added into, each shaped by its own envelope. Everything is
// computed from formulas and a fixed-seed generator, so every build writes the same files.

#include <cstdint>
#include <string>
#include <vector>

namespace kreSynth {

constexpr int kRate = 22050;

// Attack (linear rise) and an exponential decay with the given time constant, in seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double release = 0.01; // linear fade to silence at the sound's end
};

class Buffer {
public:
    explicit Buffer(double seconds);

    // A tone from start for length seconds: a fundamental with its harmonics (amplitude of
    // harmonic k, 1-based), gliding from frequency to endFrequency.
    void AddTone(double start, double length, double frequency, double endFrequency, double amplitude,
                 const Envelope &envelope, const std::vector<double> &harmonics = {1.0});
    // Noise from start for length seconds, smoothed by a one-pole low-pass (0 < smooth < 1:
    // higher is darker) and with its low end taken off by a high-pass of the same kind, so it
    // sounds like paper and card rather than hiss.
    void AddNoise(double start, double length, double amplitude, const Envelope &envelope, double smooth,
                  double highPass);

    // Scales the whole buffer so that its loudest sample reaches peak (0..1).
    void Normalise(double peak);
    std::size_t Size() const { return m_samples.size(); }
    const std::vector<double> &Samples() const { return m_samples; }

private:
    double Noise();

    std::vector<double> m_samples;
    std::uint32_t m_seed = 0x2545F491u;
};

// Writes the buffer as a 16-bit mono PCM WAV file at kRate; false when the file cannot be
// written.
bool WriteWave(const Buffer &buffer, const std::string &path);

} // namespace kreSynth
