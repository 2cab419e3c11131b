#include "kreSettings.h"

#include "recordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

const std::string kAnn = "Ann";
const std::string kGameKey = "software\\Brindle\\Quillon\\1.0\\players\\Ann\\Klondike";

using SettingsTest = RecordsTest;

TEST_F(SettingsTest, NewPlayerGetsEveryDefaultAndReadsItBack)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    clRegistryKey key;
    ASSERT_TRUE(key.OpenRead("software\\Brindle\\Quillon\\1.0\\players\\Ann"));
    std::int32_t timeout = 0, background = 0, shade = 0;
    bool sounds = false, prompt = true, winnable = true;
    std::string cardset;
    EXPECT_TRUE(key.ReadNumber("timeout", timeout));
    EXPECT_TRUE(key.ReadNumber("background", background));
    EXPECT_TRUE(key.ReadNumber("shadecolor", shade));
    EXPECT_TRUE(key.ReadBool("sounds", sounds));
    EXPECT_TRUE(key.ReadBool("prompt", prompt));
    EXPECT_TRUE(key.ReadBool("winnable", winnable));
    EXPECT_TRUE(key.ReadString("cardset", cardset));
    EXPECT_EQ(timeout, 15);
    EXPECT_EQ(background, 2);
    EXPECT_EQ(shade, 0x808080);
    EXPECT_TRUE(sounds);
    EXPECT_FALSE(prompt);
    EXPECT_FALSE(winnable);
    EXPECT_EQ(cardset, "vorta.cards");
}

TEST_F(SettingsTest, ValuesSurviveARestartAndAMissingValueKeepsItsDefault)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite("software\\Brindle\\Quillon\\1.0\\players\\Ann"));
        key.DeleteValue("timeout");
    }
    kreSettings first;
    first.Program().player = kAnn;
    ASSERT_TRUE(first.ReadPlayerValues());
    EXPECT_EQ(first.Player().timeout, 15);
    first.Player().climbmode = true;
    first.Player().winnable = true;
    first.Player().image = "beach.png";
    first.Player().columns[3] = 120;
    first.Program().help = false;
    first.Program().colours[2] = 0x123456;
    first.Program().position = {true, true, false, -20, 30, 800, 600};
    first.WriteDataPath("/opt/quillon");
    ASSERT_TRUE(first.WritePlayerValues());
    first.WriteProgramValues();

    ReopenStore();
    kreSettings second;
    ASSERT_TRUE(second.ChooseStartPlayer());
    EXPECT_EQ(second.PlayerName(), kAnn);
    EXPECT_TRUE(second.Player().climbmode);
    EXPECT_TRUE(second.Player().winnable);
    EXPECT_EQ(second.Player().image, "beach.png");
    EXPECT_EQ(second.Player().columns[3], 120);
    EXPECT_EQ(second.Player().columns[4], 0);
    EXPECT_FALSE(second.Program().help);
    EXPECT_EQ(second.Program().path, "/opt/quillon");
    EXPECT_EQ(second.Program().colours[2], 0x123456u);
    EXPECT_EQ(second.Program().colours[15], 0xFFFFFFu);
    const kreWindowPlacement &position = second.Program().position;
    EXPECT_TRUE(position.valid);
    EXPECT_TRUE(position.maximised);
    EXPECT_FALSE(position.minimised);
    EXPECT_EQ(position.left, -20);
    EXPECT_EQ(position.width, 800);
    EXPECT_EQ(position.height, 600);
}

TEST_F(SettingsTest, PlacementBlockIsPortableAndRefusesAnotherLength)
{
    const kreWindowPlacement placement{true, false, true, 1, 2, 300, 200};
    const std::vector<std::uint8_t> block = placement.ToBlock();
    const std::vector<std::uint8_t> expected = {24, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                                2,  0, 0, 0, 44, 1, 0, 0, 200, 0, 0, 0};
    EXPECT_EQ(block, expected);
    kreWindowPlacement read;
    std::vector<std::uint8_t> windowsRecord(44, 0);
    windowsRecord[0] = 44;
    EXPECT_FALSE(read.FromBlock(windowsRecord));
    EXPECT_FALSE(read.valid);
    EXPECT_TRUE(read.FromBlock(block));
    EXPECT_TRUE(read.minimised);
}

