#!/usr/bin/env python3
"""Writes the size tables that follow a rule: strip, round bar, rods and seamless pipes.

Every value is computed in exact rational arithmetic and rounded half up as a decimal number,
then written as the decimal literal it comes to; binary floating point never touches it (0.785
has no exact binary form, and a half would be missed). The rows the catalogue gives other
values for are listed here beside their rule and marked on their rows in the tables.

    python3 tools/size_tables.py           writes the four table files
    python3 tools/size_tables.py --check   writes nothing; shows how the files differ from
                                           what the rules give and fails if they do

Standard library only.
"""

import argparse
import difflib
import sys
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# pi to 100 decimals; eight significant digits would already give every value.
PI = Fraction("3.14159265358979323846264338327950288419716939937510"
              "58209749445923078164062862089986280348253421170679")

STEEL = Fraction("7.85")  # grams per cubic centimetre: kilograms per metre per 1000 square mm


def half_up(value, places):
    """value (positive) rounded half up to `places` decimals."""
    scale = 10 ** places
    return Fraction((value * scale * 2 + 1) // 2, scale)


def literal(value):
    """The long double literal of a decimal value: no trailing zeros, at least one decimal."""
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
        assert places <= 20, f"{value} is not a short decimal"
    units = int(value * 10 ** places)
    whole, fraction = divmod(units, 10 ** places)
    digits = str(fraction).rjust(places, "0").rstrip("0") if places else ""
    return f"{whole}.{digits or '0'}L"


def number(text):
    """The millimetres an item text shows, without stars, brackets, blanks; comma as a point."""
    return Fraction(text.strip(" *()").replace(",", "."))


def per_kilogram(mass):
    """Metres per kilogram: 1 divided by the rounded mass, half up to five decimals."""
    return half_up(1 / mass, 5)


def bar_mass(exact):
    """A bar's mass per metre: three decimals below 1 kg, two from 1 kg on, halves up."""
    return half_up(exact, 3 if exact < 1 else 2)


def row(text, mass, metres, note=None):
    """One SizeRow line; a note says why its values are not the rule's."""
    line = f'    {{"{text}", {literal(mass)}, {literal(metres)}}},'
    return f"{line}  // {note}" if note else line


def parse_values(text):
    """'5.5: 2.65; 7.0: 3.43' -> {Fraction('5.5'): Fraction('2.65'), ...}."""
    pairs = (item.split(":") for item in text.split(";") if item.strip())
    return {number(wall): Fraction(value.strip()) for wall, value in pairs}


# ---------------------------------------------------------------------------------------------
# Steel strip: every width with a run of the standard thicknesses from the thinnest.

STRIP_WIDTHS = [12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40, 45, 50, 55, 60, 63, 65, 70, 75,
                80, 85, 90, 95, 100, 105, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200]
STRIP_THICKNESSES = [4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40,
                     45, 50, 56, 60]
STRIP_THICKNESS_COUNTS = [5, 5, 9, 9, 11, 12, 13, 14, 14, 15, 15, 18, 19, 20, 20, 21, 22, 22,
                          21, 21] + [24] * 17
STRIP_FACTOR = Fraction("0.00785")  # kilograms per metre per square millimetre

STRIP_HEAD = """\
// The steel strip table: 37 widths, each with a run of the 24 standard thicknesses from the
// thinnest.
//
// Written by tools/size_tables.py from a rule, not typed in: the mass of a metre is width x
// thickness x 0.00785 kg (steel of 7850 kg per cubic metre), rounded to hundredths with
// halves rounded up, and the metres per kilogram are 1 divided by that rounded mass, rounded
// to five decimals with halves up. The values are computed in exact decimal arithmetic (71
// products land exactly on a half, which binary floating point cannot see) and written here
// as the decimal literals they come to. Change the script and run it again instead of
// editing this file.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {
"""


def strip_table():
    lines = [STRIP_HEAD]
    for width, count in zip(STRIP_WIDTHS, STRIP_THICKNESS_COUNTS):
        lines.append(f"constexpr SizeRow kStrip{width}[] = {{\n")
        for thickness in STRIP_THICKNESSES[:count]:
            mass = half_up(width * thickness * STRIP_FACTOR, 2)
            lines.append(row(thickness, mass, per_kilogram(mass)) + "\n")
        lines.append("};\n")
    lines.append("constexpr SizeGroup kStripWidths[] = {\n")
    lines += [f'    {{"{width}", kStrip{width}}},\n' for width in STRIP_WIDTHS]
    lines.append("};\n}  // namespace\n\n"
                 "TwoLevelTable stripSizeTable() { return kStripWidths; }\n\n"
                 "}  // namespace tyz\n")
    return "".join(lines)


# ---------------------------------------------------------------------------------------------
# Round bar and rods.

def whole(first, last, step=1):
    return [str(n) for n in range(first, last + 1, step)]


ROUND_BAR_DIAMETERS = (["5 ", "5,5", "6", "6,3", "6,5"] + whole(7, 48)
                       + ("50 52 53 54 55 56 58 60 62 63 65 67 68 70 72 75 78 80 82 85 87 90 92 "
                          "95 97 100").split()
                       + whole(105, 200, 5) + whole(210, 270, 10))

# The catalogue's own masses, which replace the rule's; the metres per kilogram still follow
# from them by the rule.
ROUND_BAR_CATALOGUE = {
    "5,5": "0.186", "10": "0.616", "27": "4.5", "29": "5.18", "47": "13.61", "48": "14.2",
    "50": "15.42", "54": "17.65", "60": "22.19", "87": "46.64", "92": "52.16", "97": "57.98",
    "130": "104.2", "145": "129.6", "155": "148.05", "165": "167.77", "175": "188.72",
    "185": "210.91", "195": "234.32", "260": "416.57", "270": "449.22",
}

ROUND_BAR_HEAD = """\
// The round bar table: 100 diameters from 5 to 270 mm.
//
// Written by tools/size_tables.py from a rule with stored exceptions: the mass of a metre is
// pi/4 x d^2 x 7.85 / 1000 kg for the diameter d in millimetres, rounded with halves up to
// three decimals below 1 kg and to two decimals from 1 kg on; twenty-one diameters keep the
// catalogue's own mass instead, marked "the catalogue's mass" on their rows. The metres per
// kilogram are 1 divided by the mass of the row, rounded to five decimals with halves up.
// Computed in exact decimal arithmetic with pi to 100 digits and written here as decimal
// literals. Change the script and run it again instead of editing this file.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {
constexpr SizeRow kRoundBars[] = {
"""


def round_bar_table():
    unknown = ROUND_BAR_CATALOGUE.keys() - set(ROUND_BAR_DIAMETERS)
    assert not unknown, f"catalogue masses of diameters the list does not have: {unknown}"
    lines = [ROUND_BAR_HEAD]
    for text in ROUND_BAR_DIAMETERS:
        d = number(text)
        catalogue = ROUND_BAR_CATALOGUE.get(text)
        mass = Fraction(catalogue) if catalogue else bar_mass(PI / 4 * d * d * STEEL / 1000)
        note = "the catalogue's mass" if catalogue else None
        lines.append(row(text, mass, per_kilogram(mass), note) + "\n")
    lines.append("};\n}  // namespace\n\n"
                 "SizeTable roundBarSizeTable() { return kRoundBars; }\n\n"
                 "}  // namespace tyz\n")
    return "".join(lines)


SQUARE_ROD_SIDES = (whole(6, 30)
                    + "32 34 35 36 38 40 42 45 46 48 50 52 55 58 60 63 65 70 75 80 85 90 93 95"
                    .split()
                    + whole(100, 150, 5) + whole(160, 200, 10))
# The round bar's diameters without "85", the first written without the bar list's blank.
ROUND_ROD_DIAMETERS = ["5"] + [d for d in ROUND_BAR_DIAMETERS[1:] if d != "85"]
ROD_QUARTER_PI = Fraction("0.785")

ROD_HEAD = """\
// The rod tables: square rod, 65 sides from 6 to 200 mm, and round rod, 99 diameters from
// 5 to 270 mm.
//
// Written by tools/size_tables.py from a rule, without exceptions: the mass of a metre is
// a^2 x 7.85 / 1000 kg for the square's side a, and 0.785 x d^2 x 7.85 / 1000 kg for the
// round's diameter d (pi/4 taken as 0.785), both in millimetres, rounded with halves up to
// three decimals below 1 kg and to two decimals from 1 kg on (nine square sides land exactly
// on a half). The metres per kilogram are 1 divided by the rounded mass, rounded to five
// decimals with halves up. Computed in exact decimal arithmetic and written here as decimal
// literals. Change the script and run it again instead of editing this file.

#include "pages/rolled/RolledPages.h"

namespace tyz {

namespace {
"""


def rod_tables():
    lines = [ROD_HEAD, "constexpr SizeRow kSquareRods[] = {\n"]
    for text in SQUARE_ROD_SIDES:
        a = number(text)
        mass = bar_mass(a * a * STEEL / 1000)
        lines.append(row(text, mass, per_kilogram(mass)) + "\n")
    lines.append("};\n\nconstexpr SizeRow kRoundRods[] = {\n")
    for text in ROUND_ROD_DIAMETERS:
        d = number(text)
        mass = bar_mass(ROD_QUARTER_PI * d * d * STEEL / 1000)
        lines.append(row(text, mass, per_kilogram(mass)) + "\n")
    lines.append("};\n}  // namespace\n\n"
                 "SizeTable squareRodSizeTable() { return kSquareRods; }\n"
                 "SizeTable roundRodSizeTable() { return kRoundRods; }\n\n"
                 "}  // namespace tyz\n")
    return "".join(lines)


# ---------------------------------------------------------------------------------------------
# Seamless pipes: outer diameters, each with a run of the standard walls.

SEAMLESS_WALLS = ("2.5 2.6 2.8 3.0 3.2 3.5 4.0 4.5 5.0 5.5 6.0 6.5 7.0 7.5 8.0 8.5 9.0 9.5 10.0 "
                  "11.0 12.0 13.0 14.0 15.0 16.0 17.0 18.0 19.0 20.0 22.0 24.0 25.0 26.0 28.0 30.0 "
                  "32.0 34.0 35.0 36.0 38.0 40.0 42.0 45.0 48.0 50.0 56.0 60.0 63.0 65.0 70.0 "
                  "75.0").split()

# Diameters sharing a run of walls: the diameters, the first and the last wall, the walls left
# out of the run.
SEAMLESS_RUNS = [
    ("20* 21.3* 22*", "2.5", "4.0", ""),
    ("25 26.9*", "2.5", "8.0", ""),
    ("28 30* 31.8* 32 33.7* 35* 38 40*", "2.5", "8.0", ""),
    ("42 42.4* 44.5* 45 48.3* 50", "2.5", "10.0", ""),
    ("51*", "3.0", "10.0", ""),
    ("54", "3.0", "11.0", ""),
    ("57", "3.0", "13.0", ""),
    ("60* 60.3* 63.5", "3.0", "14.0", ""),
    ("68 70", "3.0", "16.0", ""),
    ("73 76", "3.0", "19.0", ""),
    ("82.5* 83", "3.5", "19.0", ""),
    ("89 95 102", "3.5", "24.0", ""),
    ("104*", "4.0", "24.0", ""),
    ("108 114 121", "4.0", "28.0", ""),
    ("127", "4.0", "30.0", ""),
    ("133", "4.0", "32.0", ""),
    ("140 146 152 159", "4.5", "36.0", ""),
    ("165*", "5.0", "36.0", ""),
    ("168 178* 180 194", "5.0", "45.0", ""),
    ("203 219", "6.0", "50.0", ""),
    ("245 273", "6.5", "50.0", ""),
    ("299 324* 325", "7.5", "75.0", ""),
    ("351", "8.0", "75.0", ""),
    ("356*", "8.0", "75.0", "8.5"),
    ("377 402 406* 426 450 457* (465) 480 500", "9.0", "75.0", ""),
    ("508*", "9.0", "75.0", "19.0"),
    ("530 (550)", "9.0", "75.0", "16.0 17.0 18.0 19.0 20.0 22.0 24.0"),
]

# How the lists of the smallest diameters write some walls.
SEAMLESS_STARRED_WALLS = {"20*", "21.3*", "22*", "25", "26.9*"}  # "2.6*", "3.2*"
SEAMLESS_BRACKETED_WALLS = {"25", "26.9*"}  # "(6.5)", "(7.5)"

# The catalogue's own masses per metre (wall: kilograms), which replace the rule's; the metres
# per kilogram of these rows still follow from them by the rule.
SEAMLESS_CATALOGUE_MASSES = {
    "25": "5.5: 2.65",
    "26.9*": "7.0: 3.43",
    "28": "4.5: 2.62",
    "30*": "3.2: 2.12; 4.0: 2.57",
    "31.8*": "2.6: 1.86; 6.5: 4.05; 8.0: 4.69",
    "32": "2.6: 1.88",
    "33.7*": "7.5: 4.84",
    "35*": "4.5: 3.39",
    "42.4*": "4.5: 4.20; 5.5: 5.00; 6.0: 5.38; 7.5: 6.45; 8.5: 7.10",
    "44.5*": "8.5: 7.54",
    "48.3*": "5.5: 5.80; 7.5: 7.54; 10.0: 9.44",
    "50": "9.0: 9.11; 10.0: 9.87",
    "51*": "7.5: 8.04",
    "54": "11.0: 11.67",
    "60.3*": "3.2: 4.50; 7.5: 9.76; 9.0: 11.38; 14.0: 15.98",
    "70": "5.0: 8.02",
    "73": "5.0: 8.39; 7.5: 12.12; 18.0: 24.42",
    "76": "3.2: 5.74; 4.5: 7.94; 5.0: 8.76",
    "83": "9.0: 16.43; 15.0: 25.16",
    "89": "4.0: 8.39; 6.5: 13.23; 8.5: 16.88; 14.0: 25.90; 16.0: 28.81",
    "102": "20.0: 40.45",
    "104*": "7.0: 16.74; 19.0: 39.82",
    "108": "14.0: 32.46",
    "114": "22.0: 49.92; 28.0: 59.39",
    "127": "4.5: 13.60; 30.0: 71.77",
    "133": "20.0: 55.74; 25.0: 66.58; 28.0: 72.51",
    "140": "11.0: 35.00",
    "152": "28.0: 85.63",
    "165*": "8.5: 32.80; 10.0: 38.22; 12.0: 45.29; 14.0: 52.19; 17.0: 62.04; 22.0: 77.58; "
            "25.0: 86.31; 26.0: 89.12; 32.0: 104.95; 34.0: 109.83; 35.0: 112.20; 36.0: 114.52",
    "168": "8.5: 33.44",
    "178*": "7.5: 31.53; 9.5: 39.47; 17.0: 67.49; 18.0: 71.02; 24.0: 91.14; 32.0: 115.21; "
            "34.0: 120.73; 35.0: 123.42; 36.0: 126.06; 38.0: 131.19; 40.0: 136.12; 42.0: 140.86; "
            "45.0: 147.59",
    "180": "10.0: 41.93; 26.0: 98.75",
    "194": "25.0: 104.20; 30.0: 121.34; 36.0: 140.28; 40.0: 151.92",
    "203": "34.0: 141.71; 36.0: 148.27",
    "324*": "8.5: 66.13; 9.0: 69.91; 17.0: 128.70; 18.0: 135.83; 19.0: 142.90; 24.0: 177.55; "
            "26.0: 191.06; 32.0: 230.42; 34.0: 243.15; 35.0: 249.44; 36.0: 255.67; 38.0: 268.00; "
            "40.0: 280.14; 42.0: 292.07; 45.0: 309.61; 48.0: 326.69; 50.0: 337.84; 56.0: 370.10; "
            "60.0: 390.61; 63.0: 405.48; 65.0: 415.15; 70.0: 438.45; 75.0: 460.52",
    "325": "24.0: 178.16; 45.0: 310.74",
    "351": "19.0: 155.57",
    "356*": "9.5: 81.17; 17.0: 142.11; 19.0: 157.90; 20.0: 165.72; 24.0: 196.49; 26.0: 211.58; "
            "32.0: 255.67; 34.0: 269.98; 35.0: 277.05; 36.0: 284.08; 38.0: 297.99; 40.0: 311.70; "
            "42.0: 325.22; 45.0: 345.12; 48.0: 364.57; 50.0: 377.30; 56.0: 414.29; 60.0: 437.96; "
            "63.0: 455.20; 65.0: 466.44; 70.0: 493.69; 75.0: 519.71",
    "377": "16.0: 142.45",
    "406*": "9.0: 88.11; 17.0: 163.08; 19.0: 181.32; 24.0: 226.08; 26.0: 243.64; 32.0: 295.13; "
            "34.0: 311.90; 35.0: 320.21; 36.0: 328.47; 38.0: 344.84; 40.0: 361.02; 42.0: 377.00; "
            "45.0: 400.60; 48.0: 423.76; 50.0: 438.95; 56.0: 483.34; 60.0: 511.94; 63.0: 532.88; "
            "65.0: 546.59; 70.0: 580.00; 75.0: 612.18",
    "426": "9.0: 92.56; 63.0: 563.96",
    "450": "30.0: 310.74",
    "457*": "9.0: 99.43; 9.5: 104.83; 14.0: 152.94; 16.0: 174.00; 17.0: 184.46; 18.0: 194.86; "
            "24.0: 256.27; 26.0: 276.34; 32.0: 335.38; 34.0: 354.66; 35.0: 364.23; 36.0: 373.75; "
            "38.0: 392.64; 40.0: 411.33; 42.0: 429.82; 45.0: 457.20; 48.0: 484.12; 50.0: 501.83; "
            "56.0: 553.76; 60.0: 587.40; 63.0: 612.11; 65.0: 628.34; 70.0: 668.04; 75.0: 706.51",
    "(465)": "15.0: 166.46",
    "480": "65.0: 665.25; 70.0: 707.78",
    "500": "45.0: 504.95",
    "508*": "9.5: 116.78; 12.0: 146.77; 13.0: 158.69; 14.0: 170.55; 15.0: 182.36; 16.0: 194.12; "
            "17.0: 205.84; 18.0: 217.50; 20.0: 240.68; 22.0: 263.66; 24.0: 286.45; 25.0: 297.77; "
            "26.0: 309.04; 28.0: 331.43; 30.0: 353.62; 32.0: 375.62; 34.0: 397.42; 35.0: 408.25; "
            "36.0: 419.02; 38.0: 440.43; 40.0: 461.63; 42.0: 482.64; 45.0: 513.79; 48.0: 544.49; "
            "56.0: 624.19; 60.0: 662.86; 63.0: 691.34; 65.0: 710.08; 70.0: 756.07; 75.0: 800.83",
    "530": "9.5: 121.95; 14.0: 178.16; 32.0: 393.00; 45.0: 538.28",
    "(550)": "12.0: 159.22",
}

# The catalogue's own metres per kilogram (wall: metres), which replace the rule's.
SEAMLESS_CATALOGUE_METRES = {
    "63.5": "3.0: 0.223214; 3.2: 0.210084; 4.0: 0.170357; 4.5: 0.152671; 5.0: 0.138696; "
            "5.5: 0.127064; 6.0: 0.117508; 6.5: 0.109409; 7.0: 0.102564; 7.5: 0.096525; "
            "8.0: 0.091324; 9.0: 0.082644; 9.5: 0.079051; 10.0: 0.075815; 11.0: 0.070224; "
            "12.0: 0.065616; 13.0: 0.061766; 14.0: 0.058513",
    "70": "3.0: 0.2016129; 3.2: 0.189753; 3.5: 0.174216; 4.0: 0.153609; 4.5: 0.137551; "
          "5.0: 0.124688; 5.5: 0.114285; 6.0: 0.105596; 6.5: 0.098231; 7.0: 0.0919111; "
          "7.5: 0.086505; 8.0: 0.081766; 16.0: 0.046926",
    "73": "3.2: 0.181488; 3.5: 0.166666; 4.0: 0.146842; 4.5: 0.131578; 5.0: 0.119189; "
          "6.0: 0.100908; 6.5: 0.093808; 7.0: 0.087796; 7.5: 0.082508; 8.0: 0.078003; "
          "8.5: 0.073964; 9.0: 0.070372; 9.5: 0.067204; 11.0: 0.059453; 12.0: 0.055401; "
          "13.0: 0.051975; 14.0: 0.049091; 15.0: 0.046598; 16.0: 0.044464; 17.0: 0.042589; "
          "19.0: 0.039525",
    "76": "3.0: 0.18518; 3.2: 0.17421",
    "82.5*": "4.0: 0.12919",
    "480": "35.0: 0.002604",
}

# Sizes the lists offer that the catalogue gives no values for: computed by the rule alone.
SEAMLESS_RULE_ALONE = {
    "457*": "19.0",
    "(465)": "16.0 17.0 18.0 19.0",
    "480": "16.0 17.0 18.0 19.0 20.0 22.0 24.0",
    "500": "16.0 17.0 18.0 19.0 20.0 22.0 24.0",
}

SEAMLESS_HEAD = """\
// Seamless steel pipes: for every outer diameter the walls its list offers, each with its
// kilograms per metre and metres per kilogram, in list order.
//
// Written by tools/size_tables.py with exact decimal arithmetic, not at build time:
// - kilograms per metre = pi x 7.85 x (D - s) x s / 1000, with D the outer diameter and s the
//   wall in millimetres (as the item texts show them, without stars or brackets), pi taken to
//   100 digits, rounded half-up to two decimals; 225 sizes keep the catalogue's own mass,
//   marked "the catalogue's mass" on their rows;
// - metres per kilogram = 1 / (kilograms per metre above), rounded half-up to five decimals;
//   56 sizes keep the catalogue's own value (up to seven decimals), marked "the catalogue's
//   metres per kilogram".
// The 19 sizes marked "by the rule alone" have no catalogue values; they are offered in the
// lists and computed by the rule like any other. Change the script and run it again instead
// of editing this file.

#include "pages/seamless/SeamlessPipeTable.h"

namespace tyz {

namespace {

"""


def seamless_walls(diameter, first, last, left_out):
    run = SEAMLESS_WALLS[SEAMLESS_WALLS.index(first):SEAMLESS_WALLS.index(last) + 1]
    texts = []
    for wall in run:
        if wall in left_out:
            continue
        if diameter in SEAMLESS_STARRED_WALLS and wall in ("2.6", "3.2"):
            wall += "*"
        if diameter in SEAMLESS_BRACKETED_WALLS and wall in ("6.5", "7.5"):
            wall = f"({wall})"
        texts.append(wall)
    return texts


def seamless_table():
    lines = [SEAMLESS_HEAD]
    diameters = []
    notes = 0
    for names, first, last, left_out in SEAMLESS_RUNS:
        for diameter in names.split():
            diameters.append(diameter)
            position = len(diameters)
            masses = parse_values(SEAMLESS_CATALOGUE_MASSES.get(diameter, ""))
            metres = parse_values(SEAMLESS_CATALOGUE_METRES.get(diameter, ""))
            rule_alone = SEAMLESS_RULE_ALONE.get(diameter, "").split()
            lines.append(f'constexpr SizeRow kSeamless{position}[] = {{  // "{diameter}"\n')
            for wall in seamless_walls(diameter, first, last, left_out.split()):
                big, s = number(diameter), number(wall)
                mass = masses[s] if s in masses else half_up(PI * STEEL * (big - s) * s / 1000, 2)
                per_kg = metres[s] if s in metres else per_kilogram(mass)
                kept = [name for name, table in (("mass", masses), ("metres per kilogram", metres))
                        if s in table]
                note = ("the catalogue's " + " and ".join(kept) if kept
                        else "by the rule alone" if wall in rule_alone else None)
                lines.append(row(wall, mass, per_kg, note) + "\n")
                notes += len(kept) + (note == "by the rule alone")
            lines.append("};\n")
    listed = sum(len(parse_values(values)) for table in (SEAMLESS_CATALOGUE_MASSES,
                                                         SEAMLESS_CATALOGUE_METRES)
                 for values in table.values())
    listed += sum(len(walls.split()) for walls in SEAMLESS_RULE_ALONE.values())
    assert notes == listed, f"{listed - notes} listed sizes are not in the lists"
    lines.append("constexpr SizeGroup kSeamless[] = {\n")
    lines += [f'    {{"{d}", kSeamless{n}}},\n' for n, d in enumerate(diameters, 1)]
    lines.append("};\n}  // namespace\n\n"
                 "TwoLevelTable seamlessPipeTable() { return kSeamless; }\n\n"
                 "}  // namespace tyz\n")
    return "".join(lines)


# ---------------------------------------------------------------------------------------------

TABLES = {
    "pages/rolled/StripTable.cpp": strip_table,
    "pages/rolled/RoundBarTable.cpp": round_bar_table,
    "pages/rolled/RodTables.cpp": rod_tables,
    "pages/seamless/SeamlessPipeTable.cpp": seamless_table,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the files with what the rules give instead of writing them")
    args = parser.parse_args()

    differing = []
    for relative, make in TABLES.items():
        path = ROOT / relative
        text = make()
        if not args.check:
            path.write_bytes(text.encode("utf-8"))
            continue
        stored = path.read_bytes().decode("utf-8") if path.exists() else ""
        if stored != text:
            differing.append(relative)
            sys.stdout.writelines(difflib.unified_diff(
                stored.splitlines(keepends=True), text.splitlines(keepends=True),
                f"{relative} (stored)", f"{relative} (by the rules)"))
    if differing:
        print(f"{len(differing)} table(s) differ from their rules: {', '.join(differing)}\n"
              "Run tools/size_tables.py to write them again from the rules.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
