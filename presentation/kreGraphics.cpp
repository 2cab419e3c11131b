#include "kreGraphics.h"

#include "table/kreCard.h"
#include "table/kreGroup.h"
#include "table/krePile.h"
#include "table/kreTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Room in the stack order for every card of a pile above its empty place.
constexpr std::int64_t kPileOrderSpan = 1 << 16;
constexpr std::int64_t kTopmost = INT64_MAX;

} // namespace

kreGraphics::kreGraphics(clDisplay &display) : m_display(display)
{
    m_drag.SetOrder(kTopmost);
    m_moving.SetOrder(kTopmost);
    m_stack.SetSurface(&m_display.Surface());
    m_stack.SetInvalidateHandler([this](const clRect &rect) { m_display.Invalidate(rect); });
    m_display.SetTableChangedHandler([this] { Rebuild(); });
    // A new game starts on a bare table: nothing of the previous screen's cards stays.
    m_display.ShowBackground();
    m_display.InvalidateAll();
}

kreGraphics::~kreGraphics()
{
    m_display.SetTableChangedHandler(nullptr);
}

void kreGraphics::SetSettings(const kreDrawingSettings &settings)
{
    m_settings = settings;
    Rebuild();
}

// ---- The table view --------------------------------------------------------------------------

void kreGraphics::SetLayoutSize(int columns, int rows)
{
    m_display.SetLayoutSize(columns, rows);
}

void kreGraphics::SuspendDrawing(bool suspend)
{
    if (suspend == m_stack.IsSuspended())
        return;
    m_stack.SetSuspended(suspend);
    if (!suspend)
        Rebuild();
}

void kreGraphics::ShowPile(const krePile &pile)
{
    PileState &state = StateOf(pile);
    HideOwned(pile);
    ShowBase(pile, state, false);
    for (int i = 0; i < pile.Count(); ++i)
        ShowCard(*pile.At(i), pile, state.order + 1 + i);
}

void kreGraphics::SetTable(const kreTable &table)
{
    for (int i = 0; i < table.Count(); ++i)
        StateOf(*table.At(i));
}

void kreGraphics::HidePile(const krePile &pile)
{
    HideOwned(pile);
    for (int i = 0; i < pile.Count(); ++i)
        pile.At(i)->shown = 0;
}

void kreGraphics::ShadePile(const krePile &pile, bool complete)
{
    PileState &state = StateOf(pile);
    if (state.shaded == complete)
        return;
    state.shaded = complete;
    if (!m_settings.shading)
        return;
    // Only the top card (or the empty place) changes.
    kreSprite *sprite = pile.IsEmpty() ? state.base.get() : &CardSprite(*pile.Top());
    if (sprite != nullptr && sprite->IsShown() && sprite->Owner() == &pile) {
        const clImage *before = sprite->Picture();
        Dress(*sprite);
        const clImage *after = sprite->Picture();
        sprite->SetPicture(before);
        m_stack.Replace(*sprite, after);
    }
}

void kreGraphics::RefreshCard(const kreCard &card)
{
    kreSprite &sprite = CardSprite(card);
    if (!sprite.IsShown()) {
        Dress(sprite);
        return;
    }
    const clImage *before = sprite.Picture();
    Dress(sprite);
    const clImage *after = sprite.Picture();
    sprite.SetPicture(before);
    m_stack.Replace(sprite, after);
}

void kreGraphics::MoveCards(const krePile &target, int first, bool animate)
{
    const kreCard *lead = target.At(first);
    const bool canAnimate = animate && m_settings.animation && m_clock != nullptr && lead != nullptr &&
                            !m_stack.IsSuspended() && m_settings.animationDelay > 0 &&
                            m_settings.animationSteps > 1 && CardSprite(*lead).IsPlaced();
    if (!canAnimate) {
        ShowPile(target);
        return;
    }
    StopAnimation();
    const kreTablePoint start{CardSprite(*lead).X(), CardSprite(*lead).Y()};
    // The travelling cards leave the places they were drawn at.
    for (int i = target.Count() - 1; i >= first; --i)
        m_stack.Hide(CardSprite(*target.At(i)));
    BuildRunPicture(m_moving.OwnPicture(), target, first, false);
    m_moving.SetPicture(&m_moving.OwnPicture());
    m_animation.Start(start, Corner(*lead), m_settings.animationSteps, m_settings.animationDelay);
    m_stack.Show(m_moving, start.x, start.y);
    m_clock->Run(m_animation.Delay(), [this] { return AnimationTick(); });
    StopAnimation();
    ShowPile(target);
}

