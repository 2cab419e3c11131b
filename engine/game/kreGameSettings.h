#pragma once
// The game-wide settings a definition gives, as codes (kreCodes.h). The piles carry their own
// settings; this is everything else the engine switches on: deck, deal, goal, the click
// actions per pile kind and the RULES codes. A fresh value holds the defaults of a game whose
// definition says nothing.

#include "kreCodes.h"

#include <cstdint>

struct kreActionBinding {
    std::int32_t quick = kreAction::kNone; // a click on a pile holding cards
    std::int32_t empty = kreAction::kNone; // a click on an empty pile
};

struct kreGameSettings {
    static constexpr int kNameSize = 64;
    static constexpr int kMaxDecks = 4;

    char name[kNameSize] = {};
    std::int32_t layoutWidth = 0; // the table, in card widths
    std::int32_t layoutHeight = 0; // and card heights

    std::int32_t decks = 1;
    std::int32_t deckVariant = kreDeckVariant::kStandard;
    bool freecellShuffle = false;
    bool dealSwap = true;
    std::int32_t dealMethod = kreDealMethod::kDefault;

    std::int32_t goalObject = kreGoalObject::kNone;
    std::int32_t scoring = kreScoring::kNone;

    // By pile kind (krePileKind, index 0 unused); a symbol pile's "action" is its quick action.
    kreActionBinding actions[krePileKind::kLast + 1];
    std::int32_t stockCards = 1;  // cards dealt by one stock action, at least 1
    std::int32_t stockLimit = 0;  // STOCK "limit" as given; 0 when not given
    std::int32_t symbolLimit = 0; // SYMBOL "limit" as given; 0 when not given

    std::int32_t autoPlay = kreAutoPlay::kNone;
    std::int32_t force = kreForce::kNone;
    std::int32_t update = kreUpdate::kNone;
    std::int32_t find = kreFind::kStandard;
    std::int32_t legality = kreLegality::kStandard;
    std::int32_t kludge = kreKludge::kNone;

    // The binding of a pile kind; nullptr for a code that is no kind.
    const kreActionBinding *ActionsOf(int kind) const
    {
        return kind >= krePileKind::kFirst && kind <= krePileKind::kLast ? &actions[kind] : nullptr;
    }
};
