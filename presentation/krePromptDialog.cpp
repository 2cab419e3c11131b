#include "krePromptDialog.h"

#include "clWindow.h"
#include "kreDialogParts.h"
#include "kreResourceIds.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

krePromptDialog::krePromptDialog(std::string question, std::string title, bool beep)
    : m_question(std::move(question)), m_title(std::move(title)), m_beep(beep)
{
}

void krePromptDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kPromptDialog, [](clDialogWindow &dialog) {
        auto *layout = new QVBoxLayout(&dialog);
        auto *question = kreDialogParts::Label(&dialog, QString(), nullptr, kQuestion);
        question->setWordWrap(true);
        question->setTextFormat(Qt::PlainText);
        question->setMinimumWidth(280);
        layout->addWidget(question);
        kreDialogParts::AddOkCancel(dialog, layout, QStringLiteral("&Yes"), QStringLiteral("&No"));
    });
}

bool krePromptDialog::Ask(QWidget *owner, const std::string &question, const std::string &title, bool beep)
{
    if (!HasTemplate(kreResource::kPromptDialog))
        RegisterTemplate();
    krePromptDialog dialog(question, title, beep);
    return dialog.Run(kreResource::kPromptDialog, owner);
}

void krePromptDialog::Initialize(QWidget *dialog)
{
    dialog->setWindowTitle(QString::fromStdString(m_title));
    kreDialogParts::SetText(clWindow::FindItem(dialog, kQuestion), m_question.c_str());
    dialog->adjustSize();
    if (m_beep)
        QApplication::beep();
}
