#include "clStatusBar.h"

#include "clError.h"
#include "clWindow.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

clStatusBarWidget::clStatusBarWidget(QWidget *parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

void clStatusBarWidget::SetEdges(const std::vector<int> &edges)
{
    m_edges = edges;
    m_texts.resize(edges.size());
    update();
}

void clStatusBarWidget::SetPartText(int part, const QString &text)
{
    if (part < 0)
        return;
    if (static_cast<std::size_t>(part) >= m_texts.size())
        m_texts.resize(static_cast<std::size_t>(part) + 1);
    m_texts[static_cast<std::size_t>(part)] = text;
    update();
}

QString clStatusBarWidget::PartText(int part) const
{
    if (part < 0 || static_cast<std::size_t>(part) >= m_texts.size())
        return {};
    return m_texts[static_cast<std::size_t>(part)];
}

void clStatusBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    int left = 0;
    for (std::size_t part = 0; part < m_edges.size(); ++part) {
        const int right = m_edges[part] < 0 ? width() : m_edges[part];
        const QRect box(left, 1, right - left - 2, height() - 2);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = box;
        frame.lineWidth = 1;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, this);
        if (part < m_texts.size())
            painter.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, m_texts[part]);
        left = right;
    }
}

void clStatusBar::Initialize(QMainWindow *window, int id)
{
    if (window == nullptr)
        throw clError("clStatusBar::Initialize");
    m_bar = new clStatusBarWidget(window);
    clWindow::SetId(m_bar, id);
    window->setStatusBar(m_bar);
}

void clStatusBar::Destroy()
{
    delete m_bar;
    m_bar = nullptr;
    m_widths.clear();
}

void clStatusBar::Reset()
{
    m_widths.clear();
    if (m_bar != nullptr)
        m_bar->SetEdges({});
}

bool clStatusBar::AddPart(const char *sample)
{
    int width = kFallbackWidth;
    if (m_bar != nullptr) {
        const QFontMetrics metrics(m_bar->font());
        const int measured = metrics.horizontalAdvance(QString::fromUtf8(sample) + QStringLiteral("0 "));
        if (measured > 0)
            width = measured;
    }
    return AddPartWidth(width);
}

bool clStatusBar::AddPartWidth(int width)
{
    if (static_cast<int>(m_widths.size()) >= kMaxParts)
        return false;
    m_widths.push_back(width);
    return true;
}

void clStatusBar::SetParts()
{
    if (m_bar != nullptr)
        m_bar->SetEdges(PartEdges(m_widths, m_bar->width()));
}

void clStatusBar::SetText(int part, const char *text)
{
    if (m_bar != nullptr)
        m_bar->SetPartText(part, QString::fromUtf8(text));
}

std::string clStatusBar::Text(int part) const
{
    return m_bar != nullptr ? m_bar->PartText(part).toStdString() : std::string();
}

void clStatusBar::Show()
{
    if (m_bar != nullptr)
        m_bar->show();
}

void clStatusBar::Hide()
{
    if (m_bar != nullptr)
        m_bar->hide();
}

int clStatusBar::Height() const { return m_bar != nullptr && m_bar->isVisible() ? m_bar->height() : 0; }

int clStatusBar::Width() const { return m_bar != nullptr ? m_bar->width() : 0; }

std::vector<int> clStatusBar::PartEdges(const std::vector<int> &widths, int barWidth)
{
    std::vector<int> edges;
    int sum = 0;
    for (std::size_t part = 0; part < widths.size(); ++part) {
        sum += widths[part];
        edges.push_back(sum);
    }
    if (edges.size() >= 2)
        edges[edges.size() - 2] = barWidth - widths.back() - kGripMargin;
    if (!edges.empty())
        edges.back() = -1;
    return edges;
}
