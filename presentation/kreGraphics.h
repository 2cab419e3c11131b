#pragma once
// The drawing of one running game: every card is a sprite on the display's surface, laid where
// the display's geometry puts the card's record; a pile's empty place is a sprite of its own
// showing the pile's symbol. It implements the engine's table view, so the game draws through
// it, and adds what the window needs: the picture of a dragged run and the move animation.
//
// A card's picture follows its record: the back when face down, the face (turned for a card
// lying sideways) otherwise, inverted while a pairing game holds it selected. The top card of a
// completed pile is shaded while shading is on, and carries its pile's key label while labels
// are on; both are drawn into a picture of the sprite's own, never into the card set.
//
// Each sprite remembers the pile that last showed it, so a pile shown again first takes off
// whatever it showed before, including cards that have since left it; their sprites keep the
// place they were drawn at, which is where an animated move starts from.

#include "clDisplay.h"
#include "kreAnimation.h"
#include "kreSprite.h"
#include "game/kreTableView.h"
#include "table/kreTableGeometry.h"

#include "clImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class kreGroup;
class kreTable;

// The player's drawing settings ("shading", "shadecolor", "keyboard", "animation") and the
// pace of an animated move.
struct kreDrawingSettings {
    bool shading = true;
    std::uint32_t shadeColour = 0x808080;
    bool keyboard = true;
    bool animation = true;
    int animationDelay = 10; // milliseconds a resting place is shown
    int animationSteps = 4;
};

class kreGraphics : public kreTableView {
public:
    // The key glyph strip in the interface picture "vorta.iface": 38 cells of 24 x 24.
    static constexpr int kGlyphStripX = 0;
    static constexpr int kGlyphStripY = 120;
    static constexpr int kGlyphStripWidth = 912;
    static constexpr int kGlyphSize = 24;
    static constexpr int kShadeFactor = 128;
    static constexpr int kNoMoveFactor = 128;

    // Draws on the display's surface and lays itself out again whenever the display's table
    // changes; the display must outlive it.
    explicit kreGraphics(clDisplay &display);
    ~kreGraphics() override;
    kreGraphics(const kreGraphics &) = delete;
    kreGraphics &operator=(const kreGraphics &) = delete;

    // Cuts the key glyph strip out of the interface picture at path. False, and no labels
    // drawn, when the file is missing or too small; nothing is shown to the player then.
    bool LoadKeyBitmap(const char *path);
    bool HasKeyGlyphs() const { return !m_glyphs.IsEmpty(); }

    void SetSettings(const kreDrawingSettings &settings);
    const kreDrawingSettings &Settings() const { return m_settings; }
    // Where animated moves wait between their steps; null shows every move at once.
    void SetAnimationClock(kreAnimationClock *clock) { m_clock = clock; }
    // Asked before every animation step: true ends the animation (the deal is over).
    void SetStopCheck(std::function<bool()> check) { m_stopCheck = std::move(check); }

    // ---- The table view of the engine ----------------------------------------------------------
    void SetLayoutSize(int columns, int rows) override;
    void SuspendDrawing(bool suspend) override;
    void ShowPile(const krePile &pile) override;
    void HidePile(const krePile &pile) override;
    void ShadePile(const krePile &pile, bool complete) override;
    void RefreshCard(const kreCard &card) override;
    void MoveCards(const krePile &target, int first, bool animate) override;
    void ShowKeyLabels(bool show) override;
    void Repaint() override;

    // ---- For the window --------------------------------------------------------------------------
    // Piles are drawn in the order of the table's layout, so that piles which overlap (the rows
    // of a pyramid) always lie the same way; give the game's table before its first deal. A
    // pile shown without it takes the next place after those known.
    void SetTable(const kreTable &table);

    // Lays every shown sprite again at its record's place with fresh pictures, on a fresh
    // background: after a new table or card size, new cards or a new background.
    void Rebuild();
    // The display's mapping, which the game's gestures must be given too.
    kreTableGeometry Geometry() const { return m_display.Geometry(); }

    // A dragged run: its cards leave their pile's picture and travel as one picture, held at
    // the hot spot (half a card across, a tenth of a card down) from the pointer.
    void StartDrag(const kreGroup &run);
    void DragTo(const kreTablePoint &point);
    void EndDrag();
    bool IsDragging() const { return m_dragging; }
    kreTablePoint DragHotSpot() const { return m_hotSpot; }
    const kreSprite &DragSprite() const { return m_drag; }

    const kreAnimation &Animation() const { return m_animation; }
    const kreSprite &AnimationSprite() const { return m_moving; }
    // Ends a running animation at once (the sprite goes; the cards are shown where they are).
    void StopAnimation();

    // The card's picture blended at a random place of the table (the results' celebration);
    // r1 and r2 are fresh random numbers >= 0. A code outside the faces draws the current back.
    void Scatter(int code, unsigned r1, unsigned r2);
    // Whether point lies on the card's rectangle.
    bool CardHit(const kreCard &card, const kreTablePoint &point) const;

    kreSpriteStack &Stack() { return m_stack; }
    // The sprite of a card record (created on first use).
    const kreSprite *FindCardSprite(const kreCard &card) const;

private:
    struct PileState {
        const krePile *pile = nullptr;
        std::int64_t order = 0;
        std::unique_ptr<kreSprite> base;
        bool shaded = false;
    };

    kreSprite &CardSprite(const kreCard &card);
    PileState &StateOf(const krePile &pile);
    const PileState *FindState(const krePile *pile) const;
    void HideOwned(const krePile &pile);
    void ShowBase(const krePile &pile, PileState &state, bool always);
    void ShowCard(const kreCard &card, const krePile &pile, std::int64_t order);
    // The card's plain picture: back, face or turned face; null when the card set lacks it.
    const clImage *PlainPicture(const kreCard &card);
    // Gives the sprite its picture from its record and its pile's decorations.
    void Dress(kreSprite &sprite);
    const clImage *BasePicture(const krePile &pile, kreSprite &sprite);
    bool IsLabelled(const krePile &pile) const;
    void DrawLabel(clImage &picture, const krePile &pile) const;
    void DrawGlyph(clImage &picture, int key, int x, int y) const;
    void BuildRunPicture(clImage &picture, const kreGroup &run, int first, bool faces);
    bool AnimationTick();
    kreTablePoint Corner(const kreCard &card) const;

    clDisplay &m_display;
    kreSpriteStack m_stack;
    std::vector<std::unique_ptr<kreSprite>> m_cards;
    std::vector<PileState> m_piles;
    kreDrawingSettings m_settings;
    bool m_labelsShown = true;
    void ScaleGlyphs();
    int GlyphSize() const { return m_glyphs.Height(); }

    clImage m_glyphSource; // as cut from the interface picture
    clImage m_glyphs;      // at the display's device pixel ratio
    double m_glyphScale = 1.0;
    clImage m_scratch;
    kreSprite m_drag;
    kreTablePoint m_hotSpot;
    bool m_dragging = false;
    std::vector<const kreCard *> m_dragged;
    kreSprite m_moving;
    kreAnimation m_animation;
    kreAnimationClock *m_clock = nullptr;
    std::function<bool()> m_stopCheck;
};
