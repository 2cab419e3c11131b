#pragma once
// The numeric codes that the keywords of a game definition turn into. The engine switches on
// these numbers, saved games store the action numbers, and the rules text names them, so every
// value here is fixed: renumbering one breaks saved games and changes how games play.
//
// Each set is an unscoped enumeration inside its own namespace, so a code reads as
// kreAction::kDealStockToWaste and still is the plain int that the piles and moves store.

// Pile kinds, as in locations: the index of a pile counts within its kind.
namespace krePileKind {
enum Code : int {
    kNone = 0, kStock = 1, kFoundation = 2, kTableau = 3, kReserve = 4, kWaste = 5, kSymbol = 6,
};
constexpr int kFirst = kStock;
constexpr int kLast = kSymbol;
} // namespace krePileKind

// Rank codes of base ranks, termini and start ranks: 1 to 13 are the ranks themselves.
namespace kreRank {
enum Code : int {
    kNone = 0, kAce = 1, kTwo = 2, kThree = 3, kFour = 4, kFive = 5, kSix = 6, kSeven = 7,
    kEight = 8, kNine = 9, kTen = 10, kJack = 11, kQueen = 12, kKing = 13,
    kAny = 14,        // every rank
    kAceKing = 15,    // an ace or a king
    kSame = 16,       // the rank of the base card placed last
    kDynamic = 17,    // decided by the deal
    kFoundation = 18, // decided by the first foundation that holds cards
};
} // namespace kreRank

// Suit filters of empty suits and start suits (not the suits of cards, see kreCard).
namespace kreSuitFilter {
enum Code : int {
    kAny = 0, kRed = 1, kBlack = 2, kSpades = 3, kHearts = 4, kDiamonds = 5, kClubs = 6,
    kNothing = 7,
};
} // namespace kreSuitFilter

// Rank order of a run being moved or built.
namespace kreSequence {
enum Code : int {
    kNone = 0, kAny = 1, kUp = 2, kDown = 3, kSame = 4, kUpOrDown = 5, kUpOrSame = 6,
    kDownOrSame = 7,
};
} // namespace kreSequence

// Suit order of a run being moved or built.
namespace krePattern {
enum Code : int {
    kAny = 0, kInSuit = 1, kAlternating = 2, kInColour = 3, kDiffering = 4,
};
} // namespace krePattern

// How cards are turned, by their position from 0 at the bottom of the pile.
namespace kreFaceMode {
enum Code : int {
    kUnchanged = 0,
    kUp = 1,
    kDown = 2,
    kTop = 3,  // only the top card up
    kEven = 4, // cards at even positions up
    kOdd = 5,  // cards at odd positions up
    kOne = 6,  // kOne to kTwelve: the first 1 to 12 cards down, the rest up
    kTwo = 7, kThree = 8, kFour = 9, kFive = 10, kSix = 11, kSeven = 12, kEight = 13, kNine = 14,
    kTen = 15, kEleven = 16,
    kTwelve = 17,
    kTopDown = 18, // all up except the top card
};
// The number of leading face-down cards of the modes kOne to kTwelve.
constexpr int LeadingDown(int mode) { return mode >= kOne && mode <= kTwelve ? mode - kOne + 1 : 0; }
} // namespace kreFaceMode

// What an empty pile shows.
namespace krePileSymbol {
enum Code : int {
    kNoDeal = 0,
    kRedeal = 1,
    kBlank = 2,
    kAce = 3, // 3 to 15: the rank pictures, rank + kRankOffset
    kKing = 15,
    kNone = 16,
    kNoMove = 17, // drawn as the blank outline
    kUnset = 18,  // nothing; codes above 18 draw like it
};
constexpr int kRankOffset = 2;
} // namespace krePileSymbol

// CARDS "type": the deck variant, in the order the shuffle's variants use.
namespace kreDeckVariant {
enum Code : int {
    kStandard = 0, kOneSuit = 1, kTwoSuits = 2, kChinese = 3, kPiquet = 4, kEuchre = 5,
    kNoKings = 6, kNoKingsQueens = 7, kAmazons = 8,
};
} // namespace kreDeckVariant

// CARDS "shuffle".
namespace kreShuffleKind {
enum Code : int { kDefault = 0, kFreeCell = 1 };
} // namespace kreShuffleKind

// BACKGROUND "type".
namespace kreBackground {
enum Code : int { kDefault = 0, kSolid = 1, kFade = 2, kTile = 3, kStretch = 4 };
} // namespace kreBackground

