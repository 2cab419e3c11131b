#include "clTextPainter.h"

#include "clImage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

void clTextPainter::Draw(const char *text, int x, int y, int width, int height, std::uint32_t colour,
                         int pixelSize, bool bold)
{
    if (m_image.IsEmpty() || width <= 0 || height <= 0)
        return;
    QImage surface(m_image.Bits(), m_image.Width(), m_image.Height(), m_image.Stride(), QImage::Format_ARGB32);
    QPainter painter(&surface);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                          static_cast<int>((colour >> 16) & 0xFF)));
    const QRect box(x, y, width, height);
    painter.setClipRect(box);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromUtf8(text));
}
