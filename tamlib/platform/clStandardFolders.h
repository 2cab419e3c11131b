#pragma once
// The user's standard folders, found through Qt, handed to the plain-C++ data-folder code.

// Points the per-user data folders at the user's data folder (~/.local/share on Linux, the
// local application-data folder on Windows), so the product data folder becomes
// <data>/Brindle/Quillon/. False (and data paths stay relative to the current folder) when
// the system names no such folder.
bool UseStandardAppDataRoot();
