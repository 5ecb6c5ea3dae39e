/*
 * Qt Test cases for paramFile, which writes a form of text and check-box values as a CR LF text
 * file and reads such files back line by line. Before each test slot, init gives it a fresh
 * temporary folder and the path "unit.vrk" inside it. The test puts bytes there with the helpers,
 * then calls paramFile::read with neededLines or paramFile::write. It then checks the lines,
 * holdsForm, the values, the refusals and the bytes left on disk. Each data-driven slot is fed
 * rows by its _data partner, so both must declare the same columns in the same order. Tests that
 * need a named pipe, a file-size limit or Linux file-system ids are compiled only on those
 * platforms and skip elsewhere.
 */
#include "linksettings.h"
#include "paramfile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The form's layout on disk is 35 text lines, then 16 check-box lines, 51 in all. neededLines adds
// the display lines that may follow, and lineCounts' 60-line row expects reading to stop one line
// past that sum, at 55.
const int textCount = 35;
const int flagCount = 16;
const int fieldCount = textCount + flagCount;
const int neededLines = fieldCount + paramFile::displayLineCount;

formValues sampleForm()
{
    // Every text ends in a space and most hold letters beyond ASCII, so a round trip also checks
    // that trailing spaces and those letters survive.
    formValues form;
    for (int i = 1; i <= textCount; ++i)
        form.texts.append(QStringLiteral("mező %1 ").arg(i));
    // An empty first field checks that an empty line is written and read back as an empty string.
    form.texts[0] = QString();
    form.texts[3] = QStringLiteral("Kő és fű");
    // Ticked for k = 0, 3, 6, 9, 12 and 15, six of sixteen: the first box is ticked and the second
    // is not, which roundTripKeepsEveryField checks as "1" and "0".
    for (int k = 0; k < flagCount; ++k)
        form.flags.append(k % 3 == 0);
    return form;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that can't be opened yields an empty array, so a missing file compares equal to empty
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// count lines "line 1" .. "line <count>", each ended by CR LF.
QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// Writes bytes to the file count times over, without holding them all.
void appendRepeated(QFile &file, const QByteArray &bytes, qint64 count)
{
    for (qint64 i = 0; i < count; ++i)
        QCOMPARE(file.write(bytes), bytes.size());
}

constexpr qint64 megabyte = 1024 * 1024;

// text in UTF-16 behind its mark, in either byte order.
QByteArray utf16(const char16_t *text, bool bigEndian)
{
    // With WriteBom the encoder puts the byte-order mark first, which the UTF-16 rows of lineEnds
    // need for the file to be taken as UTF-16 in that byte order.
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf16(text));
}

// Each letter of the code page above 0x7F, in the order of its bytes.
QByteArray codePageLetters()
{
    QByteArray letters;
    // All 128 bytes from 0x80 to 0xFF, one each; lineEnds decodes the same bytes as windows-1250
    // to build its expected line.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        letters += char(byte);
    return letters;
}

} // namespace

// Registers the refusal reason with the meta-type system, so QTest::addColumn and QFETCH can carry
// it in data rows.
Q_DECLARE_METATYPE(paramFile::Refusal::Why)

class FilesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTripKeepsEveryField();
    void writesOnlyWhatReadsBack_data();
    void writesOnlyWhatReadsBack();
    void lineCounts_data();
    void lineCounts();
    void checkBoxLines_data();
    void checkBoxLines();
    void lineEnds_data();
    void lineEnds();
    void unmarkedFiles_data();
    void unmarkedFiles();
    void displayLines_data();
    void displayLines();
    void hugeFiles_data();
    void hugeFiles();
    void tailBeyondTheNeededLinesIsNeverRead();
    void saveIntoMissingFolderFails();
    void failedWriteKeepsOldFile();
    void saveOverWritableFileInReadOnlyFolder();
    void fileName_data();
    void fileName();

private:
    // Replaced in init before each test, which destroys the previous QTemporaryDir and with it the
    // previous test's files.
    std::unique_ptr<QTemporaryDir> dir;
    // The file each test writes and reads, "unit.vrk" inside dir.
    QString path;
};

