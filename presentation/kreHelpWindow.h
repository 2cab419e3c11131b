#pragma once
// The help window: the program's own HTML pages, shown in a text browser that follows their
// links. A topic is a page name; a topic without a page opens the contents ("index.html"), and
// without any pages the window says where it looked.

#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

class kreHelpWindow {
public:
    static constexpr const char *kContents = "index";

    explicit kreHelpWindow(const QString &helpFolder);
    ~kreHelpWindow();

    // Shows the window at the topic's page and brings it forward.
    void Open(const char *topic);
    // The page file a topic opens: <folder>/<topic>.html, else the contents; empty when
    // neither exists.
    QString PageFor(const char *topic) const;
    QWidget *Window() const;
    QTextBrowser *Browser() const { return m_browser; }

private:
    // The page "topics.txt" gives a topic, with its place after "#"; empty when it gives none.
    QString TopicPage(const char *topic) const;
    QString m_folder;
    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
};
