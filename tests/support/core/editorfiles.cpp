/*
 * Builds the bytes of an editor file from a list of lines and a way of saving it, and supplies the
 * rows of a data-driven opening test. Each row gives the saving, the field written, the text put
 * in the file and the text the field should show once opened. Rows cover every encoding and
 * line-end variant that bytes() can produce.
 */
#include "editorfiles.h"

#include <QStringEncoder>
#include <QTest>

namespace editorFiles {

QByteArray bytes(const QStringList &lines, saving how)
{
    // Every line, the last included, gets a line end: CR CR LF for lineEndsTwice, CR LF otherwise.
    const QLatin1String lineEnd(how == saving::lineEndsTwice ? "\r\r\n" : "\r\n");
    QString text;
    for (const QString &line : lines)
        text += line + lineEnd;
    switch (how) {
    case saving::utf8WithMark:
        return "\xEF\xBB\xBF" + text.toUtf8();
    case saving::utf8:
        return text.toUtf8();
    case saving::utf16le:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text);
    case saving::utf16be:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(text);
    // Both of these fall out of the switch, so they are encoded as windows-1250.
    case saving::program:
    case saving::lineEndsTwice:
        break;
    }
    return QStringEncoder("windows-1250").encode(text);
}

void addOpeningRows()
{
    QTest::addColumn<saving>("how");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<QString>("shown"); // empty: the file is refused, the field keeps its text

    const QString accents = QStringLiteral("Leállítás ő é");
    QTest::newRow("CR CR LF") << saving::lineEndsTwice << "m_nev" << "Kazan" << "Kazan";
    // The expected text drops the lone CR rather than splitting the line.
    QTest::newRow("CR inside a line") << saving::program << "m_nev" << "Kaz\ran" << "Kazan";
    QTest::newRow("UTF-8 with its mark") << saving::utf8WithMark << "riaszto_stop" << accents << accents;
    QTest::newRow("UTF-8 without a mark") << saving::utf8 << "riaszto_stop" << accents << accents;
    QTest::newRow("UTF-16 LE with its mark") << saving::utf16le << "riaszto_stop" << accents << accents;
    QTest::newRow("UTF-16 BE with its mark") << saving::utf16be << "riaszto_stop" << accents << accents;
    QTest::newRow("a NUL byte: damaged") << saving::program << "m_nev" << QStringLiteral("Kaz%1an").arg(QChar(0))
                                         << "";
    // Each pair of capitals is valid UTF-8 too ("ÓŁ" is D3 A3, "ÄŤ" is C4 8D: "č").
    const QString capitals = QStringLiteral("PÓŁNOC NÍŽE ÚŽ");
    // Expected back unchanged, so the file must be read as the code page even though its bytes
    // also decode as UTF-8.
    QTest::newRow("code page capitals") << saving::program << "riaszto_stop" << capitals << capitals;
    const QString readableAsUtf8 = QStringLiteral("SPÄŤ ÄŽ ALARMĂ–1");
    QTest::newRow("code page capitals that read as UTF-8 letters too")
        << saving::program << "riaszto_stop" << readableAsUtf8 << readableAsUtf8;
}

} // namespace editorFiles