void FilesTest::init()
{
    // init runs before every test function and data row, so no test sees files left by another.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    path = dir->filePath(QStringLiteral("unit.vrk"));
}

void FilesTest::roundTripKeepsEveryField()
{
    const formValues form = sampleForm();
    QVERIFY(paramFile::write(path, form).written);

    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts of CR LF pairs, of LF and of CR show that each of the 51 lines ends in exactly
    // CR LF, with no bare CR or LF inside any text.
    QCOMPARE(bytes.count("\r\n"), fieldCount);
    QCOMPARE(bytes.count('\n'), fieldCount);
    QCOMPARE(bytes.count('\r'), fieldCount);

    // neededLines only caps how many lines are read; the file has just 51, so all of them come
    // back.
    const paramFile file = paramFile::read(path, neededLines);
    QCOMPARE(file.lines().size(), fieldCount);
    QVERIFY(file.holdsForm(fieldCount));
    const formValues back = file.values(textCount, flagCount);
    // The texts compare equal including the empty first one and each trailing space.
    QCOMPARE(back.texts, form.texts);
    QCOMPARE(back.flags, form.flags);
    // Flag 0 is ticked and flag 1 is not, so the first two check-box lines must read "1" and "0".
    QCOMPARE(file.lines().at(textCount), QStringLiteral("1"));
    QCOMPARE(file.lines().at(textCount + 1), QStringLiteral("0"));
}

void FilesTest::writesOnlyWhatReadsBack_data()
{
    using Why = paramFile::Refusal::Why;
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QByteArray>("bytes"); // the file after the save
    QTest::addColumn<int>("line");         // the line refused; -1 when written
    QTest::addColumn<Why>("why");
    QTest::addColumn<QString>("detail");   // the letter as shown, or the line read back

    // Each row starts from this old content. Refused rows expect it unchanged; the one written row
    // expects only its two text lines, since form.flags is empty.
    const QByteArray old("old\r\n");
    const Why missing = Why::missingLetter;
    QTest::newRow("code page letters") << QStringList{"ő é", "€Ő"} << QByteArray("\xf5 \xe9\r\n\x80\xd5\r\n") << -1
                                       << missing << "";
    QTest::newRow("n tilde") << QStringList{"ő", "Peña"} << old << 1 << missing << "\"ñ\" (U+00F1)";
    QTest::newRow("line separator") << QStringList{"a\u2028b"} << old << 0 << missing << "\"\u2028\" (U+2028)";
    // A character outside the basic plane counts once.
    QTest::newRow("emoji") << QStringList{"x\U0001F600yЖ"} << old << 0 << missing << "\"\U0001F600\" (U+1F600)";
    QTest::newRow("NUL") << QStringList{"ok", QStringLiteral("a") + QChar(0)} << old << 1 << missing
                         << QStringLiteral("\"") + QChar(0) + QStringLiteral("\" (U+0000)");
    // A field's length limit keeps the first half of the emoji.
    QTest::newRow("half an emoji") << QStringList{"ok", QString::fromUtf16(u"Riasztas vege 1\xD83D")} << old << 1
                                   << Why::halfLetter << "";
    QTest::newRow("LF inside") << QStringList{"Gate\nNorth", "x"} << old << 0 << Why::lineBreak << "";
    // The reader drops a CR inside a line, so "--\r-" would read back as the end line "---". The
    // row expects it refused as a line break.
    QTest::newRow("CR inside reads as ---") << QStringList{"a", "--\r-"} << old << 1 << Why::lineBreak << "";
    // "---" alone is refused, because reading a file stops at that line.
    QTest::newRow("end line") << QStringList{"a", "---", "b"} << old << 1 << Why::endLine << "";
    // "---x" is accepted, so the refusal falls on the next line's "ñ".
    QTest::newRow("starts like the end line") << QStringList{"---x", "Peña"} << old << 1 << missing
                                              << "\"ñ\" (U+00F1)";
    // Code page bytes that are valid UTF-8 (C3 A1 is "á") and read as no text would open as UTF-8.
    QTest::newRow("reads as UTF-8") << QStringList{"x", "KazĂˇn"} << old << 1 << Why::readsOtherwise << "Kazán";
    // readBack holds "x", which is what the saved file would read as.
    QTest::newRow("starts like a UTF-8 mark") << QStringList{"ď»żx"} << old << 0 << Why::readsOtherwise << "x";
}

