// The pictures of kreGraphics: what a card, a pile's empty place, a dragged or moving run
// looks like, with the selection, shading and key labels drawn into pictures of the sprites'
// own; and the key glyph strip they are drawn from.

#include "kreGraphics.h"

#include "kreCodes.h"
#include "table/kreCard.h"
#include "table/kreGroup.h"
#include "table/krePile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Key code of the Tab key; its glyph is twice as wide as the others.
constexpr int kTabKey = 9;
// The Tab glyph's x in the unscaled strip, 36 cells of 24 in, so its double width fills the last
// two of the strip's 38 cells (912 = 38 x 24).
constexpr int kTabGlyphX = 864;

// The glyph cell of a key: x in the unscaled strip and its width; width 0 for none.
void GlyphCell(int key, int &x, int &width)
{
    // Digits take the first ten cells and letters the next 26 from x = 240 (10 x 24), with upper
    // and lower case sharing one cell. For example, 'c' gives 240 + 2 x 24 = 288. Any other key
    // gets width 0 and draws nothing.
    width = kreGraphics::kGlyphSize;
    if (key >= '0' && key <= '9')
        x = kreGraphics::kGlyphSize * (key - '0');
    else if (key >= 'A' && key <= 'Z')
        x = 240 + kreGraphics::kGlyphSize * (key - 'A');
    else if (key >= 'a' && key <= 'z')
        x = 240 + kreGraphics::kGlyphSize * (key - 'a');
    else if (key == kTabKey) {
        x = kTabGlyphX;
        width = 2 * kreGraphics::kGlyphSize;
    } else
        width = 0;
}

