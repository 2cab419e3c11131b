#pragma once
// The six pile kinds. They differ from each other only in their defaults; everything a game
// changes about them comes from its definition, never from a further subclass.
//
// Each constructor sizes the pile's storage and throws clError "krePile::Initialize" when it
// cannot.

#include "table/krePile.h"

#include <memory>

class kreStock : public krePile {
public:
    kreStock();
};

class kreFoundation : public krePile {
public:
    static constexpr int kCapacity = 13;
    kreFoundation();
};

// A tableau pile.
class kreStore : public krePile {
public:
    kreStore();
};

class kreReserve : public krePile {
public:
    kreReserve();
};

class kreWaste : public krePile {
public:
    kreWaste();
};

// A pile that holds no cards and only shows a symbol to click, such as a redeal button.
class kreSymbol : public krePile {
public:
    kreSymbol();
    bool Locate(kreLocation &location, int &topId) const override;
};

// A new pile of a kind (krePileKind); nullptr for any other code. Throws like the constructors.
std::unique_ptr<krePile> kreCreatePile(int kind);
