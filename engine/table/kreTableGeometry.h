#pragma once
// Where the cards lie in pixels. The engine places every card in card units (x, y in card
// widths and heights from the table's corner, plus pixel offsets); the display paints the
// layout centred in its table of width x height pixels at its card size. This mapping is the
// one both sides use, so that the pile the player points at is the pile the game hit-tests.

struct kreCard;

// A point on the table, in pixels from its top-left corner.
struct kreTablePoint {
    int x = 0;
    int y = 0;
};

// A card's rectangle: left and top inclusive, right and bottom exclusive.
struct kreTableRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(const kreTablePoint &point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

struct kreTableGeometry {
    int cardWidth = 71;
    int cardHeight = 96;
    int width = 0;   // the table in pixels
    int height = 0;
    int columns = 0; // the layout in card widths and heights
    int rows = 0;

    // A table just large enough for the layout, as a window of the layout's size shows it.
    static kreTableGeometry Fitting(int columns, int rows, int cardWidth, int cardHeight);

    // The top-left pixel of a position in card units plus pixel offsets.
    kreTablePoint ToPixels(double x, double y, int xoff, int yoff) const;
    // The rectangle of a card record (a card, or a pile's base); a sideways card lies with its
    // width and height exchanged.
    kreTableRect CardRect(const kreCard &card) const;
};
