#pragma once
// The cards a pairing game holds selected: an ordered list of card records, room for
// kCapacity. The rules never let it grow past four; the room is what a group removal can hold.
//
// Selected cards stay on their piles; the window draws them highlighted (it is told through
// RefreshCard each time one is selected or let go), and the table text marks them
// (kreTableText). The selection lets its cards go when it is destroyed, so no mark outlives
// the game.

#include "table/kreMove.h"

struct kreCard;

class kreMatchSelection {
public:
    static constexpr int kCapacity = kreMove::kMaxCards;

    kreMatchSelection() = default;
    kreMatchSelection(const kreMatchSelection &) = delete;
    kreMatchSelection &operator=(const kreMatchSelection &) = delete;
    ~kreMatchSelection();

    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    // The i-th selected card, in the order of selection; nullptr outside 0..Count()-1.
    const kreCard *At(int i) const { return i >= 0 && i < m_count ? m_cards[i] : nullptr; }
    const kreCard *First() const { return At(0); }
    bool Contains(const kreCard &card) const;
    // The ids of the selected cards, in order, into ids (room for kCapacity).
    void CopyIds(int *ids) const;
    // The cards themselves, in order (Count() of them).
    const kreCard *const *Cards() const { return m_cards; }

    // Appends card; false when it is already selected or there is no room.
    bool Add(const kreCard &card);
    // Lets card go, keeping the others in order; false when it was not selected.
    bool Remove(const kreCard &card);
    void Clear();

private:
    const kreCard *m_cards[kCapacity] = {};
    int m_count = 0;
};
