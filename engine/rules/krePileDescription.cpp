#include "rules/krePileDescription.h"

#include "kreCodes.h"
#include "table/krePile.h"

#include <string>

namespace {

const char *KindName(int kind)
{
    switch (kind) {
    case krePileKind::kStock:
        return "Stock";
    case krePileKind::kFoundation:
        return "Foundation";
    case krePileKind::kTableau:
        return "Tableau";
    case krePileKind::kReserve:
        return "Reserve";
    case krePileKind::kWaste:
        return "Waste";
    default:
        return nullptr;
    }
}

// How a build that runs past the end of the ranks goes on. A terminus at the corner stops it,
// but only with step 1: a larger step can jump over the terminus and round the corner after all.
std::string WrapPhrase(const krePile &pile)
{
    switch (pile.buildSequence) {
    case kreSequence::kUp:
    case kreSequence::kUpOrSame:
        return pile.terminus == kreRank::kKing && pile.buildStep == 1 ? "" : "wrapping King to Ace";
    case kreSequence::kDown:
    case kreSequence::kDownOrSame:
        return pile.terminus == kreRank::kAce && pile.buildStep == 1 ? "" : "wrapping Ace to King";
    case kreSequence::kUpOrDown:
        return pile.terminus == kreRank::kAceKing ? "" : "wrapping between Ace and King";
    default:
        return "";
    }
}

std::string BuildOnCards(const krePile &pile)
{
    using namespace krePileDescription;
    if (pile.HasCardHint())
        return pile.cardHint;
    if (pile.Capacity() == 1 || pile.buildSequence == kreSequence::kNone)
        return SequencePhrase(kreSequence::kNone, pile.buildStep, true);
    std::string text = "Build " + SequencePhrase(pile.buildSequence, pile.buildStep, true) + PatternPhrase(pile.buildPattern);
    const std::string wrap = WrapPhrase(pile);
    if (!wrap.empty())
        text += ", " + wrap;
    return text;
}

bool IsOutOfRedeals(const krePile &pile)
{
    return pile.redealLimit > 0 && pile.redealsUsed >= pile.redealLimit;
}

// The card the empty pile takes, with the run it must bring when the pile is filled by runs.
std::string FillByRank(const krePile &pile)
{
    const char *rank = krePileDescription::RankName(pile.baseRank);
    const std::string name = rank != nullptr ? rank : "card";
    if (pile.buildMin == 13)
        return name + " (entire suit) in empty pile";
    if (pile.buildMin == 0 || pile.buildMin == 1)
        return name + " in empty pile";
    return name + " (" + std::to_string(pile.buildMin) + "-card sequence) in empty pile";
}

std::string FillEmpty(const krePile &pile)
{
    if (IsOutOfRedeals(pile))
        return "No redeals";
    if (pile.HasSpaceHint())
        return pile.spaceHint;
    switch (pile.baseRank) {
    case kreRank::kAny:
        return "Any card in empty pile";
    case kreRank::kAceKing:
        return "Ace or King in empty pile";
    case kreRank::kDynamic:
        return "No building until foundation card selected";
    case kreRank::kNone:
        return "No building in empty pile";
    default:
        break;
    }
    if (pile.emptySuit == kreSuitFilter::kNothing)
        return "No building in empty pile";
    return FillByRank(pile);
}

// The rule of runs taken from the pile. A single-card limit is said first: it is what the
// player meets, whatever the run rule behind it would allow.
std::string MoveRule(const krePile &pile)
{
    if (pile.moveMax == 1) {
        if (pile.moveSequence == kreSequence::kDown && pile.quickAction == kreAction::kMatchElevens)
            return "- pair ranks that add to 11, move single cards only";
        return "- move single cards only";
    }
    if (pile.moveSequence == kreSequence::kAny && pile.movePattern == krePattern::kAny)
        return pile.Capacity() == 1 ? "- move any card" : "- move any group of cards";
    const std::string rule =
        krePileDescription::SequencePhrase(pile.moveSequence, pile.moveStep, false) +
        krePileDescription::PatternPhrase(pile.movePattern);
    if (pile.moveMax > 0)
        return "- move up to " + std::to_string(pile.moveMax) + " cards (" + rule + ")";
    return "- move card group (" + rule + ")";
}

} // namespace

