/*
 * Tests the load dialog dload against a simulated serial unit (simUnit) mapped as COM3. Each test
 * builds linkSettings with loadSettings(), constructs the dialog and waits for the outcome with
 * completed(). The dialog's worker runs without show(). The tests check the bytes the unit
 * received, the message label, the buttons, the lines caught by debugCapture and how the dialog
 * closes. Several tests then start a second dialog or a deviceExchange on the same port, which
 * only works once the first worker has stopped and let the port go.
 */
#include "debugcapture.h"
#include "deviceexchange.h"
#include "dload.h"
#include "driverstandin.h"
#include "linksettings.h"
#include "modal.h"
#include "seriallink.h"
#include "simunit.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Expected text of the "kiiras" label after a load that succeeded; failureText is the one after
// any failure.
const QString successText = QStringLiteral("Sikeres betöltés.");
const QString failureText =
    QStringLiteral("Betöltés hiba.\nTipp: ellenőrizze az eszközt és a beállításokat.");
// One byte on the line at 1200 baud: ten bits.
constexpr auto byteTime = std::chrono::nanoseconds(std::chrono::seconds(10)) / 1200;
// Short read wait for the cases where the unit falls silent.
constexpr int shortWaitMs = 300;

// A model-2 record of 43 fields "f0" .. "f42", each followed by '|'.
QString record43()
{
    // Gives "f0|f1|...|f42|", 162 characters with a trailing separator and nothing after it.
    QString text;
    for (int i = 0; i < 43; ++i)
        text += QStringLiteral("f%1|").arg(i);
    return text;
}

// The expected wire form of a record: each field on its own CRLF-terminated line, then lastLine
// and CRLF, so 44 lines in all. An empty lastLine leaves a bare "\r\n".
QByteArray lines43(const QByteArray &lastLine)
{
    QByteArray lines;
    for (int i = 0; i < 43; ++i)
        lines += "f" + QByteArray::number(i) + "\r\n";
    return lines + lastLine + "\r\n";
}

linkSettings loadSettings(const QString &frameText)
{
    // Only the port and the record text are set; every other setting keeps its default.
    linkSettings settings;
    settings.port = QStringLiteral("COM3");
    settings.frameText = frameText;
    return settings;
}

QString message(const dload &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("kiiras"))->text();
}

QDialogButtonBox *buttons(const dload &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

// Waits until the worker's outcome is on show. Once the unit has taken a
// whole record and the program has read all the unit sent, no byte is to
// come: the outcome is due then, not a read wait later. The short bound must
// outlast the read wait of a test whose unit answers fewer than two bytes.
bool completed(const dload &dialog, const simUnit &unit)
{
    // A button box that turns enabled is the sign that the outcome is on show.
    const auto shown = [&dialog] { return buttons(dialog)->isEnabled(); };
    // The unit has taken a whole record and holds no byte still unread by the program.
    const auto answered = [&unit] {
        return unit.loadsCompleted() > 0 && unit.waitingForProgram() == 0;
    };
    // The first wait ends on whichever comes first. If the outcome already shows, the second wait
    // returns at once; otherwise the outcome has 2 s more, which must exceed shortWaitMs.
    return QTest::qWaitFor([&] { return shown() || answered(); }, 15000)
           && QTest::qWaitFor(shown, 2000);
}

const char noOutcome[] = "no outcome on show within 15 s, or within 2 s of the program "
                         "reading the unit's last byte";

} // namespace

class LoadTest : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init() before every test function, so each one starts from isolated settings.
    void init() { isolateSettings(); }
    void sendsRecordLines_data();
    void sendsRecordLines();
    void outcome_data();
    void outcome();
    void portFailure();
    void lostLineFails_data();
    void lostLineFails();
    void formWhileRunning();
    void successClosesItself();
    void okClosesAfterFailure();
    void escapeStopsWorker();
    void cancelStopsTheSendingAndKeepsTheOldRecord();
    void loadedRecordReadsBack();
};

