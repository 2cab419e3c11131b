#include "kreCardSizes.h"

#include "kreCardSetInfo.h"

namespace {

// "minsize" and "maxsize" hold 0 or a preset number; anything else counts as 0.
int PresetSetting(int value)
{
    return value >= 1 && value <= kreCardSizes::kPresetCount ? value : 0;
}

bool LayoutFits(const kreCardSize &size, const kreCardSizeRequest &request)
{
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

bool kreCardSizeRequest::HasNativeSheet(const kreCardSetInfo *faces) const
{
    return mode == kreCardSizeMode::Native && faces != nullptr && native >= 0 &&
           native < static_cast<int>(faces->CardSizes().size());
}

kreCardSize WantedCardSize(const kreCardSizeRequest &request, const kreCardSetInfo *faces)
{
    if (request.mode == kreCardSizeMode::Custom && request.custom.width > 0 && request.custom.height > 0)
        return request.custom;
    if (request.HasNativeSheet(faces))
        return faces->CardSizes()[static_cast<std::size_t>(request.native)];
    return WantedPreset(request);
}
