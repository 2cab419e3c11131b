#pragma once
// A 32-bit picture: 4 bytes a pixel in the order blue, green, red, alpha (255 opaque, 0
// transparent, never premultiplied). Coordinates count x from the left and y from the top.
// An image either owns its pixels or is a view into another image (or into a drawing surface)
// that shares the other's pixels and stride; the owner must outlive its views.
//
// Rows are stored top row first, so a surface can be handed to the window system as it is.
// Everything here is plain software drawing: copies, alpha blending, fills, gradients,
// nearest-neighbour stretching and tiling, and filtered resampling. Text drawing belongs to
// the presentation layer.
//
// Construction failures throw clError("clImage::CreateImage"); the loaders and the other
// creating operations answer false. Messages meant for the player (a picture file that
// cannot be found or read) go to the message handler, which the window layer points at a
// message box.

#include "clRect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct clPixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    // A colour 0xAABBGGRR (a window-system colour with alpha in its top byte).
    static constexpr clPixel FromColour(std::uint32_t colour)
    {
        return clPixel{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                       static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 24)};
    }
    constexpr bool operator==(const clPixel &) const = default;
};
static_assert(sizeof(clPixel) == 4, "pixels are packed 4 bytes");

class clImage {
public:
    // Resampling filters; any number other than 1 to 5 and 7 means Lanczos-3.
    static constexpr int kFilterBox = 1;
    static constexpr int kFilterTriangle = 2;
    static constexpr int kFilterBell = 3;
    static constexpr int kFilterBSpline = 4;
    static constexpr int kFilterHermite = 5;
    static constexpr int kFilterLanczos3 = 6;
    static constexpr int kFilterMitchell = 7;

    // The largest picture held: its byte count must fit a signed 32-bit size.
    static constexpr std::int64_t kMaxPixels = 0x7FFFFFFF / 4;

    clImage() = default;
    // A zero-filled owned image; throws clError("clImage::CreateImage") unless both sizes are >= 1.
    clImage(int width, int height);
    ~clImage() = default;
    clImage(clImage &&other) noexcept;
    clImage &operator=(clImage &&other) noexcept;
    clImage(const clImage &) = delete;
    clImage &operator=(const clImage &) = delete;

