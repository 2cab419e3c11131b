#pragma once
// The table display: one for the whole run. It owns the surface everything on the table is
// drawn into, the background image (the table without cards), the loaded background picture
// and the card pictures at the chosen card size. It knows the table's size and the current
// layout's size in cards, and answers the one mapping from card units to pixels
// (kreTableGeometry) that the drawing and the player's gestures share.
//
// Everything here counts device pixels. On a screen with a device pixel ratio above 1 the
// window hands over its sizes multiplied by the ratio, the card sizes of the presets are
// scaled by it, and the table is composed at the screen's own resolution, so cards stay sharp.
//
// The display draws no cards: the running game's kreGraphics does, and is told through the
// table-changed handler whenever the table must be laid out again (a new size, new cards, a
// new background).

#include "kreCardPictures.h"
#include "kreCardSizes.h"
#include "table/kreTableGeometry.h"

#include "clDevice.h"
#include "clImage.h"
#include "clRect.h"

#include <cstdint>
#include <functional>
#include <string>

class kreCardSetList;

namespace kreBackgroundMode {
enum Code : int { kGlobal = 0, kSolid = 1, kFaded = 2, kStretched = 3, kTiled = 4 };
} // namespace kreBackgroundMode

// One background choice: the player's global one ("background", "color", "image") or a game's
// own (mode 0: use the global one). Colours are 0x00BBGGRR.
struct kreTableBackground {
    int mode = kreBackgroundMode::kFaded;
    std::uint32_t colour = 0x00FF00;
    std::string picture = "vorta.png";

    bool operator==(const kreTableBackground &) const = default;
};

// The settings of the table size ("forcevirtual", "virtualwidth", "virtualheight").
struct kreTableSizeSettings {
    bool forceVirtual = false;
    int virtualWidth = 640;
    int virtualHeight = 480;
};

class clDisplay {
public:
    static constexpr int kMinimumWidth = 640;
    static constexpr int kMinimumHeight = 480;
    static constexpr std::uint32_t kFallbackColour = 0x00FF00;
    static constexpr int kScrollLine = 4;
    static constexpr int kAutoScrollStart = 15;
    static constexpr int kAutoScrollReach = 32;
    static constexpr const char *kInitializeError = "clDisplay::Initialize";

    using InvalidateHandler = std::function<void(const clRect &rect)>;
    using TableChangedHandler = std::function<void()>;

    clDisplay() = default;
    clDisplay(const clDisplay &) = delete;
    clDisplay &operator=(const clDisplay &) = delete;

    // Device pixels per window pixel; set before Initialize (and again when the window moves
    // to another screen, which applies the card size anew). Values below 1 count as 1.
    void SetDevicePixelRatio(double ratio);
    double DevicePixelRatio() const { return m_ratio; }

    // The table size settings and a stored window size (0 for none) give the first table
    // size; then the surface, the background and the card pictures are made. False (with
    // LastError "clDisplay::Initialize") when any of it fails. The list must outlive the display.
    bool Initialize(const kreCardSetList &list, const kreCardChoice &choice, const kreTableSizeSettings &sizes,
                    int storedWidth = 0, int storedHeight = 0);
    bool IsInitialized() const { return !m_surface.IsEmpty(); }
    const char *LastError() const { return m_lastError; }

    // Where changed rectangles of the surface go (the window); and who lays the table out
    // again (the current screen). Either may be empty.
    void SetInvalidateHandler(InvalidateHandler handler) { m_invalidate = std::move(handler); }
    void SetTableChangedHandler(TableChangedHandler handler) { m_tableChanged = std::move(handler); }
    void Invalidate(const clRect &rect);
    void InvalidateAll() { Invalidate(clRect{0, 0, m_width, m_height}); }

