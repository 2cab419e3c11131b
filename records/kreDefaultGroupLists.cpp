// The code lists of the fixed default groups. The lists name games by code in the fixed name
// table, so they can name games that are not installed: the groups file keeps only the
// installed ones. Lists are in the order the groups show them before sorting, not by number.

#include "kreDefaultGroups.h"

#include "kreKeywords.h"

namespace {

struct CodeList {
    const char *group;
    const char *codes;
};

constexpr CodeList kCodeLists[] = {
    {"Windows Games", "1 11 22"},
    {"Least Favorite Games", "32 39 259 742,Interchange [hard]"},
    {"Klondike Type [VLM]", "1 35 36 71 91 116 354 429 431 517 634 699 722 732 46"},
    {"Canfield Type [VLM]", "10 9 31 68 262 280 281 438 460 590 655"},
    {"FreeCell Type [VLM]", "11 15 61 73 179 155 300 368 432 459 502 503 562 579 649 705 715"},
    {"Spider Type [VLM]", "22 5 6 8 57 84 200 230 318 360 387 440 445 507 508 513 514 516 547 589 697 748"},
    {"Forty Thieves Type [VLM]", "27 4 18 99 103 104 105 108 112 145 146 147 241 275 362 399 430 473 510 599 656"},
    {"Fan Type [VLM]", "210 23 126 186 197 198 229 352 416 570 695"},
    {"Addition Type [VLM]", "17 174 238 288 331 89 166 332 333 334 335 336 337 455"},
    {"Castle Type [VLM]", "20 66 85 123 136 149 400 456 581"},
    {"Yukon Type [VLM]", "2 67 86 302 260 439 509 512 550 568 632 688"},
    {"Terrace Type [VLM]", "53 83 138 144 154 372 466 499 556 557 558 559 560 582 587 611 693"},
    {"2 Deck Games [VLM]",
     "4 13 22 27 32 33 49 53 62 91 99 103 104 105 108 112 115 144 145 146 147 171 186 187 215 241 "
     "245 262 275 284 310 364 378 452 507 508 536 68 84 155 260"},
    {"3 and 4 Deck Games [VLM]", "429 439 460 599 431 432 438 440 455 688"},
    {"Small Table Games [VLM]",
     "1 2 5 6 8 9 10 11 16 17 20 31 35 36 44 47 60 66 67 77 85 86 93 137 158 167 171 174 178 179 "
     "184 236 246 280 288 302 331 341"},
    {"Regular Table Games [VLM]",
     "15 22 23 25 27 32 33 38 49 53 57 61 62 71 73 91 99 103 104 105 108 112 115 123 126 144 147 "
     "187 210 241 275 284 310 364 452 507 508 536 599"},
    {"Large Table Games [VLM]",
     "4 12 13 101 145 146 186 198 215 238 245 259 262 292 378 429 433 439 446 460 485 601"},
    {"Simple Games", "1 2 11 15 16 17 22 38 47 60 86 137 158 167 174 236 259 288 331 446 507"},
    {"Original Games", "339 493 494 509 512 513 514 590 591 621 632 722"},
    {"Open Games",
     "11 12 2 13 15 17 20 23 25 38 47 57 61 66 67 73 85 86 101 123 126 178 179 187 198 210 215 238 "
     "245 302 364 433 439 485 601"},
    {"Most Popular [VLM]", "20 259 94 86 97 236 10 224 76 155 91 27 16 1 23 11 22 8 60 2 601 57 179 73 12 66"},
    {"Very Easy Games", "15 17 86 137 158 174 288 331 446"},
    {"Easy Games", "2 4 9 11 12 13 47 71 73 91 108 115 187 429 507"},
    {"Medium Games",
     "1 6 8 16 23 25 32 33 35 36 38 49 53 57 61 62 77 85 99 101 103 104 105 112 126 144 145 146 "
     "147 167 178 179 186 198 210 236 238 245 275 280 284 292 302 310 364 378 433 439 452 460 "
     "485 508 599 601"},
    {"Hard Games", "10 20 22 27 44 60 66 67 93 123 171 184 5 241 246 262 341 536"},
    {"Very Hard Games", "117 72 215 43 31 255 259"},
    {"All Luck Games", "43 288 92 270 28 151 209 251 39 243 158 205 166 331 334 335 380 418 654 670"},
    {"Mostly Luck Games", "1 5 6 10 16 17 35 36 44 60 71 91 137 167 174 178 236 259 429 446"},
    {"Skill/Luck Balanced Games",
     "4 8 9 22 27 31 32 33 47 49 53 99 103 104 105 108 112 144 145 146 147 238 241 262 275 280 284 "
     "460 507 508 599"},
    {"Mostly Skill Games",
     "2 13 23 25 38 57 62 67 77 85 86 93 101 115 126 171 184 186 187 198 215 245 246 292 302 310 "
     "341 364 378 433 439 452 485 536 601"},
    {"All Skill Games", "11 12 15 20 61 66 73 123 179 210"},
};

} // namespace

const char *kreDefaultGroups::CodeListOf(const char *groupName)
{
    for (const CodeList &list : kCodeLists) {
        if (kreKeywords::EqualNoCase(list.group, groupName))
            return list.codes;
    }
    return nullptr;
}
