#include "kreWebPages.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(WebPagesTest, PageAddressIsSitePageKeyAndQuery)
{
    const QUrl address = WebPageAddress("https://site.example/", "index", "");
    EXPECT_EQ(address.toString().toStdString(), "https://site.example/quillon/index.html?from=quillon&version=240");
}

TEST(WebPagesTest, LatestCarriesTheBuild)
{
    EXPECT_EQ(WebPageAddress("https://site.example", "latest", "").path().toStdString(), "/quillon/latest240.html");
}

TEST(WebPagesTest, SourceStaysOneEscapedParameter)
{
    const QUrl address = WebPageAddress("https://site.example/", "forum", "shop&admin=1#top");
    const QUrlQuery query(address);
    EXPECT_EQ(query.queryItemValue("source", QUrl::FullyDecoded).toStdString(), "shop&admin=1#top");
    EXPECT_FALSE(query.hasQueryItem("admin"));
    EXPECT_TRUE(address.fragment().isEmpty());
    EXPECT_EQ(address.path().toStdString(), "/quillon/forum.html");
}

TEST(WebPagesTest, WholeAddressGetsTheSameQuery)
{
    const QUrl address = WebAddressWithQuery("http://scores.example/topscores/scores/vlm/listing_kre.html", "x y");
    EXPECT_EQ(address.path().toStdString(), "/topscores/scores/vlm/listing_kre.html");
    EXPECT_EQ(QUrlQuery(address).queryItemValue("source", QUrl::FullyDecoded).toStdString(), "x y");
}

TEST(WebPagesTest, OnlyWebAddressesAreOpened)
{
    EXPECT_FALSE(OpenWebAddress(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(OpenWebAddress(QUrl()));
}

} // namespace
