// The local names of every attribute that the filter reads or writes, in ordinal order.
#pragma once

#include <cstdint>
#include <string_view>

// This one list feeds both the enumerators below and the table of texts in attributes.cpp, so a
// name's place here is its number in both. Order is by code unit: capitals come before small
// letters, which puts `Type` before `abstractNumId` and `allowOverlap` before `allowincell`, and a
// name comes before its own extensions, as `color` would before `color2`. A new name has to go in
// at its sorted place, or the static_assert on the table fails, and the count given to
// SplitKeywords there has to follow. Every line of the list but the last must end in a backslash.
#define VZDOCX_ATTRIBUTE_NAMES                                                                                         \
  ContentType, DrawAspect, Extension, Id, Ignorable, MustUnderstand, ObjectID, PartName, PreserveAttributes,           \
      PreserveElements, ProcessContent, ProgID, Requires, ShapeID, Target, TargetMode, Type, abstractNumId, accent1,   \
      accent2, accent3, accent4, accent5, accent6, adj, after, afterAutospacing, afterLines, alignment, allowOverlap,  \
      allowincell, allowoverlap, alt, althref, amt, anchor, arcsize, ascii, asciiTheme, aspectratio, author, b, bIns,  \
      before, beforeAutospacing, beforeLines, behindDoc, bg1, bg2, bidi, bilevel, blacklevel, borderbottomcolor,       \
      borderleftcolor, borderrightcolor, bordertopcolor, bottom, bottomFromText, bright, bullet, button, bwMode,       \
      bwmode, bwnormal, bwpure, char_, characterSet, charset, chromakey, class_, clear, clip, cliptowrap, code, color, \
      combine, combineBrackets, connectortype, connecttype, contrast, coordorigin, coordsize, cropbottom, cropleft,    \
      cropright, croptop, cs, csb0, csb1, cstheme, customStyle, cx, cy, date, default_, descr, detectmouseclick,       \
      dgmlayout, dgmlayoutmru, dgmnodekind, dirty, display, displayText, distB, distL, distR, distT, docLocation,      \
      doubleclicknotify, drawAspect, dropCap, dxaOrig, dyaOrig, eastAsia, eastAsiaTheme, editas, embed, embosscolor,   \
      end, endChars, eqn, equalWidth, equationxml, evenHBand, evenVBand, ext, extrusionok, fill, fillcolor, filled,    \
      firstColumn, firstLine, firstRow, firstRowFirstColumn, firstRowLastColumn, fldCharType, fldLock, fmt,            \
      followedHyperlink, font, footer, forcedash, frame, from, fullDate, g, gain, gamma, gfxdata, gradientshapeok,     \
      grayscale, grouping, gutter, h, hAnchor, hAnsi, hAnsiTheme, hRule, hSpace, hanging, header, hidden, hint,        \
      history, horzAnchor, hr, hralign, href, hrnoshade, hrpct, hrstd, hue, hyperlink, id, idx, ilvl, inset,           \
      insetmode, insetpen, instr, joinstyle, l, lIns, lastClr, lastColumn, lastRow, lastRowFirstColumn,                \
      lastRowLastColumn, lastValue, layoutInCell, left, leftChars, leftFromText, legacy, legacyIndent, legacySpace,    \
      line, lineRule, lines, link, locked, lum, movie, multiLine, name, noHBand, noMove, noResize, noVBand, num,       \
      numId, oddHBand, oddVBand, offsetFrom, ole, oleicon, oleid, on, oned, opacity, orient, path, pict, pitchFamily,  \
      points, pos, position, preferrelative, prefixMappings, print, progId, prst, r, rIns, recolortarget, regroupid,   \
      relativeFrom, relativeHeight, relativeTo, relid, right, rightFromText, rotation, sat, script, selection, sep,    \
      shadow, shapeId, simplePos, space, spid, spt, src, start, startChars, storeItemID, string, strokecolor, stroked, \
      strokeweight, style, styleId, sz, t, t1, t2, tIns, tablelimits, tableproperties, target, tblpX, tblpXSpec,       \
      tblpY, tblpYSpec, tentative, text, tgtFrame, themeColor, themeFill, themeFillShade, themeFillTint, themeShade,   \
      themeTint, title, to, tooltip, top, topFromText, txBox, type, typeface, uri, usb0, usb1, usb2, usb3, userdrawn,  \
      userhidden, vAnchor, vSpace, val, value, version, vert, vertAnchor, vertCompress, w, width, wrap, wrapText,      \
      wrapcoords, x, xAlign, xmlns, xpath, y, yAlign, zOrder

namespace vzdocx {

// Numbering starts at 0 behind kUnknown: ContentType is 0, DrawAspect 1, Extension 2. The value
// serves as a row number in the table of names, so no enumerator may be given a value of its own.
// A name inserted in the list moves all later ones up by one; code should use the enumerators and
// not keep their numbers. `char_`, `class_` and `default_` carry an underscore because the bare
// words are reserved in C++ and cannot be enumerators, even in a scoped enum.
enum class Attribute : int16_t { kUnknown = -1, VZDOCX_ATTRIBUTE_NAMES };

// kUnknown for a name that is not listed.
Attribute FindAttribute(std::u16string_view local_name);

// Empty for kUnknown.
std::u16string_view AttributeName(Attribute attribute);

}  // namespace vzdocx
