#include "kreSelectDialog.h"

#include "clEditBox.h"
#include "deal/kreRandom.h"
#include "kreDialogParts.h"
#include "kreResourceIds.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr std::int64_t kLast = 2147483647;

} // namespace

std::int32_t kreSelectDialog::StepUp(std::int64_t number)
{
    const std::int64_t next = number + 1;
    return static_cast<std::int32_t>(next < 1 || next > kLast ? 1 : next);
}

std::int32_t kreSelectDialog::StepDown(std::int64_t number)
{
    const std::int64_t next = number - 1;
    return static_cast<std::int32_t>(next < 1 || next > kLast ? kLast : next);
}

void kreSelectDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kSelectGameDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QStringLiteral("Select Game"));
        auto *layout = new QVBoxLayout(&dialog);
        QLineEdit *field = kreDialogParts::Edit(&dialog, kNumber);
        field->setMaxLength(10);
        layout->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("&Select a game number from 1 to 2147483647:"), field));
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        QPushButton *up = kreDialogParts::Button(&dialog, kUp, QString());
        QPushButton *down = kreDialogParts::Button(&dialog, kDown, QString());
        up->setIcon(dialog.style()->standardIcon(QStyle::SP_ArrowUp));
        down->setIcon(dialog.style()->standardIcon(QStyle::SP_ArrowDown));
        up->setAccessibleName(QStringLiteral("Next number"));
        down->setAccessibleName(QStringLiteral("Previous number"));
        row->addWidget(up);
        row->addWidget(down);
        layout->addLayout(row);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(kreDialogParts::Button(&dialog, kRandom, QStringLiteral("&Random")));
        layout->addLayout(buttons);
        kreDialogParts::AddOkCancel(dialog, buttons, QStringLiteral("&Play"));
    });
}

bool kreSelectDialog::Run(QWidget *owner, std::int32_t &number)
{
    if (!HasTemplate(kreResource::kSelectGameDialog))
        RegisterTemplate();
    kreSelectDialog dialog(number);
    if (!dialog.clDialog::Run(kreResource::kSelectGameDialog, owner))
        return false;
    number = dialog.Number();
    return true;
}

void kreSelectDialog::Initialize(QWidget *dialog)
{
    clEditBox field;
    field.Initialize(dialog, kNumber);
    field.SetInt(m_number);
    field.Edit()->selectAll();
    field.Focus();
    Validate(dialog);
}

bool kreSelectDialog::Read(QWidget *dialog, std::int64_t &number)
{
    clEditBox field;
    field.Initialize(dialog, kNumber);
    bool ok = false;
    number = field.Edit()->text().trimmed().toLongLong(&ok);
    return ok;
}

void kreSelectDialog::Validate(QWidget *dialog)
{
    std::int64_t number = 0;
    const bool valid = Read(dialog, number) && number > 0 && number <= kLast;
    if (QWidget *play = clWindow::FindItem(dialog, kOk))
        play->setEnabled(valid);
}

bool kreSelectDialog::Command(QWidget *dialog, int notification, int id, QWidget *)
{
    clEditBox field;
    field.Initialize(dialog, kNumber);
    std::int64_t number = 0;
    switch (id) {
    case kUp:
    case kDown:
        if (!Read(dialog, number))
            number = 0;
        field.SetInt(id == kUp ? StepUp(number) : StepDown(number));
        break;
    case kRandom: {
        // A number from the game-number generator on a clock seed.
        kreRandom random;
        random.Seed(0);
        field.SetInt(random.NextInteger(1, 0));
        break;
    }
    case kNumber:
        if (notification != kEditChange)
            return false;
        break;
    default:
        return false;
    }
    Validate(dialog);
    return true;
}

bool kreSelectDialog::OK(QWidget *dialog)
{
    std::int64_t number = 0;
    if (!Read(dialog, number) || number < 1 || number > kLast)
        return false;
    m_number = static_cast<std::int32_t>(number);
    return true;
}
