#pragma once
// The game's sounds, by event. The presentation layer plays them (or not, by the player's
// setting); kreHeadlessSound only counts them.

enum class kreSound : int {
    Startup = 0,
    Error = 1,
    Warning = 2,
    Shuffle = 3,
    Card = 4,
    Move = 5,
    Undo = 6,
    Select = 7,
    Victory = 8,
    Loss = 9,
};
constexpr int kSoundCount = 10;

class kreSoundSink {
public:
    virtual ~kreSoundSink() = default;
    virtual void Play(kreSound sound) = 0;
};
