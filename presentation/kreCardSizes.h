#pragma once
// Card sizes and the choice of the size to show. The display keeps a size mode: a sheet of
// the face file by number (native), an explicit size (custom), or one of five presets bounded
// by the player's "minsize" and "maxsize"; in preset mode the largest preset whose layout fits
// the table surface wins.

#include <cstdint>

class kreCardSetInfo;

struct kreCardSize {
    int width = 0;
    int height = 0;

    constexpr std::int64_t Area() const { return std::int64_t(width) * height; }
    constexpr bool operator==(const kreCardSize &) const = default;
};

namespace kreCardSizes {

// Presets as the Card Size menu numbers them: 1 Huge down to 5 Tiny.
constexpr int kPresetCount = 5;
constexpr kreCardSize kPresets[kPresetCount] = {{150, 200}, {120, 160}, {90, 120}, {71, 96}, {53, 72}};
constexpr int kHuge = 1;
constexpr int kTiny = 5;

// The size of preset 1..5; Huge for any other number.
constexpr kreCardSize Preset(int number)
{
    return number >= 1 && number <= kPresetCount ? kPresets[number - 1] : kPresets[0];
}

} // namespace kreCardSizes

enum class kreCardSizeMode { Preset, Native, Custom };

// Everything the choice depends on.
struct kreCardSizeRequest {
    kreCardSizeMode mode = kreCardSizeMode::Preset;
    int native = 0;         // native mode: the CARD sheet's number
    kreCardSize custom;     // custom mode: the size asked for
    int minSize = 0;        // smallest preset allowed, 0 meaning Tiny
    int maxSize = 0;        // largest preset allowed, 0 meaning Huge
    int layoutColumns = 0;  // layout size in card widths and heights
    int layoutRows = 0;
    int surfaceWidth = 0;   // the table surface in pixels
    int surfaceHeight = 0;
    // Device pixels per window pixel: on a screen of ratio 2 every size of a preset, a custom
    // size and a native sheet is wanted twice as large, so that cards stay sharp.
    double scale = 1.0;

    // Native mode with a sheet number that the face file has.
    bool HasNativeSheet(const kreCardSetInfo *faces) const;
};

// A size multiplied by the request's scale (rounded, at least 1 pixel).
kreCardSize ScaledCardSize(const kreCardSize &size, double scale);

// The size wanted for the faces; faces may be null when the face file is not listed.
kreCardSize WantedCardSize(const kreCardSizeRequest &request, const kreCardSetInfo *faces);
