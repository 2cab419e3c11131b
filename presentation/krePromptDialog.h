#pragma once
// The yes/no question: the question in control 1000 under the caller's title, "Yes" (OK) and
// "No" (Cancel). With the player's sounds on, the desktop's question beep sounds on opening.

#include "clDialog.h"

#include <string>

class QWidget;

class krePromptDialog : public clDialog {
public:
    static constexpr int kQuestion = 1000;

    krePromptDialog(std::string question, std::string title, bool beep = false);
    static void RegisterTemplate();
    // True for "Yes".
    static bool Ask(QWidget *owner, const std::string &question, const std::string &title, bool beep = false);

    void Initialize(QWidget *dialog) override;

private:
    std::string m_question;
    std::string m_title;
    bool m_beep;
};
