#include "clRegistryKey.h"

#include "CaseNames.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const kPlayerKey = "software\\Brindle\\Quillon\\1.0\\players\\Ann";
const char *const kGameKey = "software\\Brindle\\Quillon\\1.0\\players\\Ann\\klondike";
const char *const kChildVariable = "QUILLON_REGISTRY_CHILD";

const std::vector<std::uint8_t> kColors = {0x00, 0x01, 0xFF, 0x80, 0x2C, 0x3D};

// Every test gets a store file of its own; the user's store is never touched.
class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_file = (std::filesystem::temp_directory_path() /
                  ("quillon-registry-" + std::to_string(::getpid()) + "-" + name + ".conf"))
                     .string();
        std::filesystem::remove(m_file);
        clRegistryKey::UseStoreFile(m_file);
        clRegistryKey::ClearLastError();
    }
    void TearDown() override
    {
        clRegistryKey::UseStoreFile("");
        std::filesystem::remove(m_file);
    }

    // The values every round trip checks: a string that looks like a number, a number, a
    // boolean, a block, a text with commas and quotes.
    void WriteSample()
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(kGameKey));
        ASSERT_TRUE(key.WriteString("image", "5"));
        ASSERT_TRUE(key.WriteNumber("Deal", 5));
        ASSERT_TRUE(key.WriteNumber("color", std::int32_t(-2)));
        ASSERT_TRUE(key.WriteBool("Favorite", true));
        ASSERT_TRUE(key.WriteBinary("colors", kColors));
        ASSERT_TRUE(key.WriteString("location", "Springfield, IL, \"USA\" \\ 100%"));
        ASSERT_TRUE(key.WriteString("name", "J\xC3\xBCrgen"));
        ASSERT_TRUE(key.WriteString("empty", ""));
        key.Close();
    }

public:
    static void ExpectSample()
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenRead(kGameKey));
        EXPECT_EQ(key.TypeOf("image"), clRegistryKey::Type::String);
        EXPECT_EQ(key.TypeOf("Deal"), clRegistryKey::Type::Number);
        EXPECT_EQ(key.TypeOf("colors"), clRegistryKey::Type::Binary);
        EXPECT_EQ(key.TypeOf("missing"), clRegistryKey::Type::None);
        std::string text;
        ASSERT_TRUE(key.ReadString("image", text));
        EXPECT_EQ(text, "5");
        std::int32_t number = 0;
        ASSERT_TRUE(key.ReadNumber("Deal", number));
        EXPECT_EQ(number, 5);
        ASSERT_TRUE(key.ReadNumber("color", number));
        EXPECT_EQ(number, -2);
        std::uint32_t unsignedNumber = 0;
        ASSERT_TRUE(key.ReadNumber("color", unsignedNumber));
        EXPECT_EQ(unsignedNumber, 0xFFFFFFFEu);
        bool flag = false;
        ASSERT_TRUE(key.ReadBool("Favorite", flag));
        EXPECT_TRUE(flag);
        std::vector<std::uint8_t> block;
        ASSERT_TRUE(key.ReadBinary("colors", block));
        EXPECT_EQ(block, kColors);
        ASSERT_TRUE(key.ReadString("location", text));
        EXPECT_EQ(text, "Springfield, IL, \"USA\" \\ 100%");
        ASSERT_TRUE(key.ReadString("name", text));
        EXPECT_EQ(text, "J\xC3\xBCrgen");
        text = "x";
        ASSERT_TRUE(key.ReadString("empty", text));
        EXPECT_EQ(text, "");
    }

protected:
    std::string m_file;
};

TEST_F(RegistryKeyTest, ValuesKeepTheirTypeInAFreshStore)
{
    WriteSample();
    // Dropping the store object and opening the file again reads it from the disk.
    clRegistryKey::UseStoreFile("");
    clRegistryKey::UseStoreFile(m_file);
    ExpectSample();
}

TEST_F(RegistryKeyTest, TheFileHoldsTheNestedKeysAndTypedValues)
{
    WriteSample();
    QSettings fresh(QString::fromStdString(m_file), QSettings::IniFormat);
    fresh.beginGroup(QStringLiteral("software/Brindle/Quillon/1.0/players/Ann/klondike"));
    EXPECT_EQ(fresh.value(QStringLiteral("image")).toString(), QStringLiteral("sz:5"));
    EXPECT_EQ(fresh.value(QStringLiteral("Deal")).toString(), QStringLiteral("dword:00000005"));
    EXPECT_EQ(fresh.value(QStringLiteral("colors")).toString(), QStringLiteral("hex:0001ff802c3d"));
}

