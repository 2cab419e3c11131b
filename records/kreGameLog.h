#pragma once
// A statistics log file: the header line "#BRINDLE V1", then one line per finished game, each
// ending in CR LF (see kreLogLine).
//
// A line is appended with a single write and flushed at once, so a crash loses at most the line
// being written; an unfinished last line (no line end) is that case and is ignored when read,
// and cut off before the next line is appended. A damaged log (a wrong header, a finished line
// that does not parse or whose check value does not match, a climb log out of sequence) is
// never deleted: it is renamed aside ("klondike.log.bad", then ".bad2", ...) so that nothing
// the player had is lost, and a new log begins.

#include "kreGameResult.h"

#include <string>
#include <vector>

namespace kreGameLog {

enum class Status { Missing, Read, Damaged };

// Reads every result of the log. A climb log's lines must also carry the game numbers 1, 2,
// 3 ... in order. Damaged means the log must not be used; results then holds nothing.
Status Read(const std::string &path, bool climb, std::vector<kreGameResult> &results);

// Appends the result's line, creating the log with its header line first. False when the
// file cannot be written.
bool Append(const std::string &path, const kreGameResult &result);

// Renames a damaged log aside, keeping logs set aside before; false (the log left where it
// is) when no free name is found or the rename fails. aside is the new path.
bool SetAside(const std::string &path, std::string &aside);

} // namespace kreGameLog