void FilesTest::writesOnlyWhatReadsBack()
{
    QFETCH(QStringList, texts);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(paramFile::Refusal::Why, why);
    QFETCH(QString, detail);

    // The old content lets each refused row show that a refusal leaves the file as it was.
    writeBytes(path, "old\r\n");
    formValues form;
    form.texts = texts;
    const paramFile::WriteResult result = paramFile::write(path, form);
    QCOMPARE(result.refusal.line, line);
    // A save counts as written exactly when the refusal line is -1.
    QCOMPARE(result.written, line < 0);
    QCOMPARE(readBytes(path), bytes);
    if (line < 0)
        return;
    QCOMPARE(result.refusal.why, why);
    // detail is checked only for the two reasons that carry one.
    if (why == paramFile::Refusal::Why::readsOtherwise)
        QCOMPARE(result.refusal.readBack, detail);
    if (why == paramFile::Refusal::Why::missingLetter)
        QCOMPARE(result.refusal.shownLetter(), detail);
}

void FilesTest::lineCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("linesRead");
    QTest::addColumn<bool>("holdsForm");

    // 50 lines are one short of the 51 fields, so the file holds no form even though every line is
    // read.
    QTest::newRow("50 lines") << numberedLines(50) << 50 << false;
    QTest::newRow("51 lines") << numberedLines(51) << 51 << true;
    QTest::newRow("54 lines") << numberedLines(54) << 54 << true;
    // Reading stops at neededLines + 1 = 55 lines though the file has 60.
    QTest::newRow("60 lines: one past the needed") << numberedLines(60) << 55 << true;
    // Reading ends at the first "---" and keeps it, so 19 numbered lines plus the end line give
    // 20.
    QTest::newRow("end line at 20") << numberedLines(19) + "---\r\n" + numberedLines(40) << 20
                                    << false;
    QTest::newRow("end line as 51") << numberedLines(50) + "---\r\n" + numberedLines(5) << 51
                                    << true;
    // "--- " with a trailing space is no end line, so reading runs on to the 55-line limit.
    QTest::newRow("end line with space") << numberedLines(50) + "--- \r\n" + numberedLines(5)
                                         << 55 << true;
}

void FilesTest::lineCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, linesRead);
    QFETCH(bool, holdsForm);

    writeBytes(path, bytes);
    const paramFile file = paramFile::read(path, neededLines);
    QCOMPARE(file.lines().size(), linesRead);
    QCOMPARE(file.holdsForm(fieldCount), holdsForm);
    if (!holdsForm)
        return;
    const formValues form = file.values(textCount, flagCount);
    QCOMPARE(form.texts.size(), textCount);
    QCOMPARE(form.flags.size(), flagCount);
    QCOMPARE(form.texts.first(), QStringLiteral("line 1"));
    QCOMPARE(form.texts.last(), QStringLiteral("line 35"));
    // The last box's line is "line 51" or "---": unticked either way.
    QCOMPARE(form.flags.last(), false);
}

void FilesTest::checkBoxLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ticked");

    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    // Only the exact line "1" ticks a box; any space, a doubled digit or a word leaves it
    // unticked.
    QTest::newRow("space before") << QByteArray(" 1") << false;
    QTest::newRow("space after") << QByteArray("1 ") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("word") << QByteArray("igen") << false;
    QTest::newRow("11") << QByteArray("11") << false;
}

void FilesTest::checkBoxLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, ticked);

    // Box 6 gets the row's line, box 5 gets "1" and every other box "0". A line read into the
    // wrong box would then change the counts checked below.
    const int box = 6;
    QByteArray bytes = numberedLines(textCount);
    for (int k = 0; k < flagCount; ++k)
        bytes += (k == box ? line : QByteArray(k == box - 1 ? "1" : "0")) + "\r\n";
    writeBytes(path, bytes);

    const formValues form = paramFile::read(path, neededLines).values(textCount, flagCount);
    QCOMPARE(form.flags.at(box), ticked);
    QCOMPARE(form.flags.at(box - 1), true);
    // There must be exactly one ticked box besides box 5 when the row expects a tick, and none
    // otherwise.
    QCOMPARE(form.flags.count(true), ticked ? 2 : 1);
}

