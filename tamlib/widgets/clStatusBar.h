#pragma once
// The main window's status bar: up to 16 parts side by side, each with a text. A part's width
// comes from a sample text; on layout the parts' right edges are the running sums of the widths,
// except that the second-to-last part ends where the last one (its own width plus a 15-pixel
// margin for the size grip) begins, and the last part reaches the right end (edge -1).

#include <QStatusBar>

#include <string>
#include <vector>

class QMainWindow;

// The bar's widget: it draws the parts itself so that their edges are exactly the ones set.
class clStatusBarWidget : public QStatusBar {
public:
    explicit clStatusBarWidget(QWidget *parent);
    void SetEdges(const std::vector<int> &edges);
    const std::vector<int> &Edges() const { return m_edges; }
    void SetPartText(int part, const QString &text);
    QString PartText(int part) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<int> m_edges;
    std::vector<QString> m_texts;
};

class clStatusBar {
public:
    static constexpr int kMaxParts = 16;
    static constexpr int kGripMargin = 15;
    static constexpr int kFallbackWidth = 96;

    // Creates the bar at the window's bottom edge with the id; throws
    // clError("clStatusBar::Initialize") without a window.
    void Initialize(QMainWindow *window, int id);
    void Destroy();

    // Forgets every part.
    void Reset();
    // Appends a part as wide as sample plus "0 " in the bar's font (96 pixels when it cannot
    // be measured); false when the bar is full.
    bool AddPart(const char *sample);
    // Appends a part of a given width; false when full.
    bool AddPartWidth(int width);
    // Lays the parts out over the bar's current width.
    void SetParts();
    void SetText(int part, const char *text);
    std::string Text(int part) const;
    void Show();
    void Hide();
    int Height() const;
    int Width() const;
    const std::vector<int> &Widths() const { return m_widths; }
    clStatusBarWidget *Bar() const { return m_bar; }

    // The edges of parts of these widths on a bar of this width (the layout rule above).
    static std::vector<int> PartEdges(const std::vector<int> &widths, int barWidth);

private:
    clStatusBarWidget *m_bar = nullptr;
    std::vector<int> m_widths;
};
