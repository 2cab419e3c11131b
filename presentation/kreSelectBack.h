#pragma once
// Choosing the card back: list 1033 names the card-set files, the strip 1031 shows up to six
// backs of the chosen file side by side, and the scroll bar 1032 moves through the rest.
//
// Strip geometry: each cell is (card width + 4) x (card height + 4), the strip 6 x card width
// + 24 wide; a cell's ground is 0x404040, the chosen cell's yellow, and its back is drawn at
// (cell left + 2, 2). A click chooses the back under the pointer (at most the last back), a
// double click accepts. With more than six backs the bar runs from 0 to count - 6; opening
// with back number n above 5 shows n - 1 first (at most count - 6).
//
// Choosing another file makes it the back file at once (the caller reloads the backs through
// fileChanged); OK hands back the file and number, Cancel hands the opening file back to
// fileChanged when another one was chosen. Arrow keys move the choice within the strip.

#include "clDialog.h"
#include "kreCardBacks.h"
#include "kreCardSizes.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

class kreSelectBack : public clDialog {
public:
    static constexpr int kFiles = 1033;
    static constexpr int kStrip = 1031;
    static constexpr int kScroll = 1032;
    static constexpr int kShown = 6;
    static constexpr std::uint32_t kCellColour = 0x404040;
    static constexpr std::uint32_t kChosenColour = 0x00FFFF;

    struct CardSetFile {
        std::string name;
        std::string path;
    };
    using FileChanged = std::function<void(int file)>;

    kreSelectBack(std::vector<CardSetFile> files, int file, int number, kreCardSize card, FileChanged fileChanged);
    static void RegisterTemplate();
    // file and number: the back file's index in files and the back number, in and out.
    static bool Run(QWidget *owner, const std::vector<CardSetFile> &files, int &file, int &number, kreCardSize card,
                    FileChanged fileChanged = {});

    // The strip's geometry.
    static int FirstShown(int number, int count);
    static int BackAt(int x, int first, int count, int cellWidth);
    static int StripWidth(int cardWidth) { return kShown * cardWidth + 24; }

    void Initialize(QWidget *dialog) override;
    bool OK(QWidget *dialog) override;
    bool Cancel(QWidget *dialog) override;

    int File() const { return m_file; }
    int Number() const { return m_number; }
    int First() const { return m_first; }
    int Count() const { return m_backs.Count(); }
    // What the strip does, for its widget.
    void PaintStrip(QWidget *strip);
    void ClickStrip(QWidget *dialog, int x, bool accept);
    void MoveChoice(QWidget *dialog, int step);

private:
    void ChooseFile(QWidget *dialog, int file);
    void SetFirst(QWidget *dialog, int first);
    void LoadBacks();

    std::vector<CardSetFile> m_files;
    int m_openingFile;
    int m_file;
    int m_number;
    int m_first = 0;
    kreCardSize m_card;
    FileChanged m_fileChanged;
    kreCardBacks m_backs;
};
