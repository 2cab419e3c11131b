#pragma once
// Climb mode: each game becomes a ladder whose level n is deal n, every level played once, won
// or lost. The rules live here; the session, the window and the game list read them:
// the level to deal, how a game starts, which commands exist, the title and the tool bar.
//
// The climb's record is the climb history and its log (kreStatistics), whose lines carry the
// game numbers 1, 2, 3 ... in order; its automatic save is <file name>.brindlec.

#include "kreStatistics.h"

#include <cstdint>
#include <string>

class kreClimbMode {
public:
    static constexpr const char *kTitleSuffix = " - Climb Mode";
    // The commands climb mode changes.
    static constexpr int kNewCommand = 40010;
    static constexpr int kSelectCommand = 40011;
    static constexpr int kNextCommand = 40012;
    static constexpr int kPreviousCommand = 40013;
    static constexpr int kOpenCommand = 40015;
    static constexpr int kClimbModeCommand = 40044;
    static constexpr int kGameSavingCommand = 40045;
    // Tool-bar pictures: the climb button on and off, and Next Game in place of New Game.
    static constexpr int kClimbOnPicture = 19;
    static constexpr int kClimbOffPicture = 20;
    static constexpr int kNextGamePicture = 21;

    explicit kreClimbMode(kreStatistics &statistics) : m_statistics(statistics) {}

    // The level being played: climb games played + 1. It is also the game number dealt,
    // whatever number was current.
    std::int32_t Level() const;

    enum class Start { kResumeSave, kNextLevel, kBeginClimb };
    // How a game starts in climb mode: its climb save when that exists and verifies, else the
    // next level when the game was played before (a stored "Deal" other than 0), else a new
    // climb from level 1.
    static Start ChooseStart(bool saveVerified, std::int32_t storedDeal);
    // A new climb: the climb statistics, log and save are cleared; answers level 1.
    std::int32_t BeginClimb();

    // Leaving a level by Next: a level not recorded yet (games played differs from its number)
    // is recorded as a loss, even without a move. Answers the next level's game number.
    std::int32_t LeaveLevel(std::int32_t gameNumber, std::int32_t score, std::int32_t clock);
    // Exit after a climb victory: the game number stored for the game.
    std::int32_t StoredNumberAfterVictory() const { return Level(); }

    // Whether a command exists: New, Select, Previous and Open do not in climb mode.
    static bool IsCommandEnabled(int command, bool climbMode);
    // Game saving is always on in climb mode: checked and not to be changed.
    static bool IsGameSavingChecked(bool autosave, bool climbMode) { return autosave || climbMode; }
    static bool IsGameSavingEnabled(bool climbMode) { return !climbMode; }
    // Whether leaving a game writes its automatic save.
    static bool ShouldSaveOnLeaving(bool hasMove, bool inProgress, bool autosave, bool climbMode);
    static std::string Title(const std::string &title, bool climbMode);
    // The game list's status text of a game with its climb score and level; empty at level 0.
    static std::string StatusText(const std::string &gameName, std::int32_t climbScore, std::int32_t climbLevel);

private:
    kreStatistics &m_statistics;
};
