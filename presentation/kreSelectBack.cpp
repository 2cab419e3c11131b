#include "kreSelectBack.h"

#include "clComboBox.h"
#include "clScrollBar.h"
#include "kreDialogParts.h"
#include "kreInterfacePictures.h"
#include "kreResourceIds.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QColor ColourOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The strip's widget: paints through the dialog object and hands it clicks and keys.
class BackStrip : public QWidget {
public:
    explicit BackStrip(QWidget *parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        clWindow::SetId(this, kreSelectBack::kStrip);
        setAccessibleName(QStringLiteral("Card backs"));
    }
    kreSelectBack *object = nullptr;
    QWidget *dialog = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (object != nullptr)
            object->PaintStrip(this);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (object != nullptr && event->button() == Qt::LeftButton)
            object->ClickStrip(dialog, event->position().toPoint().x(), false);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (object != nullptr && event->button() == Qt::LeftButton)
            object->ClickStrip(dialog, event->position().toPoint().x(), true);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (object != nullptr && step != 0)
            object->MoveChoice(dialog, step);
        else
            QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        update();
        QWidget::focusOutEvent(event);
    }
};

} // namespace

kreSelectBack::kreSelectBack(std::vector<CardSetFile> files, int file, int number, kreCardSize card,
                             FileChanged fileChanged)
    : m_files(std::move(files)), m_openingFile(file), m_file(file), m_number(std::max(number, 0)), m_card(card),
      m_fileChanged(std::move(fileChanged))
{
    if (m_card.width <= 0 || m_card.height <= 0)
        m_card = kreCardSizes::Preset(4);
}

int kreSelectBack::FirstShown(int number, int count)
{
    if (number <= 5 || count <= kShown)
        return 0;
    return std::max(0, std::min(number - 1, count - kShown));
}

int kreSelectBack::BackAt(int x, int first, int count, int cellWidth)
{
    if (count <= 0 || cellWidth <= 0)
        return 0;
    return std::clamp(first + std::max(x, 0) / cellWidth, 0, count - 1);
}

void kreSelectBack::RegisterTemplate()
{
    clDialog::RegisterTemplate(kreResource::kSelectBackDialog, [](clDialogWindow &dialog) {
        dialog.setWindowTitle(QStringLiteral("Select Card Back"));
        auto *layout = new QVBoxLayout(&dialog);
        QComboBox *files = kreDialogParts::Combo(&dialog, kFiles);
        layout->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("Card &set:"), files));
        layout->addWidget(files);
        auto *strip = new BackStrip(&dialog);
        layout->addWidget(kreDialogParts::Label(&dialog, QStringLiteral("Card &back:"), strip));
        layout->addWidget(strip);
        auto *bar = new QScrollBar(Qt::Horizontal, &dialog);
        clWindow::SetId(bar, kScroll);
        layout->addWidget(bar);
        kreDialogParts::AddOkCancel(dialog, layout);
    });
}

bool kreSelectBack::Run(QWidget *owner, const std::vector<CardSetFile> &files, int &file, int &number,
                        kreCardSize card, FileChanged fileChanged)
{
    if (!HasTemplate(kreResource::kSelectBackDialog))
        RegisterTemplate();
    kreSelectBack dialog(files, file, number, card, std::move(fileChanged));
    if (!dialog.clDialog::Run(kreResource::kSelectBackDialog, owner))
        return false;
    file = dialog.File();
    number = dialog.Number();
    return true;
}

void kreSelectBack::LoadBacks()
{
    m_backs.Free();
    if (m_file < 0 || m_file >= static_cast<int>(m_files.size()))
        return;
    if (m_backs.Load(m_files[static_cast<std::size_t>(m_file)].path.c_str(), 0))
        m_backs.Scale(m_card.width, m_card.height);
}

void kreSelectBack::Initialize(QWidget *dialog)
{
    clComboBox files;
    files.Initialize(dialog, kFiles);
    for (const CardSetFile &file : m_files)
        files.AddString(file.name.c_str());
    files.SelectIndex(m_file);
    auto *strip = static_cast<BackStrip *>(clWindow::FindItem(dialog, kStrip));
    strip->object = this;
    strip->dialog = dialog;
    // The dialog is sized around the strip.
    strip->setFixedSize(StripWidth(m_card.width), m_card.height + 4);
    LoadBacks();
    if (m_number >= Count())
        m_number = 0;
    clScrollBar bar(dialog, kScroll);
    QObject::connect(bar.Bar(), &QScrollBar::valueChanged, dialog, [this, dialog](int value) {
        m_first = value;
        clWindow::FindItem(dialog, kStrip)->update();
    });
    SetFirst(dialog, FirstShown(m_number, Count()));
    QObject::connect(files.Combo(), &QComboBox::activated, dialog, [this, dialog](int index) { ChooseFile(dialog, index); });
    dialog->adjustSize();
    strip->setFocus();
}

void kreSelectBack::SetFirst(QWidget *dialog, int first)
{
    clScrollBar bar(dialog, kScroll);
    const int count = Count();
    bar.Enable(count > kShown);
    bar.SetRange(0, std::max(0, count - kShown));
    bar.Bar()->setPageStep(kShown);
    bar.Bar()->setSingleStep(1);
    m_first = std::clamp(first, 0, std::max(0, count - kShown));
    bar.SetPosition(m_first);
    clWindow::FindItem(dialog, kStrip)->update();
}

void kreSelectBack::ChooseFile(QWidget *dialog, int file)
{
    if (file == m_file || file < 0)
        return;
    m_file = file;
    if (m_fileChanged)
        m_fileChanged(file);
    LoadBacks();
    if (m_number >= Count())
        m_number = 0;
    SetFirst(dialog, FirstShown(m_number, Count()));
}

void kreSelectBack::PaintStrip(QWidget *strip)
{
    QPainter painter(strip);
    const int cellWidth = m_card.width + 4;
    const int cellHeight = m_card.height + 4;
    painter.fillRect(strip->rect(), strip->palette().window());
    for (int cell = 0; cell < kShown; ++cell) {
        const int number = m_first + cell;
        if (number >= Count())
            break;
        const QRect rect(cell * cellWidth, 0, cellWidth, cellHeight);
        painter.fillRect(rect, ColourOf(number == m_number ? kChosenColour : kCellColour));
        if (const clImage *back = m_backs.Back(number))
            painter.drawImage(QPoint(rect.left() + 2, 2), ToQImage(*back));
        if (number == m_number && strip->hasFocus()) {
            painter.setPen(QPen(strip->palette().highlight(), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

void kreSelectBack::ClickStrip(QWidget *dialog, int x, bool accept)
{
    if (Count() == 0)
        return;
    m_number = BackAt(x, m_first, Count(), m_card.width + 4);
    clWindow::FindItem(dialog, kStrip)->update();
    if (accept)
        static_cast<QDialog *>(dialog)->accept();
}

void kreSelectBack::MoveChoice(QWidget *dialog, int step)
{
    if (Count() == 0)
        return;
    m_number = std::clamp(m_number + step, 0, Count() - 1);
    if (m_number < m_first)
        SetFirst(dialog, m_number);
    else if (m_number >= m_first + kShown)
        SetFirst(dialog, m_number - kShown + 1);
    clWindow::FindItem(dialog, kStrip)->update();
}

bool kreSelectBack::OK(QWidget *) { return true; }

bool kreSelectBack::Cancel(QWidget *)
{
    if (m_file != m_openingFile && m_fileChanged)
        m_fileChanged(m_openingFile);
    m_file = m_openingFile;
    return true;
}