// Only tests whether the file opens for reading, and closes it again at once.
bool FileExists(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

bool kreGraphics::LoadKeyBitmap(const char *path)
{
    // Both pictures are cleared first, so any failure below leaves HasKeyGlyphs false and no
    // labels are drawn.
    m_glyphSource.Clear();
    m_glyphs.Clear();
    if (path == nullptr || !FileExists(path))
        return false;
    clImage picture;
    // The picture must hold the whole strip: at least 912 wide and 144 (120 + 24) high.
    if (!picture.LoadFile(path) || picture.Width() < kGlyphStripX + kGlyphStripWidth ||
        picture.Height() < kGlyphStripY + kGlyphSize)
        return false;
    clImage strip;
    // The view only refers to the local picture, which is about to be destroyed, so the strip is
    // copied into m_glyphSource.
    if (!strip.CreateView(picture, kGlyphStripX, kGlyphStripY, kGlyphStripWidth, kGlyphSize) ||
        !m_glyphSource.CreateCopy(strip))
        return false;
    // A ratio of 0 never equals a real one, so ScaleGlyphs always rebuilds m_glyphs from the new
    // source.
    m_glyphScale = 0.0;
    ScaleGlyphs();
    return true;
}

void kreGraphics::ScaleGlyphs()
{
    const double ratio = m_display.DevicePixelRatio();
    // Nothing is redone while the display's ratio is the one the strip was last scaled to.
    if (m_glyphSource.IsEmpty() || ratio == m_glyphScale)
        return;
    m_glyphScale = ratio;
    if (ratio == 1.0) {
        m_glyphs.CreateCopy(m_glyphSource);
        return;
    }
    // At ratio 2 the strip becomes 1824 x 48, and DrawGlyph scales each cell's offset and width by
    // the same factor.
    const int width = static_cast<int>(std::lround(kGlyphStripWidth * ratio));
    const int height = static_cast<int>(std::lround(kGlyphSize * ratio));
    // If creating or resampling fails, the glyphs are cleared, so labels stop being drawn.
    if (!m_glyphs.Create(width, height) || !m_glyphs.ResampleFrom(m_glyphSource))
        m_glyphs.Clear();
}

// ---- Pictures --------------------------------------------------------------------------------

const clImage *kreGraphics::PlainPicture(const kreCard &card)
{
    kreCardPictures &cards = m_display.Cards();
    // A face-down card shows the display's current back, whatever its code.
    if (card.faceDown)
        return cards.Backs().Back(m_display.BackNumber());
    if (card.rotated)
        return cards.Faces().TurnedFace(card.code);
    return cards.Faces().Face(card.code);
}

void kreGraphics::Dress(kreSprite &sprite)
{
    // A pile's base record gets its symbol picture. Any other card shows its plain picture, copied
    // into the sprite's own picture only when an inversion, shade or label must be drawn on it.
    // This way the card set's pictures are never changed.
    const kreCard *card = sprite.Card();
    const krePile *pile = sprite.Owner();
    if (card == nullptr)
        return;
    if (pile != nullptr && card == &pile->base) {
        sprite.SetPicture(BasePicture(*pile, sprite));
        return;
    }
    const clImage *plain = PlainPicture(*card);
    const bool top = pile != nullptr && pile->Top() == card;
    const PileState *state = FindState(pile);
    // Only the top card of a shaded pile, and only while shading is on.
    const bool shaded = top && m_settings.shading && state != nullptr && state->shaded;
    // A face-down card is never inverted, even while selected.
    const bool selected = card->selected != 0 && !card->faceDown;
    const bool labelled = top && IsLabelled(*pile);
    if (plain == nullptr || (!shaded && !selected && !labelled)) {
        sprite.SetPicture(plain);
        return;
    }
    clImage &own = sprite.OwnPicture();
    // If the copy fails, the plain picture is shown without decorations.
    if (!own.CreateCopy(*plain)) {
        sprite.SetPicture(plain);
        return;
    }
    if (selected)
        own.BlendInverted(*plain, 0, 0);
    // The shade is a tinted copy blended back over the picture. The label comes after the
    // inversion and the shade, so it is drawn untinted.
    if (shaded && m_scratch.CreateCopy(own)) {
        m_scratch.Tint(m_settings.shadeColour, kShadeFactor);
        own.Blend(m_scratch, 0, 0);
    }
    if (labelled)
        DrawLabel(own, *pile);
    sprite.SetPicture(&own);
}

const clImage *kreGraphics::BasePicture(const krePile &pile, kreSprite &sprite)
{
    const kreCardSymbols &symbols = m_display.Cards().Symbols();
    // A no-move place is drawn as the blank symbol tinted with colour 0 at kNoMoveFactor. Codes
    // below 0 or above the king's symbol give no picture at all.
    int code = pile.symbol;
    std::uint32_t tint = 0;
    int factor = 0;
    if (code == krePileSymbol::kNoMove) {
        code = krePileSymbol::kBlank;
        factor = kNoMoveFactor;
    } else if (code < 0 || code > krePileSymbol::kKing) {
        return nullptr;
    }
    const PileState *state = FindState(&pile);
    // Shading applies only when the no-move tint has not already set a factor.
    if (factor == 0 && m_settings.shading && state != nullptr && state->shaded) {
        tint = m_settings.shadeColour;
        factor = kShadeFactor;
    }
    const clImage *symbol = symbols.Symbol(code);
    // An empty place carries a label only for a persistent pile.
    const bool labelled = pile.persistent && IsLabelled(pile);
    if (symbol == nullptr || (factor == 0 && !labelled))
        return symbol;
    clImage &own = sprite.OwnPicture();
    if (!own.CreateCopy(*symbol))
        return symbol;
    if (factor != 0)
        own.Tint(tint, factor);
    if (labelled)
        DrawLabel(own, pile);
    return &own;
}

bool kreGraphics::IsLabelled(const krePile &pile) const
{
    // Labels need the keyboard setting, labels shown, loaded glyphs and a key on the pile. An
    // empty pile is labelled only when persistent; otherwise the top card must not be locked.
    if (!m_settings.keyboard || !m_labelsShown || !HasKeyGlyphs() || pile.key == 0)
        return false;
    const kreCard *top = pile.Top();
    return top == nullptr ? pile.persistent : !top->locked;
}

void kreGraphics::DrawLabel(clImage &picture, const krePile &pile) const
{
    const int glyph = GlyphSize();
    // At ratio 1 the 24-pixel glyph's top is 30 pixels above the bottom edge, leaving 6 pixels
    // below it.
    const int y = picture.Height() - static_cast<int>(std::lround(30 * m_glyphScale));
    if (pile.secondKey != 0) {
        // A second key is drawn right after the first, and the pair is centred together.
        const int x = (picture.Width() - 2 * glyph) / 2;
        DrawGlyph(picture, pile.key, x, y);
        DrawGlyph(picture, pile.secondKey, x + glyph, y);
        return;
    }
    // The Tab glyph is two cells wide, so it is shifted half a cell further left to stay centred.
    const int x = (picture.Width() - glyph) / 2 - (pile.key == kTabKey ? glyph / 2 : 0);
    DrawGlyph(picture, pile.key, x, y);
}

void kreGraphics::DrawGlyph(clImage &picture, int key, int x, int y) const
{
    int cellX = 0;
    int cellWidth = 0;
    GlyphCell(key, cellX, cellWidth);
    if (cellWidth == 0)
        return;
    // Cell positions are kept in unscaled strip units and scaled here to match m_glyphs.
    const int scaledX = static_cast<int>(std::lround(cellX * m_glyphScale));
    const int scaledWidth = static_cast<int>(std::lround(cellWidth * m_glyphScale));
    picture.Blend(m_glyphs, x, y, clRect::FromSize(scaledX, 0, scaledWidth, m_glyphs.Height()));
}

void kreGraphics::BuildRunPicture(clImage &picture, const kreGroup &run, int first, bool faces)
{
    const int width = m_display.CardWidth();
    const int height = m_display.CardHeight();
    // Each further card lies a fifth of a card height lower. For example, three cards of height
    // 100 give a picture 100 + 2 x 20 = 140 high.
    const int step = height / 5;
    // The picture is at least one card high, even when first is at or past the run's end.
    const int count = std::max(1, run.Count() - first);
    if (!picture.Create(width, height + step * (count - 1)))
        return;
    for (int i = first; i < run.Count(); ++i) {
        const kreCard &card = *run.At(i);
        // With faces set, every card shows its face; otherwise face-down cards show the current
        // back. The turned face is never used here.
        const clImage *image = faces || !card.faceDown ? m_display.Cards().Faces().Face(card.code)
                                                       : m_display.Cards().Backs().Back(m_display.BackNumber());
        if (image != nullptr)
            picture.Compose(*image, 0, (i - first) * step);
    }
}

