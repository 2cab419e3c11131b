// The cursor, the attribute getters and the editing operations of clXMLDocument.
#include "clXMLDocument.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

void LoadString(clXMLDocument &document, const std::string &text)
{
    ASSERT_TRUE(document.LoadText(text.data(), text.size()));
}

// ---- attribute getters ----------------------------------------------------------------------

// A case of the getters is named by its literal: " -12" is named space_minus_12.
template <typename Case>
std::string LiteralName(const ::testing::TestParamInfo<Case> &info)
{
    return casename::Text(info.param.value);
}

struct IntegerCase {
    const char *value;
    int automatic; // GetInteger
    int decimal;   // GetDecimalInteger
};

class XMLIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(XMLIntegerTest, ReadsTheLiteral)
{
    const IntegerCase &integerCase = GetParam();
    clXMLDocument document;
    LoadString(document, std::string("<a v=\"") + integerCase.value + "\"/>");
    ASSERT_TRUE(document.FindElement("a"));
    int automatic = -777;
    int decimal = -777;
    EXPECT_TRUE(document.GetInteger("v", automatic));
    EXPECT_TRUE(document.GetDecimalInteger("v", decimal));
    EXPECT_EQ(automatic, integerCase.automatic);
    EXPECT_EQ(decimal, integerCase.decimal);
}

INSTANTIATE_TEST_SUITE_P(Values, XMLIntegerTest,
    ::testing::Values(IntegerCase{"010", 8, 10}, IntegerCase{"0x10", 16, 0}, IntegerCase{"0X1f", 31, 0},
        IntegerCase{"08", 0, 8}, IntegerCase{"0", 0, 0}, IntegerCase{"0x", 0, 0}, IntegerCase{"0xg", 0, 0},
        IntegerCase{" -12", -12, -12}, IntegerCase{"+7", 7, 7}, IntegerCase{"-0x10", -16, 0},
        IntegerCase{"12abc", 12, 12}, IntegerCase{"abc", 0, 0}, IntegerCase{"", 0, 0},
        IntegerCase{"0x00A000", 0xA000, 0}, IntegerCase{"2147483647", INT_MAX, INT_MAX},
        IntegerCase{"99999999999999999999", INT_MAX, INT_MAX}, IntegerCase{"-2147483648", INT_MIN, INT_MIN},
        IntegerCase{"-99999999999", INT_MIN, INT_MIN}, IntegerCase{"0xFFFFFFFF", INT_MAX, 0}),
    LiteralName<IntegerCase>);

struct BooleanCase {
    const char *value;
    bool expected;
};

class XMLBooleanTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(XMLBooleanTest, LooksAtTheFirstCharacter)
{
    const BooleanCase &booleanCase = GetParam();
    clXMLDocument document;
    LoadString(document, std::string("<a v=\"") + booleanCase.value + "\"/>");
    ASSERT_TRUE(document.FindElement("a"));
    bool value = !booleanCase.expected;
    EXPECT_TRUE(document.GetBoolean("v", value));
    EXPECT_EQ(value, booleanCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, XMLBooleanTest,
    ::testing::Values(BooleanCase{"false", false}, BooleanCase{"False", false}, BooleanCase{"no", false},
        BooleanCase{"N", false}, BooleanCase{"0", false}, BooleanCase{"000", false},
        BooleanCase{"true", true},
        BooleanCase{"yes", true}, BooleanCase{"1", true}, BooleanCase{"off", true}, BooleanCase{"", true},
        BooleanCase{"-0", true}),
    LiteralName<BooleanCase>);

struct RealCase {
    const char *value;
    double expected;
};

class XMLRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(XMLRealTest, ReadsTheLiteral)
{
    const RealCase &realCase = GetParam();
    clXMLDocument document;
    LoadString(document, std::string("<a v=\"") + realCase.value + "\"/>");
    ASSERT_TRUE(document.FindElement("a"));
    double value = -777.0;
    EXPECT_TRUE(document.GetReal("v", value));
    EXPECT_DOUBLE_EQ(value, realCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, XMLRealTest,
    ::testing::Values(RealCase{"1.5", 1.5}, RealCase{"-2.5e1", -25.0}, RealCase{" +.25", 0.25},
        RealCase{"3", 3.0}, RealCase{"0.5px", 0.5}, RealCase{"1e", 1.0}, RealCase{"abc", 0.0},
        RealCase{"0x10", 0.0}, RealCase{"", 0.0}, RealCase{"inf", 0.0}, RealCase{"1e-400", 0.0},
        RealCase{"-1e400", -HUGE_VAL}),
    LiteralName<RealCase>);

TEST(XMLGetterTest, MissingOrValuelessAttributeLeavesTheDefault)
{
    clXMLDocument document;
    LoadString(document, "<a flag/>");
    ASSERT_TRUE(document.FindElement("a"));
    int integer = 5;
    double real = 2.5;
    bool flag = true;
    for (const char *name : {"flag", "missing"}) {
        EXPECT_EQ(document.GetAttribute(name), nullptr);
        EXPECT_FALSE(document.GetInteger(name, integer));
        EXPECT_FALSE(document.GetDecimalInteger(name, integer));
        EXPECT_FALSE(document.GetReal(name, real));
        EXPECT_FALSE(document.GetBoolean(name, flag));
    }
    EXPECT_EQ(integer, 5);
    EXPECT_EQ(real, 2.5);
    EXPECT_TRUE(flag);
}

TEST(XMLGetterTest, FirstAttributeOfANameWinsAndNamesAreCaseSensitive)
{
    clXMLDocument document;
    LoadString(document, "<a v='1' V='2' v='3'/>");
    ASSERT_TRUE(document.FindElement("a"));
    EXPECT_STREQ(document.GetAttribute("v"), "1");
    EXPECT_STREQ(document.GetAttribute("V"), "2");
    EXPECT_EQ(document.GetAttribute("va"), nullptr);
    EXPECT_EQ(document.GetAttribute(nullptr), nullptr);
}

TEST(XMLGetterTest, ReadsTheDocumentNodeToo)
{
    clXMLDocument document;
    LoadString(document, "<a v='1'/>");
    EXPECT_EQ(document.GetAttribute("v"), nullptr);
    EXPECT_EQ(document.GetName(), nullptr);
}

// ---- navigation -------------------------------------------------------------------------------

constexpr const char *kCatalogue =
    "<?xml version=\"1.0\"?>\n"
    "<BRINDLE>\n"
    "  <GAME name=\"Klondike\"><CARDS decks=\"1\"/><LAYOUT width=\"7\"/></GAME>\n"
    "  <!-- a comment between games -->\n"
    "  <GAME name=\"Spider\"><CARDS decks=\"2\"/></GAME>\n"
    "  <OTHER/>\n"
    "  <GAME name=\"FreeCell\"/>\n"
    "</BRINDLE>\n";

class XMLNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { LoadString(m_document, kCatalogue); }
    clXMLDocument m_document;
};

TEST_F(XMLNavigationTest, WalksTheGamesByName)
{
    ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    EXPECT_EQ(m_document.CountElements("GAME"), 3);
    EXPECT_EQ(m_document.CountElements(nullptr), 5);
    EXPECT_EQ(m_document.CountElements("game"), 0);
    ASSERT_TRUE(m_document.FindElement("GAME"));
    std::string names;
    do {
        names += m_document.GetAttribute("name");
        names += ' ';
    } while (m_document.FindNextElement("GAME"));
    EXPECT_EQ(names, "Klondike Spider FreeCell ");
    EXPECT_STREQ(m_document.GetAttribute("name"), "FreeCell"); // unchanged by the failed search
}

TEST_F(XMLNavigationTest, FailedMovesKeepTheCursor)
{
    EXPECT_FALSE(m_document.FindElement("GAME")); // not a child of the document node
    EXPECT_FALSE(m_document.Parent());
    EXPECT_FALSE(m_document.NextSibling());
    EXPECT_FALSE(m_document.FindNextElement("BRINDLE"));
    EXPECT_EQ(m_document.GetCursor(), m_document.GetDocumentNode());
    ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    ASSERT_TRUE(m_document.FindElement("GAME"));
    ASSERT_TRUE(m_document.FindElement("LAYOUT"));
    EXPECT_FALSE(m_document.FirstChild());
    EXPECT_FALSE(m_document.NextSibling());
    EXPECT_FALSE(m_document.ChildAt(0));
    EXPECT_STREQ(m_document.GetName(), "LAYOUT");
}

TEST_F(XMLNavigationTest, StepsThroughChildrenOfEveryKind)
{
    ASSERT_TRUE(m_document.FirstChild());
    EXPECT_EQ(m_document.GetCursor()->Type(), clXMLNodeType::ProcessingInstruction);
    ASSERT_TRUE(m_document.NextSibling());
    EXPECT_STREQ(m_document.GetName(), "BRINDLE");
    ASSERT_TRUE(m_document.ChildAt(1));
    EXPECT_EQ(m_document.GetCursor()->Type(), clXMLNodeType::Comment);
    EXPECT_EQ(m_document.GetName(), nullptr);
    EXPECT_STREQ(m_document.GetValue(), " a comment between games ");
    EXPECT_FALSE(m_document.ChildAt(-1));
    ASSERT_TRUE(m_document.Parent());
    EXPECT_FALSE(m_document.ChildAt(5));
    ASSERT_TRUE(m_document.ChildAt(4));
    EXPECT_STREQ(m_document.GetAttribute("name"), "FreeCell");
    EXPECT_FALSE(m_document.NextSibling());
    ASSERT_TRUE(m_document.Parent());
    ASSERT_TRUE(m_document.Parent());
    EXPECT_EQ(m_document.GetCursor(), m_document.GetDocumentNode());
}

TEST_F(XMLNavigationTest, SetCursorReturnsToARememberedElement)
{
    ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    ASSERT_TRUE(m_document.FindElement("GAME"));
    ASSERT_TRUE(m_document.FindNextElement("GAME"));
    const clXMLNode *spider = m_document.GetCursor();
    m_document.Parent();
    m_document.Parent();

    m_document.SetCursor(spider);
    ASSERT_TRUE(m_document.FindElement("CARDS"));
    int decks = 1;
    EXPECT_TRUE(m_document.GetInteger("decks", decks));
    EXPECT_EQ(decks, 2);

    m_document.SetCursor(nullptr);
    EXPECT_STREQ(m_document.GetName(), "CARDS");
    clXMLDocument other;
    LoadString(other, "<BRINDLE/>");
    m_document.SetCursor(other.GetCursor()->Child(0));
    EXPECT_STREQ(m_document.GetName(), "CARDS");
}

TEST_F(XMLNavigationTest, ClearEmptiesTheDocument)
{
    ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    m_document.Clear();
    EXPECT_EQ(m_document.GetCursor(), m_document.GetDocumentNode());
    EXPECT_EQ(m_document.CountElements(nullptr), 0);
    EXPECT_EQ(m_document.SaveText(), "");
}

TEST_F(XMLNavigationTest, ALoadReplacesTheDocumentAndResetsTheCursor)
{
    ASSERT_TRUE(m_document.FindElement("BRINDLE"));
    LoadString(m_document, "<OTHER/>");
    EXPECT_EQ(m_document.GetCursor(), m_document.GetDocumentNode());
    EXPECT_FALSE(m_document.FindElement("BRINDLE"));
    EXPECT_TRUE(m_document.FindElement("OTHER"));
}

// ---- editing ----------------------------------------------------------------------------------

TEST(XMLEditingTest, BuildsAGroupsFile)
{
    clXMLDocument document;
    document.AddElement("BRINDLE");
    document.AddElement("GROUP");
    document.SetAttribute("name", "Two & \"more\"");
    document.SetBoolean("expanded", true);
    document.AddElement("GAME");
    document.SetAttribute("code", "12");
    document.Parent();
    document.AddElement("GAME");
    document.SetBoolean("hidden", false);
    EXPECT_STREQ(document.GetName(), "GAME");

    EXPECT_EQ(document.SaveText(),
        "<BRINDLE>\r\n"
        "<GROUP name=\"Two &amp; &quot;more&quot;\" expanded=\"true\">\r\n"
        "<GAME code=\"12\" />\r\n"
        "<GAME hidden=\"false\" />\r\n"
        "</GROUP>\r\n"
        "</BRINDLE>\r\n");
    EXPECT_STREQ(document.GetName(), "GAME"); // writing keeps the cursor
}

TEST(XMLEditingTest, SetAttributeReplacesAndMovesToTheEnd)
{
    clXMLDocument document;
    LoadString(document, "<a x='1' y='2' x='3'/>");
    ASSERT_TRUE(document.FindElement("a"));
    document.SetAttribute("x", "new");
    document.SetAttribute("z", nullptr);
    EXPECT_STREQ(document.GetAttribute("x"), "new");
    EXPECT_EQ(document.SaveText(), "<a y=\"2\" x=\"new\" z />\r\n");
    document.SetAttribute("x", document.GetAttribute("x")); // its own value, freed on the way
    EXPECT_STREQ(document.GetAttribute("x"), "new");
}

TEST(XMLEditingTest, RemovesElementsAndClimbsToTheParent)
{
    clXMLDocument document;
    LoadString(document, "<r><a><deep><deeper/></deep></a><b/><a/></r>");
    ASSERT_TRUE(document.FindElement("r"));
    EXPECT_TRUE(document.RemoveElement("a"));
    EXPECT_STREQ(document.GetName(), "r");
    EXPECT_FALSE(document.RemoveElement("missing"));
    EXPECT_EQ(document.SaveText(), "<r>\r\n<b />\r\n<a />\r\n</r>\r\n");

    ASSERT_TRUE(document.FindElement("b"));
    ASSERT_TRUE(document.NextSibling()); // the siblings after a removed node still follow in order
    EXPECT_STREQ(document.GetName(), "a");
    EXPECT_FALSE(document.NextSibling());
    ASSERT_TRUE(document.Parent());
    ASSERT_TRUE(document.ChildAt(0));
    EXPECT_TRUE(document.RemoveCurrent());
    EXPECT_STREQ(document.GetName(), "r");
    document.AddElement("c"); // reuses the storage of the removed nodes
    document.SetAttribute("k", "v");
    EXPECT_EQ(document.SaveText(), "<r>\r\n<a />\r\n<c k=\"v\" />\r\n</r>\r\n");

    document.Parent();
    document.Parent();
    EXPECT_FALSE(document.RemoveCurrent()); // the document node stays
}

TEST(XMLEditingTest, ARemovedNodeCannotBecomeTheCursorAgain)
{
    clXMLDocument document;
    LoadString(document, "<r><a/></r>");
    ASSERT_TRUE(document.FindElement("r"));
    ASSERT_TRUE(document.FindElement("a"));
    const clXMLNode *removed = document.GetCursor();
    ASSERT_TRUE(document.RemoveCurrent());
    document.SetCursor(removed);
    EXPECT_STREQ(document.GetName(), "r");
}

} // namespace
