#include "kreNameDialog.h"

#include "clDataFolder.h"
#include "clEditBox.h"
#include "clWindow.h"
#include "kreResourceIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr int kMaxName = 64;

std::string LoginName()
{
    const passwd *entry = getpwuid(getuid());
    std::string name = entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
    return name.substr(0, kMaxName);
}

} // namespace

void kreNameDialog::RegisterTemplate() { RegisterLayout(kreResource::kNameDialog, kCaption, kPrompt); }

void kreNameDialog::RegisterAddPlayerTemplate()
{
    RegisterLayout(kreResource::kAddPlayerDialog, kAddPlayerCaption, kAddPlayerPrompt);
}

void kreNameDialog::RegisterLayout(int resource, const char *caption, const char *text)
{
    clDialog::RegisterTemplate(resource, [caption, text](clDialogWindow &dialog) {
        dialog.setWindowTitle(QString::fromLatin1(caption));
        auto *layout = new QVBoxLayout(&dialog);
        auto *prompt = new QLabel(QString::fromLatin1(text), &dialog);
        prompt->setWordWrap(true);
        layout->addWidget(prompt);
        auto *field = new QLineEdit(&dialog);
        field->setMaxLength(kMaxName);
        clWindow::SetId(field, kNameField);
        prompt->setBuddy(field);
        layout->addWidget(field);
        auto *buttons = new QDialogButtonBox(&dialog);
        QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
        clWindow::SetId(ok, clDialog::kOk);
        clWindow::SetId(cancel, clDialog::kCancel);
        ok->setDefault(true);
        layout->addWidget(buttons);
        dialog.setMinimumWidth(360);
    });
}

void kreNameDialog::Initialize(QWidget *dialog)
{
    clEditBox field;
    field.Initialize(dialog, kNameField);
    field.SetText(LoginName().c_str());
    field.Focus();
    if (QWidget *owner = dialog->parentWidget(); owner != nullptr && owner->isVisible())
        dialog->move(owner->geometry().topLeft() + QPoint(12, 128));
}

bool kreNameDialog::OK(QWidget *dialog)
{
    clEditBox field;
    field.Initialize(dialog, kNameField);
    char name[kMaxName + 1] = {};
    if (!field.GetText(name, sizeof name) || !IsValidFolderName(name))
        return false;
    m_name = name;
    return true;
}
