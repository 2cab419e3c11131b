#pragma once
// The Help Center: the picture "help.iface" with a "Play" button and the "show at start" check
// box 1006 on it. Over a hot spot (kreIfaceLayout::kHelpHotSpots) the pointer becomes a hand
// and a click hands the spot's action ("index", "help:1000", "help:contents", "mail", ...) to
// the caller. Tab moves through the hot spots as well, Enter or Space runs the one in focus.
// The check box's state goes to the setting "help" when the dialog closes, either way.
// Without the picture the dialog opens at the picture's size with a plain ground.

#include "clDialog.h"

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

class kreHelpCenter : public clDialog {
public:
    static constexpr int kShowAtStart = 1006;
    static constexpr const char *kCaption = "Quillon Help Center";
    static constexpr const char *kSupportAddress = "support@brindle-games.example";
    using Action = std::function<void(const char *action)>;

    kreHelpCenter(const QString &dataFolder, bool showAtStart, Action action);
    static void RegisterTemplate();
    // Runs the dialog; showAtStart is the setting "help", in and out.
    static bool Run(QWidget *owner, const QString &dataFolder, bool &showAtStart, Action action);
    // The action of the hot spot under a point of the picture; nullptr when none.
    static const char *ActionAt(int x, int y);

    void Initialize(QWidget *dialog) override;
    bool OK(QWidget *dialog) override;
    bool Cancel(QWidget *dialog) override;
    bool ShowAtStart() const { return m_showAtStart; }
    void RunAction(const char *action) const;
    const QImage &Picture() const { return m_picture; }

private:
    void Keep(QWidget *dialog);

    QImage m_picture;
    bool m_showAtStart;
    Action m_action;
};

class kreInterface;

// The Help Center over the window: links open web pages, help topics and the mail address,
// and "help" is written when it closes.
bool RunHelpCenter(kreInterface &window);