    // Gives the image zero-filled pixels of its own (a view stops being one); false unless
    // 1 <= width, height and the picture is not too large.
    bool Create(int width, int height);
    // Like Create, but the pixels are left as allocated: for a target whose every pixel is
    // written next (a resampling), where clearing would only cost time.
    bool CreateUncleared(int width, int height);
    // An owned copy of another image's pixels (which may be a view).
    bool CreateCopy(const clImage &source);
    // A view of the rectangle (x, y, width, height) of parent; a width or height of 0 reaches
    // to the parent's right or bottom edge. False when the rectangle leaves the parent.
    bool CreateView(clImage &parent, int x, int y, int width = 0, int height = 0);
    // A view of pixels held elsewhere (a drawing surface), rows top first, stride in bytes.
    bool Wrap(std::uint8_t *pixels, int width, int height, int stride);
    // Back to an empty image (frees owned pixels).
    void Clear();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_stride; }
    bool IsEmpty() const { return m_pixels == nullptr; }
    bool IsView() const { return m_pixels != nullptr && !m_block; }
    clRect Bounds() const { return clRect{0, 0, m_width, m_height}; }

    std::uint8_t *Bits() { return m_pixels; }
    const std::uint8_t *Bits() const { return m_pixels; }
    clPixel *Row(int y) { return reinterpret_cast<clPixel *>(m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride); }
    const clPixel *Row(int y) const
    {
        return reinterpret_cast<const clPixel *>(m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride);
    }
    clPixel GetPixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, clPixel pixel) { Row(y)[x] = pixel; }

    // The clip limits the drawing operations below; it is the whole image after creation.
    const clRect &Clip() const { return m_clip; }
    void SetClip(const clRect &clip) { m_clip = clip.Intersect(Bounds()); }
    void ResetClip() { m_clip = Bounds(); }

    // Drawing from a source image. The source rectangle (the whole source when none) is moved
    // to (x, y) and cut to the clip (this image's own clip when none), to this image and to
    // the source. Source and destination may be the same image when the areas coincide.
    //
    // Copy: all four bytes of each pixel.
    void Copy(const clImage &source, int x, int y, std::optional<clRect> sourceRect = std::nullopt,
              std::optional<clRect> clip = std::nullopt);
    // "Over" onto an opaque destination: alpha 0 skipped, 255 copies the colour, otherwise
    // (source * a + destination * (255 - a)) / 255; the destination's alpha is kept.
    void Blend(const clImage &source, int x, int y, std::optional<clRect> sourceRect = std::nullopt,
               std::optional<clRect> clip = std::nullopt);
    // Blend with each source colour channel replaced by 255 minus itself.
    void BlendInverted(const clImage &source, int x, int y, std::optional<clRect> sourceRect = std::nullopt,
                       std::optional<clRect> clip = std::nullopt);
    // "Over" onto a destination with its own alpha (building transparent sprite pictures).
    void Compose(const clImage &source, int x, int y, std::optional<clRect> sourceRect = std::nullopt,
                 std::optional<clRect> clip = std::nullopt);

    // Fills take a colour 0xAABBGGRR: the top byte becomes the alpha.
    void Fill(std::uint32_t colour);
    void FillRect(std::uint32_t colour, const clRect &rect); // cut to the clip
    void SetAlpha(std::uint8_t alpha);
    // Every pixel gets the colour's blue, green, red and its own alpha * factor / 255.
    void Tint(std::uint32_t colour, int factor);
    // Rows 0..rows-1 from the top fade from the colour to black, alpha 255; rows = 1 is a fill.
    void VerticalGradient(std::uint32_t colour, int rows);
    // Nearest-neighbour scaling of the whole source onto the top-left width x height area.
    void Stretch(const clImage &source, int width, int height);
    // The source repeated from the top-left corner over the width x height area.
    void Tile(const clImage &source, int width, int height);

    // Filtered resampling of this image to a new size (the image then owns its pixels).
    // A width or height below 2 leaves the image as it is and answers false.
    bool Resample(int width, int height, int filter = kFilterLanczos3);
    // Filtered resampling of source into this image at this image's size.
    bool ResampleFrom(const clImage &source, int filter = kFilterLanczos3);

    // Loading. LoadFile picks the decoder by extension (".png" and ".iface", ".jpg" and
    // ".jpeg", anything else or a failed decode: BMP) and reports failure to the message
    // handler. LoadBitmap takes a complete BMP file image held in memory and reports
    // "Invalid bitmap file data." when it cannot be converted. LoadPng and LoadJpeg decode
    // bytes held in memory and report nothing. On failure the image is left unchanged.
    bool LoadFile(const char *path);
    bool LoadBitmap(const void *data, std::size_t size);
    bool LoadPng(const void *data, std::size_t size);
    bool LoadJpeg(const void *data, std::size_t size);

    // Writes the picture as an 8-bit RGBA PNG (RGB when keepAlpha is false), replacing the
    // file only once it is complete.
    bool SavePng(const char *path, bool keepAlpha = true) const;

    using MessageHandler = std::function<void(const std::string &message)>;
    // Installs the receiver of player-facing messages; returns the previous one. Without a
    // handler the messages are dropped.
    static MessageHandler SetMessageHandler(MessageHandler handler);
    static void ShowMessage(const std::string &message);

private:
    clRect DrawArea(const clImage &source, int x, int y, const std::optional<clRect> &sourceRect,
                    const std::optional<clRect> &clip, int &sourceX, int &sourceY) const;
    void Adopt(std::unique_ptr<std::uint8_t[]> block, int width, int height);

    std::unique_ptr<std::uint8_t[]> m_block; // the pixels when owned; null for a view
    std::uint8_t *m_pixels = nullptr;         // top row
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    clRect m_clip;
};