// POSITION "type": how the piles of a group are arranged.
namespace krePositionType {
enum Code : int { kAbsolute = 0, kLeft = 1, kCenter = 2, kRight = 3, kAcross = 4, kDown = 5 };
} // namespace krePositionType

// POSITION "rotated": which piles of a group lie sideways.
namespace kreRotation {
enum Code : int { kNone = 0, kAll = 1, kOdd = 2, kEven = 3 };
} // namespace kreRotation

// SPREAD "type": the preset fans.
namespace kreSpreadType {
enum Code : int { kNone = 0, kTableau = 1, kFan = 2, kLeft = 3, kRight = 4, kUp = 5, kDown = 6 };
} // namespace kreSpreadType

// START "type": how the start counts run over a group.
namespace kreStartType {
enum Code : int { kNormal = 0, kIncreasing = 1, kDecreasing = 2, kUpDown = 3 };
} // namespace kreStartType

// BUILD and MOVE "type": a sequence and a pattern named together (see kreBuildTypeSequence).
namespace kreBuildType {
enum Code : int {
    kNone = 0, kAny = 1, kUpInSuit = 2, kDownInSuit = 3, kUpInSequence = 4, kDownInSequence = 5,
    kUpAlternating = 6, kDownAlternating = 7,
};
constexpr int Sequence(int type)
{
    constexpr int sequences[] = {kreSequence::kNone, kreSequence::kAny, kreSequence::kUp, kreSequence::kDown,
                                 kreSequence::kUp, kreSequence::kDown, kreSequence::kUp, kreSequence::kDown};
    return type >= kNone && type <= kDownAlternating ? sequences[type] : kreSequence::kNone;
}
constexpr int Pattern(int type)
{
    constexpr int patterns[] = {krePattern::kAny, krePattern::kAny, krePattern::kInSuit, krePattern::kInSuit,
                                krePattern::kAny, krePattern::kAny, krePattern::kAlternating, krePattern::kAlternating};
    return type >= kNone && type <= kDownAlternating ? patterns[type] : krePattern::kAny;
}
} // namespace kreBuildType

// SHORTCUT "type".
namespace kreShortcutType {
enum Code : int { kNone = 0, kNumbers = 1, kLetters = 2, kCustom = 3, kGrid = 4 };
} // namespace kreShortcutType

// DEAL "method": how the cards are distributed.
namespace kreDealMethod {
enum Code : int {
    kDefault = 0, kBroad = 1, kDeep = 2, kReverse = 3, kGrow = 4, kBase = 5, kMatchAll = 6,
    kDownFirst = 7, kAutoBase = 8, kAutoFill = 9, kAutoRow = 10, kAutoRowFill = 11, kDummy = 12,
    kRevealTop = 13, kSplitDeck = 14, kYukon = 15, kNestor = 16, kAlliance = 17, kAnnoDomini = 18,
    kArchway = 19, kBakersDozen = 20, kBrisbane = 21, kCitadel = 22, kCloverLeaf = 23,
    kDoubleFives = 24, kDoubleOrQuits = 25, kExit = 26, kFiveAndDiamond = 27, kFloradora = 28,
    kFrog = 29, kHypotenuse = 30, kIntelligence = 31, kInterregnum = 32, kKings = 33,
    kMarriage = 34, kMicrobe = 35, kNationale = 36, kNeedle = 37, kNumeration = 38, kOpenPeek = 39,
    kPrimeMinister = 40, kPrinceSerg = 41, kRightAndLeft = 42, kRittenhouse = 43, kSamara = 44,
    kSeniorWrangler = 45, kSpeculation = 46, kSuitYourself = 47, kSuspenseful = 48, kThatcher = 49,
    kThirteenPacks = 50,
};
} // namespace kreDealMethod

// GOAL "object": what wins the game.
namespace kreGoalObject {
enum Code : int {
    kNone = 0, kFoundations = 1, kDiscard = 2, kWaste = 3, kAcesUp = 4, kGaps = 5, kEmpty = 6,
    kEmptyStock = 7, kEmptyStockWaste = 8, kDownInSuit = 9, kDownAlternating = 10, kSameRank = 11,
    kSorted = 12, kTableau = 13, kUpInSuit = 14, kUpInSequence = 15, kPuzzle = 16, kBlockTen = 17,
    kKingsInTheCorners = 18, kKingsWay = 19, kMarriage = 20, kMaze = 21, kOctave = 22, kQueens = 23,
    kSpacesAndAces = 24, kFoundationsOnly = 25, kAllFoundations = 26,
};
} // namespace kreGoalObject