void FilesTest::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // Even an empty file reads as one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{QString()};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\n\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    // A CR inside a line is dropped, not taken as a line end.
    QTest::newRow("CR inside") << QByteArray("Kaz\ran\r\n") << QStringList{"Kazan"};
    // CR CR LF ends a line once, with no empty line between.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\n\r\r\nb\r\r\n") << QStringList{"a", "", "b"};
    // Reading stops after the end line and keeps it.
    QTest::newRow("stops after end line") << QByteArray("a\r\n---\r\nb\r\n")
                                          << QStringList{"a", "---"};
    QTest::newRow("end line, CR CR LF") << QByteArray("a\r\r\n---\r\r\nb\r\r\n")
                                        << QStringList{"a", "---"};
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" "K\xC5\x91 \xC3\xA9s\r\n---\r\n")
                                         << QStringList{"K\u0151 \u00E9s", "---"};
    // Only a mark at the very start is stripped; a later one stays in the text as U+FEFF.
    QTest::newRow("UTF-8, a mark in a line") << QByteArray("\xEF\xBB\xBF" "a\r\n\xEF\xBB\xBF" "b\r\n")
                                             << QStringList{"a", QStringLiteral("\uFEFFb")};
    // Valid UTF-8 without a mark at the start: the later one is text.
    QTest::newRow("mark after the start") << QByteArray("\xC3\xA1\r\n\xEF\xBB\xBF\r\n")
                                          << QStringList{"\u00E1", QStringLiteral("\uFEFF")};
    // A unit holding 0x0A inside a letter ("Ċ" is 0A 01 in UTF-16 LE, "Ā" and U+0A41 are 01 00 0A 41
    // in UTF-16 BE) ends no line.
    QTest::newRow("UTF-16 LE with its mark") << utf16(u"Kő Ċ\r\n---\r\n", false)
                                             << QStringList{"K\u0151 \u010A", "---"};
    QTest::newRow("UTF-16 BE with its mark") << utf16(u"\u0100\u0A41 é\r\n\r\nb", true)
                                             << QStringList{"\u0100\u0A41 \u00E9", "", "b"};
    QTest::newRow("UTF-8 without a mark") << QByteArray("a\r\nLe\xC3\xA1ll\xC3\xADt\xC3\xA1s\r\n")
                                          << QStringList{"a", "Le\u00E1ll\u00EDt\u00E1s"};
    // "Ă©" is valid UTF-8 on its own; the file is not.
    QTest::newRow("every code page letter above 0x7F")
        << "\xC3\xA9\r\n" + codePageLetters() + "\r\n"
        << QStringList{"Ă©", QStringDecoder("windows-1250").decode(codePageLetters())};
    // Valid UTF-8 too, but read so they give letters the code page lacks (D3 A3 is "ӣ").
    QTest::newRow("code page capitals side by side") << QByteArray("P\xD3\xA3NOC\r\nN\xCD\x8E" "E \xDA\x8E\r\n")
                                                     << QStringList{"PÓŁNOC", "NÍŽE ÚŽ"};
    QTest::newRow("UTF-8 with a letter the code page lacks") << QByteArray("Pe\xC3\xB1" "a \xC5\x91\r\n")
                                                             << QStringList{"Peña ő"};
    // With LF alone a line can end inside a UTF-8 letter ("ó" is F3): no letter to be continued.
    QTest::newRow("a line ends in ó, LF ends") << QByteArray("\xC3\xA9\nPince ajt\xF3\n")
                                                << QStringList{"Ă©", "Pince ajtó"};
    QTest::newRow("a line ends in ó, no final LF") << QByteArray("\xC3\xA9\nPince ajt\xF3")
                                                    << QStringList{"Ă©", "Pince ajtó"};
    // The length is given because the data holds a NUL. A NUL anywhere makes the whole file read
    // as one empty line.
    QTest::newRow("a NUL byte: damaged") << QByteArray("a\r\nb\0c\r\n", 8) << QStringList{QString()};
    QTest::newRow("UTF-16 without a mark: damaged") << QByteArray("a\0\r\0\n\0", 6) << QStringList{QString()};
    // The cut falls inside "ő": its first byte must not spoil the next line.
    QTest::newRow("UTF-8 letter cut at the limit")
        << QByteArray("\xEF\xBB\xBF") + QByteArray(paramFile::maxLineBytes - 1, 'x') + "\xC5\x91\r\n\xC5\x91\r\n"
        << QStringList{QString(paramFile::maxLineBytes - 1, QLatin1Char('x')) + QChar::ReplacementCharacter, "\u0151"};
}

