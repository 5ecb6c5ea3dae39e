#include "plausibletext.h"

#include <QChar>
#include <QList>
#include <algorithm>

namespace {

using codePoints = QList<uint>;

bool beyondAscii(uint c)
{
    return c > 0x7F;
}

// No person types it: a control, an unassigned or private character, or
// the mark a decoder leaves for bytes it could not read.
bool notText(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return true;
    default:
        return c == QChar::ReplacementCharacter;
    }
}

// A spacing accent ("ˇ" is a modifier letter, "˘" a modifier symbol).
bool isSpacingAccent(uint c)
{
    return QChar::category(c) == QChar::Letter_Modifier || QChar::category(c) == QChar::Symbol_Modifier;
}

bool isLetter(uint c)
{
    return QChar::isLetter(c) && !isSpacingAccent(c);
}

// Punctuation, a symbol, a spacing accent or an invisible character beyond
// ASCII: anything but a letter, mark, digit or space.
bool isSymbol(uint c)
{
    return beyondAscii(c) && !isLetter(c) && !QChar::isNumber(c) && !QChar::isMark(c) && !QChar::isSpace(c);
}

// A symbol at i after a letter beyond ASCII and before a letter or another
// symbol: how the code page shows the second byte of a UTF-8 letter. After
// an ASCII letter it is plain punctuation ("don’t", "Pest–Buda").
bool symbolInsideAWord(const codePoints &text, qsizetype i)
{
    if (!isSymbol(text.at(i)) || i == 0 || i + 1 == text.size())
        return false;
    const uint before = text.at(i - 1);
    const uint next = text.at(i + 1);
    return beyondAscii(before) && isLetter(before) && (isLetter(next) || isSymbol(next));
}

// Lowercase, capitals, or a capital then lowercase. Letters without the
// other case ("ß" among capitals) do not count.
bool wellCased(const codePoints &word)
{
    bool lowerSeen = false;
    bool upperAfterFirst = false;
    bool first = true;
    for (const uint c : word) {
        const bool upper = QChar::toLower(c) != c;
        if (!upper && QChar::toUpper(c) == c)
            continue;
        lowerSeen = lowerSeen || !upper;
        upperAfterFirst = upperAfterFirst || (upper && !first);
        first = false;
    }
    return !(lowerSeen && upperAfterFirst);
}

bool oneScript(const codePoints &word)
{
    QChar::Script seen = QChar::Script_Unknown;
    for (const uint c : word) {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown)
            continue;
        if (seen != QChar::Script_Unknown && script != seen)
            return false;
        seen = script;
    }
    return true;
}

// The words (runs of letters and marks) that hold a letter beyond ASCII.
QList<codePoints> wordsBeyondAscii(const codePoints &text)
{
    QList<codePoints> words;
    codePoints word;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (isLetter(text.at(i)) || QChar::isMark(text.at(i)))) {
            word.append(text.at(i));
            continue;
        }
        if (std::any_of(word.cbegin(), word.cend(), beyondAscii))
            words.append(word);
        word.clear();
    }
    return words;
}

} // namespace

bool plausibleText::holds(QStringView line)
{
    const codePoints text = line.toUcs4();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (beyondAscii(text.at(i)) && (notText(text.at(i)) || symbolInsideAWord(text, i)))
            return false;
    }
    const QList<codePoints> words = wordsBeyondAscii(text);
    return std::all_of(words.cbegin(), words.cend(),
                       [](const codePoints &word) { return wellCased(word) && oneScript(word); });
}