TEST_F(SettingsTest, StartUpFallsBackToTheFirstPlayerThenToNone)
{
    kreSettings none;
    EXPECT_FALSE(none.ChooseStartPlayer());
    EXPECT_TRUE(none.PlayerName().empty());

    ASSERT_TRUE(kreSettings::AddPlayer("Zoe"));
    ASSERT_TRUE(kreSettings::AddPlayer("bob"));
    kreSettings named;
    named.Program().player = "Nobody";
    named.WriteProgramValues();
    ASSERT_TRUE(named.ChooseStartPlayer());
    EXPECT_EQ(named.PlayerName(), "bob");
}

TEST_F(SettingsTest, ANewPlayerAtStartUpBecomesCurrentAndIsChosenNextTime)
{
    kreSettings first;
    ASSERT_FALSE(first.ChooseStartPlayer());
    ASSERT_TRUE(first.StartWithNewPlayer("Ann"));
    EXPECT_EQ(first.PlayerName(), kAnn);
    ASSERT_TRUE(kreSettings::WriteSoundFile("victory", "fanfare.wav"));
    ReopenStore();
    kreSettings second;
    ASSERT_TRUE(second.ChooseStartPlayer());
    EXPECT_EQ(second.PlayerName(), kAnn);
    std::string sound;
    EXPECT_TRUE(kreSettings::ReadSoundFile("victory", sound));
    EXPECT_EQ(sound, "fanfare.wav");
    EXPECT_FALSE(kreSettings::ReadSoundFile("deal", sound));
}

TEST_F(SettingsTest, NamesThatCannotBeFoldersAreRefused)
{
    for (const std::string &name : std::vector<std::string>{"..", "a/b", "a\\b", "", std::string(64, 'x'), "tab\t"})
        EXPECT_FALSE(kreSettings::AddPlayer(name)) << name;
    EXPECT_TRUE(kreSettings::ListPlayers().empty());
    kreSettings settings;
    EXPECT_FALSE(settings.SelectPlayer(".."));
}

TEST_F(SettingsTest, SwitchingPlayerWritesTheOldAndKeepsValuesTheNewOneLacks)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    ASSERT_TRUE(kreSettings::AddPlayer("Bob"));
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite("software\\Brindle\\Quillon\\1.0\\players\\Bob"));
        key.DeleteValue("recent");
    }
    kreSettings settings;
    settings.Program().player = kAnn;
    ASSERT_TRUE(settings.ReadPlayerValues());
    settings.Player().recent = 9;
    settings.Player().sounds = false;
    ASSERT_TRUE(settings.SelectPlayer("Bob"));
    EXPECT_EQ(settings.Player().recent, 9);
    EXPECT_TRUE(settings.Player().sounds);
    ASSERT_TRUE(settings.SelectPlayer(kAnn));
    EXPECT_FALSE(settings.Player().sounds);
}

TEST_F(SettingsTest, RemovingAPlayerRemovesEveryGameKey)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    ASSERT_TRUE(kreSettings::AddPlayer("Bob"));
    kreSettings settings;
    settings.Program().player = kAnn;
    settings.ReadGameValues("Klondike", {}, true);
    settings.SetGameNumber(17);
    settings.WriteGameValues(true);
    clRegistryKey probe;
    ASSERT_TRUE(probe.OpenRead(kGameKey));
    probe.Close();
    ASSERT_TRUE(kreSettings::RemovePlayer(kAnn));
    EXPECT_FALSE(probe.OpenRead(kGameKey));
    EXPECT_EQ(kreSettings::ListPlayers(), std::vector<std::string>{"Bob"});
}

TEST_F(SettingsTest, NarrowScreenSwitchesTheToolBarLabelsOff)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    kreSettings settings;
    settings.Program().player = kAnn;
    ASSERT_TRUE(settings.ReadPlayerValues(1024));
    EXPECT_TRUE(settings.Player().listlabels);
    ASSERT_TRUE(settings.ReadPlayerValues(640));
    EXPECT_FALSE(settings.Player().listlabels);
    EXPECT_FALSE(settings.Player().gamelabels);
}

TEST_F(SettingsTest, CardSetsResolveIgnoringCaseAndAnUnknownOneTakesTheFirst)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite("software\\Brindle\\Quillon\\1.0\\players\\Ann"));
        key.WriteString("cardset", "gone.cards");
        key.WriteString("backs", "LARGE.cards");
    }
    kreSettings settings;
    settings.SetInstalledCardSets({"vorta.cards", "large.cards"});
    settings.Program().player = kAnn;
    ASSERT_TRUE(settings.ReadPlayerValues());
    EXPECT_EQ(settings.FacesIndex(), 0);
    EXPECT_EQ(settings.BacksIndex(), 1);
    EXPECT_EQ(settings.SymbolsIndex(), 0);
}

