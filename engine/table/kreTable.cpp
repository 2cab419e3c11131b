/*
 * Holds the piles twice: owned in one fixed array in layout order, and as raw pointers in one
 * fixed row per kind. Only Add fills both, and it gives each pile its position within its kind as
 * its index. Lookups check bounds and return nullptr or 0 instead of reading outside the arrays.
 * Clear drops the piles, the counts and the remembered start settings together.
 */
#include "table/kreTable.h"

#include "kreCodes.h"
#include "table/krePileKinds.h"

#include <algorithm>

namespace {

// Stock, foundation, tableau, reserve, waste, symbol.
constexpr int kCapacities[] = {4, 48, 108, 32, 8, 56};

} // namespace

int kreTable::KindCapacity(int kind)
{
    // The 0 for other codes is what CanAdd and Count treat as "not a kind".
    return kind >= krePileKind::kFirst && kind <= krePileKind::kLast ? kCapacities[kind - krePileKind::kFirst] : 0;
}

bool kreTable::CanAdd(int kind, int count) const
{
    // A count of 0 passes for a valid kind when the table is not over its limits.
    if (count < 0 || KindCapacity(kind) == 0)
        return false;
    // Both limits must hold: with m_count 120 and 10 tableau piles, adding 9 tableau fails on the
    // total (8 left), though 98 tableau places remain.
    return count <= kMaxPiles - m_count && count <= KindCapacity(kind) - Count(kind);
}

krePile *kreTable::Add(int kind)
{
    if (!CanAdd(kind, 1))
        return nullptr;
    // The pile is created before either list changes, so a throwing constructor leaves the table
    // as it was.
    std::unique_ptr<krePile> pile = kreCreatePile(kind);
    const int slot = kind - krePileKind::kFirst;
    // For example the third tableau pile added gets index 2.
    pile->index = m_kindCount[slot];
    m_byKind[slot][m_kindCount[slot]++] = pile.get();
    m_piles[m_count++] = std::move(pile);
    return m_piles[m_count - 1].get();
}

void kreTable::Clear()
{
    for (int i = 0; i < m_count; ++i)
        m_piles[i].reset();
    m_count = 0;
    m_kindCount.fill(0);
    for (auto &list : m_byKind)
        list.fill(nullptr);
    m_start.clear();
}

void kreTable::RestoreStartSettings()
{
    // A table that gained piles since the settings were remembered starts over from now.
    if (m_start.size() != static_cast<std::size_t>(m_count)) {
        m_start.clear();
        for (int i = 0; i < m_count; ++i)
            m_start.push_back({*m_piles[i], m_piles[i]->symbol});
        return;
    }
    for (int i = 0; i < m_count; ++i) {
        krePile &pile = *m_piles[i];
        // Only the krePileSettings part of the pile is assigned, so its cards stay as they are.
        static_cast<krePileSettings &>(pile) = m_start[i].rules;
        pile.symbol = m_start[i].symbol;
    }
}

krePile *kreTable::At(int layoutIndex) const
{
    return layoutIndex >= 0 && layoutIndex < m_count ? m_piles[layoutIndex].get() : nullptr;
}

int kreTable::LayoutIndex(const krePile *pile) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_piles[i].get() == pile)
            return i;
    }
    return -1;
}

int kreTable::Count(int kind) const
{
    // A non-kind counts 0, so Pile returns nullptr for every index of it.
    return KindCapacity(kind) > 0 ? m_kindCount[kind - krePileKind::kFirst] : 0;
}

krePile *kreTable::Pile(int kind, int index) const
{
    if (index < 0 || index >= Count(kind))
        return nullptr;
    return m_byKind[kind - krePileKind::kFirst][index];
}