// GOAL "scoring": how the score is counted.
namespace kreScoring {
enum Code : int {
    kNone = 0, kFoundations = 1, kDiscard = 2, kEmptyStock = 3, kGaps = 4, kWaste = 5, kGolf = 6,
    kKingTut = 7, kSpider = 8, kDownInSuit = 9, kDownAlternating = 10, kSameRank = 11, kSorted = 12,
    kTableau = 13, kUpInSuit = 14, kForwards = 15, kPuzzle = 16, kKingsInTheCorners = 17,
    kKingsWay = 18, kMarriage = 19, kMaze = 20, kOctave = 21, kSpacesAndAces = 22,
};
} // namespace kreScoring

// ACTION bindings: what clicking a pile does. The numbers are stored in saved games; 8 and 21 are unassigned.
namespace kreAction {
enum Code : int {
    kNone = 0, kRedealTableau = 1, kRedealFans = 2, kRedealCruel = 3, kRedealPerseverance = 4,
    kRedealGaps = 5, kRedealMontana = 6, kRedealStHelena = 7, kRefreshStock = 9,
    kRefreshStockFromReserveWaste = 10, kRefreshStockFromTableau = 11,
    kRefreshStockFromTableauPiles = 12, kDealStockToWaste = 13, kDealStockToWasteRush = 14,
    kDealStockToReserveToWaste = 15, kDealStockToTableau = 16, kDealStockToReserve = 17,
    kDealSpider = 18, kDealFivePiles = 19, kDealVirginiaReel = 20, kMoveCardToTop = 22,
    kMatchRank = 23, kMatch13 = 24, kMatch14 = 25, kMatch15 = 26, kMatchNear = 27,
    kCompareSuit = 28, kRedealIntelligence = 29, kRedealCrescent = 30, kRedealSevenBySeven = 31,
    kFillMonteCarlo = 32, kOpenPack = 33, kRefreshStockTournament = 34, kDealStockToTableau2 = 35,
    kDealStockToTableau3 = 36, kDealStockToTableau4 = 37, kDealStockToSpace = 38,
    kDealStockToNonSpace = 39, kDealAlgerian = 40, kMatchSuitOrRank = 41, kMatch10 = 42,
    kMatchElevens = 43, kRevealMatchRank = 44, kDealStockToReserveRepeat = 45, kRedealRainbow = 46,
    kRedealSeniorWrangler = 47, kDealDoubleFives = 48, kFillFourteens = 49, kMatch15Aces = 50,
    kMatchAdjacent = 51, kMoveCardToBottom = 52, kMatchExit = 53, kDealCone = 54,
    kRefreshStockFromTableauReverse = 55, kDealAmazons = 56, kReveal = 57, kDealKingsWay = 58,
    kMatch10Pairs = 59, kGroupFifteens = 60, kRefreshStockFromReserves = 61, kMatch13Pairs = 62,
    kMatchBlockTen = 63, kMatchMarriage = 64, kMatchRankOrDealTableau = 65,
    kDealStockToSameWaste = 66, kDealMatrimony = 67, kDealSalicLaw = 68, kRevealLastChance = 69,
    kGroupEighteens = 70, kMatch13OrDealStock = 71, kRefreshStockFromWastes = 72, kMatchDozen = 73,
    kMatchNines = 74, kMatchTens = 75, kMatchSeventeens = 76, kMatchSixteens = 77,
    kMatch14OrFillSpace = 78, kRedealRipple = 79, kMatchBackwards = 80,
    kDealStockToTableauReserve = 81, kRefreshStockFromReserveTableau = 82, kRedealDemonFan = 83,
    kDealStockToNonBase = 84, kMatchRankAndColor = 85, kMatchConsecutive = 86, kForceMove = 87,
};
} // namespace kreAction

// AUTOPLAY "type": automatic play to the foundations.
namespace kreAutoPlay {
enum Code : int {
    kNone = 0, kStandard = 1, kBalanced = 2, kWholeSuit = 3, kWholeSequence = 4, kReserves = 5,
};
} // namespace kreAutoPlay