void FilesTest::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    writeBytes(path, bytes);
    QCOMPARE(paramFile::read(path, neededLines).lines(), lines);
}

void FilesTest::unmarkedFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");        // saved as UTF-8 without a mark; otherwise in the code page
    QTest::addColumn<QString>("refused"); // the letter a save refuses, as shown; empty: saved

    // Valid UTF-8 too ("ÄŤ" is C4 8D, "č"; "Ă–" is C3 96, "Ö"), yet text as the code page reads them.
    for (const char *text : {"SPÄŤ", "PÄŤ", "ÄŽ", "ALARMĂ–1", "PÓŁNOC NÍŽE ÚŽ", "KAZÁN", "CZĘŚĆ", "RÓŻA"})
        QTest::addRow("code page: %s", text) << QString::fromUtf8(text) << false << "";
    for (const char *text : {"Kazán", "KAZÁN", "ÉVA", "ŐR", "ÜZEM", "Hőfok", "čerpadlo", "Pest–Buda don’t é"})
        QTest::addRow("UTF-8: %s", text) << QString::fromUtf8(text) << true << "";
    QTest::newRow("UTF-8: Peña ő") << QStringLiteral("Peña ő") << true << "\"ñ\" (U+00F1)";
}

void FilesTest::unmarkedFiles()
{
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    QFETCH(QString, refused);
    // The bytes a save is expected to produce, whichever encoding the file was read from.
    const QByteArray inCodePage = QStringEncoder("windows-1250").encode(text + "\r\n");
    // Rows with utf8 set are stored as UTF-8 without a mark, the others in the code page.
    writeBytes(path, utf8 ? (text + "\r\n").toUtf8() : inCodePage);
    QCOMPARE(paramFile::read(path, neededLines).lines(), QStringList{text});

    // Saved again, it is in the code page: byte for byte what a code page file was.
    formValues form;
    form.texts = QStringList{text};
    const paramFile::WriteResult saved = paramFile::write(path, form);
    // A save succeeds only for rows with no refused letter.
    QCOMPARE(saved.written, refused.isEmpty());
    if (saved.written)
        QCOMPARE(readBytes(path), inCodePage);
    else
        QCOMPARE(saved.refusal.shownLetter(), refused);
}

void FilesTest::displayLines_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QStringList>("expected"); // link, about, picture

    QTest::newRow("none") << QByteArray() << QStringList{"old link", "old about", "old picture"};
    QTest::newRow("link only") << QByteArray("<a href=\"x\">x</a>\r\n")
                               << QStringList{"<a href=\"x\">x</a>", "old about", "old picture"};
    QTest::newRow("all three") << QByteArray("link\r\nabout\r\n:/img/img/a.png\r\nmore\r\n")
                               << QStringList{"link", "about", ":/img/img/a.png"};
    QTest::newRow("end line") << QByteArray("---\r\nabout\r\n")
                              << QStringList{"---", "old about", "old picture"};
}

void FilesTest::displayLines()
{
    QFETCH(QByteArray, extra);
    QFETCH(QStringList, expected);

    // 51 numbered field lines come first, then the row's extra lines where the display lines go.
    writeBytes(path, numberedLines(fieldCount) + extra);
    linkSettings settings;
    settings.linkText = QStringLiteral("old link");
    settings.aboutText = QStringLiteral("old about");
    settings.imagePath = QStringLiteral("old picture");
    // Lines after the fields replace link, about and picture in that order. Where the file has
    // none, the old value stays, and an end line is taken as the link and leaves the other two
    // unchanged.
    paramFile::read(path, neededLines).takeDisplayLines(fieldCount, settings);
    QCOMPARE(QStringList({settings.linkText, settings.aboutText, settings.imagePath}), expected);
}

