#include "kreWebPages.h"

#include "kreResourceIds.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include <cstring>

namespace {

// What every address carries: which program asks and its build.
QUrlQuery BaseQuery(const std::string &source)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("from"), QStringLiteral("quillon"));
    query.addQueryItem(QStringLiteral("version"), QString::fromLatin1(kProductBuild));
    if (!source.empty())
        query.addQueryItem(QStringLiteral("source"), QString::fromUtf8(source.c_str()));
    return query;
}

std::function<bool(const QUrl &)> &Opener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

QUrl WebPageAddress(const std::string &site, const char *pageKey, const std::string &source)
{
    QString page = QString::fromUtf8(pageKey);
    if (std::strcmp(pageKey, "latest") == 0)
        page += QString::fromLatin1(kProductBuild);
    QString base = QString::fromUtf8(site.c_str());
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl address(base + QStringLiteral("quillon/") + page + QStringLiteral(".html"));
    address.setQuery(BaseQuery(source));
    return address;
}

QUrl WebAddressWithQuery(const std::string &address, const std::string &source)
{
    QUrl url(QString::fromUtf8(address.c_str()));
    url.setQuery(BaseQuery(source));
    return url;
}

bool OpenWebAddress(const QUrl &address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (Opener())
        return Opener()(address);
    return QDesktopServices::openUrl(address);
}

void SetWebAddressOpener(std::function<bool(const QUrl &)> opener) { Opener() = std::move(opener); }