TEST_F(RegistryKeyTest, ValuesKeepTheirTypeInANewProcess)
{
    WriteSample();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string output = m_file + ".out";
    const std::string command = "\"" + program + "\" --gtest_filter=RegistryChildProcess.ReadsTheSample >\"" +
                                output + "\" 2>&1";
    ::setenv(kChildVariable, m_file.c_str(), 1);
    const int status = std::system(command.c_str());
    ::unsetenv(kChildVariable);
    std::ifstream in(output);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(output);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
    EXPECT_NE(report.find("[       OK ] RegistryChildProcess.ReadsTheSample"), std::string::npos) << report;
}

// Runs only as the child of ValuesKeepTheirTypeInANewProcess.
TEST(RegistryChildProcess, ReadsTheSample)
{
    const char *file = std::getenv(kChildVariable);
    if (file == nullptr)
        GTEST_SKIP() << "only run by another test";
    clRegistryKey::UseStoreFile(file);
    RegistryKeyTest::ExpectSample();
}

TEST_F(RegistryKeyTest, AMissingOrMistypedValueLeavesTheVariableAlone)
{
    WriteSample();
    clRegistryKey key;
    ASSERT_TRUE(key.OpenRead(kGameKey));
    std::int32_t number = 15;
    EXPECT_FALSE(key.ReadNumber("timeout", number));
    EXPECT_EQ(number, 15);
    EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::None) << "a missing value is no error";

    EXPECT_FALSE(key.ReadNumber("image", number)) << "the string \"5\" is not a number";
    EXPECT_EQ(number, 15);
    EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::WrongType);
    std::string text = "kept";
    EXPECT_FALSE(key.ReadString("Deal", text));
    EXPECT_EQ(text, "kept");
    std::vector<std::uint8_t> block = {9};
    EXPECT_FALSE(key.ReadBinary("name", block));
    EXPECT_EQ(block, std::vector<std::uint8_t>{9});
}

TEST_F(RegistryKeyTest, AnyNonZeroNumberReadsAsTrue)
{
    clRegistryKey key;
    ASSERT_TRUE(key.OpenWrite(kPlayerKey));
    ASSERT_TRUE(key.WriteNumber("sounds", 7));
    ASSERT_TRUE(key.WriteNumber("toolbar", 0));
    bool flag = false;
    ASSERT_TRUE(key.ReadBool("sounds", flag));
    EXPECT_TRUE(flag);
    ASSERT_TRUE(key.ReadBool("toolbar", flag));
    EXPECT_FALSE(flag);
}

TEST_F(RegistryKeyTest, HandEditedValuesWithoutATypeAreRefused)
{
    {
        QSettings raw(QString::fromStdString(m_file), QSettings::IniFormat);
        raw.setValue(QStringLiteral("software/Brindle/Quillon/1.0/options/help"), QStringLiteral("1"));
        raw.setValue(QStringLiteral("software/Brindle/Quillon/1.0/options/quick"), QStringLiteral("dword:xyz"));
        raw.setValue(QStringLiteral("software/Brindle/Quillon/1.0/options/colors"), QStringLiteral("hex:abc"));
    }
    clRegistryKey::UseStoreFile("");
    clRegistryKey::UseStoreFile(m_file);
    clRegistryKey key;
    ASSERT_TRUE(key.OpenRead("software\\Brindle\\Quillon\\1.0\\options"));
    for (const char *name : {"help", "quick"}) {
        std::int32_t number = 3;
        EXPECT_FALSE(key.ReadNumber(name, number)) << name;
        EXPECT_EQ(number, 3);
        EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::BadValue);
    }
    std::vector<std::uint8_t> block;
    EXPECT_FALSE(key.ReadBinary("colors", block));
}

TEST_F(RegistryKeyTest, KeysAndValuesIgnoreCaseAndKeepTheirSpelling)
{
    clRegistryKey key;
    ASSERT_TRUE(key.OpenWrite("Software\\Brindle\\Quillon\\1.0\\players\\Ann"));
    ASSERT_TRUE(key.WriteNumber("Deal", 1));
    key.Close();
    ASSERT_TRUE(key.OpenWrite("SOFTWARE\\brindle\\QUILLON\\1.0\\PLAYERS\\ann"));
    ASSERT_TRUE(key.WriteNumber("DEAL", 2));
    key.Close();

    ASSERT_TRUE(key.OpenRead("software\\brindle\\quillon\\1.0\\players"));
    std::string name;
    ASSERT_TRUE(key.EnumKey(0, name));
    EXPECT_EQ(name, "Ann");
    EXPECT_FALSE(key.EnumKey(1, name)) << "one key, not two";
    ASSERT_TRUE(key.OpenRead("software\\Brindle\\Quillon\\1.0\\players\\ANN"));
    std::int32_t deal = 0;
    ASSERT_TRUE(key.ReadNumber("deal", deal));
    EXPECT_EQ(deal, 2);
}

