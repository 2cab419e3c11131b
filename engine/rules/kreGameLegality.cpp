// The exceptions single games make to the standard legality. Each LEGALITY rule looks at a
// move first and either decides it on the spot or leaves it to the standard test; a rule a game
// does not name changes nothing. Like the standard tests, these only ask: they change nothing
// and answer the standard way to anything they do not recognise.

#include "game/kreSolitaireGame.h"

#include "kreCodes.h"

namespace {

bool IsOn(const kreLocation &location, int kind)
{
    return location.kind == kind;
}

// The rank a card needs to follow top in the "add up to" games.
int SumOf(const kreCard &a, const kreCard &b)
{
    return a.Rank() + b.Rank();
}

bool HoldsCards(const krePile *pile)
{
    return pile != nullptr && !pile->IsEmpty();
}

bool AnyHoldsCards(const kreTable &table, int kind)
{
    for (int i = 0; i < table.Count(kind); ++i) {
        if (HoldsCards(table.Pile(kind, i)))
            return true;
    }
    return false;
}

// A foundation among first .. first + count - 1 was started with a card of suit.
bool HasBottomOfSuit(const kreTable &table, int first, int count, int suit)
{
    for (int i = first; i < first + count; ++i) {
        const krePile *pile = table.Pile(krePileKind::kFoundation, i);
        if (HoldsCards(pile) && pile->At(0)->Suit() == suit)
            return true;
    }
    return false;
}

bool HoldsRank(const krePile &pile, int rank)
{
    for (int i = 0; i < pile.Count(); ++i) {
        if (pile.At(i)->Rank() == rank)
            return true;
    }
    return false;
}

// Two tableau positions in a grid of rows of width piles.
bool IsSameRowOrColumn(int a, int b, int width)
{
    return a / width == b / width || a % width == b % width;
}

bool IsNeighbour(int a, int b, int width)
{
    const int rows = a / width - b / width;
    const int columns = a % width - b % width;
    return a != b && rows >= -1 && rows <= 1 && columns >= -1 && columns <= 1;
}

// numeration: the moved card lies 1 to 4 ranks below the top card, counting down round the King.
bool IsShortStepDown(const kreCard &top, const kreCard &moved)
{
    const int step = (top.Rank() - moved.Rank() + 13) % 13;
    return step >= 1 && step <= 4;
}

// sticko: the pairs a waste accepts whatever its build says.
bool IsStickoPair(const kreCard &top, const kreCard &moved)
{
    if (top.Colour() != moved.Colour())
        return moved.Rank() == top.Rank();
    if (top.Suit() == moved.Suit())
        return moved.Rank() == 7 && top.IsAce();
    return moved.Rank() == top.Rank() - 1 || (moved.IsAce() && top.Rank() == 7) || (moved.IsKing() && top.IsAce());
}

bool IsAceKingPair(const kreCard &a, const kreCard &b)
{
    return (a.IsAce() && b.IsKing()) || (a.IsKing() && b.IsAce());
}

bool AnyIsEmpty(const kreTable &table, int kind)
{
    for (int i = 0; i < table.Count(kind); ++i) {
        if (table.Pile(kind, i)->IsEmpty())
            return true;
    }
    return false;
}

// A history entry that removed a pair; the forced moves after it make it a compound.
bool IsPairRemoval(const kreMove *entry)
{
    if (entry != nullptr && entry->type == kreMoveType::kCompound)
        entry = entry->Part(0);
    return entry != nullptr && entry->type == kreMoveType::kPair;
}

// trapdoor: the cards from index up descend one rank at a time in one suit, a King after an Ace.
bool IsDescendingSuitRun(const krePile &pile, int index)
{
    if (pile.At(index) == nullptr)
        return false;
    for (int i = index + 1; i < pile.Count(); ++i) {
        const kreCard &below = *pile.At(i - 1);
        const kreCard &card = *pile.At(i);
        const bool follows = card.Rank() == below.Rank() - 1 || (below.IsAce() && card.IsKing());
        if (card.Suit() != below.Suit() || !follows)
            return false;
    }
    return true;
}

bool HoldsMove(const kreMove &entry, const kreMove &move)
{
    if (&entry == &move)
        return true;
    for (int i = 0; entry.type == kreMoveType::kCompound && i < entry.n; ++i) {
        const kreMove *part = entry.Part(i);
        if (part != nullptr && HoldsMove(*part, move))
            return true;
    }
    return false;
}

} // namespace

