#pragma once
// An ordered list of card pointers with a fixed capacity: the base of every pile and also the
// temporary list of cards being moved. The storage is sized once (Initialize) and never grows
// while cards move, so moving, testing and undoing allocate nothing. A group never owns its
// cards; every card is in at most one pile or group at a time.
//
// Operations that cannot do their work (a null card, a full group, an index outside the list)
// do nothing and answer false or null: the rules ask them questions freely.

#include "table/kreCard.h"

#include <memory>

class kreGroup {
public:
    // The largest capacity a group can have; nothing in a game needs more than a few hundred.
    static constexpr int kMaxCapacity = 4096;

    // Empty, without storage.
    kreGroup() = default;
    // With storage for capacity cards; throws clError "kreGroup::kreGroup" for capacity 0 and
    // "kreGroup::Initialize" when the storage cannot be had.
    explicit kreGroup(int capacity);
    // A one-slot group holding card; throws clError "kreGroup::kreGroup" for a null card.
    explicit kreGroup(kreCard *card);
    virtual ~kreGroup() = default;
    kreGroup(const kreGroup &) = delete;
    kreGroup &operator=(const kreGroup &) = delete;

    // Sizes the group for capacity cards and empties it. Storage that is large enough is kept
    // and only the capacity lowered. False for a capacity below 1 or above kMaxCapacity, or
    // when the storage cannot be allocated (the group is then unchanged).
    bool Initialize(int capacity);
    // Empties the list; the cards themselves are not touched.
    virtual void Clear();

    // Appends a card when there is room; the card takes the group's rotation.
    bool Push(kreCard *card);
    // Appends cards start..count-1 to other; this group is unchanged. Answers how many went.
    int CopyTo(kreGroup &other, int start) const;
    // Moves cards start..count-1 to the end of other as far as it has room; the cards that do
    // not fit stay here, so no card is ever dropped. Answers how many moved.
    int MoveTo(kreGroup &other, int start);
    // Removes the top card and puts it on pile with face down and locked both set to !faceUp.
    // Nothing when this group is empty or pile is full.
    bool MoveTopTo(kreGroup &pile, bool faceUp);
    // Removes and returns the card at index; the cards above it move down.
    kreCard *RemoveAt(int index);

    kreCard *Top() const { return m_count > 0 ? m_cards[m_count - 1] : nullptr; }
    kreCard *Bottom() const { return m_count > 0 ? m_cards[0] : nullptr; }
    kreCard *At(int i) const { return i >= 0 && i < m_count ? m_cards[i] : nullptr; }
    int TopIndex() const { return m_count - 1; }
    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }
    bool IsFull() const { return m_count >= m_capacity; }
    // The index the next card would take; -1 when full.
    int FreeSlot() const { return IsFull() ? -1 : m_count; }
    // The id of the top or bottom card; kreCard::kNoCard when empty.
    int TopId() const { return m_count > 0 ? m_cards[m_count - 1]->id : kreCard::kNoCard; }
    int BottomId() const { return m_count > 0 ? m_cards[0]->id : kreCard::kNoCard; }

    // Removes and returns the first card, from the bottom, of rank (1 to 13, or 14 for any)
    // passing the suit filter (kreSuitFilter). Cards of deck 0 are preferred to deck 1 and so
    // on, unless anyDeck; rank 14 with filter 0 is simply the bottom card. Null when none.
    kreCard *FindRemove(int rank, int suitFilter, bool anyDeck);

    // Fisher-Yates with the game's generator: random.NextInteger(0, a) gives j in [0, a).
    template <typename Random>
    void Shuffle(Random &random)
    {
        for (int a = m_count; a >= 1; --a) {
            const int j = static_cast<int>(random.NextInteger(0, a));
            if (j != a - 1 && j >= 0 && j < a) {
                kreCard *held = m_cards[a - 1];
                m_cards[a - 1] = m_cards[j];
                m_cards[j] = held;
            }
        }
    }

    // Whether a card passes a suit filter (kreSuitFilter codes).
    static bool PassesSuitFilter(const kreCard &card, int suitFilter);

    // The settings below are plain fields: the reader writes them, the rules read them.
    // The pile's own place on the table: x, y, xoff and yoff of this record.
    kreCard base;
    bool placed = false;       // base holds a position
    std::int32_t symbol = 0;   // kreSymbol: what an empty pile shows
    std::int32_t key = 0;      // shortcut character, 0 for none; a grid's column letter
    std::int32_t secondKey = 0; // a grid shortcut's row digit, else 0
    bool persistent = false;   // the shortcut shows also while the pile is empty
    bool rotated = false;      // the pile and its cards lie sideways

private:
    std::unique_ptr<kreCard *[]> m_cards; // capacity + 1 slots
    int m_slots = 0;
    int m_capacity = 0;
    int m_count = 0;
};