// FORCE "action": the automatic consequence after every move.
namespace kreForce {
enum Code : int {
    kNone = 0, kRevealTopCard = 1, kRevealTopReserve = 2, kRevealTableauRow = 3,
    kFillSpaceFromReserve = 4, kFillSpaceFromReserveReveal = 5, kFillSpaceFromStock = 6,
    kFillSpaceFromStock2 = 7, kFillSpaceFromStock3 = 8, kFillSpaceFromStock4 = 9,
    kFillSpaceFromStockWaste = 10, kFillSpaceFromWaste = 11, kFillSpaceFromWasteStock = 12,
    kFillSpaceFromWasteStock4 = 13, kFillSpaceFromWasteStock6 = 14,
    kFillSpaceFromStockAndReveal = 15, kFillSpaceFromStockWasteAndReveal = 16,
    kFillReserveFromWasteStock = 17, kFillReserveFromStockWaste = 18, kFillReserveFromStock = 19,
    kMoveTableauLeft = 20, kMoveTableauRight = 21, kRemoveRankSet = 22, kBritishConstitution = 23,
    kClock = 24, kFort = 25, kFoursome = 26, kHeadsAndTails = 27, kHiddenTreasures = 28,
    kIndianPatience = 29, kInterment = 30, kMonaco = 31, kOctave = 32, kPigtail = 33, kQC = 34,
    kSeniorWrangler = 35, kSimplex = 36, kSuspenseful = 37, kTerrace = 38, kTetsol = 39,
    kUnderCover = 40, kUnderCoverEasy = 41,
};
} // namespace kreForce

// UPDATE "type": the per-game adjustment of the piles after every move.
namespace kreUpdate {
enum Code : int {
    kNone = 0, kFreeCell = 1, kSeaTowers = 2, kPyramid = 3, kAntares = 4, kBritishSquare = 5,
    kCrazyQuilt = 6, kDarwin = 7, kDoubleFives = 8, kDutchess = 9, kEightByEight = 10, kFlow = 11,
    kFortressMoat = 12, kFreeParking = 13, kGaps = 14, kGolf = 15, kGrandDuchess = 16,
    kGreatWheel = 17, kHarp = 18, kIndianPatience = 19, kKleineNapoleon = 20, kKnittingPairs = 21,
    kMissMilligan = 22, kMoojub = 23, kNumeration = 24, kOctave = 25, kScorpionTowers = 26,
    kSolidSquare = 27, kSuspenseful = 28, kTerrace = 29, kTrapDoor = 30, kTwoCastles = 31,
};
} // namespace kreUpdate

// FIND "type": how a destination is searched for a card sent off by a click or key.
namespace kreFind {
enum Code : int {
    kStandard = 0, kNonSpace = 1, kInSuit = 2, kLeftmost = 3, kStepping = 4,
};
} // namespace kreFind

// LEGALITY "type": game-specific legality rules.
namespace kreLegality {
enum Code : int {
    kStandard = 0, kFoundationSets = 1, kAccordion = 2, kAlliance = 3, kAmazons = 4,
    kAnnoDomini = 5, kBlind = 6, kBritishConstitution = 7, kClock = 8, kDoubleFoundations = 9,
    kFeistyFifteens = 10, kFixedBase = 11, kFortyNine = 12, kForwards = 13, kFourteens = 14,
    kFreeParking = 15, kGiant = 16, kJunction = 17, kKingsInTheCorners = 18, kKingsWay = 19,
    kKnittingPairs = 20, kLittleForty = 21, kLittleSpider = 22, kMarriage = 23, kMaze = 24,
    kMicrobe = 25, kMonteCarlo = 26, kMoojub = 27, kNumeration = 28, kOrderTime = 29, kOsmosis = 30,
    kPlot = 31, kPrecedence = 32, kSalicLaw = 33, kShifting = 34, kSpacesAndAces = 35,
    kStHelena = 36, kSticko = 37, kStrategy = 38, kStriptease = 39, kTerrace = 40,
    kTerraceEasy = 41, kTetsol = 42, kTrapDoor = 43, kTwistyThirteens = 44, kVirginiaReel = 45,
    kZodiac = 46,
};
} // namespace kreLegality

// KLUDGE "type": single exceptions.
namespace kreKludge {
enum Code : int {
    kNone = 0, kMerci = 1, kDraw = 2, kFoundationSwap = 3, kOrSameRank = 4, kTableauDiscard = 5,
    kRightQuick = 6, kAmazons = 7,
};
} // namespace kreKludge