void FilesTest::hugeFiles_data()
{
    QTest::addColumn<int>("shortLinesBefore");
    QTest::addColumn<qint64>("longLineBytes"); // one line of 'x' after them; 0: none
    QTest::addColumn<qint64>("shortLinesAfter");
    QTest::addColumn<int>("linesRead");

    // 6-byte lines filling about 50 MB; reading stops at neededLines + 1 lines.
    QTest::newRow("50 MB of short lines") << 0 << qint64(0) << 50 * megabyte / 6 << neededLines + 1;
    // One 50 MB line with no line end comes back as a single line, cut to maxLineBytes.
    QTest::newRow("one 50 MB line") << 0 << 50 * megabyte << qint64(0) << 1;
    QTest::newRow("a long line among short ones") << 2 << 3 * megabyte << qint64(100)
                                                  << neededLines + 1;
    QTest::newRow("a line just at the limit") << 2 << paramFile::maxLineBytes << qint64(100)
                                              << neededLines + 1;
    // 51 short lines then a 3 MB one give fieldCount + 1 lines, and the form is there.
    QTest::newRow("a long last line") << fieldCount << 3 * megabyte << qint64(0) << fieldCount + 1;
}

void FilesTest::hugeFiles()
{
    QFETCH(int, shortLinesBefore);
    QFETCH(qint64, longLineBytes);
    QFETCH(qint64, shortLinesAfter);
    QFETCH(int, linesRead);
    {
        // The scope closes the file, so every byte is on disk before the read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        appendRepeated(file, "line\r\n", shortLinesBefore);
        // The long line is written in whole-megabyte chunks, then its remainder one byte at a
        // time. For example, 3 MB is three chunks and no single bytes, so no buffer of its full
        // size is ever held.
        appendRepeated(file, QByteArray(megabyte, 'x'), longLineBytes / megabyte);
        appendRepeated(file, "x", longLineBytes % megabyte);
        // CR LF ends the long line only when the row has one.
        appendRepeated(file, "\r\n", longLineBytes > 0 ? 1 : 0);
        appendRepeated(file, "line\r\n", shortLinesAfter);
    }

    const paramFile file = paramFile::read(path, neededLines);
    QCOMPARE(file.lines().size(), linesRead);
    // Any result with at least fieldCount lines holds the form; the single 50 MB line does not.
    QCOMPARE(file.holdsForm(fieldCount), linesRead >= fieldCount);
    if (longLineBytes > 0) {
        // The long line comes back cut to maxLineBytes, or whole when it is shorter.
        QCOMPARE(file.lines().at(shortLinesBefore).size(), qMin(longLineBytes, paramFile::maxLineBytes));
        // The rest of the long line is skipped, not taken for lines of its own.
        QCOMPARE(file.lines().value(shortLinesBefore + 1, QStringLiteral("line")), QStringLiteral("line"));
    }
}

void FilesTest::tailBeyondTheNeededLinesIsNeverRead()
{
#ifdef Q_OS_UNIX
    // A pipe in place of the file: the writer offers 50 MB and learns when
    // the reader lets go, so how much it could write is what was read.
    const QByteArray fifo = QFile::encodeName(path);
    // path becomes a named pipe, so paramFile::read opens its read end.
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    // With SIGPIPE ignored, a write after the reader has closed fails instead of ending the
    // process, and the writer's loop stops.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<qint64> written{0};
    std::thread writer([&] {
        // The open blocks until a reader opens the pipe.
        const int fd = ::open(fifo.constData(), O_WRONLY);
        const QByteArray lines = numberedLines(1000);
        // The loop stops after 50 MB, on a failed write, or at once if the open failed.
        while (fd >= 0 && written < 50 * megabyte) {
            const ssize_t count = ::write(fd, lines.constData(), size_t(lines.size()));
            if (count <= 0)
                break;
            written += count;
        }
        if (fd >= 0)
            ::close(fd);
    });
    // Runs on this thread while the writer keeps filling the pipe.
    const paramFile file = paramFile::read(path, neededLines);
    // A writer still waiting for its reader is let go.
    const int release = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    if (release >= 0)
        ::close(release);
    // The thread is joined before SIGPIPE's old handler returns, so no write runs with the default
    // handler in place.
    writer.join();
    std::signal(SIGPIPE, oldHandler);

    QCOMPARE(file.lines().size(), neededLines + 1);
    QCOMPARE(file.lines().first(), QStringLiteral("line 1"));
    // written counts all that went into the pipe, buffered bytes included. Under a megabyte shows
    // the read stopped long before the 50 MB on offer.
    QVERIFY2(written < megabyte, qPrintable(QStringLiteral("%1 bytes read").arg(written.load())));
#else
    QSKIP("needs a named pipe");
#endif
}

