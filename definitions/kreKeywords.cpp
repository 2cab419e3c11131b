#include "kreKeywords.h"

#include "kreCodes.h"

#include <iterator>

namespace {

constexpr kreKeyword kBackgroundKeywords[] = {
    {"solid", kreBackground::kSolid}, {"fade", kreBackground::kFade}, {"tile", kreBackground::kTile},
    {"stretch", kreBackground::kStretch}, {"default", kreBackground::kDefault},
};

constexpr kreKeyword kDeckVariantKeywords[] = {
    {"standard", kreDeckVariant::kStandard}, {"onesuit", kreDeckVariant::kOneSuit},
    {"twosuits", kreDeckVariant::kTwoSuits}, {"chinese", kreDeckVariant::kChinese},
    {"piquet", kreDeckVariant::kPiquet}, {"euchre", kreDeckVariant::kEuchre},
    {"nokings", kreDeckVariant::kNoKings}, {"nokingsqueens", kreDeckVariant::kNoKingsQueens},
    {"amazons", kreDeckVariant::kAmazons},
};

constexpr kreKeyword kShuffleKeywords[] = {
    {"freecell", kreShuffleKind::kFreeCell}, {"default", kreShuffleKind::kDefault},
};

constexpr kreKeyword kPositionTypeKeywords[] = {
    {"absolute", krePositionType::kAbsolute}, {"left", krePositionType::kLeft},
    {"center", krePositionType::kCenter}, {"right", krePositionType::kRight},
    {"across", krePositionType::kAcross}, {"down", krePositionType::kDown},
};

constexpr kreKeyword kRotationKeywords[] = {
    {"all", kreRotation::kAll}, {"true", kreRotation::kAll}, {"false", kreRotation::kNone},
    {"none", kreRotation::kNone}, {"odd", kreRotation::kOdd}, {"even", kreRotation::kEven},
};

constexpr kreKeyword kSpreadTypeKeywords[] = {
    {"tableau", kreSpreadType::kTableau}, {"fan", kreSpreadType::kFan}, {"left", kreSpreadType::kLeft},
    {"right", kreSpreadType::kRight}, {"up", kreSpreadType::kUp}, {"down", kreSpreadType::kDown},
    {"none", kreSpreadType::kNone},
};

constexpr kreKeyword kRankKeywords[] = {
    {"ace", kreRank::kAce}, {"deuce", kreRank::kTwo}, {"two", kreRank::kTwo}, {"2", kreRank::kTwo},
    {"three", kreRank::kThree}, {"3", kreRank::kThree}, {"four", kreRank::kFour}, {"4", kreRank::kFour},
    {"five", kreRank::kFive}, {"5", kreRank::kFive}, {"six", kreRank::kSix}, {"6", kreRank::kSix},
    {"seven", kreRank::kSeven}, {"7", kreRank::kSeven}, {"eight", kreRank::kEight}, {"8", kreRank::kEight},
    {"nine", kreRank::kNine}, {"9", kreRank::kNine}, {"ten", kreRank::kTen}, {"10", kreRank::kTen},
    {"jack", kreRank::kJack}, {"queen", kreRank::kQueen}, {"king", kreRank::kKing},
    {"any", kreRank::kAny}, {"aceking", kreRank::kAceKing}, {"same", kreRank::kSame},
    {"dynamic", kreRank::kDynamic}, {"foundation", kreRank::kFoundation}, {"none", kreRank::kNone},
};

constexpr kreKeyword kSuitKeywords[] = {
    {"red", kreSuitFilter::kRed}, {"black", kreSuitFilter::kBlack}, {"spades", kreSuitFilter::kSpades},
    {"hearts", kreSuitFilter::kHearts}, {"diamonds", kreSuitFilter::kDiamonds},
    {"clubs", kreSuitFilter::kClubs}, {"any", kreSuitFilter::kAny},
};

constexpr kreKeyword kPileFaceKeywords[] = {
    {"up", kreFaceMode::kUp}, {"down", kreFaceMode::kDown}, {"top", kreFaceMode::kTop},
};

constexpr kreKeyword kPileSymbolKeywords[] = {
    {"blank", krePileSymbol::kBlank}, {"redeal", krePileSymbol::kRedeal}, {"nodeal", krePileSymbol::kNoDeal},
    {"nomove", krePileSymbol::kNoMove}, {"none", krePileSymbol::kNone},
};

constexpr kreKeyword kStartTypeKeywords[] = {
    {"increasing", kreStartType::kIncreasing}, {"decreasing", kreStartType::kDecreasing},
    {"updown", kreStartType::kUpDown}, {"normal", kreStartType::kNormal},
};

constexpr kreKeyword kStartFaceKeywords[] = {
    {"down", kreFaceMode::kDown}, {"top", kreFaceMode::kTop}, {"even", kreFaceMode::kEven},
    {"odd", kreFaceMode::kOdd}, {"one", kreFaceMode::kOne}, {"two", kreFaceMode::kTwo},
    {"three", kreFaceMode::kThree}, {"four", kreFaceMode::kFour}, {"five", kreFaceMode::kFive},
    {"six", kreFaceMode::kSix}, {"seven", kreFaceMode::kSeven}, {"eight", kreFaceMode::kEight},
    {"nine", kreFaceMode::kNine}, {"ten", kreFaceMode::kTen}, {"eleven", kreFaceMode::kEleven},
    {"twelve", kreFaceMode::kTwelve}, {"topdown", kreFaceMode::kTopDown}, {"up", kreFaceMode::kUp},
};

constexpr kreKeyword kBuildTypeKeywords[] = {
    {"any", kreBuildType::kAny}, {"upinsuit", kreBuildType::kUpInSuit},
    {"downinsuit", kreBuildType::kDownInSuit}, {"upinsequence", kreBuildType::kUpInSequence},
    {"downinsequence", kreBuildType::kDownInSequence}, {"upalternating", kreBuildType::kUpAlternating},
    {"downalternating", kreBuildType::kDownAlternating}, {"none", kreBuildType::kNone},
};

constexpr kreKeyword kSequenceKeywords[] = {
    {"any", kreSequence::kAny}, {"up", kreSequence::kUp}, {"down", kreSequence::kDown},
    {"same", kreSequence::kSame}, {"upordown", kreSequence::kUpOrDown},
    {"uporsame", kreSequence::kUpOrSame}, {"downorsame", kreSequence::kDownOrSame},
    {"none", kreSequence::kNone},
};

constexpr kreKeyword kPatternKeywords[] = {
    {"insuit", krePattern::kInSuit}, {"alternating", krePattern::kAlternating},
    {"incolor", krePattern::kInColour}, {"differing", krePattern::kDiffering}, {"any", krePattern::kAny},
};

constexpr kreKeyword kShortcutTypeKeywords[] = {
    {"numbers", kreShortcutType::kNumbers}, {"letters", kreShortcutType::kLetters},
    {"custom", kreShortcutType::kCustom}, {"grid", kreShortcutType::kGrid},
};

constexpr kreKeyword kDealMethodKeywords[] = {
    {"default", kreDealMethod::kDefault}, {"broad", kreDealMethod::kBroad},
    {"deep", kreDealMethod::kDeep}, {"reverse", kreDealMethod::kReverse},
    {"grow", kreDealMethod::kGrow}, {"base", kreDealMethod::kBase},
    {"matchall", kreDealMethod::kMatchAll}, {"downfirst", kreDealMethod::kDownFirst},
    {"autobase", kreDealMethod::kAutoBase}, {"autofill", kreDealMethod::kAutoFill},
    {"autorow", kreDealMethod::kAutoRow}, {"autorowfill", kreDealMethod::kAutoRowFill},
    {"dummy", kreDealMethod::kDummy}, {"revealtop", kreDealMethod::kRevealTop},
    {"splitdeck", kreDealMethod::kSplitDeck}, {"yukon", kreDealMethod::kYukon},
    {"nestor", kreDealMethod::kNestor}, {"alliance", kreDealMethod::kAlliance},
    {"annodomini", kreDealMethod::kAnnoDomini}, {"archway", kreDealMethod::kArchway},
    {"bakersdozen", kreDealMethod::kBakersDozen}, {"brisbane", kreDealMethod::kBrisbane},
    {"citadel", kreDealMethod::kCitadel}, {"cloverleaf", kreDealMethod::kCloverLeaf},
    {"doublefives", kreDealMethod::kDoubleFives}, {"doubleorquits", kreDealMethod::kDoubleOrQuits},
    {"exit", kreDealMethod::kExit}, {"fiveanddiamond", kreDealMethod::kFiveAndDiamond},
    {"floradora", kreDealMethod::kFloradora}, {"frog", kreDealMethod::kFrog},
    {"hypotenuse", kreDealMethod::kHypotenuse}, {"intelligence", kreDealMethod::kIntelligence},
    {"interregnum", kreDealMethod::kInterregnum}, {"kings", kreDealMethod::kKings},
    {"marriage", kreDealMethod::kMarriage}, {"microbe", kreDealMethod::kMicrobe},
    {"nationale", kreDealMethod::kNationale}, {"needle", kreDealMethod::kNeedle},
    {"numeration", kreDealMethod::kNumeration}, {"openpeek", kreDealMethod::kOpenPeek},
    {"primeminister", kreDealMethod::kPrimeMinister}, {"princeserg", kreDealMethod::kPrinceSerg},
    {"rightandleft", kreDealMethod::kRightAndLeft}, {"rittenhouse", kreDealMethod::kRittenhouse},
    {"samara", kreDealMethod::kSamara}, {"seniorwrangler", kreDealMethod::kSeniorWrangler},
    {"speculation", kreDealMethod::kSpeculation}, {"suityourself", kreDealMethod::kSuitYourself},
    {"suspenseful", kreDealMethod::kSuspenseful}, {"thatcher", kreDealMethod::kThatcher},
    {"thirteenpacks", kreDealMethod::kThirteenPacks},
};

constexpr kreKeyword kGoalObjectKeywords[] = {
    {"default", kreGoalObject::kNone}, {"foundations", kreGoalObject::kFoundations},
    {"discard", kreGoalObject::kDiscard}, {"waste", kreGoalObject::kWaste},
    {"acesup", kreGoalObject::kAcesUp}, {"gaps", kreGoalObject::kGaps},
    {"empty", kreGoalObject::kEmpty}, {"emptystock", kreGoalObject::kEmptyStock},
    {"emptystockwaste", kreGoalObject::kEmptyStockWaste},
    {"downinsuit", kreGoalObject::kDownInSuit},
    {"downalternating", kreGoalObject::kDownAlternating}, {"samerank", kreGoalObject::kSameRank},
    {"sorted", kreGoalObject::kSorted}, {"tableau", kreGoalObject::kTableau},
    {"upinsuit", kreGoalObject::kUpInSuit}, {"upinsequence", kreGoalObject::kUpInSequence},
    {"puzzle", kreGoalObject::kPuzzle}, {"blockten", kreGoalObject::kBlockTen},
    {"kingsinthecorners", kreGoalObject::kKingsInTheCorners},
    {"kingsway", kreGoalObject::kKingsWay}, {"marriage", kreGoalObject::kMarriage},
    {"maze", kreGoalObject::kMaze}, {"octave", kreGoalObject::kOctave},
    {"queens", kreGoalObject::kQueens}, {"spacesandaces", kreGoalObject::kSpacesAndAces},
    {"foundationsonly", kreGoalObject::kFoundationsOnly},
    {"allfoundations", kreGoalObject::kAllFoundations},
};

constexpr kreKeyword kScoringKeywords[] = {
    {"default", kreScoring::kNone}, {"foundations", kreScoring::kFoundations},
    {"discard", kreScoring::kDiscard}, {"emptystock", kreScoring::kEmptyStock},
    {"gaps", kreScoring::kGaps}, {"waste", kreScoring::kWaste}, {"golf", kreScoring::kGolf},
    {"kingtut", kreScoring::kKingTut}, {"spider", kreScoring::kSpider},
    {"downinsuit", kreScoring::kDownInSuit}, {"downalternating", kreScoring::kDownAlternating},
    {"samerank", kreScoring::kSameRank}, {"sorted", kreScoring::kSorted},
    {"tableau", kreScoring::kTableau}, {"upinsuit", kreScoring::kUpInSuit},
    {"forwards", kreScoring::kForwards}, {"puzzle", kreScoring::kPuzzle},
    {"kingsinthecorners", kreScoring::kKingsInTheCorners}, {"kingsway", kreScoring::kKingsWay},
    {"marriage", kreScoring::kMarriage}, {"maze", kreScoring::kMaze},
    {"octave", kreScoring::kOctave}, {"spacesandaces", kreScoring::kSpacesAndAces},
};

constexpr kreKeyword kActionKeywords[] = {
    {"none", kreAction::kNone}, {"redealtableau", kreAction::kRedealTableau},
    {"redealfans", kreAction::kRedealFans}, {"redealcruel", kreAction::kRedealCruel},
    {"redealperseverance", kreAction::kRedealPerseverance}, {"redealgaps", kreAction::kRedealGaps},
    {"redealmontana", kreAction::kRedealMontana}, {"redealsthelena", kreAction::kRedealStHelena},
    {"refreshstock", kreAction::kRefreshStock},
    {"refreshstockfromreservewaste", kreAction::kRefreshStockFromReserveWaste},
    {"refreshstockfromtableau", kreAction::kRefreshStockFromTableau},
    {"refreshstockfromtableaupiles", kreAction::kRefreshStockFromTableauPiles},
    {"dealstocktowaste", kreAction::kDealStockToWaste},
    {"dealstocktowasterush", kreAction::kDealStockToWasteRush},
    {"dealstocktoreservetowaste", kreAction::kDealStockToReserveToWaste},
    {"dealstocktotableau", kreAction::kDealStockToTableau},
    {"dealstocktoreserve", kreAction::kDealStockToReserve}, {"dealspider", kreAction::kDealSpider},
    {"dealfivepiles", kreAction::kDealFivePiles},
    {"dealvirginiareel", kreAction::kDealVirginiaReel},
    {"movecardtotop", kreAction::kMoveCardToTop}, {"matchrank", kreAction::kMatchRank},
    {"match13", kreAction::kMatch13}, {"match14", kreAction::kMatch14},
    {"match15", kreAction::kMatch15}, {"matchnear", kreAction::kMatchNear},
    {"comparesuit", kreAction::kCompareSuit},
    {"redealintelligence", kreAction::kRedealIntelligence},
    {"redealcrescent", kreAction::kRedealCrescent},
    {"redealsevenbyseven", kreAction::kRedealSevenBySeven},
    {"fillmontecarlo", kreAction::kFillMonteCarlo}, {"openpack", kreAction::kOpenPack},
    {"refreshstocktournament", kreAction::kRefreshStockTournament},
    {"dealstocktotableau2", kreAction::kDealStockToTableau2},
    {"dealstocktotableau3", kreAction::kDealStockToTableau3},
    {"dealstocktotableau4", kreAction::kDealStockToTableau4},
    {"dealstocktospace", kreAction::kDealStockToSpace},
    {"dealstocktononspace", kreAction::kDealStockToNonSpace},
    {"dealalgerian", kreAction::kDealAlgerian}, {"matchsuitorrank", kreAction::kMatchSuitOrRank},
    {"match10", kreAction::kMatch10}, {"matchelevens", kreAction::kMatchElevens},
    {"revealmatchrank", kreAction::kRevealMatchRank},
    {"dealstocktoreserverepeat", kreAction::kDealStockToReserveRepeat},
    {"redealrainbow", kreAction::kRedealRainbow},
    {"redealseniorwrangler", kreAction::kRedealSeniorWrangler},
    {"dealdoublefives", kreAction::kDealDoubleFives}, {"fillfourteens", kreAction::kFillFourteens},
    {"match15aces", kreAction::kMatch15Aces}, {"matchadjacent", kreAction::kMatchAdjacent},
    {"movecardtobottom", kreAction::kMoveCardToBottom}, {"matchexit", kreAction::kMatchExit},
    {"dealcone", kreAction::kDealCone},
    {"refreshstockfromtableaureverse", kreAction::kRefreshStockFromTableauReverse},
    {"dealamazons", kreAction::kDealAmazons}, {"reveal", kreAction::kReveal},
    {"dealkingsway", kreAction::kDealKingsWay}, {"match10pairs", kreAction::kMatch10Pairs},
    {"groupfifteens", kreAction::kGroupFifteens},
    {"refreshstockfromreserves", kreAction::kRefreshStockFromReserves},
    {"match13pairs", kreAction::kMatch13Pairs}, {"matchblockten", kreAction::kMatchBlockTen},
    {"matchmarriage", kreAction::kMatchMarriage},
    {"matchrankordealtableau", kreAction::kMatchRankOrDealTableau},
    {"dealstocktosamewaste", kreAction::kDealStockToSameWaste},
    {"dealmatrimony", kreAction::kDealMatrimony}, {"dealsaliclaw", kreAction::kDealSalicLaw},
    {"reveallastchance", kreAction::kRevealLastChance},
    {"groupeighteens", kreAction::kGroupEighteens},
    {"match13ordealstock", kreAction::kMatch13OrDealStock},
    {"refreshstockfromwastes", kreAction::kRefreshStockFromWastes},
    {"matchdozen", kreAction::kMatchDozen}, {"matchnines", kreAction::kMatchNines},
    {"matchtens", kreAction::kMatchTens}, {"matchseventeens", kreAction::kMatchSeventeens},
    {"matchsixteens", kreAction::kMatchSixteens},
    {"match14orfillspace", kreAction::kMatch14OrFillSpace},
    {"redealripple", kreAction::kRedealRipple}, {"matchbackwards", kreAction::kMatchBackwards},
    {"dealstocktotableaureserve", kreAction::kDealStockToTableauReserve},
    {"refreshstockfromreservetableau", kreAction::kRefreshStockFromReserveTableau},
    {"redealdemonfan", kreAction::kRedealDemonFan},
    {"dealstocktononbase", kreAction::kDealStockToNonBase},
    {"matchrankandcolor", kreAction::kMatchRankAndColor},
    {"matchconsecutive", kreAction::kMatchConsecutive}, {"forcemove", kreAction::kForceMove},
};

constexpr kreKeyword kAutoPlayKeywords[] = {
    {"none", kreAutoPlay::kNone}, {"standard", kreAutoPlay::kStandard},
    {"balanced", kreAutoPlay::kBalanced}, {"wholesuit", kreAutoPlay::kWholeSuit},
    {"wholesequence", kreAutoPlay::kWholeSequence}, {"reserves", kreAutoPlay::kReserves},
};

constexpr kreKeyword kForceKeywords[] = {
    {"revealtopcard", kreForce::kRevealTopCard}, {"revealtopreserve", kreForce::kRevealTopReserve},
    {"revealtableaurow", kreForce::kRevealTableauRow},
    {"fillspacefromreserve", kreForce::kFillSpaceFromReserve},
    {"fillspacefromreservereveal", kreForce::kFillSpaceFromReserveReveal},
    {"fillspacefromstock", kreForce::kFillSpaceFromStock},
    {"fillspacefromstock2", kreForce::kFillSpaceFromStock2},
    {"fillspacefromstock3", kreForce::kFillSpaceFromStock3},
    {"fillspacefromstock4", kreForce::kFillSpaceFromStock4},
    {"fillspacefromstockwaste", kreForce::kFillSpaceFromStockWaste},
    {"fillspacefromwaste", kreForce::kFillSpaceFromWaste},
    {"fillspacefromwastestock", kreForce::kFillSpaceFromWasteStock},
    {"fillspacefromwastestock4", kreForce::kFillSpaceFromWasteStock4},
    {"fillspacefromwastestock6", kreForce::kFillSpaceFromWasteStock6},
    {"fillspacefromstockandreveal", kreForce::kFillSpaceFromStockAndReveal},
    {"fillspacefromstockwasteandreveal", kreForce::kFillSpaceFromStockWasteAndReveal},
    {"fillreservefromwastestock", kreForce::kFillReserveFromWasteStock},
    {"fillreservefromstockwaste", kreForce::kFillReserveFromStockWaste},
    {"fillreservefromstock", kreForce::kFillReserveFromStock},
    {"movetableauleft", kreForce::kMoveTableauLeft},
    {"movetableauright", kreForce::kMoveTableauRight}, {"removerankset", kreForce::kRemoveRankSet},
    {"britishconstitution", kreForce::kBritishConstitution}, {"clock", kreForce::kClock},
    {"fort", kreForce::kFort}, {"foursome", kreForce::kFoursome},
    {"headsandtails", kreForce::kHeadsAndTails}, {"hiddentreasures", kreForce::kHiddenTreasures},
    {"indianpatience", kreForce::kIndianPatience}, {"interment", kreForce::kInterment},
    {"monaco", kreForce::kMonaco}, {"octave", kreForce::kOctave}, {"pigtail", kreForce::kPigtail},
    {"qc", kreForce::kQC}, {"seniorwrangler", kreForce::kSeniorWrangler},
    {"simplex", kreForce::kSimplex}, {"suspenseful", kreForce::kSuspenseful},
    {"terrace", kreForce::kTerrace}, {"tetsol", kreForce::kTetsol},
    {"undercover", kreForce::kUnderCover}, {"undercovereasy", kreForce::kUnderCoverEasy},
};

constexpr kreKeyword kUpdateKeywords[] = {
    {"freecell", kreUpdate::kFreeCell}, {"seatowers", kreUpdate::kSeaTowers},
    {"pyramid", kreUpdate::kPyramid}, {"antares", kreUpdate::kAntares},
    {"britishsquare", kreUpdate::kBritishSquare}, {"crazyquilt", kreUpdate::kCrazyQuilt},
    {"darwin", kreUpdate::kDarwin}, {"doublefives", kreUpdate::kDoubleFives},
    {"dutchess", kreUpdate::kDutchess}, {"eightbyeight", kreUpdate::kEightByEight},
    {"flow", kreUpdate::kFlow}, {"fortressmoat", kreUpdate::kFortressMoat},
    {"freeparking", kreUpdate::kFreeParking}, {"gaps", kreUpdate::kGaps},
    {"golf", kreUpdate::kGolf}, {"grandduchess", kreUpdate::kGrandDuchess},
    {"greatwheel", kreUpdate::kGreatWheel}, {"harp", kreUpdate::kHarp},
    {"indianpatience", kreUpdate::kIndianPatience}, {"kleinenapoleon", kreUpdate::kKleineNapoleon},
    {"knittingpairs", kreUpdate::kKnittingPairs}, {"missmilligan", kreUpdate::kMissMilligan},
    {"moojub", kreUpdate::kMoojub}, {"numeration", kreUpdate::kNumeration},
    {"octave", kreUpdate::kOctave}, {"scorpiontowers", kreUpdate::kScorpionTowers},
    {"solidsquare", kreUpdate::kSolidSquare}, {"suspenseful", kreUpdate::kSuspenseful},
    {"terrace", kreUpdate::kTerrace}, {"trapdoor", kreUpdate::kTrapDoor},
    {"twocastles", kreUpdate::kTwoCastles},
};

constexpr kreKeyword kFindKeywords[] = {
    {"standard", kreFind::kStandard}, {"nonspace", kreFind::kNonSpace},
    {"insuit", kreFind::kInSuit}, {"leftmost", kreFind::kLeftmost},
    {"stepping", kreFind::kStepping},
};

constexpr kreKeyword kLegalityKeywords[] = {
    {"standard", kreLegality::kStandard}, {"foundationsets", kreLegality::kFoundationSets},
    {"accordion", kreLegality::kAccordion}, {"alliance", kreLegality::kAlliance},
    {"amazons", kreLegality::kAmazons}, {"annodomini", kreLegality::kAnnoDomini},
    {"blind", kreLegality::kBlind}, {"britishconstitution", kreLegality::kBritishConstitution},
    {"clock", kreLegality::kClock}, {"doublefoundations", kreLegality::kDoubleFoundations},
    {"feistyfifteens", kreLegality::kFeistyFifteens}, {"fixedbase", kreLegality::kFixedBase},
    {"fortynine", kreLegality::kFortyNine}, {"forwards", kreLegality::kForwards},
    {"fourteens", kreLegality::kFourteens}, {"freeparking", kreLegality::kFreeParking},
    {"giant", kreLegality::kGiant}, {"junction", kreLegality::kJunction},
    {"kingsinthecorners", kreLegality::kKingsInTheCorners}, {"kingsway", kreLegality::kKingsWay},
    {"knittingpairs", kreLegality::kKnittingPairs}, {"littleforty", kreLegality::kLittleForty},
    {"littlespider", kreLegality::kLittleSpider}, {"marriage", kreLegality::kMarriage},
    {"maze", kreLegality::kMaze}, {"microbe", kreLegality::kMicrobe},
    {"montecarlo", kreLegality::kMonteCarlo}, {"moojub", kreLegality::kMoojub},
    {"numeration", kreLegality::kNumeration}, {"ordertime", kreLegality::kOrderTime},
    {"osmosis", kreLegality::kOsmosis}, {"plot", kreLegality::kPlot},
    {"precedence", kreLegality::kPrecedence}, {"saliclaw", kreLegality::kSalicLaw},
    {"shifting", kreLegality::kShifting}, {"spacesandaces", kreLegality::kSpacesAndAces},
    {"sthelena", kreLegality::kStHelena}, {"sticko", kreLegality::kSticko},
    {"strategy", kreLegality::kStrategy}, {"striptease", kreLegality::kStriptease},
    {"terrace", kreLegality::kTerrace}, {"terraceeasy", kreLegality::kTerraceEasy},
    {"tetsol", kreLegality::kTetsol}, {"trapdoor", kreLegality::kTrapDoor},
    {"twistythirteens", kreLegality::kTwistyThirteens},
    {"virginiareel", kreLegality::kVirginiaReel}, {"zodiac", kreLegality::kZodiac},
};

constexpr kreKeyword kKludgeKeywords[] = {
    {"none", kreKludge::kNone}, {"merci", kreKludge::kMerci}, {"draw", kreKludge::kDraw},
    {"foundationswap", kreKludge::kFoundationSwap}, {"orsamerank", kreKludge::kOrSameRank},
    {"tableaudiscard", kreKludge::kTableauDiscard}, {"rightquick", kreKludge::kRightQuick},
    {"amazons", kreKludge::kAmazons},
};
struct TableInfo {
    std::span<const kreKeyword> entries;
    int fallback; // -1: the table has no catch-all value
};

constexpr TableInfo kTables[] = {
    {kBackgroundKeywords, kreBackground::kDefault},
    {kDeckVariantKeywords, kreDeckVariant::kStandard},
    {kShuffleKeywords, kreShuffleKind::kDefault},
    {kDealMethodKeywords, kreDealMethod::kDefault},
    {kGoalObjectKeywords, kreGoalObject::kNone},
    {kScoringKeywords, kreScoring::kNone},
    {kPositionTypeKeywords, krePositionType::kAbsolute},
    {kRotationKeywords, -1},
    {kSpreadTypeKeywords, kreSpreadType::kNone},
    {kRankKeywords, kreRank::kNone},
    {kSuitKeywords, kreSuitFilter::kAny},
    {kPileFaceKeywords, kreFaceMode::kUnchanged},
    {kPileSymbolKeywords, -1},
    {kStartTypeKeywords, kreStartType::kNormal},
    {kStartFaceKeywords, kreFaceMode::kUp},
    {kBuildTypeKeywords, kreBuildType::kNone},
    {kSequenceKeywords, kreSequence::kNone},
    {kPatternKeywords, krePattern::kAny},
    {kShortcutTypeKeywords, kreShortcutType::kNone},
    {kActionKeywords, kreAction::kNone},
    {kAutoPlayKeywords, kreAutoPlay::kStandard},
    {kForceKeywords, kreForce::kNone},
    {kUpdateKeywords, kreUpdate::kNone},
    {kFindKeywords, kreFind::kStandard},
    {kLegalityKeywords, kreLegality::kStandard},
    {kKludgeKeywords, kreKludge::kNone},
};
static_assert(std::size(kTables) == kKeywordTableCount, "one entry per keyword table");

const TableInfo *Info(kreKeywordTable table)
{
    const int index = static_cast<int>(table);
    return index >= 0 && index < kKeywordTableCount ? &kTables[index] : nullptr;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

namespace kreKeywords {

bool EqualNoCase(const char *a, const char *b)
{
    if (a == nullptr || b == nullptr)
        return false;
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b))
            return false;
    }
    return *a == *b;
}

bool Find(kreKeywordTable table, const char *text, int &code)
{
    const TableInfo *info = Info(table);
    if (info == nullptr || text == nullptr)
        return false;
    for (const kreKeyword &keyword : info->entries) {
        if (EqualNoCase(keyword.name, text)) {
            code = keyword.code;
            return true;
        }
    }
    return false;
}

int Code(kreKeywordTable table, const char *text, int fallback)
{
    int code = fallback;
    Find(table, text, code);
    return code;
}

const char *Name(kreKeywordTable table, int code)
{
    const TableInfo *info = Info(table);
    if (info == nullptr)
        return nullptr;
    for (const kreKeyword &keyword : info->entries) {
        if (keyword.code == code)
            return keyword.name;
    }
    return nullptr;
}

std::span<const kreKeyword> Entries(kreKeywordTable table)
{
    const TableInfo *info = Info(table);
    return info != nullptr ? info->entries : std::span<const kreKeyword>();
}

int Fallback(kreKeywordTable table)
{
    const TableInfo *info = Info(table);
    return info != nullptr ? info->fallback : -1;
}

} // namespace kreKeywords