bool kreSolitaireGame::IsMoveLegal(const kreMove &move) const
{
    // A card move onto its own pile changes nothing, whatever a rule below would say of the
    // card (a clock pile takes cards of its own rank): it is never a move, so never recorded.
    if (move.type == kreMoveType::kCardMove && move.from.IsSamePile(move.to))
        return false;
    // The rank sets go to the waste, where no pile setting lets them; what the history holds
    // was played, so a rebuild and a loaded game take it as it stands.
    if (m_settings.legality == kreLegality::kStandard && m_settings.force == kreForce::kRemoveRankSet &&
        IsReplayedEntry(move))
        return true;
    Verdict verdict = Verdict::kStandard;
    if (move.type == kreMoveType::kCardMove)
        verdict = SpecialCardMove(move);
    else if (move.type == kreMoveType::kPair)
        verdict = SpecialPair(move);
    if (verdict != Verdict::kStandard)
        return verdict == Verdict::kLegal;
    if (m_settings.legality == kreLegality::kTrapDoor && move.type == kreMoveType::kCardMove)
        return IsTrapDoorMoveLegal(move);
    return kreSolitaireTemplate::IsMoveLegal(move);
}

kreSolitaireGame::Verdict kreSolitaireGame::SpecialCardMove(const kreMove &move) const
{
    const kreLocation &from = move.from;
    const kreLocation &to = move.to;
    const krePile *source = FindPile(from);
    const krePile *target = FindPile(to);
    const kreCard *moved = source != nullptr ? source->At(from.card) : nullptr;
    if (target == nullptr || moved == nullptr)
        return Verdict::kStandard;
    const kreCard *top = target->Top();
    const bool toFoundation = IsOn(to, krePileKind::kFoundation);
    const bool toTableau = IsOn(to, krePileKind::kTableau);
    const bool fromTableau = IsOn(from, krePileKind::kTableau);
    const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
    auto verdictIf = [](bool illegal) { return illegal ? Verdict::kIllegal : Verdict::kStandard; };

    switch (m_settings.legality) {
    case kreLegality::kFoundationSets:
        return verdictIf(toFoundation && top == nullptr && HasBottomOfSuit(m_table, to.pile / 4 * 4, 4, moved->Suit()));
    case kreLegality::kAccordion:
        if (!fromTableau || !toTableau)
            return Verdict::kStandard;
        // The closing up of the row makes its own moves into spaces, in its own direction and
        // across as many spaces as there are; they are the game's, and replay as such.
        if (top == nullptr && to.card == 0 && IsForcedFillOfSpace(from, to))
            return Verdict::kLegal;
        if (from.card != 0 || !IsAccordionStep(from.pile - to.pile))
            return Verdict::kIllegal;
        return top == nullptr || top->Rank() == moved->Rank() || top->Suit() == moved->Suit() ? Verdict::kLegal
                                                                                             : Verdict::kIllegal;
    case kreLegality::kAlliance:
        return verdictIf(fromTableau && toTableau && stock != nullptr && stock->CanRedeal());
    case kreLegality::kAmazons:
        return Amazons(from, to, *moved);
    case kreLegality::kAnnoDomini:
        return verdictIf(toFoundation && top == nullptr &&
                         HasBottomOfSuit(m_table, 0, m_table.Count(krePileKind::kFoundation), moved->Suit()));
    case kreLegality::kBlind:
        return toTableau && top != nullptr && top->faceDown && to.card == target->Count() ? Verdict::kLegal
                                                                                          : Verdict::kStandard;
    case kreLegality::kBritishConstitution:
        return BritishConstitution(from, to);
    case kreLegality::kClock:
        if (toTableau && moved->Rank() == target->baseRank &&
            (target->baseRank == kreRank::kKing || to.card == target->Count()))
            return Verdict::kLegal;
        return Verdict::kStandard;
    case kreLegality::kDoubleFoundations:
        return verdictIf(toFoundation && top != nullptr && moved->Rank() != top->Rank() * 2 % 13);
    case kreLegality::kFeistyFifteens:
        if (!toTableau || top == nullptr || moved->IsAce())
            return Verdict::kStandard;
        return verdictIf(top->IsAce() || SumOf(*top, *moved) != 15);
    case kreLegality::kFixedBase:
        return verdictIf(IsOn(from, krePileKind::kFoundation) && from.card == 0);
    case kreLegality::kFortyNine:
        return verdictIf(fromTableau && toTableau && top != nullptr && from.card != source->TopIndex());
    case kreLegality::kFreeParking:
        return FreeParking(to, *moved);
    case kreLegality::kForwards:
        return verdictIf(toTableau && top != nullptr && SumOf(*top, *moved) != 14);
    case kreLegality::kGiant:
        return verdictIf(IsOn(from, krePileKind::kFoundation) && HoldsCards(stock));
    case kreLegality::kJunction:
        if (toFoundation && moved->Rank() == 7 && top != nullptr && top->IsAce() && top->Suit() == moved->Suit() &&
            !moved->faceDown && !moved->locked)
            return Verdict::kLegal;
        return Verdict::kStandard;
    case kreLegality::kKingsInTheCorners:
        return KingsInTheCorners(to, *moved);
    case kreLegality::kKingsWay:
        return verdictIf((IsOn(to, krePileKind::kReserve) && !IsOn(from, krePileKind::kWaste)) || moved->IsKing());
    case kreLegality::kLittleForty:
        return verdictIf(toTableau && top == nullptr && !IsOn(from, krePileKind::kWaste) &&
                         !IsOn(from, krePileKind::kStock) &&
                         (AnyHoldsCards(m_table, krePileKind::kWaste) || AnyHoldsCards(m_table, krePileKind::kStock)));
    case kreLegality::kLittleSpider:
        return LittleSpider(from, to, *moved);
    case kreLegality::kMaze:
        return Maze(to, *moved);
    case kreLegality::kMoojub:
        return Moojub(from, to, *moved);
    case kreLegality::kMicrobe:
        return verdictIf(stock != nullptr && stock->IsEmpty() && toTableau && top == nullptr &&
                         !IsOn(from, krePileKind::kStock));
    case kreLegality::kNumeration:
        if (IsOn(from, krePileKind::kFoundation) && from.card == 0)
            return Verdict::kIllegal;
        return verdictIf(toTableau && top != nullptr && !IsShortStepDown(*top, *moved));
    case kreLegality::kOrderTime:
        if (!toTableau)
            return Verdict::kStandard;
        if (to.card != target->Count())
            return Verdict::kIllegal;
        return top != nullptr && top->Rank() == moved->Rank() ? Verdict::kLegal : Verdict::kStandard;
    case kreLegality::kOsmosis: {
        const krePile *previous = m_table.Pile(krePileKind::kFoundation, to.pile - 1);
        return verdictIf(toFoundation && to.pile > 0 && (previous == nullptr || !HoldsRank(*previous, moved->Rank())));
    }
    case kreLegality::kPlot:
        return Plot(to, *moved);
    case kreLegality::kPrecedence:
        return verdictIf(toFoundation && top == nullptr && to.pile > 0 &&
                         !HoldsCards(m_table.Pile(krePileKind::kFoundation, to.pile - 1)));
    case kreLegality::kSalicLaw:
        if (!fromTableau || !toTableau)
            return Verdict::kStandard;
        return verdictIf(HoldsCards(stock) || target->Count() != 1 || !top->IsKing());
    case kreLegality::kShifting:
        if (!IsOn(from, krePileKind::kReserve) || !toTableau)
            return Verdict::kStandard;
        return from.card == source->TopIndex() && to.card == target->Count() ? Verdict::kLegal : Verdict::kIllegal;
    case kreLegality::kSpacesAndAces: {
        if (!toTableau || top != nullptr || to.pile % 14 == 0)
            return Verdict::kStandard;
        const krePile *left = m_table.Pile(krePileKind::kTableau, to.pile - 1);
        const kreCard *leftTop = left != nullptr ? left->Top() : nullptr;
        return verdictIf(leftTop == nullptr || leftTop->Suit() != moved->Suit() || leftTop->Rank() >= moved->Rank());
    }
    case kreLegality::kStHelena:
        return StHelena(from, to, *moved);
    case kreLegality::kSticko:
        if (!IsOn(to, krePileKind::kWaste) || top == nullptr)
            return Verdict::kStandard;
        return IsStickoPair(*top, *moved) ? Verdict::kLegal : Verdict::kStandard;
    case kreLegality::kStrategy:
        return verdictIf(toFoundation && !moved->IsAce() && HoldsCards(m_table.Pile(krePileKind::kReserve, 0)));
    case kreLegality::kStriptease:
        if (!fromTableau || !IsOn(to, krePileKind::kWaste))
            return Verdict::kStandard;
        if (moved->IsQueen())
            return Verdict::kIllegal;
        if (top != nullptr && ((moved->IsJack() && top->IsKing()) || (moved->IsKing() && top->IsJack())))
            return Verdict::kLegal;
        return Verdict::kStandard;
    case kreLegality::kTerrace:
    case kreLegality::kTerraceEasy:
        return Terrace(move);
    case kreLegality::kTwistyThirteens:
        return verdictIf(toTableau && top != nullptr && !moved->IsKing() && SumOf(*top, *moved) != 13);
    case kreLegality::kVirginiaReel:
        if (IsFoundationSwap(from, to))
            return Verdict::kLegal;
        return verdictIf(toFoundation && top != nullptr && target->At(0)->Rank() != target->baseRank);
    case kreLegality::kZodiac:
        return verdictIf(toFoundation && (HoldsCards(stock) || HoldsCards(m_table.Pile(krePileKind::kWaste, 0))));
    default:
        return Verdict::kStandard;
    }
}

