#pragma once
// A file in the per-user data folders: the name is resolved with ResolveDataPath in the given
// folder ("." for the product data folder, a player's name for that player's folder), and
// creating first makes sure the folder exists. Writing keeps clFile's rule: nothing reaches
// the disk until Close.

#include "clFile.h"

#include <string_view>

class clDataFile : public clFile {
public:
    bool OpenData(std::string_view name, std::string_view folder);
    bool CreateData(std::string_view name, std::string_view folder);
};
