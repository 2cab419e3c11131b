#pragma once
// Applies the elements inside one pile-group element of LAYOUT (PILE, START, BUILD, MOVE,
// SOURCE, TARGET, FILL, SHORTCUT, HINT, POSITION, SPREAD) to the group's piles, in document
// order, each element to every pile of the group alike; a later element overrides an earlier
// one. Other elements are ignored.
//
// Refusals throw clError with the context of the failing step: "kreSolitaireTemplate::SetPile"
// for a PILE size that cannot be had, "kreSolitaireTemplate::SetStart" for a start count that
// is negative or beyond what a pile can ever hold.

#include "table/krePileFilter.h"

class clXMLDocument;
class kreTable;
class krePile;

class krePileGroupReader {
public:
    // The group is count piles of the table from layout position first on; tableWidth and
    // tableHeight (in cards) bound the fans.
    krePileGroupReader(kreTable &table, int first, int count, double tableWidth, double tableHeight);

    // Reads the children of the group element at the document's cursor; the cursor is back on
    // the group element afterwards.
    void Read(clXMLDocument &document);

    // A SOURCE/TARGET/FILL kind value: "true", "false", "n", "n-m", "n-" or "n-0". False (rule
    // unchanged) for text that is none of these.
    static bool ParseFilterRule(const char *text, krePileFilter::Rule &rule);

private:
    void ApplyElement(clXMLDocument &document, const char *name);
    void ReadPile(const clXMLDocument &document);
    void ReadStart(const clXMLDocument &document);
    void ReadBuild(const clXMLDocument &document, bool move);
    void ReadFilter(const clXMLDocument &document, krePileFilter krePile::*filter);
    void ReadShortcut(const clXMLDocument &document);
    void ReadGridShortcut(const clXMLDocument &document, bool persistent);
    void ReadHint(const clXMLDocument &document);
    void ReadPosition(const clXMLDocument &document);
    void ReadSpread(const clXMLDocument &document);
    void ClampRange(krePile &pile, bool afterSpread) const;

    krePile &PileAt(int k) const;

    kreTable &m_table;
    int m_first;
    int m_count;
    double m_tableWidth;
    double m_tableHeight;
};
