#pragma once
// Choosing a game number: the field 1026 starts at the current number; the arrows step it with
// wrap-around (down from 1 gives 2147483647, up from 2147483647 gives 1), "Random" puts a
// number from the game-number generator in it, and "Play" takes only a number above 0.

#include "clDialog.h"

#include <cstdint>

class QWidget;

class kreSelectDialog : public clDialog {
public:
    static constexpr int kNumber = 1026;
    static constexpr int kUp = 1024;
    static constexpr int kDown = 1025;
    static constexpr int kRandom = 1029;
    static constexpr const char *kPrompt = "Select a game number from 1 to 2147483647:";

    explicit kreSelectDialog(std::int32_t number) : m_number(number) {}
    static void RegisterTemplate();
    // The number chosen goes to number; false when cancelled.
    static bool Run(QWidget *owner, std::int32_t &number);

    // One step up or down with the wrap-around.
    static std::int32_t StepUp(std::int64_t number);
    static std::int32_t StepDown(std::int64_t number);

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;
    bool OK(QWidget *dialog) override;
    std::int32_t Number() const { return m_number; }

private:
    static bool Read(QWidget *dialog, std::int64_t &number);
    static void Validate(QWidget *dialog);

    std::int32_t m_number;
};