bool kreGraphics::AnimationTick()
{
    if (m_stopCheck && m_stopCheck()) {
        m_animation.Stop();
        return false;
    }
    kreTablePoint position;
    if (!m_animation.Tick(position)) {
        m_stack.Hide(m_moving);
        return false;
    }
    m_stack.Show(m_moving, position.x, position.y);
    return true;
}

void kreGraphics::StopAnimation()
{
    m_animation.Stop();
    m_stack.Hide(m_moving);
}

void kreGraphics::ShowKeyLabels(bool show)
{
    if (show == m_labelsShown)
        return;
    m_labelsShown = show;
    if (m_settings.keyboard && HasKeyGlyphs())
        Rebuild();
}

void kreGraphics::Repaint()
{
    Rebuild();
}

// ---- Laying out ------------------------------------------------------------------------------

void kreGraphics::Rebuild()
{
    m_stack.SetSurface(&m_display.Surface());
    if (m_stack.IsSuspended())
        return;
    ScaleGlyphs();
    for (kreSprite *sprite = m_stack.Bottom(); sprite != nullptr; sprite = sprite->Above()) {
        if (sprite->Card() == nullptr)
            continue;
        Dress(*sprite);
    }
    // Positions change with the table and card size; the stack's order stays.
    std::vector<kreSprite *> shown;
    for (kreSprite *sprite = m_stack.Bottom(); sprite != nullptr; sprite = sprite->Above())
        shown.push_back(sprite);
    m_stack.Clear();
    m_stack.SetSuspended(true);
    for (kreSprite *sprite : shown) {
        const kreTablePoint corner = sprite->Card() != nullptr ? Corner(*sprite->Card())
                                                               : kreTablePoint{sprite->X(), sprite->Y()};
        m_stack.Show(*sprite, corner.x, corner.y);
    }
    m_stack.SetSuspended(false);
    m_display.ShowBackground();
    m_stack.Redraw();
}

kreTablePoint kreGraphics::Corner(const kreCard &card) const
{
    const kreTableRect rect = m_display.Geometry().CardRect(card);
    return kreTablePoint{rect.left, rect.top};
}

kreSprite &kreGraphics::CardSprite(const kreCard &card)
{
    const std::size_t index = static_cast<std::size_t>(std::max(0, card.drawIndex));
    if (index >= m_cards.size())
        m_cards.resize(index + 1);
    if (!m_cards[index])
        m_cards[index] = std::make_unique<kreSprite>();
    return *m_cards[index];
}

const kreSprite *kreGraphics::FindCardSprite(const kreCard &card) const
{
    const std::size_t index = static_cast<std::size_t>(std::max(0, card.drawIndex));
    return index < m_cards.size() ? m_cards[index].get() : nullptr;
}

kreGraphics::PileState &kreGraphics::StateOf(const krePile &pile)
{
    for (PileState &state : m_piles) {
        if (state.pile == &pile)
            return state;
    }
    PileState state;
    state.pile = &pile;
    state.order = static_cast<std::int64_t>(m_piles.size()) * kPileOrderSpan;
    state.base = std::make_unique<kreSprite>();
    state.base->SetCard(&pile.base, &pile);
    state.base->SetOrder(state.order);
    m_piles.push_back(std::move(state));
    return m_piles.back();
}

const kreGraphics::PileState *kreGraphics::FindState(const krePile *pile) const
{
    for (const PileState &state : m_piles) {
        if (state.pile == pile)
            return &state;
    }
    return nullptr;
}

void kreGraphics::HideOwned(const krePile &pile)
{
    kreSprite *sprite = m_stack.Top();
    while (sprite != nullptr) {
        kreSprite *below = sprite->Below();
        if (sprite->Owner() == &pile) {
            m_stack.Hide(*sprite);
            if (sprite->Card() != nullptr && sprite->Card() != &pile.base)
                const_cast<kreCard *>(sprite->Card())->shown = 0;
        }
        sprite = below;
    }
}