void LoadTest::sendsRecordLines_data()
{
    QTest::addColumn<QString>("frameText");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("lines");

    // With checking off, the text after the last separator is empty, and it goes out as an empty
    // final line.
    QTest::newRow("checking off: empty last line") << record43() << '|' << lines43("");
    // Text after the last separator, here "-3", is sent as the final line.
    QTest::newRow("checking on: checksum last line") << record43() + "-3" << '|' << lines43("-3");
    // U+00A4 fits in eight bits and goes out as byte 0xA4, while U+0151 does not and goes out as
    // 0x00. The length 11 is given because the embedded NUL would otherwise end the literal.
    QTest::newRow("8-bit and wider characters")
        << QString::fromUtf8("a¤b\u0151|x|") << '|' << QByteArray("a\xA4" "b\x00\r\nx\r\n\r\n", 11);
    // With ';' as the separator, '|' is an ordinary character inside the first field.
    QTest::newRow("other separator") << "a|b;c;" << ';' << QByteArray("a|b\r\nc\r\n\r\n");
    // Two empty fields and an empty final line give three bare line ends.
    QTest::newRow("empty fields") << "||" << '|' << QByteArray("\r\n\r\n\r\n");
}

void LoadTest::sendsRecordLines()
{
    QFETCH(QString, frameText);
    QFETCH(char, separator);
    QFETCH(QByteArray, lines);
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    // The unit expects exactly as many lines as the expected bytes hold line ends, 44 for
    // lines43().
    unit.setRecordLines(int(lines.count('\n')));
    linkSettings settings = loadSettings(frameText);
    settings.dlSep = separator;

    dload dialog(settings, nullptr);
    QVERIFY2(completed(dialog, unit), noOutcome);

    QCOMPARE(message(dialog), successText);
    // Every load starts with the five-byte command "!WR\r\n".
    QCOMPARE(unit.received(), "!WR\r\n" + lines);
    const auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // The bar has ten steps beyond the record's characters: 162 + 10 = 172 for record43(), 12 for
    // "||".
    QCOMPARE(bar->maximum(), int(frameText.size()) + 10);
    QCOMPARE(bar->value(), bar->maximum());
}

void LoadTest::outcome_data()
{
    QTest::addColumn<QByteArray>("handshake");
    QTest::addColumn<QByteArray>("finalAnswer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("diagnostics");

    const QStringList none;
    const QStringList notReady{QStringLiteral("not ready or wrong com.")};
    // handshake is what the unit answers to the command, and finalAnswer is what it sends after
    // the record. Success needs an upper-case 'O', alone or after a CR.
    QTest::newRow("OK") << QByteArray("Rec\r\n") << QByteArray("OK") << true << none;
    QTest::newRow("CR then O") << QByteArray("Rec\r\n") << QByteArray("\rO") << true << none;
    QTest::newRow("O alone") << QByteArray("Rec\r\n") << QByteArray("O") << true << none;
    // After "Rec", whatever follows passes, and so does nothing at all.
    QTest::newRow("Rec and any two") << QByteArray("Rec??") << QByteArray("OK") << true << none;
    QTest::newRow("Rec alone") << QByteArray("Rec") << QByteArray("OK") << true << none;
    QTest::newRow("no O") << QByteArray("Rec\r\n") << QByteArray("KK") << false << none;
    QTest::newRow("lower-case o") << QByteArray("Rec\r\n") << QByteArray("ok") << false << none;
    QTest::newRow("silent at the end") << QByteArray("Rec\r\n") << QByteArray() << false << none;
    // A wrong or missing "Rec" logs the fixed not-ready line.
    QTest::newRow("lower-case r") << QByteArray("rec\r\n") << QByteArray("OK") << false << notReady;
    QTest::newRow("silent unit") << QByteArray() << QByteArray("OK") << false << notReady;
    // Here the raw answer is logged in quotes instead.
    QTest::newRow("Rxc") << QByteArray("Rxc\r\n") << QByteArray("OK") << false
                         << QStringList{QStringLiteral("\"Rxc\r\n\"")};
    QTest::newRow("Re then silence") << QByteArray("Re") << QByteArray("OK") << false
                                     << QStringList{QStringLiteral("\"Re\"")};
}

void LoadTest::outcome()
{
    QFETCH(QByteArray, handshake);
    QFETCH(QByteArray, finalAnswer);
    QFETCH(bool, success);
    QFETCH(QStringList, diagnostics);
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    unit.setHandshake(handshake);
    unit.setFinalAnswer(finalAnswer);
    // "f0|f1|" makes two field lines plus an empty final line: three.
    unit.setRecordLines(3);
    debugCapture log;

    dload dialog(loadSettings(QStringLiteral("f0|f1|")), nullptr, shortWaitMs);
    QVERIFY2(completed(dialog, unit), noOutcome);

    QCOMPARE(message(dialog), success ? successText : failureText);
    QCOMPARE(log.lines(), diagnostics);
    QCOMPARE(buttons(dialog)->standardButtons(), QDialogButtonBox::Ok);
    if (!diagnostics.isEmpty()) // a unit that is not ready gets no record
        QCOMPARE(unit.received(), QByteArray("!WR\r\n"));
}

void LoadTest::portFailure()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    // COM9 is mapped through a link to a device that does not exist, so the port cannot be opened.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/ttyQ9"),
                        serialLink::portMapFolder() + QStringLiteral("/COM9")));
    debugCapture log;
    linkSettings settings = loadSettings(record43());
    settings.port = QStringLiteral("COM9");

    dload dialog(settings, nullptr);
    QVERIFY2(completed(dialog, unit), noOutcome);

    QCOMPARE(message(dialog), failureText);
    QCOMPARE(log.lines().value(0), QStringLiteral("unable to open comport"));
}

