/*
 * Keeps the table's pixel size, the drawing surface, the background image and the card pictures
 * consistent with each other. Size and card changes meet in ApplyCardSize and SetSize, which
 * reload the cards for the size requested in m_request and grow the table when the layout needs
 * more room. Each change ends in TableChanged, so the screen lays the table out again. Before
 * Initialize most setters only record their values. Scroll position is kept clamped to the part of
 * the table that lies outside the window's area.
 */
#include "clDisplay.h"

#include "kreCardSetList.h"

#include "clError.h"

#include <algorithm>
#include <cmath>

namespace {

// Background colours are drawn opaque: the surface is shown as it is.
constexpr std::uint32_t Opaque(std::uint32_t colour)
{
    // The top byte is forced to full alpha; for example, 0x0000FF00 becomes 0xFF00FF00.
    return (colour & 0x00FFFFFF) | 0xFF000000;
}

} // namespace

void clDisplay::SetDevicePixelRatio(double ratio)
{
    // Only ratios above 1 and up to 8 are taken; anything else, including values above 8, counts
    // as 1.
    const double wanted = ratio > 1.0 && ratio <= 8.0 ? ratio : 1.0;
    if (wanted == m_ratio)
        return;
    m_ratio = wanted;
    m_request.scale = m_ratio;
    // Cards are reloaded only after Initialize, and the table is laid out again only if that
    // reload worked.
    if (IsInitialized() && ApplyCardSize())
        TableChanged();
}

int clDisplay::Scaled(int value) const
{
    // Rounds to the nearest pixel; for example, 15 at ratio 1.5 gives 22.5, which becomes 23.
    return static_cast<int>(std::lround(value * m_ratio));
}

bool clDisplay::Initialize(const kreCardSetList &list, const kreCardChoice &choice, const kreTableSizeSettings &sizes,
                           int storedWidth, int storedHeight)
{
    m_list = &list;
    m_choice = choice;
    m_sizes = sizes;
    m_request.scale = m_ratio;
    // For example, at ratio 2 with a virtual width of 640 and no stored width, the table starts
    // 1280 pixels wide.
    const int width = std::max({Scaled(kMinimumWidth), Scaled(sizes.virtualWidth), storedWidth});
    const int height = std::max({Scaled(kMinimumHeight), Scaled(sizes.virtualHeight), storedHeight});
    // Any failing step throws, so every failure goes through the same cleanup below. m_width and
    // m_height must be set before ApplyCardSize, because it reads them.
    try {
        if (!CreateSurface(width, height))
            throw clError("clDevice::CreateSurface");
        m_width = width;
        m_height = height;
        m_areaWidth = width;
        m_areaHeight = height;
        DrawBackground();
        if (!ApplyCardSize())
            throw clError("kreCardSet::Load");
        ShowBackground();
    } catch (const clError &) {
        // Emptying the surface makes IsInitialized false again, so the other methods treat the
        // display as not set up.
        m_surface.Clear();
        m_device.DeleteSurface();
        m_background.Clear();
        m_width = m_height = 0;
        m_lastError = kInitializeError;
        return false;
    }
    m_lastError = "";
    return true;
}

// The background image is made first. m_background takes it only when the surface was also
// created, and otherwise keeps its old image.
bool clDisplay::CreateSurface(int width, int height)
{
    clImage background;
    if (!background.Create(width, height))
        return false;
    if (!m_device.CreateSurface(width, height, m_surface))
        return false;
    m_background = std::move(background);
    return true;
}

void clDisplay::Invalidate(const clRect &rect)
{
    // The rectangle is clipped to the table; an empty result or a missing handler sends nothing.
    const clRect area = rect.Intersect(clRect{0, 0, m_width, m_height});
    if (m_invalidate && !area.IsEmpty())
        m_invalidate(area);
}

void clDisplay::TableChanged()
{
    // Without a handler the display at least shows the bare background again and repaints all of
    // it.
    if (m_tableChanged) {
        m_tableChanged();
    } else {
        ShowBackground();
        InvalidateAll();
    }
}