void kreGraphics::ShowBase(const krePile &pile, PileState &state, bool always)
{
    if (!pile.placed)
        return;
    // Under a card that covers it exactly the symbol would never be seen.
    const kreTableGeometry geometry = m_display.Geometry();
    const kreCard *bottom = pile.Bottom();
    if (!always && bottom != nullptr && geometry.CardRect(*bottom).left == geometry.CardRect(pile.base).left &&
        geometry.CardRect(*bottom).top == geometry.CardRect(pile.base).top)
        return;
    Dress(*state.base);
    if (state.base->Picture() != nullptr) {
        const kreTablePoint corner = Corner(pile.base);
        m_stack.Show(*state.base, corner.x, corner.y);
    }
}

void kreGraphics::ShowCard(const kreCard &card, const krePile &pile, std::int64_t order)
{
    kreSprite &sprite = CardSprite(card);
    sprite.SetCard(&card, &pile);
    sprite.SetOrder(order);
    Dress(sprite);
    const kreTablePoint corner = Corner(card);
    m_stack.Show(sprite, corner.x, corner.y);
    const_cast<kreCard &>(card).shown = sprite.IsShown() ? 1 : 0;
}

// ---- Dragging --------------------------------------------------------------------------------

void kreGraphics::StartDrag(const kreGroup &run)
{
    if (m_dragging)
        EndDrag();
    if (run.IsEmpty())
        return;
    m_dragged.clear();
    for (int i = run.Count() - 1; i >= 0; --i) {
        kreSprite &sprite = CardSprite(*run.At(i));
        m_stack.Hide(sprite);
        m_dragged.push_back(run.At(i));
    }
    // A run that is the whole pile leaves its empty place showing.
    const krePile *owner = CardSprite(*run.At(0)).Owner();
    if (owner != nullptr && owner->Bottom() == run.At(0))
        ShowBase(*owner, StateOf(*owner), true);
    BuildRunPicture(m_drag.OwnPicture(), run, 0, true);
    m_drag.SetPicture(&m_drag.OwnPicture());
    m_hotSpot = kreTablePoint{m_display.CardWidth() / 2, m_display.CardHeight() / 10};
    m_dragging = true;
}

void kreGraphics::DragTo(const kreTablePoint &point)
{
    if (m_dragging)
        m_stack.Show(m_drag, point.x - m_hotSpot.x, point.y - m_hotSpot.y);
}

void kreGraphics::EndDrag()
{
    if (!m_dragging)
        return;
    m_stack.Hide(m_drag);
    m_dragging = false;
    // Cards the drag took off their pile and no move has laid anywhere go back to it.
    for (const kreCard *card : m_dragged) {
        const kreSprite &sprite = CardSprite(*card);
        if (!sprite.IsShown() && sprite.Owner() != nullptr)
            ShowPile(*sprite.Owner());
    }
    m_dragged.clear();
}

// ---- Others ----------------------------------------------------------------------------------

void kreGraphics::Scatter(int code, unsigned r1, unsigned r2)
{
    const kreCardPictures &cards = m_display.Cards();
    const clImage *picture = code >= 0 && code < kreCardSet::kFaces ? cards.Faces().Face(code)
                                                                   : cards.Backs().Back(m_display.BackNumber());
    if (picture == nullptr)
        return;
    const int spanX = m_display.Width() - picture->Width();
    const int spanY = m_display.Height() - picture->Height();
    const int x = spanX > 0 ? static_cast<int>(r1 % static_cast<unsigned>(spanX)) : 0;
    const int y = spanY > 0 ? static_cast<int>(r2 % static_cast<unsigned>(spanY)) : 0;
    m_display.Surface().Blend(*picture, x, y);
    m_display.Invalidate(clRect::FromSize(x, y, picture->Width(), picture->Height()));
}

bool kreGraphics::CardHit(const kreCard &card, const kreTablePoint &point) const
{
    return m_display.Geometry().CardRect(card).Contains(point);
}
