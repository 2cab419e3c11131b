#include "kreSynth.h"

#include "clFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kreSynth {

namespace {

double Level(const Envelope &envelope, double t, double length)
{
    const double rise = envelope.attack > 0 ? std::min(1.0, t / envelope.attack) : 1.0;
    const double fall = std::exp(-std::max(0.0, t - envelope.attack) / envelope.decay);
    const double fade = envelope.release > 0 ? std::clamp((length - t) / envelope.release, 0.0, 1.0) : 1.0;
    return rise * fall * fade;
}

void Put16(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

Buffer::Buffer(double seconds) : m_samples(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0) {}

void Buffer::AddTone(double start, double length, double frequency, double endFrequency, double amplitude,
                     const Envelope &envelope, const std::vector<double> &harmonics)
{
    const std::size_t first = static_cast<std::size_t>(std::lround(start * kRate));
    const std::size_t count = static_cast<std::size_t>(std::lround(length * kRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = frequency + (endFrequency - frequency) * t / length;
        phase += 2.0 * std::numbers::pi * f / kRate;
        double value = 0.0;
        for (std::size_t k = 0; k < harmonics.size(); ++k)
            value += harmonics[k] * std::sin(phase * static_cast<double>(k + 1));
        m_samples[first + i] += amplitude * Level(envelope, t, length) * value;
    }
}

void Buffer::AddNoise(double start, double length, double amplitude, const Envelope &envelope, double smooth,
                      double highPass)
{
    const std::size_t first = static_cast<std::size_t>(std::lround(start * kRate));
    const std::size_t count = static_cast<std::size_t>(std::lround(length * kRate));
    double low = 0.0;
    double floor = 0.0;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += (1.0 - smooth) * (Noise() - low);
        floor += (1.0 - highPass) * (low - floor);
        m_samples[first + i] += amplitude * Level(envelope, t, length) * (low - floor) * 3.0;
    }
}

void Buffer::Normalise(double peak)
{
    double loudest = 0.0;
    for (double s : m_samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0)
        return;
    for (double &s : m_samples)
        s *= peak / loudest;
}

// A 32-bit xorshift: the same noise on every machine, unlike the standard distributions.
double Buffer::Noise()
{
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    return static_cast<double>(m_seed) / 2147483648.0 - 1.0;
}

bool WriteWave(const Buffer &buffer, const std::string &path)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.Size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // integer PCM
    Put16(out, 1); // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (double s : buffer.Samples()) {
        const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }
    clFile file;
    return file.Create(path.c_str()) && file.Write(out.data(), static_cast<std::int32_t>(out.size())) && file.Close();
}

} // namespace kreSynth
