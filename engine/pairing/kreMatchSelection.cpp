#include "pairing/kreMatchSelection.h"

#include "table/kreCard.h"

kreMatchSelection::~kreMatchSelection()
{
    Clear();
}

bool kreMatchSelection::Contains(const kreCard &card) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_cards[i] == &card)
            return true;
    }
    return false;
}

void kreMatchSelection::CopyIds(int *ids) const
{
    for (int i = 0; i < m_count; ++i)
        ids[i] = m_cards[i]->id;
}

bool kreMatchSelection::Add(const kreCard &card)
{
    if (m_count >= kCapacity || Contains(card))
        return false;
    m_cards[m_count++] = &card;
    card.selected = 1;
    return true;
}

bool kreMatchSelection::Remove(const kreCard &card)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_cards[i] != &card)
            continue;
        for (int j = i + 1; j < m_count; ++j)
            m_cards[j - 1] = m_cards[j];
        m_cards[--m_count] = nullptr;
        card.selected = 0;
        return true;
    }
    return false;
}

void kreMatchSelection::Clear()
{
    for (int i = 0; i < m_count; ++i) {
        m_cards[i]->selected = 0;
        m_cards[i] = nullptr;
    }
    m_count = 0;
}
