// quillon-sounds: synthesises the program's sound effects into a folder: the start chime
// "vorta.wav" and the nine event sounds in its "sounds" sub-folder.
//
//     quillon-sounds OUTPUT-FOLDER

#include "kreSynth.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using kreSynth::Buffer;
using kreSynth::Envelope;

const std::vector<double> kBell = {1.0, 0.45, 0.2, 0.1, 0.05};
const std::vector<double> kSoft = {1.0, 0.25, 0.06};
const std::vector<double> kBuzz = {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};

constexpr double kC4 = 261.63, kEb4 = 311.13, kG4 = 392.00, kAb3 = 207.65, kC5 = 523.25, kE5 = 659.26,
                 kG5 = 783.99, kC6 = 1046.50;

// Four bell notes of a major chord, struck one after another and left to ring together.
Buffer StartChime()
{
    Buffer b(1.3);
    const double notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i)
        b.AddTone(0.09 * i, 1.3 - 0.09 * i, notes[i], notes[i], 1.0, {0.004, 0.35, 0.25}, kBell);
    b.Normalise(0.7);
    return b;
}

// A low, buzzing pair of notes falling a little: clearly "no".
Buffer Error()
{
    Buffer b(0.34);
    b.AddTone(0.0, 0.15, 220.0, 210.0, 1.0, {0.005, 0.3, 0.02}, kBuzz);
    b.AddTone(0.17, 0.17, 185.0, 175.0, 1.0, {0.005, 0.3, 0.03}, kBuzz);
    b.Normalise(0.45);
    return b;
}

// Two short, clear beeps at the same pitch.
Buffer Warning()
{
    Buffer b(0.3);
    b.AddTone(0.0, 0.1, 880.0, 880.0, 1.0, {0.004, 0.2, 0.02}, kSoft);
    b.AddTone(0.15, 0.1, 880.0, 880.0, 1.0, {0.004, 0.2, 0.02}, kSoft);
    b.Normalise(0.55);
    return b;
}

// A riffle: fourteen short bursts of papery noise, closer together as the cards fall.
Buffer Shuffle()
{
    Buffer b(0.62);
    double t = 0.0;
    double gap = 0.058;
    for (int i = 0; i < 14 && t < 0.58; ++i) {
        b.AddNoise(t, 0.03, 0.8 + 0.2 * (i % 3) / 2.0, {0.001, 0.008, 0.004}, 0.35, 0.9);
        t += gap;
        gap *= 0.94;
    }
    b.Normalise(0.5);
    return b;
}

// One card laid down: a tiny snap of noise over a soft low thump.
Buffer Card()
{
    Buffer b(0.07);
    b.AddNoise(0.0, 0.035, 1.0, {0.0005, 0.006, 0.005}, 0.3, 0.92);
    b.AddTone(0.0, 0.06, 150.0, 110.0, 0.5, {0.001, 0.015, 0.01}, kSoft);
    b.Normalise(0.4);
    return b;
}

// A card slid across the table and set down: a short swish ending in a snap.
Buffer Move()
{
    Buffer b(0.16);
    b.AddNoise(0.0, 0.12, 0.5, {0.06, 0.05, 0.03}, 0.6, 0.95);
    b.AddNoise(0.11, 0.04, 1.0, {0.0005, 0.006, 0.005}, 0.3, 0.92);
    b.AddTone(0.11, 0.05, 140.0, 100.0, 0.4, {0.001, 0.015, 0.01}, kSoft);
    b.Normalise(0.45);
    return b;
}

// Two quick soft notes stepping down: taking something back.
Buffer Undo()
{
    Buffer b(0.18);
    b.AddTone(0.0, 0.08, kG5, kG5, 1.0, {0.003, 0.06, 0.02}, kSoft);
    b.AddTone(0.08, 0.1, kE5, kE5, 1.0, {0.003, 0.06, 0.03}, kSoft);
    b.Normalise(0.45);
    return b;
}

// A short high tick.
Buffer Select()
{
    Buffer b(0.06);
    b.AddTone(0.0, 0.06, 1320.0, 1400.0, 1.0, {0.002, 0.02, 0.01}, kSoft);
    b.Normalise(0.4);
    return b;
}

// A rising arpeggio with the top note held: the game is won.
Buffer Victory()
{
    Buffer b(1.25);
    const double notes[] = {kC5, kE5, kG5, kC6};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.12 * i;
        const double decay = i == 3 ? 0.4 : 0.12;
        b.AddTone(start, 1.25 - start, notes[i], notes[i], 1.0, {0.005, decay, 0.2}, kBell);
    }
    b.Normalise(0.7);
    return b;
}

// A slow falling minor figure that ends low: the game is lost.
Buffer Loss()
{
    Buffer b(1.1);
    const double notes[] = {kG4, kEb4, kC4, kAb3};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.2 * i;
        const double decay = i == 3 ? 0.35 : 0.15;
        b.AddTone(start, 1.1 - start, notes[i], notes[i] * 0.99, 1.0, {0.01, decay, 0.2}, kSoft);
    }
    b.Normalise(0.6);
    return b;
}

struct Sound {
    const char *file;
    std::function<Buffer()> make;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillon-sounds OUTPUT-FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder / "sounds", error);
    if (error) {
        std::fprintf(stderr, "quillon-sounds: cannot make %s: %s\n", (folder / "sounds").string().c_str(),
                     error.message().c_str());
        return 1;
    }
    const Sound sounds[] = {
        {"vorta.wav", StartChime},        {"sounds/error.wav", Error},   {"sounds/warning.wav", Warning},
        {"sounds/shuffle.wav", Shuffle},  {"sounds/card.wav", Card},     {"sounds/move.wav", Move},
        {"sounds/undo.wav", Undo},        {"sounds/select.wav", Select}, {"sounds/victory.wav", Victory},
        {"sounds/loss.wav", Loss},
    };
    for (const Sound &sound : sounds) {
        const std::string path = (folder / sound.file).string();
        if (!kreSynth::WriteWave(sound.make(), path)) {
            std::fprintf(stderr, "quillon-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
