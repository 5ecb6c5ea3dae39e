#pragma once

#include <QStringView>

// Whether one reading of a line of a file looks like text a person typed.
// A file without a mark is read in the code page or as UTF-8; ASCII reads
// alike in both, so only the letters beyond it are looked at. Signs that a
// reading is not text:
// - a control, unassigned or private character, or the replacement mark;
// - a symbol, a spacing accent or an invisible character after a letter
//   beyond ASCII and before a letter or another such symbol ("Ă©n", "Ăˇr",
//   "â€ś");
// - a word that is neither lowercase, capitals, nor a capital then
//   lowercase ("KazĂ", "ĂśZEM", "SPč");
// - letters of two scripts in one word ("PӣNOC").
class plausibleText
{
public:
    static bool holds(QStringView line);
};
