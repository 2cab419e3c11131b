#include "kreCardSizes.h"

#include "kreCardSetInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// "minsize" and "maxsize" hold 0 or a preset number; anything else counts as 0.
int PresetSetting(int value)
{
    return value >= 1 && value <= kreCardSizes::kPresetCount ? value : 0;
}

bool LayoutFits(const kreCardSize &preset, const kreCardSizeRequest &request)
{
    const kreCardSize size = ScaledCardSize(preset, request.scale);
    return std::int64_t(request.surfaceWidth) >= std::int64_t(size.width) * request.layoutColumns &&
           std::int64_t(request.surfaceHeight) >= std::int64_t(size.height) * request.layoutRows;
}

kreCardSize WantedPreset(const kreCardSizeRequest &request)
{
    const int minSize = PresetSetting(request.minSize);
    const int maxSize = PresetSetting(request.maxSize);
    if (minSize != 0 && minSize == maxSize)
        return kreCardSizes::Preset(minSize);
    const int largest = maxSize != 0 ? maxSize : kreCardSizes::kHuge;
    const int smallest = minSize != 0 ? minSize : kreCardSizes::kTiny;
    if (largest > smallest)
        return kreCardSizes::Preset(kreCardSizes::kHuge);
    for (int preset = largest; preset <= smallest; ++preset) {
        if (LayoutFits(kreCardSizes::Preset(preset), request))
            return kreCardSizes::Preset(preset);
    }
    return kreCardSizes::Preset(smallest);
}

} // namespace

kreCardSize ScaledCardSize(const kreCardSize &size, double scale)
{
    if (!(scale > 1.0) || scale > 8.0)
        return size;
    return kreCardSize{std::max(1, static_cast<int>(std::lround(size.width * scale))),
                       std::max(1, static_cast<int>(std::lround(size.height * scale)))};
}

bool kreCardSizeRequest::HasNativeSheet(const kreCardSetInfo *faces) const
{
    return mode == kreCardSizeMode::Native && faces != nullptr && native >= 0 &&
           native < static_cast<int>(faces->CardSizes().size());
}

kreCardSize WantedCardSize(const kreCardSizeRequest &request, const kreCardSetInfo *faces)
{
    if (request.mode == kreCardSizeMode::Custom && request.custom.width > 0 && request.custom.height > 0)
        return ScaledCardSize(request.custom, request.scale);
    if (request.HasNativeSheet(faces))
        return ScaledCardSize(faces->CardSizes()[static_cast<std::size_t>(request.native)], request.scale);
    return ScaledCardSize(WantedPreset(request), request.scale);
}
