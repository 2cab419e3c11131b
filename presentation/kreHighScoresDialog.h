#pragma once
// The high-scores dialog (139, "High Scores"): one row per history of the games the game list's
// current group shows ("Solitaire" when the game's normal history has games, "Climb Mode" when
// its climb history has), with wins, losses, the overall rank, the best time and the best-game
// rank. "Submit High Score Data" (1010) sends one record per row to the player's score service
// and fills the rank columns from the answer; "View High Scores" (1009) opens the listing page;
// a click on a column header sorts by it, a second click reverses, a third sorts forward again.
//
// Purple background and yellow text; the controls with an identifier are bold and larger than
// the system's text. The name, location and e-mail boxes (1002, 1007, 1008) are those of the
// statistics dialog's online area, so the player can fill them here too; without a score
// service the controls are disabled and the notice line (1004) says where to set one.

#include "clDialog.h"
#include "kreOnlineScores.h"

#include <cstdint>
#include <string>
#include <vector>

class kreSettings;
class kreSoundSink;

class kreHighScoresDialog : public clDialog {
public:
    static constexpr int kResource = 139;
    static constexpr int kList = 1013;
    static constexpr const char *kCaption = "High Scores";
    static constexpr std::uint32_t kBackground = 0x800080; // 0x00BBGGRR
    static constexpr std::uint32_t kTextColour = 0x00FFFF;

    enum Column { kGame, kType, kWins, kLosses, kRank, kTime, kBestRank };
    static constexpr int kColumnCount = 7;

    // A game of the list, as the catalogue has it.
    struct Game {
        std::string name;
        std::string fileName;
        std::uint32_t code = 0;
    };

    // One history of one game.
    struct Row {
        std::string game;
        std::int32_t type = 0; // 0 "Solitaire", 1 "Climb Mode"
        std::int32_t wins = 0;
        std::int32_t losses = 0;
        std::int32_t bestTime = 0; // shown only with wins
        bool hasRecord = false;    // false: the history gives no record (a negative average score)
        kreScoreRecord record;     // with the ranks of the last answer
        bool answered = false;
    };

    // Registers the layout under its resource number (once per program).
    static void RegisterTemplate();

    // The rows of the player's statistics of the games, in the games' order.
    static std::vector<Row> LoadRows(const std::string &player, const std::vector<Game> &games);
    // The texts of a row's cells.
    static std::vector<std::string> CellTexts(const Row &row);
    // The order of rows by a column: name; type (normal first); wins and losses (more first);
    // the ranks (ranked before unranked, smaller rank first, equal ranks by the larger total);
    // best time (shorter first, rows without wins last). Below zero: a before b.
    static int Compare(const Row &a, const Row &b, Column column);
    // Sorts by Compare, or its reverse; rows that compare equal keep their order.
    static void SortRows(std::vector<Row> &rows, Column column, bool reversed);

    // Shows the dialog over parent for the player of settings; the texts typed in the boxes are
    // stored in settings when they are submitted.
    static void Run(QWidget *parent, kreSettings &settings, const std::vector<Game> &games, kreSoundSink *sounds = nullptr);

    kreHighScoresDialog(kreSettings &settings, std::vector<Row> rows, kreSoundSink *sounds);

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;

    const std::vector<Row> &Rows() const { return m_rows; }
    kreOnlineArea &Online() { return m_online; }

private:
    static void Build(clDialogWindow &dialog);
    void Fill();
    void FitColumns();
    void HeaderClicked(int column);
    std::vector<kreScoreRecord> Records();
    void Answered(const std::vector<kreScoreRecord> &records);

    kreSettings &m_settings;
    std::vector<Row> m_rows;            // in the games' order
    std::vector<std::size_t> m_order;   // the rows as the list shows them
    std::vector<std::size_t> m_sent; // the rows of the records of the submission under way
    kreSoundSink *m_sounds = nullptr;
    QWidget *m_dialog = nullptr;
    int m_sortColumn = -1;
    bool m_reversed = false;
    kreOnlineArea m_online;
};