void LoadTest::lostLineFails_data()
{
    QTest::addColumn<int>("vanishAfter"); // bytes the unit sends before it goes

    // After 3 bytes the unit has sent "Rec", after 5 all of "Rec\r\n", and after 6 also the 'O' of
    // its final answer.
    QTest::newRow("before the handshake") << 0;
    QTest::newRow("mid-handshake, after Rec") << 3;
    QTest::newRow("after the handshake") << 5;
    QTest::newRow("after the unit's O") << 6;
}

void LoadTest::lostLineFails()
{
    QFETCH(int, vanishAfter);
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    unit.setVanishAfter(vanishAfter);
    debugCapture log;

    dload dialog(loadSettings(record43()), nullptr);
    QVERIFY2(completed(dialog, unit), noOutcome);

    QVERIFY(unit.hasVanished());
    QCOMPARE(message(dialog), failureText);
    // A lost line must log exactly one line, not a second diagnostic as well.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY2(log.lines().value(0).startsWith(QStringLiteral("comport lost: ")),
             qPrintable(log.lines().join('\n')));
}

void LoadTest::formWhileRunning()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    // The unit never answers, so the worker stays in its first read while the form is checked.
    unit.setSilent(true);
    dload dialog(loadSettings(record43()), nullptr);
    dialog.show();
    // Five bytes is the length of the load command.
    QVERIFY(unit.waitForReceived(5, 5000));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Betöltés"));
    QCOMPARE(dialog.size(), QSize(262, 118));
    QCOMPARE(message(dialog), QStringLiteral("Betöltés..."));
    QVERIFY(!buttons(dialog)->isEnabled());
    QCOMPARE(buttons(dialog)->standardButtons(), QDialogButtonBox::Cancel);
    // While the worker runs, the close request is refused and the window stays open.
    QVERIFY(!dialog.close()); // the title-bar close is ignored
    QVERIFY(dialog.isVisible());
}

void LoadTest::successClosesItself()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    dload dialog(loadSettings(record43()), nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY2(completed(dialog, unit), noOutcome);
    // The dialog does not close at the moment the outcome shows; it accepts itself on its own
    // within the next 5 s.
    QCOMPARE(accepted.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 5000);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void LoadTest::okClosesAfterFailure()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    unit.setFinalAnswer("KK");
    dload dialog(loadSettings(record43()), nullptr);
    dialog.show();
    QVERIFY2(completed(dialog, unit), noOutcome);
    // Ok accepts after a failure too, so the result is Accepted, not Rejected.
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void LoadTest::escapeStopsWorker()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    unit.setSilent(true);
    {
        dload dialog(loadSettings(record43()), nullptr);
        dialog.show();
        QVERIFY(unit.waitForReceived(5, 5000)); // the worker waits in its first read
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    } // the destructor stops the worker, which gives the port back

    // A second dialog that succeeds on the same port, with one completed load, shows the first
    // worker had stopped and freed the port.
    unit.setSilent(false);
    unit.clearReceived();
    dload again(loadSettings(record43()), nullptr);
    QVERIFY2(completed(again, unit), noOutcome);
    QCOMPARE(message(again), successText);
    QCOMPARE(unit.loadsCompleted(), 1);
}

