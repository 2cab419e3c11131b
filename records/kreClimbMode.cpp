#include "kreClimbMode.h"

#include <cstdio>

std::int32_t kreClimbMode::Level() const
{
    return m_statistics.History(kreStatistics::Which::kClimb).GamesPlayed() + 1;
}

kreClimbMode::Start kreClimbMode::ChooseStart(bool saveVerified, std::int32_t storedDeal)
{
    if (saveVerified)
        return Start::kResumeSave;
    return storedDeal != 0 ? Start::kNextLevel : Start::kBeginClimb;
}

std::int32_t kreClimbMode::BeginClimb()
{
    m_statistics.ClearClimb();
    return 1;
}

std::int32_t kreClimbMode::LeaveLevel(std::int32_t gameNumber, std::int32_t score, std::int32_t clock)
{
    if (m_statistics.History(kreStatistics::Which::kClimb).GamesPlayed() != gameNumber) {
        kreGameResult loss;
        loss.gameNumber = gameNumber;
        loss.score = score;
        loss.time = clock;
        loss.won = false;
        loss.date = kreDate::Now();
        m_statistics.Record(loss, true);
    }
    return Level();
}

bool kreClimbMode::IsCommandEnabled(int command, bool climbMode)
{
    if (!climbMode)
        return true;
    return command != kNewCommand && command != kSelectCommand && command != kPreviousCommand &&
           command != kOpenCommand;
}

bool kreClimbMode::ShouldSaveOnLeaving(bool hasMove, bool inProgress, bool autosave, bool climbMode)
{
    return (hasMove || inProgress || climbMode) && (autosave || climbMode);
}

std::string kreClimbMode::Title(const std::string &title, bool climbMode)
{
    return climbMode ? title + kTitleSuffix : title;
}

std::string kreClimbMode::StatusText(const std::string &gameName, std::int32_t climbScore, std::int32_t climbLevel)
{
    if (climbLevel <= 0)
        return std::string();
    char text[160];
    std::snprintf(text, sizeof text, "%s - Score: %d (Level: %d)", gameName.c_str(), climbScore, climbLevel);
    return text;
}
