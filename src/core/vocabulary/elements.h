// The local names of every element that the filter reads or writes, in ordinal order.
#pragma once

#include <cstdint>
#include <string_view>

// The list is expanded twice, into the enum below and, as quoted text, into the table in
// elements.cpp, so a name's position is both its value and its row: AlternateContent is 0,
// Application is 1, xfrm is 448. Capitals sort before small letters. What must be in order is the
// text that SpellKeywords leaves, without the trailing underscore: default_ stands before
// defaultTabStop because it is compared as "default", although '_' itself sorts after 'T'. A new
// name goes to its sorted place, and the 449 in elements.cpp goes up with it, or SplitKeywords
// does not compile.
#define VZDOCX_ELEMENT_NAMES                                                                                           \
  AlternateContent, Application, Choice, Default, Fallback, HyperlinkBase, NetControl, OLEObject, Override,            \
      Properties, Relationship, Relationships, Types, abstractNum, abstractNumId, accent1, accent2, accent3, accent4,  \
      accent5, accent6, alias, align, alpha, alphaMod, alphaModFix, alphaOff, altChunk, anchor, anchorlock,            \
      appearance, arc, avLst, b, bCs, background, bar, basedOn, bdo, bdr, between, bibliography, bidi, bidiVisual,     \
      blip, blipFill, blue, blueMod, blueOff, body, bodyPr, bookmarkEnd, bookmarkStart, borderbottom, borderleft,      \
      borderright, bordersDoNotSurroundFooter, bordersDoNotSurroundHeader, bordertop, bottom, br, cNvGraphicFramePr,   \
      cNvPicPr, cNvPr, cNvSpPr, calcOnExit, calendar, cantSplit, caps, cellDel, cellIns, chExt, chOff, charset,        \
      checkBox, checkbox, checked, checkedState, citation, clrScheme, clrSchemeMapping, cnfStyle, col, color, cols,    \
      comboBox, commentRangeEnd, commentRangeStart, comp, compat, compatSetting, contextualSpacing, coreProperties,    \
      cr, cs, curve, customXml, customXmlDelRangeEnd, customXmlDelRangeStart, customXmlInsRangeEnd,                    \
      customXmlInsRangeStart, customXmlMoveFromRangeEnd, customXmlMoveFromRangeStart, customXmlMoveToRangeEnd,         \
      customXmlMoveToRangeStart, customXmlPr, dataBinding, date, dateFormat, ddList, default_, defaultTabStop, del,    \
      diagram, dir, displayBackgroundShape, dk1, dk2, doNotAllowInsertDeleteSection, doNotUseHTMLParagraphAutoSpacing, \
      docDefaults, docPart, docPartBody, docPartCategory, docPartGallery, docPartList, docPartObj, docPartUnique,      \
      docPr, document, drawing, dropDownList, dstrike, ea, eastAsianLayout, effect, effectExtent, em, emboss, enabled, \
      end, entityPicker, entryMacro, equation, evenAndOddHeaders, exitMacro, ext, extLst, extent, f, family, ffData,   \
      fill, fillRect, fitText, fldChar, fldData, fldSimple, folHlink, font, fontScheme, fonts, footerReference,        \
      format, formulas, framePr, ftr, gamma, gradFill, graphic, graphicData, graphicFrameLocks, gray, green, greenMod, \
      greenOff, gridAfter, gridBefore, gridCol, gridSpan, group, grpSp, grpSpPr, gutterAtTop, hMerge, hdr,             \
      headerReference, helpText, highlight, hlink, hlinkClick, hslClr, hue, hueMod, hueOff, hyperlink, i, iCs, id,     \
      ilvl, image, imagedata, imprint, ind, inline_, ins, insideH, insideV, instrText, inv, invGamma, isLgl, jc,       \
      keepLines, keepNext, kern, label, lang, latentStyles, latin, left, legacy, lid, line, lineTo, link, listEntry,   \
      listItem, ln, lnRef, lock, lockedCanvas, lt1, lt2, lum, lumMod, lumOff, lvl, lvlJc, lvlOverride, lvlRestart,     \
      lvlText, majorFont, maxLength, minorFont, moveFrom, moveFromRangeEnd, moveFromRangeStart, moveTo,                \
      moveToRangeEnd, moveToRangeStart, multiLevelType, name, next, noBreakHyphen, noExtraLineSpacing, noFill,         \
      noProof, noTabHangInd, nsid, num, numFmt, numId, numPr, numStyleLink, numbering, nvPicPr, oMath, object,         \
      objectEmbed, objectLink, off, outline, oval, p, pBdr, pPr, pPrDefault, pStyle, pageBreakBefore, path, pattFill,  \
      pctHeight, pctWidth, permEnd, permStart, pgBorders, pgMar, pgNumType, pgSz, pic, picLocks, pict, picture, pitch, \
      placeholder, polyline, posOffset, position, positionH, positionV, proofErr, prstClr, prstGeom, ptab, qFormat, r, \
      rFonts, rPr, rPrChange, rPrDefault, rStyle, rect, red, redMod, redOff, repeatingSection, repeatingSectionItem,   \
      result, richText, right, roundrect, rtl, rtlGutter, ruby, rubyBase, sat, satMod, satOff, schemeClr, scrgbClr,    \
      sdt, sdtContent, sdtEndPr, sdtPr, sectPr, sectionTitle, settings, shade, shadow, shape, shapetype, shd,          \
      showingPlcHdr, sig, simplePos, size, sizeAuto, sizeRelH, sizeRelV, smallCaps, smartTag, smartTagPr, snapToGrid,  \
      softHyphen, solidFill, spAutoFit, spLocks, spPr, spacing, specVanish, srgbClr, start, startOverride, statusText, \
      storeMappedDataAs, stretch, strike, stroke, style, styleLink, styles, subDoc, suff, sym, sysClr, sz, szCs, t,    \
      tab, tabIndex, tabs, tag, tbl, tblBorders, tblCellMar, tblGrid, tblHeader, tblInd, tblLayout, tblLook, tblPr,    \
      tblPrEx, tblStyle, tblStyleColBandSize, tblStylePr, tblStyleRowBandSize, tblW, tblpPr, tc, tcBorders, tcMar,     \
      tcPr, tcW, temporary, text, textInput, textbox, textpath, theme, themeElements, themeFontLang, tint, title,      \
      titlePg, tl2br, tmpl, top, tr, tr2bl, trHeight, trPr, txbx, txbxContent, type, u, uncheckedState, vAlign,        \
      vMerge, vanish, vertAlign, w, wAfter, wBefore, webExtensionCreated, webExtensionLinked, webHidden, wgp,          \
      widowControl, wpc, wrap, wrapNone, wrapPolygon, wrapSquare, wrapThrough, wrapTight, wrapTopAndBottom, wsp, xfrm

namespace vzdocx {

// The first name follows kUnknown = -1 and so gets 0, which lets NameIndex cast rows to Element
// and TextOfRow cast them back. In TextOfRow, kUnknown becomes the largest size_t, fails the test
// against the table size and gives an empty view. NameIndex also marks its free slots with
// kUnknown, so that value must stay outside the rows. Inserting a name renumbers those after it;
// code should use the enumerators and not their numbers. default_ and inline_ end in an underscore
// because the bare words are reserved in C++.
enum class Element : int16_t { kUnknown = -1, VZDOCX_ELEMENT_NAMES };

// kUnknown for a name that is not listed.
Element FindElement(std::u16string_view local_name);

// Empty for kUnknown.
std::u16string_view ElementName(Element element);

}  // namespace vzdocx
