#pragma once
// Adding games to a set (the favourites, a group): list 1026 shows the catalogue games not yet
// in the set, several can be chosen, and OK (enabled while something is chosen) hands back
// the chosen names in catalogue order.

#include "clDialog.h"

#include <string>
#include <vector>

class QWidget;

class kreAddGameDialog : public clDialog {
public:
    static constexpr int kGames = 1026;
    static constexpr const char *kPrompt = "Select game(s) to add to favorites.";

    // candidates: the games not yet in the set, in catalogue order.
    explicit kreAddGameDialog(std::vector<std::string> candidates) : m_candidates(std::move(candidates)) {}
    static void RegisterTemplate();
    // Offers every name of catalogue not in present; the chosen ones go to chosen.
    static bool Run(QWidget *owner, const std::vector<std::string> &catalogue, const std::vector<std::string> &present,
                    std::vector<std::string> &chosen);

    void Initialize(QWidget *dialog) override;
    bool OK(QWidget *dialog) override;
    const std::vector<std::string> &Chosen() const { return m_chosen; }

private:
    std::vector<std::string> m_candidates;
    std::vector<std::string> m_chosen;
};