// ---- Card pictures and size ------------------------------------------------------------------

bool clDisplay::ApplyCardSize()
{
    // Before Initialize no list is known, so nothing can be applied.
    if (m_list == nullptr)
        return false;
    m_request.layoutColumns = m_columns;
    m_request.layoutRows = m_rows;
    m_request.surfaceWidth = m_width;
    m_request.surfaceHeight = m_height;
    m_request.scale = m_ratio;
    // A failed load returns before any growth, so the table size stays as it was.
    if (!m_cards.Apply(m_request, *m_list, m_choice))
        return false;
    // A table too small for the layout at this card size grows.
    const int needWidth = m_columns * CardWidth();
    const int needHeight = m_rows * CardHeight();
    if (needWidth > m_width || needHeight > m_height)
        SetSize(std::max(m_width, needWidth), std::max(m_height, needHeight));
    return true;
}

void clDisplay::SetLayoutSize(int columns, int rows)
{
    // A layout with no columns or no rows is ignored and keeps the previous layout.
    if (columns <= 0 || rows <= 0)
        return;
    m_columns = columns;
    m_rows = rows;
    m_request.layoutColumns = columns;
    m_request.layoutRows = rows;
    m_request.surfaceWidth = m_width;
    m_request.surfaceHeight = m_height;
    // Cards are reloaded only if the size wanted for the new layout differs from the loaded faces.
    // Otherwise the table at most grows to fit the layout. Before Initialize the layout is only
    // stored.
    const kreCardSize wanted = WantedCardSize(m_request, m_list != nullptr ? m_list->Find(m_choice.faceFile) : nullptr);
    if (IsInitialized() && !(wanted == m_cards.Faces().Size()))
        ApplyCardSize();
    else if (IsInitialized() && (columns * CardWidth() > m_width || rows * CardHeight() > m_height))
        SetSize(std::max(m_width, columns * CardWidth()), std::max(m_height, rows * CardHeight()));
}

bool clDisplay::UseNativeSize(int sheet)
{
    // Before Initialize only the request changes; Initialize's first apply then uses it.
    m_request.mode = kreCardSizeMode::Native;
    m_request.native = sheet;
    if (!IsInitialized())
        return true;
    return Reapply(m_choice);
}

bool clDisplay::UseCustomSize(int width, int height)
{
    m_request.mode = kreCardSizeMode::Custom;
    m_request.custom = kreCardSize{width, height};
    if (!IsInitialized())
        return true;
    return Reapply(m_choice);
}

bool clDisplay::UsePresetSize(int minSize, int maxSize)
{
    m_request.mode = kreCardSizeMode::Preset;
    m_request.minSize = minSize;
    m_request.maxSize = maxSize;
    if (!IsInitialized())
        return true;
    return Reapply(m_choice);
}

// If the chosen face file fails, one retry uses the default file. m_choice then keeps the default
// file, which CardChoice reports.
bool clDisplay::Reapply(const kreCardChoice &choice)
{
    m_choice = choice;
    bool applied = ApplyCardSize();
    if (!applied) {
        m_choice.faceFile = kreCardSetList::kDefaultFile;
        applied = ApplyCardSize();
    }
    if (applied)
        TableChanged();
    return applied;
}

bool clDisplay::SetBackNumber(int number)
{
    // The number must index one of the loaded backs; anything else is refused and leaves the
    // choice as it was.
    if (number < 0 || number >= m_cards.Backs().Count())
        return false;
    m_choice.backNumber = number;
    TableChanged();
    return true;
}

kreTableGeometry clDisplay::Geometry() const
{
    kreTableGeometry geometry;
    // A display without loaded cards still reports a card size of 1 rather than 0.
    geometry.cardWidth = std::max(1, CardWidth());
    geometry.cardHeight = std::max(1, CardHeight());
    geometry.width = m_width;
    geometry.height = m_height;
    geometry.columns = m_columns;
    geometry.rows = m_rows;
    return geometry;
}

