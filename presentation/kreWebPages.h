#pragma once
// The addresses of the web pages the menus and dialogs open, by page key: the site's address,
// "quillon/", the key (for "latest" followed by the build number), ".html", and a query part.
// The stored "source" value, when not empty, is added to the query as one more parameter,
// escaped, so whatever it holds stays one value of one parameter.

#include <QUrl>

#include <functional>
#include <string>

// The address of the page with this key.
QUrl WebPageAddress(const std::string &site, const char *pageKey, const std::string &source);
// An address given whole (the high-score pages) with the same query part.
QUrl WebAddressWithQuery(const std::string &address, const std::string &source);
// Opens the address in the user's browser; false for an address that is not http or https, or
// when the desktop cannot.
bool OpenWebAddress(const QUrl &address);
// Where OpenWebAddress sends the addresses it accepts instead of the browser, while set (tests
// see the address a command opens); an empty function gives the browser back.
void SetWebAddressOpener(std::function<bool(const QUrl &)> opener);
