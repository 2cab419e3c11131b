#include "table/kreCard.h"

#include <cmath>

int kreCard::Colour() const
{
    switch (Suit()) {
    case kreSuit::kClubs:
    case kreSuit::kSpades:
        return kreColour::kBlack;
    case kreSuit::kDiamonds:
    case kreSuit::kHearts:
        return kreColour::kRed;
    default:
        return kreColour::kNone;
    }
}

void kreCard::SetRank(int rank)
{
    if (IsNormalCode(code) && rank >= 1 && rank <= kRanks)
        code = CodeOf(rank, Suit());
}

void kreCard::SetSuit(int suit)
{
    if (IsNormalCode(code) && suit >= kreSuit::kClubs && suit <= kreSuit::kSpades)
        code = CodeOf(Rank(), suit);
}

void kreCard::SetValue(int rank, int suit)
{
    if (rank >= 1 && rank <= kRanks && suit >= kreSuit::kClubs && suit <= kreSuit::kSpades)
        code = CodeOf(rank, suit);
}

void kreCard::SetJoker(int kind)
{
    if (kind == 0 || kind == 1)
        code = kFirstJoker + kind;
}

bool kreCard::GetPosition(double &outX, double &outY) const
{
    outX = x;
    outY = y;
    return shown != 0;
}

void kreCard::SetPosition(double newX, double newY, int newXoff, int newYoff)
{
    if (newX < 0.0 || newY < 0.0)
        return;
    x = newX;
    y = newY;
    xoff = newXoff;
    yoff = newYoff;
}

bool kreCard::SameSpot(const kreCard &other) const
{
    return std::fabs(x - other.x) < 1.0 && std::fabs(y - other.y) < 1.0;
}
