#pragma once
// The program's top-level window. It only hands what happens to it to the interface object:
// a close request, a change to minimised or back, a new size. Its table area shows the current
// screen's widget.

#include <QMainWindow>

class QStackedWidget;
class kreInterface;

class kreMainWindow : public QMainWindow {
public:
    explicit kreMainWindow(kreInterface &owner);
    QStackedWidget *TableArea() const { return m_area; }
    // Lets the next close request through without asking the interface (the final close).
    void AllowClose() { m_closing = true; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    kreInterface &m_owner;
    QStackedWidget *m_area;
    bool m_closing = false;
};