namespace krePileDescription {

std::string DescribePile(const krePile &pile)
{
    if (!pile.IsEmpty() && pile.HasCardHint())
        return pile.cardHint;
    if (pile.IsEmpty() && pile.HasSpaceHint())
        return pile.spaceHint;
    const std::string rules = DescribeBuild(pile) + " " + DescribeMove(pile);
    const char *kind = KindName(pile.Location().kind);
    std::string text = " ";
    if (kind != nullptr) {
        text += kind;
        text += ": ";
    }
    return text += rules;
}

std::string DescribeBuild(const krePile &pile)
{
    if (pile.inert)
        return "Locked";
    return pile.IsEmpty() ? FillEmpty(pile) : BuildOnCards(pile);
}

std::string DescribeMove(const krePile &pile)
{
    if (pile.inert || pile.IsEmpty() || pile.HasCardHint())
        return "";
    if (pile.moveSequence != kreSequence::kNone)
        return MoveRule(pile);
    return PairingPhrase(pile.quickAction);
}

std::string SequencePhrase(int sequence, int step, bool isBuild)
{
    const std::string by = step > 1 ? "by " + std::to_string(step) + " " : "";
    switch (sequence) {
    case kreSequence::kNone:
        return "No building";
    case kreSequence::kAny:
        return isBuild ? "any card " : "";
    case kreSequence::kUp:
        return "up " + by;
    case kreSequence::kDown:
        return "down " + by;
    case kreSequence::kSame:
        return "by same rank ";
    case kreSequence::kUpOrDown:
        return "up or down " + by;
    case kreSequence::kUpOrSame:
        return "same rank or up " + by;
    case kreSequence::kDownOrSame:
        return "same rank or down " + by;
    default:
        return "";
    }
}

std::string PatternPhrase(int pattern)
{
    switch (pattern) {
    case krePattern::kAny:
        return "regardless of suit";
    case krePattern::kInSuit:
        return "in suit";
    case krePattern::kAlternating:
        return "by alternate color";
    case krePattern::kInColour:
        return "in color";
    case krePattern::kDiffering:
        return "in different suit";
    default:
        return "";
    }
}

const char *RankName(int rank)
{
    static constexpr const char *kNames[] = {"Ace", "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                             "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    return rank >= kreRank::kAce && rank <= kreRank::kKing ? kNames[rank - 1] : nullptr;
}

std::string PairingPhrase(int quickAction)
{
    switch (quickAction) {
    case kreAction::kMatchRank:
        return "- pair cards by rank";
    case kreAction::kMatch13:
        return "- pair ranks that add to 13, Kings singly";
    case kreAction::kMatch14:
        return "- pair ranks that add to 14";
    case kreAction::kMatch15:
        return "- pair ranks that add to 15, Aces pair";
    case kreAction::kMatchNear:
        return "- pair ranks that match or differ by one";
    case kreAction::kMatchSuitOrRank:
        return "- pair cards by rank or suit";
    case kreAction::kMatchElevens:
        return "- pair ranks that add to 11";
    case kreAction::kMatch15Aces:
        return "- pair ranks that add to 15, Aces singly";
    case kreAction::kMatchAdjacent:
        return "- pair ranks that differ by only one";
    case kreAction::kMatchExit:
        return "- pair ranks that add to 11, Kings/Queens of different suits, pair Jacks";
    case kreAction::kMatch10Pairs:
        return "- pair ranks that add to 10 - Tens, Jacks, Queens, and Kings pair";
    case kreAction::kGroupFifteens:
        return "- match 10/J/Q/K together, match other ranks that add to 15";
    case kreAction::kMatch13Pairs:
        return "- pair ranks that add to 13 or of same rank, Kings singly";
    case kreAction::kMatchBlockTen:
        return "- pair ranks that add to 10 - Jacks, Queens, and Kings pair - Tens block";
    case kreAction::kMatchMarriage:
        return "- remove single or adjacent cards between two cards of same rank or suit";
    case kreAction::kGroupEighteens:
        return "- match one J/Q/K with 3 other ranks that add to 18; remove Aces singly";
    case kreAction::kMatchDozen:
        return "- pair ranks that add to 12 - pair Queens with Kings";
    case kreAction::kMatchNines:
        return "- pair ranks that add to 9, match 10/J/Q/K together";
    case kreAction::kMatchTens:
        return "- pair ranks that add to 10, match 10/10/10/10, J/J/J/J, Q/Q/Q/Q, K/K/K/K";
    case kreAction::kMatchSeventeens:
        return "- pair ranks that add to 17, match A/2/3 together";
    case kreAction::kMatchSixteens:
        return "- pair ranks that add to 16 - pair Aces with Dueces";
    case kreAction::kMatchRankAndColor:
        return "- pair cards by rank and color";
    case kreAction::kMatchConsecutive:
        return "- pair consecutive ranks";
    default:
        return "";
    }
}

} // namespace krePileDescription
