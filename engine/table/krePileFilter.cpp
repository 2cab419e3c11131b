/*
 * Holds one allow-or-deny rule per pile kind from kStock to kWaste and decides from it whether a
 * pile index passes. A rule sets either the whole kind, an inclusive index range, or a single
 * index to its allowed value; indexes outside the range or single index get the opposite value.
 */
#include "table/krePileFilter.h"

#include "kreCodes.h"

krePileFilter krePileFilter::All(bool allowed)
{
    krePileFilter filter;
    for (Rule &rule : filter.rules)
        rule = Rule{allowed, 0, 0};
    return filter;
}

krePileFilter::Rule *krePileFilter::RuleOf(int kind)
{
    return kind >= krePileKind::kStock && kind <= krePileKind::kWaste ? &rules[kind - krePileKind::kStock] : nullptr;
}

const krePileFilter::Rule *krePileFilter::RuleOf(int kind) const
{
    return kind >= krePileKind::kStock && kind <= krePileKind::kWaste ? &rules[kind - krePileKind::kStock] : nullptr;
}

bool krePileFilter::Passes(int kind, int pile) const
{
    const Rule *rule = RuleOf(kind);
    if (rule == nullptr)
        return false;
    // Example: low 1, high 3, allowed true: pile 2 passes and pile 5 fails. A negative high other
    // than kSingle passes nothing.
    if (rule->high == 0 && rule->low == 0)
        return rule->allowed;
    if (rule->high >= 0)
        return (rule->low <= pile && pile <= rule->high) ? rule->allowed : !rule->allowed;
    if (rule->high == kSingle)
        return pile == rule->low ? rule->allowed : !rule->allowed;
    return false;
}
