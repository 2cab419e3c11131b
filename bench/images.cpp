// Decoding pictures and resampling card faces: what start-up and a card-size change cost.

#include "clImage.h"
#include "clJpegWriter.h"
#include "clPngWriter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// A photo-like 1920 x 1080 picture: smooth gradients crossed by a fine pattern, so that the
// encoders have neither a trivial nor an incompressible input.
clImage Backdrop()
{
    clImage image(1920, 1080);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y,
                           clPixel{static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>(y / 5),
                                   static_cast<std::uint8_t>((x * y) >> 10 ^ (x + y) % 13), 255});
    return image;
}

void DecodePng(benchmark::State &state)
{
    std::vector<std::uint8_t> bytes;
    if (!clPngWriter::Encode(Backdrop(), false, bytes))
        state.SkipWithError("encoding failed");
    for (auto _ : state) {
        clImage image;
        benchmark::DoNotOptimize(image.LoadPng(bytes.data(), bytes.size()));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodePng)->Unit(benchmark::kMillisecond);

void DecodeJpeg(benchmark::State &state)
{
    std::vector<std::uint8_t> bytes;
    if (!clJpegWriter::Encode(Backdrop(), 90, bytes))
        state.SkipWithError("encoding failed");
    for (auto _ : state) {
        clImage image;
        benchmark::DoNotOptimize(image.LoadJpeg(bytes.data(), bytes.size()));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeJpeg)->Unit(benchmark::kMillisecond);

// What a card-size change does: 55 faces and the mask of a 150 x 200 sheet resampled with
// Lanczos-3 to the chosen size (argument: target width; heights keep the 3 : 4 shape).
void ResampleCardFaces(benchmark::State &state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * 4 / 3;
    clImage face(150, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 150; ++x)
            face.SetPixel(x, y, clPixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                        static_cast<std::uint8_t>((x / 10 + y / 10) % 2 * 255), 255});
    for (auto _ : state) {
        for (int card = 0; card < 56; ++card) {
            clImage scaled(width, height);
            benchmark::DoNotOptimize(scaled.ResampleFrom(face, clImage::kFilterLanczos3));
        }
    }
}
BENCHMARK(ResampleCardFaces)->Arg(90)->Arg(120)->Arg(53)->Unit(benchmark::kMillisecond);

// Drawing one card onto the table: a 90 x 120 face with transparent corners blended on.
void BlendCard(benchmark::State &state)
{
    clImage table(800, 600);
    table.Fill(0xFF00A000);
    clImage card(90, 120);
    card.Fill(0xFFFFFFFF);
    card.FillRect(0x00000000, clRect{0, 0, 3, 3});
    for (auto _ : state) {
        table.Blend(card, 100, 100);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BlendCard)->Unit(benchmark::kMicrosecond);

} // namespace