bool kreSolitaireGame::IsAccordionStep(int distance) const
{
    return distance == 1 || distance == (m_settings.kludge == kreKludge::kTableauDiscard ? 3 : 2);
}

// Tableau piles lie in rows of eight: cards climb one row at a time towards the foundations,
// which only the first row reaches; the waste feeds the last row.
kreSolitaireGame::Verdict kreSolitaireGame::BritishConstitution(const kreLocation &from, const kreLocation &to) const
{
    const krePile *target = FindPile(to);
    if (IsOn(from, krePileKind::kWaste))
        return IsOn(to, krePileKind::kTableau) && to.pile / 8 == 3 ? Verdict::kStandard : Verdict::kIllegal;
    if (!IsOn(from, krePileKind::kTableau))
        return Verdict::kStandard;
    const int row = from.pile / 8;
    if (IsOn(to, krePileKind::kFoundation))
        return row == 0 ? Verdict::kStandard : Verdict::kIllegal;
    if (!IsOn(to, krePileKind::kTableau))
        return Verdict::kStandard;
    const int targetRow = to.pile / 8;
    const bool allowed = target->IsEmpty() ? targetRow == row - 1 : (targetRow == row || targetRow == row - 1);
    return allowed ? Verdict::kStandard : Verdict::kIllegal;
}

