#pragma once
// What the game groups need to know of the player's record of one game, and where they get it.
//
// The groups read only these figures. The marks are relative to the other games (the most
// played and most recently played games of the player), so whoever fills the game list works
// them out over all rows; the groups take them as given.

class kreGameInfo;

struct kreGameFigures {
    bool favorite = false;   // the player's favourite mark
    bool mostPlayed = false; // among the player's most played games
    bool mostRecent = false; // among the player's most recently played games
    int gamesPlayed = 0;     // finished games outside climb mode
    int climbGames = 0;      // finished games in climb mode
    int victories = 0;       // won games, climb mode included
};

// The player's figures per catalogue entry, as the game list or the statistics provide them.
class kreGroupStatistics {
public:
    virtual ~kreGroupStatistics() = default;
    virtual kreGameFigures FiguresOf(const kreGameInfo &entry) const = 0;
};
