#include "kreStatistics.h"

#include "kreGameLog.h"
#include "kreRecordFiles.h"
#include "kreSettings.h"

#include "clDataFolder.h"
#include "clRegistryKey.h"

#include <filesystem>
#include <system_error>

namespace {

std::string GameKeyPath(const std::string &player, const std::string &gameName)
{
    return std::string(kreSettings::kPlayersKey) + "\\" + player + "\\" + gameName;
}

bool IsUsableGameName(const std::string &gameName)
{
    return !gameName.empty() && gameName.size() <= kMaxFolderName && gameName.find_first_of("\\/") == std::string::npos;
}

std::string FileNameOf(const std::string &path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

kreStatistics::kreStatistics()
    : m_combined(std::make_unique<kreResultHistory>(false)), m_normal(std::make_unique<kreResultHistory>(false)),
      m_climb(std::make_unique<kreResultHistory>(true))
{
}

void kreStatistics::Reset()
{
    m_combined->Reset();
    m_normal->Reset();
    m_climb->Reset();
}

bool kreStatistics::Load(const std::string &player, const std::string &fileName, const std::string &gameName, bool opened)
{
    Reset();
    m_player = player;
    m_fileName = fileName;
    m_gameName = gameName.substr(0, kMaxFolderName);
    m_logPath.clear();
    m_climbPath.clear();
    if (!kreRecordFiles::PathOf(m_logPath, player, fileName, kreRecordFiles::kLog) ||
        !kreRecordFiles::PathOf(m_climbPath, player, fileName, kreRecordFiles::kClimbLog))
        return false;
    ReadLog();
    ReadClimbLog();
    const kreDate now = kreDate::Now();
    WriteSummary(opened ? &now : nullptr);
    return true;
}

void kreStatistics::ReadLog()
{
    std::vector<kreGameResult> results;
    switch (kreGameLog::Read(m_logPath, false, results)) {
    case kreGameLog::Status::Missing:
        return;
    case kreGameLog::Status::Damaged:
        RejectLog(false);
        return;
    case kreGameLog::Status::Read:
        for (const kreGameResult &result : results) {
            m_combined->Add(result);
            m_normal->Add(result);
        }
        return;
    }
}

void kreStatistics::ReadClimbLog()
{
    std::vector<kreGameResult> results;
    switch (kreGameLog::Read(m_climbPath, true, results)) {
    case kreGameLog::Status::Missing:
        return;
    case kreGameLog::Status::Damaged:
        RejectLog(true);
        return;
    case kreGameLog::Status::Read:
        for (const kreGameResult &result : results) {
            m_combined->Add(result);
            m_climb->Add(result);
        }
        return;
    }
}

void kreStatistics::RejectLog(bool climb)
{
    const std::string &path = climb ? m_climbPath : m_logPath;
    if (climb) {
        m_climb->Reset();
        m_combined->CopyFrom(*m_normal);
        // The climb cannot go on from a save whose levels the log no longer vouches for.
        kreRecordFiles::Delete(m_player, m_fileName, kreRecordFiles::kClimbSave);
    } else {
        m_normal->Reset();
        m_combined->CopyFrom(*m_climb);
    }
    std::string aside;
    if (!m_notice.empty())
        m_notice += '\n';
    if (kreGameLog::SetAside(path, aside))
        m_notice += "The statistics file \"" + FileNameOf(path) + "\" of " + m_gameName +
                    " was damaged. It has been kept as \"" + FileNameOf(aside) + "\" and a new one begun.";
    else
        m_notice += "The statistics file \"" + FileNameOf(path) + "\" of " + m_gameName +
                    " is damaged and could not be set aside; its results are not counted.";
    const kreDate now = kreDate::Now();
    WriteSummary(&now);
}

bool kreStatistics::Record(kreGameResult result, bool climbMode)
{
    if (result.gameNumber == 0)
        return false;
    result.climb = climbMode;
    if (!m_combined->Add(result))
        return false;
    (climbMode ? m_climb : m_normal)->Add(result);
    if (!m_logPath.empty())
        kreGameLog::Append(climbMode ? m_climbPath : m_logPath, result);
    WriteSummary(&m_combined->Last().date);
    return true;
}

void kreStatistics::ClearNormal()
{
    m_normal->Reset();
    m_combined->CopyFrom(*m_climb);
    kreRecordFiles::Delete(m_player, m_fileName, kreRecordFiles::kLog);
    const kreDate now = kreDate::Now();
    WriteSummary(&now);
}

void kreStatistics::ClearClimb()
{
    m_climb->Reset();
    m_combined->CopyFrom(*m_normal);
    kreRecordFiles::Delete(m_player, m_fileName, kreRecordFiles::kClimbLog);
    kreRecordFiles::Delete(m_player, m_fileName, kreRecordFiles::kClimbSave);
    const kreDate now = kreDate::Now();
    WriteSummary(&now);
}

const kreResultHistory &kreStatistics::History(Which which) const
{
    switch (which) {
    case Which::kClimb:
        return *m_climb;
    case Which::kNormal:
        return *m_normal;
    case Which::kCombined:
    default:
        return *m_combined;
    }
}

std::string kreStatistics::TakeNotice()
{
    std::string notice;
    notice.swap(m_notice);
    return notice;
}

kreSummaryValues kreStatistics::Summary() const
{
    kreSummaryValues values;
    values.gamesPlayed = m_normal->GamesPlayed();
    values.gamesWon = m_normal->Wins();
    values.averageScore = m_normal->AverageScore();
    values.bestTime = m_normal->BestWinningTime();
    values.averageTime = m_normal->AverageTime();
    values.climbGames = m_climb->GamesPlayed();
    values.climbScore = static_cast<std::int32_t>(m_climb->TotalScore());
    values.climbTime = m_climb->AverageTime();
    values.victories = m_combined->Wins();
    return values;
}

void kreStatistics::WriteSummary(const kreDate *lastPlay) const
{
    // Summary values belong to a player of the settings; reading a folder's logs never makes one.
    if (!IsUsableGameName(m_gameName) || !kreSettings::PlayerExists(m_player))
        return;
    clRegistryKey key;
    if (!key.OpenWrite(GameKeyPath(m_player, m_gameName)))
        return;
    const kreSummaryValues values = Summary();
    key.WriteNumber("GamesPlayed", values.gamesPlayed);
    key.WriteNumber("GamesWon", values.gamesWon);
    key.WriteNumber("AverageScore", values.averageScore);
    key.WriteNumber("BestTime", values.bestTime);
    key.WriteNumber("AverageTime", values.averageTime);
    key.WriteNumber("ClimbGames", values.climbGames);
    key.WriteNumber("ClimbScore", values.climbScore);
    key.WriteNumber("ClimbTime", values.climbTime);
    if (lastPlay != nullptr) {
        const std::uint64_t fileTime = lastPlay->FileTime();
        key.WriteNumber("LastTimeLow", static_cast<std::uint32_t>(fileTime));
        key.WriteNumber("LastTimeHigh", static_cast<std::uint32_t>(fileTime >> 32));
    }
    key.WriteNumber("Victories", values.victories);
    key.Close();
    clRegistryKey::Flush();
}

bool kreStatistics::ReadSummary(const std::string &player, const std::string &gameName, kreSummaryValues &values)
{
    clRegistryKey key;
    if (!IsValidFolderName(player) || !IsUsableGameName(gameName) || !key.OpenRead(GameKeyPath(player, gameName)))
        return false;
    ReadSummary(key, values);
    return true;
}

void kreStatistics::ReadSummary(const clRegistryKey &key, kreSummaryValues &values)
{
    key.ReadNumber("GamesPlayed", values.gamesPlayed);
    key.ReadNumber("GamesWon", values.gamesWon);
    key.ReadNumber("AverageScore", values.averageScore);
    key.ReadNumber("BestTime", values.bestTime);
    key.ReadNumber("AverageTime", values.averageTime);
    key.ReadNumber("ClimbGames", values.climbGames);
    key.ReadNumber("ClimbScore", values.climbScore);
    key.ReadNumber("ClimbTime", values.climbTime);
    key.ReadNumber("LastTimeLow", values.lastTimeLow);
    key.ReadNumber("LastTimeHigh", values.lastTimeHigh);
    key.ReadNumber("Victories", values.victories);
}

void kreStatistics::RebuildAll(const std::string &player, const std::vector<Game> &games)
{
    kreStatistics statistics;
    for (const Game &game : games)
        statistics.Load(player, game.fileName, game.name, false);
}