// Foundation 0 is built first; until it is complete its base rank may neither be covered on
// the tableau nor cover anything there.
kreSolitaireGame::Verdict kreSolitaireGame::Plot(const kreLocation &to, const kreCard &moved) const
{
    const krePile *first = m_table.Pile(krePileKind::kFoundation, 0);
    if (first == nullptr)
        return Verdict::kIllegal;
    if (first->IsFull())
        return Verdict::kStandard;
    if (IsOn(to, krePileKind::kFoundation))
        return to.pile == 0 ? Verdict::kStandard : Verdict::kIllegal;
    const krePile *target = FindPile(to);
    if (!IsOn(to, krePileKind::kTableau) || target->IsEmpty())
        return Verdict::kStandard;
    const bool blocked = moved.Rank() == first->baseRank || target->Top()->Rank() == first->baseRank;
    return blocked ? Verdict::kIllegal : Verdict::kStandard;
}

// While two or more redeals remain, each half of the tableau serves its own half of the
// foundations; an Ace and a King never meet.
kreSolitaireGame::Verdict kreSolitaireGame::StHelena(const kreLocation &from, const kreLocation &to,
                                                    const kreCard &moved) const
{
    const krePile *symbol = m_table.Pile(krePileKind::kSymbol, 0);
    const int left = symbol != nullptr ? symbol->RedealsLeft() : 0;
    if ((left < 0 || left >= 2) && IsOn(from, krePileKind::kTableau) && IsOn(to, krePileKind::kFoundation)) {
        if (from.pile <= 3 && to.pile > 3)
            return Verdict::kIllegal;
        if (from.pile >= 6 && from.pile <= 9 && to.pile < 4)
            return Verdict::kIllegal;
    }
    const bool meets = IsOn(to, krePileKind::kTableau) &&
                       (IsOn(from, krePileKind::kTableau) || IsOn(from, krePileKind::kFoundation));
    const kreCard *top = FindPile(to)->Top();
    return meets && top != nullptr && IsAceKingPair(*top, moved) ? Verdict::kIllegal : Verdict::kStandard;
}

