#pragma once
// A contact sheet of a card-set file: for each of its face sizes, every face, the mask, every
// back and every symbol, loaded through the program's own card-set reader and blended onto a
// table-green background as the table would show them. One PNG file per size.

#include <string>
#include <vector>

namespace kreContactSheet {

// Writes prefix + "-WxH.png" for each face size; false with the reason in error. The written
// paths are appended to written.
bool Write(const std::string &cardsPath, const std::string &prefix, std::vector<std::string> &written,
           std::string &error);

} // namespace kreContactSheet