// Works out the card size without loading pictures. A custom size with both sides positive comes
// first, then a valid native sheet of the chosen faces. Otherwise it uses the smallest preset
// allowed: minSize if it lies in 1..kPresetCount, else kTiny.
kreCardSize clDisplay::CardSizeInForce() const
{
    const kreCardSetInfo *faces = m_list != nullptr ? m_list->Find(m_choice.faceFile) : nullptr;
    if (m_request.mode == kreCardSizeMode::Custom && m_request.custom.width > 0 && m_request.custom.height > 0)
        return ScaledCardSize(m_request.custom, m_ratio);
    if (m_request.HasNativeSheet(faces))
        return ScaledCardSize(faces->CardSizes()[static_cast<std::size_t>(m_request.native)], m_ratio);
    const int smallest = m_request.minSize >= 1 && m_request.minSize <= kreCardSizes::kPresetCount
                             ? m_request.minSize
                             : kreCardSizes::kTiny;
    return ScaledCardSize(kreCardSizes::Preset(smallest), m_ratio);
}

// ---- Background ------------------------------------------------------------------------------

void clDisplay::SetBackground(const kreTableBackground &global, const kreTableBackground &game)
{
    m_global = global;
    m_game = game;
    if (!IsInitialized())
        return;
    DrawBackground();
    TableChanged();
}

void clDisplay::DrawBackground()
{
    if (m_background.IsEmpty() || m_width <= 0 || m_height <= 0)
        return;
    // Any game mode other than kGlobal means the game's own background is used.
    const bool own = m_game.mode != kreBackgroundMode::kGlobal;
    kreTableBackground &chosen = own ? m_game : m_global;
    if (chosen.mode == kreBackgroundMode::kStretched || chosen.mode == kreBackgroundMode::kTiled) {
        // A game's own picture that cannot be had gives way to the global one; without any
        // picture the background becomes solid green, and stays so in the settings.
        const bool loaded = LoadPicture(chosen.picture) || (own && LoadPicture(m_global.picture));
        if (!loaded) {
            // chosen refers to the stored setting, so the fallback to solid green is written into
            // m_game or m_global. GlobalBackground then reports it.
            FillFallback(chosen);
            return;
        }
    }
    const clRect table{0, 0, m_width, m_height};
    // Drawing is clipped to the table, because the background image may be larger after the
    // surface has grown.
    m_background.SetClip(table);
    switch (chosen.mode) {
    case kreBackgroundMode::kFaded:
        m_background.VerticalGradient(chosen.colour, m_height);
        break;
    case kreBackgroundMode::kStretched:
        m_background.Stretch(m_picture, m_width, m_height);
        break;
    case kreBackgroundMode::kTiled:
        m_background.Tile(m_picture, m_width, m_height);
        break;
    // kSolid and any unknown mode fill with the colour.
    default:
        m_background.FillRect(Opaque(chosen.colour), table);
        break;
    }
    m_background.ResetClip();
}

void clDisplay::FillFallback(kreTableBackground &background)
{
    background.mode = kreBackgroundMode::kSolid;
    background.colour = kFallbackColour;
    m_background.FillRect(Opaque(kFallbackColour), clRect{0, 0, m_width, m_height});
}

bool clDisplay::LoadPicture(const std::string &name)
{
    // An empty name counts as a picture that cannot be had.
    if (name.empty())
        return false;
    // The last picture is kept, so redrawing at a new size does not read the file again.
    if (!m_picture.IsEmpty() && name == m_pictureName)
        return true;
    clImage picture;
    if (!picture.LoadFile(name.c_str()))
        return false;
    // Full alpha makes the picture cover the table completely.
    picture.SetAlpha(255);
    m_picture = std::move(picture);
    m_pictureName = name;
    return true;
}

void clDisplay::ShowBackground()
{
    if (!m_surface.IsEmpty() && !m_background.IsEmpty())
        m_surface.Copy(m_background, 0, 0, clRect{0, 0, m_width, m_height});
}

