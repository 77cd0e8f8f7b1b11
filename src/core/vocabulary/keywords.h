// The keyword values of the attributes that several components read or write.
#pragma once

#include "core/vocabulary/keyword_table.h"

namespace vzdocx {

// w:br type
VZDOCX_KEYWORDS(BrType, 3, column, page, textWrapping);

// Border line styles
VZDOCX_KEYWORDS(Border, 199, apples, archedScallops, babyPacifier, babyRattle, balloons3Colors, balloonsHotAir,
                basicBlackDashes, basicBlackDots, basicBlackSquares, basicThinLines, basicWhiteDashes, basicWhiteDots,
                basicWhiteSquares, basicWideInline, basicWideMidline, basicWideOutline, bats, birds, birdsFlight,
                cabins, cakeSlice, candyCorn, celticKnotwork, certificateBanner, chainLink, champagneBottle,
                checkedBarBlack, checkedBarColor, checkered, christmasTree, circlesLines, circlesRectangles,
                classicalWave, clocks, compass, confetti, confettiGrays, confettiOutline, confettiStreamers,
                confettiWhite, cornerTriangles, couponCutoutDashes, couponCutoutDots, crazyMaze, creaturesButterfly,
                creaturesFish, creaturesInsects, creaturesLadyBug, crossStitch, cup, custom, dashDotStroked,
                dashSmallGap, dashed, decoArch, decoArchColor, decoBlocks, diamondsGray, dotDash, dotDotDash, dotted,
                double_, doubleD, doubleDiamonds, doubleWave, earth1, earth2, earth3, eclipsingSquares1,
                eclipsingSquares2, eggsBlack, fans, film, firecrackers, flowersBlockPrint, flowersDaisies,
                flowersModern1, flowersModern2, flowersPansy, flowersRedRose, flowersRoses, flowersTeacup, flowersTiny,
                gems, gingerbreadMan, gradient, handmade1, handmade2, heartBalloon, heartGray, hearts, heebieJeebies,
                holly, houseFunky, hypnotic, iceCreamCones, inset, lightBulb, lightning1, lightning2, mapPins,
                mapleLeaf, mapleMuffins, marquee, marqueeToothed, moons, mosaic, musicNotes, nil, none, northwest,
                outset, ovals, packages, palmsBlack, palmsColor, paperClips, papyrus, partyFavor, partyGlass, pencils,
                people, peopleHats, peopleWaving, poinsettias, postageStamp, pumpkin1, pushPinNote1, pushPinNote2,
                pyramids, pyramidsAbove, quadrants, rings, safari, sawtooth, sawtoothGray, scaredCat, seattle,
                shadowedSquares, shapes1, shapes2, sharksTeeth, shorebirdTracks, single, skyrocket, snowflakeFancy,
                snowflakes, sombrero, southwest, stars, stars3d, starsBlack, starsShadowed, starsTop, sun, swirligig,
                thick, thickThinLargeGap, thickThinMediumGap, thickThinSmallGap, thinThickLargeGap, thinThickMediumGap,
                thinThickSmallGap, thinThickThinLargeGap, thinThickThinMediumGap, thinThickThinSmallGap, threeDEmboss,
                threeDEngrave, tornPaper, tornPaperBlack, trees, triangle1, triangle2, triangleCircle1, triangleCircle2,
                triangleParty, triangles, tribal1, tribal2, tribal3, tribal4, tribal5, tribal6, triple, twistedLines1,
                twistedLines2, vine, wave, waveline, weavingAngles, weavingBraid, weavingRibbon, weavingStrips,
                whiteFlowers, woodwork, xIllusions, zanyTriangles, zigZag, zigZagStitch);

// w:fldChar fldCharType
VZDOCX_KEYWORDS(FldCharType, 3, begin, end, separate);

// w:family of a font
VZDOCX_KEYWORDS(FontFamily, 6, auto_, decorative, modern, roman, script, swiss);

// Height rule of table rows and frames
VZDOCX_KEYWORDS(HeightRule, 3, atLeast, auto_, exact);

// w:rFonts hint
VZDOCX_KEYWORDS(Hint, 3, cs, default_, eastAsia);

// Paragraph justification
VZDOCX_KEYWORDS(Jc, 12, both, center, distribute, end, highKashida, left, lowKashida, mediumKashida, numTab, right,
                start, thaiDistribute);

// w:suff of a list level
VZDOCX_KEYWORDS(LevelSuffix, 3, nothing, space, tab);

// w:spacing lineRule
VZDOCX_KEYWORDS(LineSpacingRule, 3, atLeast, auto_, exact);

// w:lock val of a content control
VZDOCX_KEYWORDS(Lock, 4, contentLocked, sdtContentLocked, sdtLocked, unlocked);

// w:vMerge and w:hMerge val
VZDOCX_KEYWORDS(Merge, 2, continue_, restart);

// w:multiLevelType
VZDOCX_KEYWORDS(MultiLevelType, 3, hybridMultilevel, multilevel, singleLevel);

// w:numFmt and pgNumType fmt
VZDOCX_KEYWORDS(NumberFormat, 63, aiueo, aiueoFullWidth, arabicAbjad, arabicAlpha, bahtText, bullet, cardinalText,
                chicago, chineseCounting, chineseCountingThousand, chineseLegalSimplified, chosung, custom, decimal,
                decimalEnclosedCircle, decimalEnclosedCircleChinese, decimalEnclosedFullstop, decimalEnclosedParen,
                decimalFullWidth, decimalFullWidth2, decimalHalfWidth, decimalZero, dollarText, ganada, hebrew1,
                hebrew2, hex, hindiConsonants, hindiCounting, hindiNumbers, hindiVowels, ideographDigital,
                ideographEnclosedCircle, ideographLegalTraditional, ideographTraditional, ideographZodiac,
                ideographZodiacTraditional, iroha, irohaFullWidth, japaneseCounting, japaneseDigitalTenThousand,
                japaneseLegal, koreanCounting, koreanDigital, koreanDigital2, koreanLegal, lowerLetter, lowerRoman,
                none, numberInDash, ordinal, ordinalText, russianLower, russianUpper, taiwaneseCounting,
                taiwaneseCountingThousand, taiwaneseDigital, thaiCounting, thaiLetters, thaiNumbers, upperLetter,
                upperRoman, vietnameseCounting);

// w:pgBorders display
VZDOCX_KEYWORDS(PageBorderDisplay, 3, allPages, firstPage, notFirstPage);

// w:pgBorders offsetFrom
VZDOCX_KEYWORDS(PageBorderOffset, 2, page, text);

// w:pgSz orient
VZDOCX_KEYWORDS(PageOrientation, 2, landscape, portrait);

// w:pitch of a font
VZDOCX_KEYWORDS(Pitch, 3, default_, fixed, variable);

// w:type of a section
VZDOCX_KEYWORDS(SectionMark, 5, continuous, evenPage, nextColumn, nextPage, oddPage);

// Shading patterns
VZDOCX_KEYWORDS(Shd, 38, clear, diagCross, diagStripe, horzCross, horzStripe, nil, pct10, pct12, pct15, pct20, pct25,
                pct30, pct35, pct37, pct40, pct45, pct5, pct50, pct55, pct60, pct62, pct65, pct70, pct75, pct80, pct85,
                pct87, pct90, pct95, reverseDiagStripe, solid, thinDiagCross, thinDiagStripe, thinHorzCross,
                thinHorzStripe, thinReverseDiagStripe, thinVertStripe, vertStripe);

// w:style type
VZDOCX_KEYWORDS(StyleType, 4, character, numbering, paragraph, table);

// Tab stop alignment
VZDOCX_KEYWORDS(TabJc, 9, bar, center, clear, decimal, end, left, num, right, start);

// Relationship TargetMode
VZDOCX_KEYWORDS(TargetMode, 2, External, Internal);

// w:tblLayout type
VZDOCX_KEYWORDS(TblLayoutType, 2, autofit, fixed);

// w:vertAlign
VZDOCX_KEYWORDS(VerticalAlignRun, 3, baseline, subscript, superscript);

// Width types
VZDOCX_KEYWORDS(TblWidth, 4, auto_, dxa, nil, pct);

// Theme font references
VZDOCX_KEYWORDS(ThemeFont, 8, majorAscii, majorBidi, majorEastAsia, majorHAnsi, minorAscii, minorBidi, minorEastAsia,
                minorHAnsi);

// Theme colour references
VZDOCX_KEYWORDS(ThemeColor, 17, accent1, accent2, accent3, accent4, accent5, accent6, background1, background2, dark1,
                dark2, followedHyperlink, hyperlink, light1, light2, none, text1, text2);

// w:u val
VZDOCX_KEYWORDS(Underline, 18, dash, dashDotDotHeavy, dashDotHeavy, dashLong, dashLongHeavy, dashedHeavy, dotDash,
                dotDotDash, dotted, dottedHeavy, double_, none, single, thick, wave, wavyDouble, wavyHeavy, words);

// Cell vertical alignment
VZDOCX_KEYWORDS(VerticalJc, 4, both, bottom, center, top);

// The keywords of an on/off switch.
#define VZDOCX_ON_OFF_VALUES(X) \
  X(k0, u"0") X(k1, u"1") X(false_, u"false") X(off, u"off") X(on, u"on") X(true_, u"true")
// The texts are given apart from the enumerators because "0" and "1" cannot be identifiers; here
// the underscore of false_ and true_ is not stripped by any code, the second argument simply lacks
// it. Rows follow the order of the texts, digits before letters, so the values are k0 = 0, k1 = 1,
// false_ = 2, off = 3, on = 4 and true_ = 5. A value is therefore no truth value: false_ and off
// are not zero. To learn whether the switch is on, compare with k1, on and true_. A further
// spelling needs its sorted place and a count of 7.
VZDOCX_SPELLED_KEYWORDS(OnOff, OnOffValues, 6, VZDOCX_ON_OFF_VALUES);

// The units of VML and CSS lengths.
#define VZDOCX_CSS_UNITS(X) \
  X(kPercent, u"%")         \
  X(cm, u"cm") X(em, u"em") X(ex, u"ex") X(in, u"in") X(mm, u"mm") X(pc, u"pc") X(pt, u"pt") X(px, u"px")
// The percent sign cannot be an identifier, hence kPercent, and it comes first because '%' sorts
// before the letters. The rows run from kPercent = 0 and cm = 1 to pt = 7 and px = 8, so
// KeywordText(CssUnit::pt) reads row 7 and gives "pt". The enum is scoped, which keeps short names
// such as in and em out of the namespace. No row stands for a length without a unit; a caller has
// to settle that case itself. To add "rem", put it after px and raise the count to 10, or the
// static_assert on size and order fails.
VZDOCX_SPELLED_KEYWORDS(CssUnit, CssUnitNames, 9, VZDOCX_CSS_UNITS);

}  // namespace vzdocx
