#pragma once
// The piles of a game: one list in layout order (the order of dealing, drawing and keyboard
// shortcuts) and one list per kind (whose positions are the pile indices that locations and
// filters use). The table owns the piles; it is filled once when the definition is read, and
// its lists never grow past the capacities below, so nothing overflows whatever a definition
// asks for.

#include "table/kreLocation.h"
#include "table/krePile.h"

#include <array>
#include <memory>
#include <vector>

class kreTable {
public:
    static constexpr int kMaxPiles = 128;

    // How many piles of a kind (krePileKind) a table can hold; 0 for other codes.
    static int KindCapacity(int kind);

    kreTable() = default;
    kreTable(const kreTable &) = delete;
    kreTable &operator=(const kreTable &) = delete;

    // Whether count more piles of kind still fit in both lists.
    bool CanAdd(int kind, int count) const;
    // Creates a pile of kind at the end of both lists; nullptr when it does not fit. Throws
    // clError "krePile::Initialize" when its storage cannot be had.
    krePile *Add(int kind);
    void Clear();

    int Count() const { return m_count; }
    // The pile at a position of the layout order; nullptr outside the list.
    krePile *At(int layoutIndex) const;
    // The position of pile in the layout order; -1 when it is not on this table.
    int LayoutIndex(const krePile *pile) const;

    int Count(int kind) const;
    // The index-th pile of a kind; nullptr when there is none.
    krePile *Pile(int kind, int index) const;
    // The pile a location names; nullptr when there is none.
    krePile *Find(const kreLocation &location) const { return Pile(location.kind, location.pile); }

    // The first call remembers every pile's rule settings and empty-pile symbol; each later
    // call puts those back, undoing whatever the game's rules changed since. Clear forgets them.
    void RestoreStartSettings();

private:
    struct StartSettings {
        krePileSettings rules;
        std::int32_t symbol = 0;
    };

    static constexpr int kKinds = 6;
    static constexpr int kLargestKind = 108;

    std::array<std::unique_ptr<krePile>, kMaxPiles> m_piles;
    int m_count = 0;
    std::array<std::array<krePile *, kLargestKind>, kKinds> m_byKind = {};
    std::array<int, kKinds> m_kindCount = {};
    std::vector<StartSettings> m_start;
};
