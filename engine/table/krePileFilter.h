#pragma once
// Which other piles a pile deals with: where cards taken from it may go (source filter), where
// cards put on it may come from while it holds cards (target filter) and while it is empty
// (fill filter). For each of the five kinds a pile can trade with, a flag and an index range.

#include "table/kreLocation.h"

#include <cstdint>

struct krePileFilter {
    // "n-": pile n and every pile after it.
    static constexpr std::int32_t kAllAfter = 2147483647;
    // high when only the pile at low counts.
    static constexpr std::int32_t kSingle = -1;

    struct Rule {
        bool allowed = true;
        std::int32_t high = 0;
        std::int32_t low = 0;

        bool operator==(const Rule &) const = default;
    };

    // Stock, foundation, tableau, reserve, waste; symbol piles never pass.
    Rule rules[5];

    // Every kind allowed (the default) or every kind refused.
    static krePileFilter All(bool allowed);
    // Whether a pile of that kind and index passes.
    bool Passes(int kind, int pile) const;
    bool Passes(const kreLocation &location) const { return Passes(location.kind, location.pile); }

    // Rule of a kind (kStock to kWaste); nullptr for any other kind.
    Rule *RuleOf(int kind);
    const Rule *RuleOf(int kind) const;

    bool operator==(const krePileFilter &) const = default;
};
