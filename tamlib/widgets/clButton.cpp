#include "clButton.h"

#include "clError.h"

#include <QAbstractButton>
#include <QPushButton>

void clButton::Initialize(QWidget *dialog, int id)
{
    m_widget = qobject_cast<QAbstractButton *>(FindItem(dialog, id));
    if (m_widget == nullptr)
        throw clError("clButton::Initialize");
}

void clButton::Create(QWidget *parent, int command, const char *text, const QRect &rect,
                      std::function<void(int)> onCommand)
{
    if (parent == nullptr)
        throw clError("clButton::Create");
    auto *button = new QPushButton(QString::fromUtf8(text), parent);
    SetId(button, command);
    button->setGeometry(rect);
    if (onCommand)
        QObject::connect(button, &QPushButton::clicked, button, [onCommand, command] { onCommand(command); });
    button->show();
    m_widget = button;
}

void clButton::SetText(const char *text)
{
    if (QAbstractButton *button = Button())
        button->setText(QString::fromUtf8(text));
}

void clButton::SetImage(const QPixmap &picture)
{
    if (QAbstractButton *button = Button()) {
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.deviceIndependentSize().toSize());
    }
}

QAbstractButton *clButton::Button() const { return qobject_cast<QAbstractButton *>(m_widget); }