TEST_F(RegistryKeyTest, EnumeratesSubKeysInNameOrder)
{
    for (const char *player : {"bob", "Ann", "Carl Smith", "J\xC3\xBCrgen"}) {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(std::string("software\\Brindle\\Quillon\\1.0\\players\\") + player));
    }
    clRegistryKey players;
    ASSERT_TRUE(players.OpenRead("software\\Brindle\\Quillon\\1.0\\players"));
    std::vector<std::string> names;
    std::string name;
    for (std::int32_t i = 0; players.EnumKey(i, name); ++i)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "bob", "Carl Smith", "J\xC3\xBCrgen"}));
    EXPECT_FALSE(players.EnumKey(-1, name));
    std::vector<std::string> all;
    ASSERT_TRUE(players.EnumKeys(all));
    EXPECT_EQ(all, names);
}

TEST_F(RegistryKeyTest, ACreatedKeyExistsBeforeItHoldsAnything)
{
    clRegistryKey key;
    EXPECT_FALSE(key.OpenRead(kGameKey));
    EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::NotFound);
    ASSERT_TRUE(key.OpenWrite(kGameKey));
    key.Close();
    clRegistryKey::UseStoreFile("");
    clRegistryKey::UseStoreFile(m_file);
    ASSERT_TRUE(key.OpenRead(kGameKey));
    EXPECT_EQ(key.TypeOf("(key)"), clRegistryKey::Type::None) << "the marker is not a value";
    ASSERT_TRUE(key.OpenWrite(kGameKey));
    ASSERT_TRUE(key.WriteNumber("Deal", 3));
    ASSERT_TRUE(key.DeleteValue("Deal"));
    key.Close();
    EXPECT_TRUE(key.OpenRead(kGameKey)) << "deleting its last value keeps the key";
}

TEST_F(RegistryKeyTest, DeletesValuesAndSubKeys)
{
    WriteSample();
    clRegistryKey key;
    ASSERT_TRUE(key.OpenWrite(kGameKey));
    ASSERT_TRUE(key.DeleteValue("deal"));
    EXPECT_FALSE(key.DeleteValue("Deal"));
    std::int32_t number = 0;
    EXPECT_FALSE(key.ReadNumber("Deal", number));
    key.Close();

    ASSERT_TRUE(key.OpenWrite(kPlayerKey));
    ASSERT_TRUE(key.WriteNumber("sounds", 1));
    ASSERT_TRUE(key.DeleteKey("KLONDIKE"));
    EXPECT_FALSE(key.DeleteKey("klondike"));
    EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::NotFound);
    key.Close();
    EXPECT_FALSE(key.OpenRead(kGameKey));
    ASSERT_TRUE(key.OpenRead(kPlayerKey));
    ASSERT_TRUE(key.ReadNumber("sounds", number));
    EXPECT_EQ(number, 1);
}

TEST(RegistryStoreTest, TheUsersStoreIsAnIniFileInTheConfigurationFolder)
{
    clRegistryKey::UseStoreFile("");
    const std::string location = clRegistryKey::StoreLocation();
    const std::string ending = "/Brindle/Quillon.conf";
    ASSERT_GE(location.size(), ending.size());
    EXPECT_EQ(location.substr(location.size() - ending.size()), ending);
}

struct BadName {
    const char *path;
    const char *value;
};

class RegistryBadNameTest : public RegistryKeyTest, public ::testing::WithParamInterface<BadName> {};

// A bad key path by its path; a bad value name, under a sound key, by the value's name.
std::string BadNameName(const ::testing::TestParamInfo<BadName> &info)
{
    if (info.param.value == nullptr)
        return "path_" + casename::Text(info.param.path);
    return "value_" + casename::Text(info.param.value);
}

TEST_P(RegistryBadNameTest, IsRefused)
{
    clRegistryKey key;
    if (GetParam().value == nullptr) {
        EXPECT_FALSE(key.OpenWrite(GetParam().path));
        EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::BadName);
        return;
    }
    ASSERT_TRUE(key.OpenWrite(GetParam().path));
    EXPECT_FALSE(key.WriteNumber(GetParam().value, 1));
    EXPECT_EQ(clRegistryKey::LastError(), clRegistryKey::Error::BadName);
}

INSTANTIATE_TEST_SUITE_P(Names, RegistryBadNameTest,
                         ::testing::Values(BadName{"", nullptr}, BadName{"\\\\", nullptr},
                                           BadName{"software\\a/b", nullptr}, BadName{kPlayerKey, ""},
                                           BadName{kPlayerKey, "a/b"}, BadName{kPlayerKey, "a\\b"},
                                           BadName{kPlayerKey, "(key)"}),
                         BadNameName);

} // namespace