    // ---- Card pictures and size ------------------------------------------------------------
    // The layout of the current game in card widths and heights; applies the card size again
    // when the size wanted for it differs from the loaded one.
    void SetLayoutSize(int columns, int rows);
    int LayoutColumns() const { return m_columns; }
    int LayoutRows() const { return m_rows; }
    // The size modes; each applies the card size, falling back once to the default card set.
    // Before Initialize they only choose the mode the first apply uses.
    bool UseNativeSize(int sheet);
    bool UseCustomSize(int width, int height);
    // minSize and maxSize: "minsize" and "maxsize" (0 or a preset number).
    bool UsePresetSize(int minSize, int maxSize);
    // Applies the card size again in the current mode (after the card-set files changed).
    bool Reapply(const kreCardChoice &choice);
    const kreCardSizeRequest &SizeRequest() const { return m_request; }
    // The card settings as the last apply left them (a failing file becomes "vorta.cards").
    const kreCardChoice &CardChoice() const { return m_choice; }
    bool SetBackNumber(int number);
    int BackNumber() const { return m_choice.backNumber; }
    const kreCardPictures &Cards() const { return m_cards; }
    kreCardPictures &Cards() { return m_cards; }
    int CardWidth() const { return m_cards.Faces().Width(); }
    int CardHeight() const { return m_cards.Faces().Height(); }

    // The mapping from card units to surface pixels at the current table and card size.
    kreTableGeometry Geometry() const;

    // ---- Background --------------------------------------------------------------------------
    // The player's background and the current game's own (mode 0: the global one); redraws.
    void SetBackground(const kreTableBackground &global, const kreTableBackground &game = kreTableBackground{0, 0, ""});
    // The global background as it now is: a picture that cannot be had turns it into solid
    // green, which the settings should keep.
    const kreTableBackground &GlobalBackground() const { return m_global; }
    void DrawBackground();
    const clImage &Background() const { return m_background; }
    // Copies the background over the whole table on the surface.
    void ShowBackground();

    // ---- Size and scrolling ------------------------------------------------------------------
    void SetSizeSettings(const kreTableSizeSettings &sizes) { m_sizes = sizes; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The window's table area changed (device pixels): the table becomes at least that large
    // and at least as large as the layout needs.
    void AreaChanged(int areaWidth, int areaHeight);
    // A new table size: the surface grows when it must (it never shrinks), the background is
    // drawn again, the card size applied again and the table laid out again.
    void SetSize(int width, int height);
    // Scrolling is on while the area is smaller than the table in either direction.
    bool IsScrolling() const { return m_areaWidth < m_width || m_areaHeight < m_height; }
    int ScrollX() const { return m_scrollX; }
    int ScrollY() const { return m_scrollY; }
    int ScrollMaxX() const { return std::max(0, m_width - m_areaWidth); }
    int ScrollMaxY() const { return std::max(0, m_height - m_areaHeight); }
    void ScrollTo(int x, int y);
    // Automatic scrolling while the pointer rests near an edge of the table area (x, y in
    // device pixels of the area): it starts within 15 pixels of an edge, and each step
    // scrolls one line (4 pixels) toward every edge the pointer is within 32 pixels of.
    // Both answer false while the table is not scrolling; the step also when nothing moved.
    bool IsNearEdge(int x, int y) const;
    bool AutoScrollStep(int x, int y);
    // A point of the table area (device pixels) on the table.
    kreTablePoint AreaToTable(int x, int y) const { return kreTablePoint{x + m_scrollX, y + m_scrollY}; }

    clImage &Surface() { return m_surface; }
    const clImage &Surface() const { return m_surface; }

private:
    bool ApplyCardSize();
    kreCardSize CardSizeInForce() const;
    int Scaled(int value) const;
    bool CreateSurface(int width, int height);
    void FillFallback(kreTableBackground &background);
    bool LoadPicture(const std::string &name);
    void TableChanged();

    clDevice m_device;
    clImage m_surface;
    clImage m_background;
    clImage m_picture;
    std::string m_pictureName;
    kreTableBackground m_global;
    kreTableBackground m_game{0, 0, ""};
    kreTableSizeSettings m_sizes;
    const kreCardSetList *m_list = nullptr;
    kreCardPictures m_cards;
    kreCardChoice m_choice;
    kreCardSizeRequest m_request;
    double m_ratio = 1.0;
    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_areaWidth = 0;
    int m_areaHeight = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    const char *m_lastError = "";
    InvalidateHandler m_invalidate;
    TableChangedHandler m_tableChanged;
};