kreSolitaireGame::Verdict kreSolitaireGame::Terrace(const kreMove &move) const
{
    const kreLocation &from = move.from;
    const kreLocation &to = move.to;
    if (IsOn(from, krePileKind::kStock) && IsOn(to, krePileKind::kWaste)) {
        if (EntriesBefore(move) == 0)
            return Verdict::kIllegal;
        const krePile *stock = m_table.Pile(krePileKind::kStock, 0);
        const bool spent = stock != nullptr && !stock->CanRedeal() && HoldsCards(m_table.Pile(krePileKind::kWaste, 0));
        return m_settings.legality == kreLegality::kTerrace && spent ? Verdict::kIllegal : Verdict::kStandard;
    }
    const bool intoSpace = IsOn(from, krePileKind::kTableau) && IsOn(to, krePileKind::kTableau) && FindPile(to)->IsEmpty();
    return intoSpace ? Verdict::kIllegal : Verdict::kStandard;
}

kreSolitaireGame::Verdict kreSolitaireGame::SpecialPair(const kreMove &move) const
{
    kreLocation a;
    kreLocation b;
    const bool found = LocateCard(move.card, a) && LocateCard(move.value, b);
    const bool tableauTops = found && IsOn(a, krePileKind::kTableau) && IsOn(b, krePileKind::kTableau) &&
                             a.card == FindPile(a)->TopIndex() && b.card == FindPile(b)->TopIndex();
    auto verdictIf = [](bool legal) { return legal ? Verdict::kStandard : Verdict::kIllegal; };
    switch (m_settings.legality) {
    case kreLegality::kAccordion: {
        const int distance = a.pile > b.pile ? a.pile - b.pile : b.pile - a.pile;
        return verdictIf(tableauTops && (distance == 1 || distance == 3));
    }
    case kreLegality::kFourteens:
        return verdictIf(tableauTops && IsSameRowOrColumn(a.pile, b.pile, 5));
    case kreLegality::kMonteCarlo:
        return verdictIf(tableauTops && IsNeighbour(a.pile, b.pile, 5));
    case kreLegality::kTetsol:
        return verdictIf(tableauTops && IsNeighbour(a.pile, b.pile, 3));
    case kreLegality::kKingsInTheCorners: {
        // Spaces are filled before play goes on, except by further pairs straight after one.
        const kreMove *last = History().At(EntriesBefore(move) - 1);
        return verdictIf(!AnyIsEmpty(m_table, krePileKind::kTableau) || IsPairRemoval(last));
    }
    case kreLegality::kKnittingPairs: {
        const bool reserveTops = found && IsOn(a, krePileKind::kReserve) && IsOn(b, krePileKind::kReserve) &&
                                 a.card == FindPile(a)->TopIndex() && b.card == FindPile(b)->TopIndex();
        return verdictIf(!reserveTops);
    }
    default:
        return Verdict::kStandard;
    }
}

bool kreSolitaireGame::LocateCard(int cardId, kreLocation &location) const
{
    const kreCard *card = m_deck.CardById(cardId);
    for (int i = 0; card != nullptr && i < m_table.Count(); ++i) {
        const krePile *pile = m_table.At(i);
        for (int c = 0; c < pile->Count(); ++c) {
            if (pile->At(c) == card) {
                location = pile->Location();
                location.card = c;
                return true;
            }
        }
    }
    return false;
}

// The limit a trapdoor tableau pile puts on runs does not hold for a run in suit: the limit is
// lifted for this one test and put back, so a refused move leaves the pile as it was.
bool kreSolitaireGame::IsTrapDoorMoveLegal(const kreMove &move) const
{
    const krePile *source = FindPile(move.from);
    krePile *target = FindPile(move.to);
    if (source == nullptr || target == nullptr || !IsOn(move.from, krePileKind::kTableau) ||
        !IsOn(move.to, krePileKind::kTableau) || !IsDescendingSuitRun(*source, move.from.card))
        return kreSolitaireTemplate::IsMoveLegal(move);
    const int buildMax = target->buildMax;
    target->buildMax = 0;
    const bool legal = kreSolitaireTemplate::IsMoveLegal(move);
    target->buildMax = buildMax;
    return legal;
}

// A rebuild and a loaded game replay each entry right after stepping past it, so the entry
// being replayed is the last one before the history's position. The player's moves are tested
// before they are written, never as the history's own record.
bool kreSolitaireGame::IsReplayedEntry(const kreMove &move) const
{
    const kreMove *entry = History().At(History().Position() - 1);
    return entry != nullptr && HoldsMove(*entry, move);
}

int kreSolitaireGame::EntriesBefore(const kreMove &move) const
{
    return IsReplayedEntry(move) ? History().Position() - 1 : History().Position();
}
