#pragma once
// The card pictures the table is drawn with: faces, backs and symbols, each from the card-set
// file the player chose, at the size the display asks for. Applying a card size picks for
// each kind the sheet that has the wanted size, or else the largest one scaled to it; a file
// that fails is replaced by the default "vorta.cards" and tried once more.
//
// The display owns one of these for the whole run; an apply replaces what was loaded. The
// sheet that was last scaled from is kept decoded, so the next size chosen from the same sheet
// is only a resampling: changing the card size reads no file again.

#include "kreCardBacks.h"
#include "kreCardSet.h"
#include "kreCardSizes.h"
#include "kreCardSymbols.h"

#include <cstdint>
#include <string>

class kreCardSetList;

// The player's card settings that an apply reads and may change: the three files ("cardset",
// "backs", "symbols") and the chosen back ("cardback").
struct kreCardChoice {
    std::string faceFile = "vorta.cards";
    std::string backFile = "vorta.cards";
    std::string symbolFile = "vorta.cards";
    int backNumber = 0;
};

class kreCardPictures {
public:
    // Loads faces, backs and symbols for the request. A file that fails is replaced in the
    // choice by "vorta.cards", which is tried once; a back number the backs do not have
    // becomes 0. False when even that fails.
    bool Apply(const kreCardSizeRequest &request, const kreCardSetList &list, kreCardChoice &choice);

    const kreCardSet &Faces() const { return m_faces; }
    kreCardSet &Faces() { return m_faces; }
    const kreCardBacks &Backs() const { return m_backs; }
    const kreCardSymbols &Symbols() const { return m_symbols; }

    // A decoded sheet kept to scale from, known by file, sheet and the file's size and time.
    template <typename Pictures>
    struct Source {
        std::string file;
        int sheet = -1;
        std::uintmax_t bytes = 0;
        std::int64_t modified = 0;
        Pictures pictures;
    };

private:
    bool LoadFaces(const kreCardSizeRequest &request, const kreCardSetList &list, const std::string &file);
    bool LoadBacks(const kreCardSetList &list, const std::string &file);
    bool LoadSymbols(const kreCardSetList &list, const std::string &file);

    kreCardSet m_faces;
    kreCardBacks m_backs;
    kreCardSymbols m_symbols;
    Source<kreCardSet> m_faceSource;
    Source<kreCardBacks> m_backSource;
    Source<kreCardSymbols> m_symbolSource;
};