struct BackgroundCase {
    const char *label;
    kreGameBackground own;    // from the definition
    int storedKind;           // -1: nothing stored
    kreGameBackground expected;
};

class GameBackgroundTest : public RecordsTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(GameBackgroundTest, StartsFromTheRightBackgroundThenTheStoredKind)
{
    const BackgroundCase &c = GetParam();
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    kreSettings settings;
    settings.Program().player = kAnn;
    ASSERT_TRUE(settings.ReadPlayerValues());
    if (c.storedKind >= 0) {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(kGameKey));
        key.WriteNumber("background", c.storedKind);
    }
    settings.ReadGameValues("Klondike", c.own, false);
    EXPECT_EQ(settings.GameBackground().kind, c.expected.kind);
    EXPECT_EQ(settings.GameBackground().color, c.expected.color);
    EXPECT_EQ(settings.GameBackground().image, c.expected.image);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GameBackgroundTest,
    ::testing::Values(BackgroundCase{"NoneOfItsOwn", {}, -1, {0, 0x00FF00, "vorta.png"}},
                      BackgroundCase{"OwnColour", {1, 0x00A000, ""}, -1, {1, 0x00A000, "vorta.png"}},
                      BackgroundCase{"OwnPicture", {4, 0, "felt.png"}, -1, {4, 0x00FF00, "felt.png"}},
                      BackgroundCase{"StoredKindWins", {1, 0x00A000, ""}, 3, {3, 0x00A000, "vorta.png"}}),
    [](const ::testing::TestParamInfo<BackgroundCase> &param) { return std::string(param.param.label); });

TEST_F(SettingsTest, GameValuesWriteOnlyWhatTheKindUses)
{
    ASSERT_TRUE(kreSettings::AddPlayer(kAnn));
    kreSettings settings;
    settings.Program().player = kAnn;
    settings.ReadGameValues("Klondike", {}, true);
    settings.SetGameBackground({kreBackgroundKind::kTiled, 0x112233, "wood.png"});
    settings.SetFavourite(true);
    settings.SetAutoPlayOn(false);
    settings.WriteGameValues(true);
    clRegistryKey key;
    ASSERT_TRUE(key.OpenRead(kGameKey));
    EXPECT_EQ(key.TypeOf("color"), clRegistryKey::Type::None);
    std::string image;
    EXPECT_TRUE(key.ReadString("image", image));
    EXPECT_EQ(image, "wood.png");
    kreSettings again;
    again.Program().player = kAnn;
    again.ReadGameValues("Klondike", {}, true);
    EXPECT_TRUE(again.IsFavourite());
    EXPECT_FALSE(again.IsAutoPlayOn());
}

} // namespace

TEST_F(SettingsTest, HighScoreServiceIsUnsetUntilChosenAndKeysFallBackToTheDefaults)
{
    kreSettings settings;
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(kreSettings::kOptionsKey));
        key.WriteString("help", "1");
    }
    settings.ReadProgramValues();
    EXPECT_TRUE(settings.SubmitAddress().empty());
    EXPECT_TRUE(settings.ListingAddress().empty());
    EXPECT_EQ(settings.ScoreKeys().multiplier, kreScoreDefaults::kCheckMultiplier);
    EXPECT_EQ(settings.ScoreKeys().scramble, kreScoreDefaults::kScrambleTable);
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(kreSettings::kOptionsKey));
        key.WriteString("scoreservice", "https://scores.example.org/");
        key.WriteString("scorekey", std::string(128, 'a'));
        key.WriteNumber("scoremultiplier", std::uint32_t(31));
    }
    settings.ReadProgramValues();
    EXPECT_EQ(settings.SubmitAddress(), "https://scores.example.org/topscores/kre/submit.php");
    EXPECT_EQ(settings.ScorePagesAddress(), "https://scores.example.org/topscores/scores/vlm");
    EXPECT_EQ(settings.ScoreKeys().multiplier, 31u);
    EXPECT_EQ(settings.ScoreKeys().scramble[63], 0xAA);
    {
        clRegistryKey key;
        ASSERT_TRUE(key.OpenWrite(kreSettings::kOptionsKey));
        key.WriteString("scorekey", "not hex");
    }
    settings.ReadProgramValues();
    EXPECT_EQ(settings.ScoreKeys().scramble, kreScoreDefaults::kScrambleTable);
}
