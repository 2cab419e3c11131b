#include "kreHelpWindow.h"

#include "kreResourceIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {

// A topic is a page name: letters, digits, '-' and '_' only, so no topic leads out of the
// help folder.
bool IsPageName(const char *topic)
{
    if (topic == nullptr || *topic == '\0' || std::strlen(topic) > 64)
        return false;
    for (const char *c = topic; *c != '\0'; ++c) {
        const bool ok = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') ||
                        *c == '-' || *c == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

kreHelpWindow::kreHelpWindow(const QString &helpFolder) : m_folder(helpFolder) {}

kreHelpWindow::~kreHelpWindow() = default;

QString kreHelpWindow::TopicPage(const char *topic) const
{
    // "topics.txt": a topic number (or name) and the page it opens, "page.html#place"; lines
    // starting with "#" are comments. A page must be a plain name inside the help folder.
    QFile file(QDir(m_folder).filePath(QStringLiteral("topics.txt")));
    if (topic == nullptr || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString wanted = QString::fromUtf8(topic);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(1024)).trimmed();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2 || line.startsWith(QLatin1Char('#')) || words[0] != wanted)
            continue;
        const QString target = words[1];
        const QString page = target.section(QLatin1Char('#'), 0, 0);
        const QString place = target.section(QLatin1Char('#'), 1);
        if (!page.endsWith(QStringLiteral(".html")) || !IsPageName(page.chopped(5).toUtf8().constData()))
            return {};
        const QString path = QDir(m_folder).filePath(page);
        if (!QFileInfo::exists(path))
            return {};
        return place.isEmpty() ? path : path + QLatin1Char('#') + place;
    }
    return {};
}

QString kreHelpWindow::PageFor(const char *topic) const
{
    const QDir folder(m_folder);
    const QString listed = TopicPage(topic);
    if (!listed.isEmpty())
        return listed;
    if (IsPageName(topic)) {
        const QString page = folder.filePath(QString::fromUtf8(topic) + QStringLiteral(".html"));
        if (QFileInfo::exists(page))
            return page;
    }
    const QString contents = folder.filePath(QString::fromLatin1(kContents) + QStringLiteral(".html"));
    return QFileInfo::exists(contents) ? contents : QString();
}

void kreHelpWindow::Open(const char *topic)
{
    if (!m_window) {
        m_window = std::make_unique<QWidget>(nullptr, Qt::Window);
        m_window->setObjectName(QStringLiteral("help"));
        m_window->setWindowTitle(QString::fromLatin1(kProductName) + QStringLiteral(" Help"));
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new QTextBrowser(m_window.get());
        m_browser->setOpenExternalLinks(true);
        m_browser->setSearchPaths({m_folder});
        layout->addWidget(m_browser);
        m_window->resize(720, 560);
    }
    const QString page = PageFor(topic);
    if (page.isEmpty()) {
        m_browser->setHtml(QStringLiteral("<h1>%1 Help</h1><p>The help pages are not installed: no "
                                          "<code>index.html</code> in <code>%2</code>.</p>")
                               .arg(QString::fromLatin1(kProductName), m_folder.toHtmlEscaped()));
    } else {
        QUrl address = QUrl::fromLocalFile(page.section(QLatin1Char('#'), 0, 0));
        const QString place = page.section(QLatin1Char('#'), 1);
        if (!place.isEmpty())
            address.setFragment(place);
        m_browser->setSource(address);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QWidget *kreHelpWindow::Window() const { return m_window.get(); }
