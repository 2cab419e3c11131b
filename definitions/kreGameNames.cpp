#include "kreGameNames.h"

namespace kreGameNames {

namespace {

// The index is the game code. The default groups and the definition files refer to games by
// these codes, so a row never moves.
constexpr const char *kNames[kCount + 1] = {
    nullptr,
    "Klondike", // 1
    "Yukon", // 2
    "EastHaven", // 3
    "Busy Aces", // 4
    "Spiderette", // 5
    "Will o the Wisp", // 6
    "Deuces", // 7
    "Scorpion", // 8
    "Storehouse", // 9
    "Canfield", // 10
    "FreeCell", // 11
    "Baker's Dozen", // 12
    "St. Helena", // 13
    "Four Seasons", // 14
    "Sea Towers", // 15
    "Golf", // 16
    "Fourteen Out", // 17
    "Red and Black", // 18
    "Five Piles", // 19
    "Beleaguered Castle", // 20
    "Eagle Wing", // 21
    "Spider", // 22
    "La Belle Lucie", // 23
    "Shamrocks", // 24
    "Strategy", // 25
    "Perpetual Motion", // 26
    "Forty Thieves", // 27
    "Fortune's Favor", // 28
    "Three's Company", // 29
    "Duke", // 30
    "Chameleon", // 31
    "Frog", // 32
    "Congress", // 33
    "Gargantua", // 34
    "Whitehead", // 35
    "Thumb and Pouch", // 36
    "Sultan of Turkey", // 37
    "Black Hole", // 38
    "Robert", // 39
    "King Albert", // 40
    "Sixes and Sevens", // 41
    "Windmill", // 42
    "Auld Lang Syne", // 43
    "Sir Tommy", // 44
    "Fours Up", // 45
    "Spidike", // 46
    "Nestor", // 47
    "Kings", // 48
    "Interregnum", // 49
    "Stalactites", // 50
    "Rouge et Noir", // 51
    "German Patience", // 52
    "Terrace", // 53
    "Seven Devils", // 54
    "Bristol", // 55
    "Martha", // 56
    "Simple Simon", // 57
    "Penguin", // 58
    "Triangle", // 59
    "Pyramid", // 60
    "Needle", // 61
    "Miss Milligan", // 62
    "Heads and Tails", // 63
    "Doublets", // 64
    "Twenty", // 65
    "Streets and Alleys", // 66
    "Russian Solitaire", // 67
    "Double Canfield", // 68
    "Spanish Patience", // 69
    "Canister", // 70
    "Westcliff", // 71
    "Alhambra", // 72
    "Eight Off", // 73
    "Kings and Queens", // 74
    "Somerset", // 75
    "Demons And Thieves", // 76
    "Calculation", // 77
    "Flower Garden", // 78
    "Stonewall", // 79
    "Scotch Patience", // 80
    "Northwest Territory", // 81
    "Lady Cadogan", // 82
    "Falling Star", // 83
    "Double Scorpion", // 84
    "Citadel", // 85
    "Alaska", // 86
    "Algerian Patience", // 87
    "Simplicity", // 88
    "Double Fourteens", // 89
    "Bisley", // 90
    "Double Klondike", // 91
    "Contradance", // 92
    "Osmosis", // 93
    "Aces and Kings", // 94
    "Fifteen Puzzle", // 95
    "Penta", // 96
    "Australian Patience", // 97
    "Rainbow", // 98
    "Number Ten", // 99
    "Vertical", // 100
    "Gaps", // 101
    "Triple Peaks", // 102
    "Indian", // 103
    "Rank and File", // 104
    "Maria", // 105
    "Midshipman", // 106
    "Little Napoleon", // 107
    "Josephine", // 108
    "Diplomat", // 109
    "Blind Alleys", // 110
    "Single Rail", // 111
    "Little Forty", // 112
    "Waterloo", // 113
    "Double Rail", // 114
    "Giant", // 115
    "Carlton", // 116
    "Agnes Sorel", // 117
    "Springfield", // 118
    "Queenie", // 119
    "Lady Jane", // 120
    "Peek", // 121
    "Captive Queens", // 122
    "Fortress", // 123
    "Chessboard", // 124
    "Towers", // 125
    "Trefoil", // 126
    "Good Measure", // 127
    "Carpet", // 128
    "Dutchess", // 129
    "One234", // 130
    "Forty and Eight", // 131
    "Agnes Bernauer", // 132
    "American Toad", // 133
    "Alternation", // 134
    "Batsford", // 135
    "Castles in Spain", // 136
    "Clock", // 137
    "Blondes and Brunettes", // 138
    "Colorado", // 139
    "Czarina", // 140
    "Morehead", // 141
    "Great Wheel", // 142
    "Gate", // 143
    "General's Patience", // 144
    "Lucas", // 145
    "Limited", // 146
    "Streets", // 147
    "Mount Olympus", // 148
    "Patriarchs", // 149
    "Wings", // 150
    "Odd and Even", // 151
    "Five and Diamond", // 152
    "Solstice", // 153
    "Redheads", // 154
    "Double FreeCell", // 155
    "Interment", // 156
    "Tournament", // 157
    "Simple Pairs", // 158
    "Stepping Stone", // 159
    "Tarantella", // 160
    "Brazilian Patience", // 161
    "Black Widow", // 162
    "Mrs. Mop", // 163
    "Napoleon's Square", // 164
    "Patience's Reward", // 165
    "Thirteens", // 166
    "Monte Carlo", // 167
    "Ukrainian Solitaire", // 168
    "Perseverance", // 169
    "British Square", // 170
    "Precedence", // 171
    "Mamy Susan", // 172
    "Interchange", // 173
    "Fourteens", // 174
    "Monaco", // 175
    "TetSol", // 176
    "Buffalo Bill", // 177
    "Giza", // 178
    "Baker's Game", // 179
    "Vineyard", // 180
    "Fascination", // 181
    "Strategy Plus", // 182
    "Suspenseful", // 183
    "Little Spider", // 184
    "Betsy Ross", // 185
    "Intelligence", // 186
    "Rittenhouse", // 187
    "Grandfather", // 188
    "House in the Wood", // 189
    "House on the Hill", // 190
    "Binary Star", // 191
    "Curds and Whey", // 192
    "Royal Rendezvous", // 193
    "Putt Putt", // 194
    "Corona", // 195
    "Beetle", // 196
    "Rainbow Fan", // 197
    "Clover Leaf", // 198
    "Twister", // 199
    "Fred's Spider", // 200
    "Corners", // 201
    "Octagon", // 202
    "Thirty-Six", // 203
    "Lady Palk", // 204
    "Tam O'Shanter", // 205
    "The Spark", // 206
    "Lady Betty", // 207
    "Raglan", // 208
    "Preference", // 209
    "Fan", // 210
    "New York", // 211
    "Cicely", // 212
    "Squadron", // 213
    "Lady of the Manor", // 214
    "Archway", // 215
    "Steps", // 216
    "Harp", // 217
    "Blockade", // 218
    "Striptease", // 219
    "Club", // 220
    "Arizona", // 221
    "Repair", // 222
    "Four Colours", // 223
    "Cruel", // 224
    "Zerline", // 225
    "Kleine Napoleon", // 226
    "Milligan Cell", // 227
    "German Cross", // 228
    "Fan Albert", // 229
    "Spider Web", // 230
    "Acquaintance", // 231
    "Miss Muffet", // 232
    "Siberia", // 233
    "Wave Motion", // 234
    "Pyramid Golf", // 235
    "Aces Up", // 236
    "Double or Quits", // 237
    "Exit", // 238
    "Kingsdown Eights", // 239
    "Order Time", // 240
    "Floradora", // 241
    "Wheatsheaf", // 242
    "Royal Cotillion", // 243
    "Ladies' Battle", // 244
    "Nationale", // 245
    "Amazons", // 246
    "Fort", // 247
    "Blind Patience", // 248
    "Waning Moon", // 249
    "Crescent", // 250
    "Queens and Jacks", // 251
    "Pigtail", // 252
    "King's Way", // 253
    "Super Flower Garden", // 254
    "Cone", // 255
    "Senate", // 256
    "Pas Seul", // 257
    "Reserves", // 258
    "Accordion", // 259
    "Double Yukon", // 260
    "Famous Fifty", // 261
    "The Plot", // 262
    "Trusty Twelve", // 263
    "Gloucestershire", // 264
    "Pharaohs", // 265
    "Deuces and Queens", // 266
    "Shady Lanes", // 267
    "Shifting", // 268
    "Letter H", // 269
    "Dial", // 270
    "Antares", // 271
    "Brigade", // 272
    "Hidden Treasures", // 273
    "Royal Family", // 274
    "Forty-Nine", // 275
    "Bastion", // 276
    "Thieves of Egypt", // 277
    "Reserved Pyramid", // 278
    "Four Leaf Clovers", // 279
    "Superior Canfield", // 280
    "Variegated Canfield", // 281
    "Octave", // 282
    "Puss in the Corner", // 283
    "British Constitution", // 284
    "Milligan Harp", // 285
    "Cadran", // 286
    "Capricieuse", // 287
    "Block Ten", // 288
    "Right and Left", // 289
    "Kingdom", // 290
    "Four Winds", // 291
    "Royal Marriage", // 292
    "Push-Pin", // 293
    "Double Fives", // 294
    "Quadrangle", // 295
    "Criss Cross", // 296
    "Prince Serg", // 297
    "Unlimited", // 298
    "Yukon Puzzle", // 299
    "ForeCell", // 300
    "Indian Patience", // 301
    "Brisbane", // 302
    "Three Shuffles and a Draw", // 303
    "Exiled Kings", // 304
    "Taj Mahal", // 305
    "Roosevelt", // 306
    "Square", // 307
    "Brown Recluse", // 308
    "Swiss Patience", // 309
    "Salic Law", // 310
    "Q.C.", // 311
    "The Wish", // 312
    "Matrimony", // 313
    "Dieppe", // 314
    "Bavarian Patience", // 315
    "Indefatigable", // 316
    "Little Billie", // 317
    "Scorpion II", // 318
    "Inquisitor", // 319
    "Ace of Hearts", // 320
    "Double Easthaven", // 321
    "Moving Left", // 322
    "Last Chance", // 323
    "Grounds for Divorce", // 324
    "Numeration", // 325
    "Simplex", // 326
    "Lanes", // 327
    "Toni", // 328
    "Castles End", // 329
    "Cornelius", // 330
    "Elevens", // 331
    "Fifteens", // 332
    "Eighteens", // 333
    "Nines", // 334
    "Tens", // 335
    "Seventeens", // 336
    "Sixteens", // 337
    "Fourteen Up", // 338
    "Fifteen Rush", // 339
    "Sixteen Puzzle", // 340
    "Anno Domini", // 341
    "Assembly", // 342
    "Forwards and Backwards", // 343
    "Twin Queens", // 344
    "Solid Square", // 345
    "Speculation", // 346
    "Forwards", // 347
    "Ripple Fan", // 348
    "King Tut", // 349
    "Idle Aces", // 350
    "Tarantula", // 351
    "Box Fan", // 352
    "Raw Prawn", // 353
    "Old Carlton", // 354
    "Emperor", // 355
    "Triple Line", // 356
    "Courtyard", // 357
    "Penelope's Web", // 358
    "Rows of Four", // 359
    "Trapdoor Spider", // 360
    "Grandmother's", // 361
    "Big Forty", // 362
    "Ali Baba", // 363
    "Senior Wrangler", // 364
    "Imperial Guards", // 365
    "Saratoga", // 366
    "San Juan Hill", // 367
    "Challenge FreeCell", // 368
    "Thirty-Nine Steps", // 369
    "Stronghold", // 370
    "Demonthief", // 371
    "Wood", // 372
    "Napoleon", // 373
    "Lucky Thirteen", // 374
    "Kingsley", // 375
    "Skippy", // 376
    "Grand Duchess", // 377
    "Zodiac", // 378
    "Osmotic Cell", // 379
    "Travellers Clock", // 380
    "Strata", // 381
    "Fortress of Mercy", // 382
    "Kings and Aces", // 383
    "Suit Yourself", // 384
    "Trevi Garden", // 385
    "Gradations", // 386
    "Scorpion Towers", // 387
    "Picture Patience", // 388
    "Tower of Hanoi", // 389
    "Big Harp", // 390
    "Little Milligan", // 391
    "Breakwater", // 392
    "Parliament", // 393
    "Point Sable", // 394
    "Midnight Clover", // 395
    "Knotty Nines", // 396
    "Cromwell", // 397
    "Aracnida", // 398
    "Little Thieves", // 399
    "Castile", // 400
    "Acme", // 401
    "Applegate", // 402
    "Aunt Mary", // 403
    "Alternations", // 404
    "All in a Row", // 405
    "Adela", // 406
    "Boxing the Compass", // 407
    "Bridesmaids", // 408
    "Box Kite", // 409
    "Backbone", // 410
    "Boudoir", // 411
    "Little Giant", // 412
    "Colours", // 413
    "Primrose", // 414
    "Chequers", // 415
    "Demon Fan", // 416
    "Demon", // 417
    "Dorothy", // 418
    "Castle of Indolence", // 419
    "Double Dot", // 420
    "Four by Five", // 421
    "Foursome", // 422
    "Incompatibility", // 423
    "Fly", // 424
    "Gnat", // 425
    "Lafayette", // 426
    "Three Blind Mice", // 427
    "Whitehorse", // 428
    "Triple Klondike", // 429
    "Sixty Thieves", // 430
    "Quadruple Klondike", // 431
    "Triple FreeCell", // 432
    "Spaces and Aces", // 433
    "Geoffrey", // 434
    "Free Parking", // 435
    "Eternal Triangle", // 436
    "Fifteen", // 437
    "Triple Canfield", // 438
    "Triple Yukon", // 439
    "Triple Scorpion", // 440
    "Usk", // 441
    "Millie", // 442
    "Diavolo", // 443
    "Junction", // 444
    "Big Spider", // 445
    "Pelmanism", // 446
    "Munger", // 447
    "Circle Eight", // 448
    "Circle Nine", // 449
    "Compass", // 450
    "Carre Napoleon", // 451
    "Hypotenuse", // 452
    "Little Picture Gallery", // 453
    "Patient Pairs", // 454
    "Triple Fourteens", // 455
    "Castle Mount", // 456
    "Russian Cell", // 457
    "Waxing Moon", // 458
    "Double SeaTowers", // 459
    "Quadruple Canfield", // 460
    "Eight by Eight", // 461
    "Gold Rush", // 462
    "Cleopatra", // 463
    "Thirteen Packs", // 464
    "Trillium", // 465
    "Bastille Day", // 466
    "Diminishing Reserves", // 467
    "Outback", // 468
    "Single Interchange", // 469
    "Saxony", // 470
    "Alexander the Great", // 471
    "Arabella", // 472
    "Forty Devils", // 473
    "Seven by Seven", // 474
    "Pyramid Seven", // 475
    "Thirteen Down", // 476
    "Links", // 477
    "Snake", // 478
    "Take Away", // 479
    "Selective Castle", // 480
    "Steve", // 481
    "Eclipse", // 482
    "Simon Jester", // 483
    "Great Triangle", // 484
    "Maze", // 485
    "Dover", // 486
    "Spike", // 487
    "Cheops", // 488
    "Triple Easthaven", // 489
    "Opus", // 490
    "Three Cells", // 491
    "Two Cells", // 492
    "Spidercells", // 493
    "Yukon Spider", // 494
    "Agnes Three", // 495
    "Triple Interchange", // 496
    "Light and Shade", // 497
    "Big Bertha", // 498
    "Empress of Italy", // 499
    "Racing Aces", // 500
    "Tuxedo", // 501
    "Super Challenge FreeCell", // 502
    "KingCell", // 503
    "Seven by Four", // 504
    "Eight On", // 505
    "Phantom Blockade", // 506
    "Spider One Suit", // 507
    "Spider Two Suits", // 508
    "Yukon One Suit", // 509
    "Rouge Forty", // 510
    "Athena", // 511
    "Yukon Kings", // 512
    "Big Spider One Suit", // 513
    "Big Spider Two Suits", // 514
    "Simon Says", // 515
    "Chinese Spider", // 516
    "Chinese Klondike", // 517
    "Minerva", // 518
    "Surprise", // 519
    "Haystack", // 520
    "Double Pyramid", // 521
    "Pantagruel", // 522
    "Triple Harp", // 523
    "Queen Victoria", // 524
    "Seven Steps", // 525
    "Triple Triangle", // 526
    "Marie Rose", // 527
    "Cassim", // 528
    "Triple Demons", // 529
    "Eights Down", // 530
    "McClellan", // 531
    "Darwin", // 532
    "Corner Suite", // 533
    "Parallels", // 534
    "Dutch Solitaire", // 535
    "Virginia Reel", // 536
    "Royal Parade", // 537
    "Three Up", // 538
    "Princess Patience", // 539
    "La Nivernaise", // 540
    "Diffusion", // 541
    "Family Plot", // 542
    "Chinaman", // 543
    "Fair Lucy", // 544
    "Portuguese Solitaire", // 545
    "Little Gate", // 546
    "Scorpion Tail", // 547
    "Double Acquaintance", // 548
    "Alexandria", // 549
    "Triple Russian", // 550
    "Chelicera", // 551
    "How They Run", // 552
    "Firing Squad", // 553
    "British Canister", // 554
    "American Canister", // 555
    "Balcony", // 556
    "Signora", // 557
    "Roman Patience", // 558
    "Madame", // 559
    "Double Signora", // 560
    "Double Kingsley", // 561
    "Inverted FreeCell", // 562
    "Right Triangle", // 563
    "Three Bears", // 564
    "Single Left", // 565
    "Mumbai", // 566
    "Granada", // 567
    "Double Russian", // 568
    "Three Demons", // 569
    "Free Fan", // 570
    "Lucky Piles", // 571
    "Triple Left", // 572
    "Strategerie", // 573
    "Cell 11", // 574
    "Acey and Kingsley", // 575
    "Zeus", // 576
    "Batsford Again", // 577
    "Mystique", // 578
    "Doublet Cell", // 579
    "Lily", // 580
    "Two Castles", // 581
    "Pitchfork", // 582
    "Straights and Pairs", // 583
    "Sweet Sixteen", // 584
    "Big Apple", // 585
    "Elba", // 586
    "Colonel", // 587
    "Nunavut", // 588
    "Scorpion Head", // 589
    "Canfield Rush", // 590
    "Thieves Rush", // 591
    "Bald Eagle", // 592
    "Suit Elevens", // 593
    "Crossroads", // 594
    "Leap Year", // 595
    "Ten by One", // 596
    "Four by Ten", // 597
    "Seven by Five", // 598
    "Eighty Thieves", // 599
    "Big Dozen", // 600
    "Montana", // 601
    "Pumpkin", // 602
    "Six by Four", // 603
    "Nine by Five", // 604
    "Malmaison", // 605
    "Gold Mine", // 606
    "Robie", // 607
    "Bedeviled", // 608
    "Countess", // 609
    "Long Tail", // 610
    "Queen of Italy", // 611
    "Gotham", // 612
    "Republic", // 613
    "Kings in the Corners", // 614
    "Roslyn", // 615
    "Willow", // 616
    "Crazy Quilt", // 617
    "Indian Carpet", // 618
    "Appreciate", // 619
    "Souter", // 620
    "Golf Rush", // 621
    "Phoenix", // 622
    "Galloway", // 623
    "Dumfries", // 624
    "Adelaide", // 625
    "Double Minerva", // 626
    "Triple Minerva", // 627
    "Block Eleven", // 628
    "Apophis", // 629
    "Anubis", // 630
    "Moosehide", // 631
    "Yukon Cells", // 632
    "Three Pirates", // 633
    "Klondike Puzzle", // 634
    "Interchange Puzzle", // 635
    "Farmer's Wife", // 636
    "Winery", // 637
    "Bath", // 638
    "Carthage", // 639
    "Four Stacks", // 640
    "Alliance", // 641
    "Wading Pool", // 642
    "Panther Creek", // 643
    "Rouen", // 644
    "Suit Triangle", // 645
    "Nine to Five", // 646
    "Heracles", // 647
    "Wildflower", // 648
    "Selective FreeCell", // 649
    "Kiev", // 650
    "Trigon", // 651
    "Double Trigon", // 652
    "Quadruple Trigon", // 653
    "Suits Up", // 654
    "Double Storehouse", // 655
    "Forty Bandits", // 656
    "Linus", // 657
    "Calculation FreeCell", // 658
    "Neptune", // 659
    "Bunker", // 660
    "FreeCell Duplex", // 661
    "Lincoln Greens", // 662
    "Quadruple Interchange", // 663
    "Cast Out Nines", // 664
    "Dimes", // 665
    "Fourteen Demons", // 666
    "Single Plot", // 667
    "Gilbert", // 668
    "Mrs. Milligan", // 669
    "Bobby", // 670
    "Uncanny", // 671
    "Up and Up", // 672
    "Old Arch", // 673
    "Suits in Line", // 674
    "Shuffle", // 675
    "Tens Out", // 676
    "Eleven Triangle", // 677
    "Pyramid Dozen", // 678
    "Friday", // 679
    "Random", // 680
    "Fourteen Peaks", // 681
    "Double Aces and Kings", // 682
    "Carol", // 683
    "Greater Wheel", // 684
    "Unusual", // 685
    "Double Jane", // 686
    "Double Gold Rush", // 687
    "Quadruple Yukon", // 688
    "Bucket", // 689
    "Muse", // 690
    "Stages", // 691
    "Flow", // 692
    "Venice", // 693
    "Easy Diavolo", // 694
    "Lucky Fan", // 695
    "Stewart", // 696
    "Huge Spider", // 697
    "Microbe", // 698
    "Calculation Klondike", // 699
    "Smokey", // 700
    "Succession", // 701
    "Endless Harp", // 702
    "Rueil", // 703
    "Trigon Left", // 704
    "Chinese FreeCell", // 705
    "Quadrennial", // 706
    "Jacks in the Box", // 707
    "Private Lane", // 708
    "Sixteen Piles", // 709
    "Double Limited", // 710
    "Mrs. Finn", // 711
    "Algiers", // 712
    "Quizzie", // 713
    "Chateau", // 714
    "HalfCell", // 715
    "Coyote", // 716
    "Lasker", // 717
    "Twisty Thirteens", // 718
    "Stalagmites", // 719
    "Taking Silk", // 720
    "Quartet", // 721
    "Westcliff Rush", // 722
    "Yukonic Plague", // 723
    "Housefly", // 724
    "Normandy", // 725
    "Sally", // 726
    "Milligan Yukon", // 727
    "Dnieper", // 728
    "Rank Spider", // 729
    "Upside Down", // 730
    "Carousel", // 731
    "Klondike Territory", // 732
    "Dominion", // 733
    "Fair Maids", // 734
    "Aces Up Pairs", // 735
    "Fourteens Again", // 736
    "Seymour", // 737
    "Cup of Kindness", // 738
    "Seven by Seven Alt", // 739
    "Luckier Thirteen", // 740
    "Arsenal", // 741
    "Block", // 742
    "Rail Fence", // 743
    "Camaraderie", // 744
    "Ten by Six", // 745
    "Windsor Castle", // 746
    "Rough Rider", // 747
    "Sea Scorpion", // 748
    "Spaulding", // 749
    "Genie", // 750
    "Vincent", // 751
    "Different Left", // 752
    "Sleepers", // 753
    "Viper", // 754
    "Great River", // 755
    "Crescent Four", // 756
    "Acquaintance One", // 757
};

} // namespace

const char *NameOf(unsigned code)
{
    return code <= kCount ? kNames[code] : nullptr;
}

} // namespace kreGameNames
