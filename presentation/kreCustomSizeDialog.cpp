#include "kreCustomSizeDialog.h"

#include "clEditBox.h"
#include "clWindow.h"
#include "kreDialogParts.h"
#include "kreResourceIds.h"
#include "kreSettings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

bool g_lastCustom = false;

QRadioButton *RadioOf(QWidget *dialog, int id) { return qobject_cast<QRadioButton *>(clWindow::FindItem(dialog, id)); }

} // namespace

kreCustomSizeDialog::kreCustomSizeDialog(std::vector<kreCardSize> nativeSizes, kreCardSize current)
    : m_native(std::move(nativeSizes)), m_current(current)
{
}

bool kreCustomSizeDialog::LastWasCustom() { return g_lastCustom; }

void kreCustomSizeDialog::SetLastWasCustom(bool custom) { g_lastCustom = custom; }

void kreCustomSizeDialog::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kCustomSizeDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QStringLiteral("Custom Card Size"));
        auto *layout = new QVBoxLayout(&dialog);
        auto *grid = new QGridLayout;
        QRadioButton *native = kreDialogParts::Radio(&dialog, kNativeOption, QStringLiteral("&Native size:"));
        QComboBox *list = kreDialogParts::Combo(&dialog, kNativeList);
        QRadioButton *custom = kreDialogParts::Radio(&dialog, kCustomOption, QStringLiteral("&Custom size:"));
        QLineEdit *width = kreDialogParts::Edit(&dialog, kWidth);
        QLineEdit *height = kreDialogParts::Edit(&dialog, kHeight);
        width->setMaxLength(5);
        height->setMaxLength(5);
        auto *group = new QButtonGroup(&dialog);
        group->addButton(native);
        group->addButton(custom);
        grid->addWidget(native, 0, 0);
        grid->addWidget(list, 0, 1, 1, 4);
        grid->addWidget(custom, 1, 0);
        grid->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("&Width:"), width), 1, 1);
        grid->addWidget(width, 1, 2);
        grid->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("&Height:"), height), 1, 3);
        grid->addWidget(height, 1, 4);
        layout->addLayout(grid);
        kreDialogParts::AddOkCancel(dialog, layout);
    });
}

bool kreCustomSizeDialog::Run(QWidget *owner, const std::vector<kreCardSize> &nativeSizes, kreCardSize current,
                              kreSettings &settings, kreCardSizeRequest &request)
{
    if (!HasTemplate(kreResource::kCustomSizeDialog))
        RegisterTemplate();
    kreCustomSizeDialog dialog(nativeSizes, current);
    if (!dialog.clDialog::Run(kreResource::kCustomSizeDialog, owner))
        return false;
    request.mode = dialog.Request().mode;
    request.native = dialog.Request().native;
    request.custom = dialog.Request().custom;
    settings.Player().minsize = 0;
    settings.Player().maxsize = 0;
    return true;
}

void kreCustomSizeDialog::Initialize(QWidget *dialog)
{
    clWindow list(dialog, kNativeList);
    auto *combo = qobject_cast<QComboBox *>(list.Widget());
    for (std::size_t index = 0; index < m_native.size(); ++index)
        combo->addItem(QStringLiteral("Set #%1: %2 x %3")
                           .arg(index)
                           .arg(m_native[index].width)
                           .arg(m_native[index].height));
    combo->setCurrentIndex(0);
    clEditBox width;
    width.Initialize(dialog, kWidth);
    width.SetInt(m_current.width);
    clEditBox height;
    height.Initialize(dialog, kHeight);
    height.SetInt(m_current.height);
    const bool custom = g_lastCustom || m_native.empty();
    RadioOf(dialog, kNativeOption)->setEnabled(!m_native.empty());
    RadioOf(dialog, custom ? kCustomOption : kNativeOption)->setChecked(true);
    EnableOption(dialog, custom);
    // Arrow keys move the choice without a click: follow the check itself.
    QObject::connect(RadioOf(dialog, kCustomOption), &QRadioButton::toggled, dialog,
                     [dialog](bool on) { EnableOption(dialog, on); });
    (custom ? width.Widget() : list.Widget())->setFocus();
}

void kreCustomSizeDialog::EnableOption(QWidget *dialog, bool custom)
{
    clWindow(dialog, kNativeList).Enable(!custom);
    clWindow(dialog, kWidth).Enable(custom);
    clWindow(dialog, kHeight).Enable(custom);
}

bool kreCustomSizeDialog::Command(QWidget *dialog, int, int id, QWidget *)
{
    if (id != kNativeOption && id != kCustomOption)
        return false;
    EnableOption(dialog, id == kCustomOption);
    return true;
}

bool kreCustomSizeDialog::OK(QWidget *dialog)
{
    const bool custom = RadioOf(dialog, kCustomOption)->isChecked();
    if (!custom) {
        const int index = qobject_cast<QComboBox *>(clWindow::FindItem(dialog, kNativeList))->currentIndex();
        if (index < 0)
            return false;
        m_request.mode = kreCardSizeMode::Native;
        m_request.native = index;
    } else {
        clEditBox width;
        width.Initialize(dialog, kWidth);
        clEditBox height;
        height.Initialize(dialog, kHeight);
        int w = 0;
        int h = 0;
        const bool widthOk = width.GetInt(w) && w >= kMinSide && w <= kMaxSide;
        const bool heightOk = height.GetInt(h) && h >= kMinSide && h <= kMaxSide;
        if (!widthOk || !heightOk) {
            clEditBox &wrong = widthOk ? height : width;
            wrong.Focus();
            wrong.Edit()->selectAll();
            return false;
        }
        m_request.mode = kreCardSizeMode::Custom;
        m_request.custom = {w, h};
    }
    g_lastCustom = custom;
    return true;
}