void FilesTest::saveIntoMissingFolderFails()
{
    // The folder doesn't exist, so the write must fail, report an error and leave no file there.
    const QString missing = dir->filePath(QStringLiteral("no such folder/unit.vrk"));
    const paramFile::WriteResult result = paramFile::write(missing, sampleForm());
    QVERIFY(!result.written);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(!QFile::exists(missing));
}

void FilesTest::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    // 51 lines of old content, compared byte for byte after the failed save.
    const QByteArray old = numberedLines(fieldCount);
    writeBytes(path, old);

    // A file-size limit far below the new file's size makes the write fail
    // half-way, whoever runs the test.
    rlimit saved{};
    // The current limits are kept so they can be restored once write returns.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // 64 bytes is far less than the form's 51 lines. Only the soft limit changes, so the saved
    // limits can be set back.
    tight.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const paramFile::WriteResult result = paramFile::write(path, sampleForm());
    // Limits and handler are restored before any check, so a failing check can't leave the test
    // process limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!result.written);
    QVERIFY(!result.error.isEmpty());
    // The old file must be unchanged byte for byte, with no other file left in the folder.
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"unit.vrk"});
#else
    QSKIP("needs a file-size limit");
#endif
}

void FilesTest::saveOverWritableFileInReadOnlyFolder()
{
#ifdef Q_OS_LINUX
    // A subfolder that will lose its write permission, holding a file anyone may write.
    const QString folder = dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/unit.vrk");
    writeBytes(target, "old\r\n");
    const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The temporary folder gets read and enter rights for group and others, so the other
    // file-system user can reach "shared". Owner write stays so the folder can still be cleaned
    // up.
    QVERIFY(QFile::setPermissions(dir->path(), readAndEnter | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                              | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    // "shared" becomes read and enter only, so no file can be created or renamed in it.
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    // Root passes every permission check; as another user for files it
    // meets the folder's as a user would.
    const uid_t nobody = 65534;
    // The file-system uid is switched only when running as root, since root would pass the
    // folder's permission checks anyway.
    const bool root = geteuid() == 0;
    if (root)
        setfsuid(nobody);
    const paramFile::WriteResult result = paramFile::write(target, sampleForm());
    // Switched back right after the write, before any check.
    if (root)
        setfsuid(0);
    // Owner write is given back so the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(folder, readAndEnter | QFile::WriteOwner));

    QVERIFY2(result.written, qPrintable(result.error));
    QCOMPARE(paramFile::read(target, neededLines).values(textCount, flagCount).texts, sampleForm().texts);
    // The file was saved in place: its texts read back, and no other file appeared in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"unit.vrk"});
#else
    QSKIP("needs Linux file permissions");
#endif
}

void FilesTest::fileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "/home/x/unit.vrk" << "unit.vrk";
    QTest::newRow("two dots") << "/home/x/unit.a.vrk" << "unit.a.vrk";
    // A name without a dot is shown with a dot appended; a dot in a folder name does not count.
    QTest::newRow("no dot") << "/home/x/unit" << "unit.";
    QTest::newRow("dotted folder") << "/home/x.y/unit" << "unit.";
    QTest::newRow("relative") << "varlok_default.dll" << "varlok_default.dll";
}

void FilesTest::fileName()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(paramFile::fileName(path), shown);
}

// A test main with no GUI application object, running every private slot of FilesTest.
QTEST_GUILESS_MAIN(FilesTest)
#include "test_files.moc"
