#pragma once
// The place of a card on the table: which pile (by kind and index within the kind) and which
// card in it, 0 being the bottom card. As the target of a move, card is the number of cards the
// pile held before the move, where the first moved card lands.

#include <cstdint>

struct kreLocation {
    std::int32_t kind = 0; // krePileKind; 0 is no location
    std::int32_t pile = 0;
    std::int32_t card = 0;

    bool IsNone() const { return kind == 0; }
    bool IsSamePile(const kreLocation &other) const { return kind == other.kind && pile == other.pile; }

    // Symbol piles are compared by pile index only (they hold no card to point at); two
    // no-locations are equal.
    bool operator==(const kreLocation &other) const
    {
        if (kind != other.kind)
            return false;
        if (kind == 0)
            return true;
        if (kind == 6)
            return pile == other.pile;
        return pile == other.pile && card == other.card;
    }
};