void LoadTest::cancelStopsTheSendingAndKeepsTheOldRecord()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    // A paced unit takes bytes at line speed: 5 + 43 × 10 + 2 = 437 bytes at 8.33 ms each.
    unit.setPaced(true);
    unit.setRememberLoads(true);
    // The record the unit holds before this load, read back later to show it was kept.
    unit.setReadoutReply("old\r\n");
    QString record; // about 3.5 s on the line
    for (int i = 0; i < 43; ++i)
        record += QStringLiteral("field%1|").arg(i, 3, 10, QLatin1Char('0'));
    const driverStandIn driver(driverStandIn::hold); // passes each byte on at once, counting it
    long long atCancel = 0;
    {
        const auto started = std::chrono::steady_clock::now();
        dload dialog(loadSettings(record), nullptr);
        dialog.show();
        // A second in: 120 bytes on the line.
        QVERIFY2(QTest::qWaitFor([&] { return unit.received().size() >= 120; }, 5000),
                 "the record never started");
        // The bar counts a character and a line end a step each; the line
        // carries the line end as two bytes, the load command as five, and a
        // byte starts only once the one ahead of it has left.
        const int barSteps = dialog.findChild<QProgressBar *>()->value() - 10;
        // Counts the whole bytes the elapsed time allows, plus one for the byte already started.
        // After 1.0 s that is 120 + 1 = 121, so barSteps may be at most 116.
        const auto lineCouldCarry = (std::chrono::steady_clock::now() - started) / byteTime + 1;
        QVERIFY2(barSteps + 5 <= lineCouldCarry, "the progress ran ahead of the line");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Snapshot taken right after Escape, before the dialog is destroyed.
        atCancel = driver.bytesWritten();
    } // the worker is stopped and gives the port back
    // Only a byte already on its way as the cancel came may follow it.
    QVERIFY2(driver.bytesWritten() <= atCancel + 1, "the program kept writing after the cancel");
    // A full load puts 45 line ends on the line, one for the command and 44 for the record.
    QVERIFY(unit.received().count('\n') < 44);
    QCOMPARE(unit.loadsCompleted(), 0);

    // The unit gives up the partial record and answers commands again.
    QVERIFY2(unit.waitForCommandPhase(5000), "the unit never gave up the partial record");
    // The readout gives the stored record without its line end.
    const deviceExchange::Reply reply = deviceExchange(QStringLiteral("COM3")).readout();
    QCOMPARE(reply.outcome, deviceExchange::Received);
    QCOMPARE(reply.text, QStringLiteral("old"));
    // Unpaced, the second load of the same record runs at full speed.
    unit.setPaced(false);
    dload again(loadSettings(record), nullptr);
    QVERIFY2(completed(again, unit), noOutcome);
    QCOMPARE(message(again), successText);
    QCOMPARE(unit.loadsCompleted(), 1);
}

void LoadTest::loadedRecordReadsBack()
{
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    unit.setRememberLoads(true);
    // Four fields plus an empty final line.
    unit.setRecordLines(5);
    dload dialog(loadSettings(QStringLiteral("+3630|+5|-3|x+|")), nullptr);
    QVERIFY2(completed(dialog, unit), noOutcome);
    QCOMPARE(message(dialog), successText);

    // A unit gives a field's leading '+' back in the first field only.
    const deviceExchange::Reply reply = deviceExchange(QStringLiteral("COM3")).readout();
    QCOMPARE(reply.outcome, deviceExchange::Received);
    // Besides the '+' rule, '-' and a trailing '+' survive, and the trailing separator is gone.
    QCOMPARE(reply.text, QStringLiteral("+3630|5|-3|x+"));
}

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(LoadTest)
#include "test_load.moc"