// ---- Size and scrolling ----------------------------------------------------------------------

void clDisplay::AreaChanged(int areaWidth, int areaHeight)
{
    if (areaWidth <= 0 || areaHeight <= 0)
        return;
    m_areaWidth = areaWidth;
    m_areaHeight = areaHeight;
    const kreCardSize card = CardSizeInForce();
    // For example, 12 columns of 80-pixel cards need 960 pixels, which outweighs a minimum of 640.
    int minWidth = std::max(Scaled(kMinimumWidth), m_columns * card.width);
    int minHeight = std::max(Scaled(kMinimumHeight), m_rows * card.height);
    if (m_sizes.forceVirtual) {
        minWidth = std::max(minWidth, Scaled(m_sizes.virtualWidth));
        minHeight = std::max(minHeight, Scaled(m_sizes.virtualHeight));
    }
    SetSize(std::max(areaWidth, minWidth), std::max(areaHeight, minHeight));
    // A larger area lowers ScrollMaxX and ScrollMaxY, so the scroll position is clamped again.
    ScrollTo(m_scrollX, m_scrollY);
}

void clDisplay::SetSize(int width, int height)
{
    // Sizes that are not positive, an unchanged size, or a call before Initialize do nothing.
    if (width <= 0 || height <= 0 || (width == m_width && height == m_height) || !IsInitialized())
        return;
    // The surface is recreated only when the table outgrows it. Each side becomes the larger of
    // the old and new sizes, so a later shrink needs no new surface.
    if (width > m_device.Width() || height > m_device.Height()) {
        // The surface never shrinks; growth that fails leaves the table as it was.
        if (!CreateSurface(std::max(m_device.Width(), width), std::max(m_device.Height(), height))) {
            // If the failed attempt left no surface, one is made again at the current table size
            // so drawing can go on.
            if (!m_device.HasSurface())
                m_device.CreateSurface(m_width, m_height, m_surface);
            return;
        }
    }
    m_width = width;
    m_height = height;
    DrawBackground();
    m_request.surfaceWidth = m_width;
    m_request.surfaceHeight = m_height;
    // The request's surface size changed, so the card size is applied again for it.
    m_cards.Apply(m_request, *m_list, m_choice);
    ShowBackground();
    ScrollTo(m_scrollX, m_scrollY);
    TableChanged();
}

void clDisplay::ScrollTo(int x, int y)
{
    // For example, with a 1000-pixel table in an 800-pixel area, x = 300 becomes 200 and x = -5
    // becomes 0.
    m_scrollX = std::clamp(x, 0, ScrollMaxX());
    m_scrollY = std::clamp(y, 0, ScrollMaxY());
}

bool clDisplay::IsNearEdge(int x, int y) const
{
    const int edge = Scaled(kAutoScrollStart);
    // For example, at ratio 1 in an 800-pixel-wide area, x below 15 or from 785 onward counts as
    // near an edge.
    return IsScrolling() && (x < edge || y < edge || x >= m_areaWidth - edge || y >= m_areaHeight - edge);
}

bool clDisplay::AutoScrollStep(int x, int y)
{
    if (!IsScrolling())
        return false;
    // For example, in an 800-by-600 area at ratio 1, the point (790, 10) lies within 32 pixels of
    // the right and top edges, so one step scrolls 4 pixels right and 4 up.
    const int edge = Scaled(kAutoScrollReach);
    const int line = Scaled(kScrollLine);
    int dx = 0;
    int dy = 0;
    if (x < edge)
        dx -= line;
    if (x >= m_areaWidth - edge)
        dx += line;
    if (y < edge)
        dy -= line;
    if (y >= m_areaHeight - edge)
        dy += line;
    const int oldX = m_scrollX;
    const int oldY = m_scrollY;
    ScrollTo(m_scrollX + dx, m_scrollY + dy);
    // At the scroll limits the clamp undoes the step, so this returns false and automatic
    // scrolling can stop.
    return m_scrollX != oldX || m_scrollY != oldY;
}
