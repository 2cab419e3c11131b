#include "kreSprite.h"

#include <algorithm>

namespace {

clRect Union(const clRect &a, const clRect &b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return clRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

} // namespace

int kreSpriteStack::Count() const
{
    int count = 0;
    for (const kreSprite *sprite = m_bottom; sprite != nullptr; sprite = sprite->m_above)
        ++count;
    return count;
}

void kreSpriteStack::Show(kreSprite &sprite, int x, int y)
{
    if (sprite.m_shown)
        Hide(sprite);
    if (sprite.m_picture == nullptr || sprite.m_picture->IsEmpty())
        return;
    sprite.m_x = x;
    sprite.m_y = y;
    sprite.m_placed = true;
    kreSprite *below = PlaceFor(sprite.m_order);
    if (!m_suspended) {
        // A sprite whose saved image cannot be had is not shown; it comes back at its next show.
        if (!sprite.m_saved.Create(sprite.Width(), sprite.Height()))
            return;
        const clRect clip = sprite.Rect();
        for (kreSprite *above = m_top; above != below; above = above->m_below)
            Restore(*above, clip);
        Draw(sprite, clip);
        for (kreSprite *above = below != nullptr ? below->m_above : m_bottom; above != nullptr; above = above->m_above)
            Draw(*above, clip);
        Invalidate(clip);
    }
    sprite.m_shown = true;
    LinkAbove(sprite, below);
}

kreSprite *kreSpriteStack::PlaceFor(std::int64_t order) const
{
    kreSprite *sprite = m_top;
    while (sprite != nullptr && sprite->m_order > order)
        sprite = sprite->m_below;
    return sprite;
}

void kreSpriteStack::Hide(kreSprite &sprite)
{
    if (!sprite.m_shown)
        return;
    if (!m_suspended) {
        const clRect clip = sprite.Rect();
        for (kreSprite *above = m_top; above != &sprite; above = above->m_below)
            Restore(*above, clip);
        Restore(sprite, clip);
        for (kreSprite *above = sprite.m_above; above != nullptr; above = above->m_above)
            Draw(*above, clip);
        Invalidate(clip);
    }
    Unlink(sprite);
    sprite.m_shown = false;
}

void kreSpriteStack::Replace(kreSprite &sprite, const clImage *picture)
{
    if (!sprite.m_shown || picture == nullptr || picture->IsEmpty()) {
        const bool wasShown = sprite.m_shown;
        if (wasShown)
            Hide(sprite);
        sprite.m_picture = picture;
        if (wasShown)
            Show(sprite, sprite.m_x, sprite.m_y);
        return;
    }
    if (m_suspended) {
        sprite.m_picture = picture;
        return;
    }
    const clRect old = sprite.Rect();
    const clRect clip = Union(old, clRect::FromSize(sprite.m_x, sprite.m_y, picture->Width(), picture->Height()));
    for (kreSprite *above = m_top; above != &sprite; above = above->m_below)
        Restore(*above, clip);
    Restore(sprite, clip);
    sprite.m_picture = picture;
    if (sprite.m_saved.Width() != sprite.Width() || sprite.m_saved.Height() != sprite.Height())
        sprite.m_saved.Create(sprite.Width(), sprite.Height());
    Draw(sprite, clip);
    for (kreSprite *above = sprite.m_above; above != nullptr; above = above->m_above)
        Draw(*above, clip);
    Invalidate(clip);
}

void kreSpriteStack::Clear()
{
    kreSprite *sprite = m_bottom;
    while (sprite != nullptr) {
        kreSprite *next = sprite->m_above;
        sprite->m_below = nullptr;
        sprite->m_above = nullptr;
        sprite->m_shown = false;
        sprite = next;
    }
    m_bottom = nullptr;
    m_top = nullptr;
}

void kreSpriteStack::Redraw()
{
    for (kreSprite *sprite = m_bottom; sprite != nullptr; sprite = sprite->m_above) {
        if (sprite->m_saved.Width() != sprite->Width() || sprite->m_saved.Height() != sprite->Height())
            sprite->m_saved.Create(sprite->Width(), sprite->Height());
        Draw(*sprite, sprite->Rect());
    }
    Invalidate(SurfaceBounds());
}

void kreSpriteStack::LinkAbove(kreSprite &sprite, kreSprite *below)
{
    kreSprite *above = below != nullptr ? below->m_above : m_bottom;
    sprite.m_below = below;
    sprite.m_above = above;
    if (below != nullptr)
        below->m_above = &sprite;
    else
        m_bottom = &sprite;
    if (above != nullptr)
        above->m_below = &sprite;
    else
        m_top = &sprite;
}

void kreSpriteStack::Unlink(kreSprite &sprite)
{
    if (sprite.m_below != nullptr)
        sprite.m_below->m_above = sprite.m_above;
    else if (m_bottom == &sprite)
        m_bottom = sprite.m_above;
    if (sprite.m_above != nullptr)
        sprite.m_above->m_below = sprite.m_below;
    else if (m_top == &sprite)
        m_top = sprite.m_below;
    sprite.m_below = nullptr;
    sprite.m_above = nullptr;
}

void kreSpriteStack::Draw(kreSprite &sprite, const clRect &clip)
{
    if (m_surface == nullptr || sprite.m_picture == nullptr || sprite.m_saved.IsEmpty())
        return;
    const clRect rect = sprite.Rect();
    const clRect area = rect.Intersect(clip).Intersect(SurfaceBounds());
    if (area.IsEmpty())
        return;
    // The saved image is in the sprite's own coordinates.
    sprite.m_saved.Copy(*m_surface, 0, 0, rect, area.Offset(-rect.left, -rect.top));
    m_surface->Blend(*sprite.m_picture, rect.left, rect.top, std::nullopt, area);
}

void kreSpriteStack::Restore(kreSprite &sprite, const clRect &clip)
{
    if (m_surface == nullptr || sprite.m_saved.IsEmpty())
        return;
    const clRect area = sprite.Rect().Intersect(clip).Intersect(SurfaceBounds());
    if (!area.IsEmpty())
        m_surface->Copy(sprite.m_saved, sprite.m_x, sprite.m_y, std::nullopt, area);
}

void kreSpriteStack::Invalidate(const clRect &rect)
{
    const clRect area = rect.Intersect(SurfaceBounds());
    if (m_invalidate && !area.IsEmpty())
        m_invalidate(area);
}

clRect kreSpriteStack::SurfaceBounds() const
{
    return m_surface != nullptr ? m_surface->Bounds() : clRect{};
}
