#pragma once
// The default groups file: the 71 groups a new installation starts with. Fixed groups list
// their games by game code (turned into names with the fixed name table) and, after a comma,
// by name; automatic groups list every catalogue entry of one picture or one deck filter. Only
// games the catalogue holds are written, so the file names installed games alone.

#include <string>
#include <vector>

class clXMLDocument;
class kreCatalogue;
class kreGameInfo;

namespace kreDefaultGroups {

inline constexpr int kCount = 71;

// Replaces the document's content with the default groups for the catalogue.
void Build(clXMLDocument &document, const kreCatalogue &catalogue);

// The installed games a list names, in list order: blank-separated codes, then optionally a
// comma and comma-separated names ("1 11 22,Interchange [hard]"). Codes outside the name
// table and names the catalogue lacks are skipped.
std::vector<const kreGameInfo *> ListedGames(const char *list, const kreCatalogue &catalogue);

// The code list of a fixed default group; nullptr for any other name.
const char *CodeListOf(const char *groupName);

} // namespace kreDefaultGroups
