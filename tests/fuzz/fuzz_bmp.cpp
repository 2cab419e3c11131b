// Feeds arbitrary bytes to the BMP reader, the way a card sheet or a picture file reaches it.
// Any read outside the data, overflow or leak is a finding; a refused file is not.

#include "clBmpReader.h"
#include "clImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    clImage image;
    if (clBmpReader::Decode(data, size, image)) {
        // Touch every pixel so that a wrong size shows up as a read past the block.
        unsigned sum = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                sum += image.GetPixel(x, y).a;
        static volatile unsigned sink;
        sink = sum;
    }
    return 0;
}
