#pragma once
// Pictures that lie on the table surface and can be taken off again: one per card, one per
// pile's empty place, one for a dragged run and one for an animated run. A shown sprite keeps
// the surface pixels it covers, so taking it off puts the table back without redrawing
// anything else; the stack keeps the order in which they were laid, bottom first.
//
// Taking off a sprite that others cover takes those off too (only inside its rectangle),
// restores it, and lays them again: whatever lies on top stays drawn. While drawing is
// suspended the stack only keeps its bookkeeping; Redraw then lays every sprite afresh on a
// surface that holds the background.

#include "clImage.h"
#include "clRect.h"

#include <cstdint>
#include <functional>

struct kreCard;
class krePile;

class kreSprite {
public:
    kreSprite() = default;
    kreSprite(const kreSprite &) = delete;
    kreSprite &operator=(const kreSprite &) = delete;

    // The picture shown; the sprite does not own it (a card-set picture, or OwnPicture()).
    const clImage *Picture() const { return m_picture; }
    void SetPicture(const clImage *picture) { m_picture = picture; }
    // Room for a picture made for this sprite alone (a shaded or labelled card, a dragged run).
    clImage &OwnPicture() { return m_own; }

    int X() const { return m_x; }
    int Y() const { return m_y; }
    int Width() const { return m_picture != nullptr ? m_picture->Width() : 0; }
    int Height() const { return m_picture != nullptr ? m_picture->Height() : 0; }
    clRect Rect() const { return clRect::FromSize(m_x, m_y, Width(), Height()); }
    bool IsShown() const { return m_shown; }
    // Whether the sprite was ever placed: its position is where it was last drawn.
    bool IsPlaced() const { return m_placed; }

    // What the sprite draws: a card record (a card, or a pile's base) of a pile. Both null for
    // the dragged and the animated run.
    const kreCard *Card() const { return m_card; }
    const krePile *Owner() const { return m_owner; }
    void SetCard(const kreCard *card, const krePile *owner)
    {
        m_card = card;
        m_owner = owner;
    }

    // Where the sprite belongs in the stack: a sprite is laid above every shown sprite of a
    // lower or equal order and below those of a higher one, so piles that overlap (the rows of
    // a pyramid) stay in their layout order whatever order they are shown in.
    std::int64_t Order() const { return m_order; }
    void SetOrder(std::int64_t order) { m_order = order; }

    kreSprite *Below() const { return m_below; }
    kreSprite *Above() const { return m_above; }

private:
    friend class kreSpriteStack;

    const clImage *m_picture = nullptr;
    clImage m_own;
    clImage m_saved;
    const kreCard *m_card = nullptr;
    const krePile *m_owner = nullptr;
    std::int64_t m_order = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_shown = false;
    bool m_placed = false;
    kreSprite *m_below = nullptr;
    kreSprite *m_above = nullptr;
};

class kreSpriteStack {
public:
    using InvalidateHandler = std::function<void(const clRect &rect)>;

    kreSpriteStack() = default;
    kreSpriteStack(const kreSpriteStack &) = delete;
    kreSpriteStack &operator=(const kreSpriteStack &) = delete;

    // The surface drawn on; it must outlive the stack or be replaced before it goes.
    void SetSurface(clImage *surface) { m_surface = surface; }
    // Told every rectangle of the surface that changed.
    void SetInvalidateHandler(InvalidateHandler handler) { m_invalidate = std::move(handler); }

    // Lays the sprite at (x, y) above every sprite of its order or lower (taking it off first
    // when shown), keeping those of a higher order drawn over it. A sprite without a picture is
    // not shown.
    void Show(kreSprite &sprite, int x, int y);
    void Hide(kreSprite &sprite);
    // Gives a sprite a new picture where it lies in the stack, keeping what covers it drawn.
    void Replace(kreSprite &sprite, const clImage *picture);
    // Forgets every sprite without touching a pixel (the table is about to be laid anew).
    void Clear();
    // Lays every shown sprite again, bottom first, on the surface as it now is (the background
    // freshly copied), and invalidates the whole surface.
    void Redraw();

    void SetSuspended(bool suspended) { m_suspended = suspended; }
    bool IsSuspended() const { return m_suspended; }

    kreSprite *Bottom() const { return m_bottom; }
    kreSprite *Top() const { return m_top; }
    int Count() const;

private:
    void LinkAbove(kreSprite &sprite, kreSprite *below);
    // The topmost shown sprite of an order at most order; null when there is none.
    kreSprite *PlaceFor(std::int64_t order) const;
    void Unlink(kreSprite &sprite);
    // Saves what lies under the sprite and blends its picture, both inside clip.
    void Draw(kreSprite &sprite, const clRect &clip);
    void Restore(kreSprite &sprite, const clRect &clip);
    void Invalidate(const clRect &rect);
    clRect SurfaceBounds() const;

    clImage *m_surface = nullptr;
    InvalidateHandler m_invalidate;
    kreSprite *m_bottom = nullptr;
    kreSprite *m_top = nullptr;
    bool m_suspended = false;
};
