/*
 * Drives the model-1 MainWindow against a simulated serial unit and checks four paths: loading the
 * form into the unit, the status query, the read-out and the verify. For each test, init gives
 * fresh isolated settings, a running simUnit mapped under the port name, and a new window whose
 * port setting names that port. The helpers fill the form and then run a slot. While it runs,
 * answerNextDialog handles its progress dialog and closingBoxes dismisses any message boxes.
 * Afterwards the test checks what the unit received, what the window's labels show or what the
 * form now holds. A dialog answer must be registered before the slot that opens the dialog is
 * called, because the slot blocks until that dialog ends.
 */
#include "debugcapture.h"
#include "formwidgets.h"
#include "mainwindow.h"
#include "modal.h"
#include "regulatormode.h"
#include "simunit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// init maps the simulated unit under this name and writes it into the window's port setting, so
// the window's serial traffic reaches the unit.
const QString port = QStringLiteral("COM3");
// The load dialog's final label text on success and on failure; loadMessage returns one of these,
// or an empty string if the label never left its start text.
const QString loaded = QStringLiteral("Sikeres betöltés.");
const QString loadFailed = QStringLiteral("Betöltés hiba.\nTipp: ellenőrizze az eszközt és a portbeállításokat.");

// Every line edit filled with a valid value: limits 20 and 21, t1 and t2 set.
void fillForm(MainWindow &window)
{
    // Each line edit first gets the first four letters of its own object name, e.g. "m_nev"
    // becomes "m_ne", so no field is left empty; the list below then overwrites the fields whose
    // checks need particular values.
    for (QLineEdit *edit : window.centralWidget()->findChildren<QLineEdit *>())
        edit->setText(edit->objectName().left(4));
    // The load tests expect success with t3 to t8 empty, so empty phone slots pass the
    // every-field-filled check; h1_low 20 stays strictly below h1_high 21, as thermometerRule
    // requires.
    const QList<QPair<const char *, const char *>> values = {
        {"smskp", "36309888000"}, {"h1_low", "20"}, {"h1_high", "21"}, {"t1", "3630111"},
        {"t2", "3630222"}, {"t3", ""}, {"t4", ""}, {"t5", ""}, {"t6", ""}, {"t7", ""}, {"t8", ""}};
    for (const auto &value : values)
        window.findChild<QLineEdit *>(value.first)->setText(QString::fromLatin1(value.second));
    window.findChild<QCheckBox *>("checkBox")->setChecked(true);
}

// Every field the user can edit at its full length, as the input checks let
// it through; the fixed fields keep their texts.
void fillLongest(MainWindow &window)
{
    // Disabled edits are the fixed fields (be2_nev, h1_hist, rb and h2_hist in the window tests'
    // start state) and keep their texts; every enabled edit is filled with 'W' up to its
    // maxLength.
    for (QLineEdit *edit : window.centralWidget()->findChildren<QLineEdit *>()) {
        if (edit->isEnabled())
            edit->setText(QString(edit->maxLength(), QLatin1Char('W')));
    }
    // Fields with number or range checks get values at their limits instead of letters, e.g.
    // h1_low "-050" and h1_high "+120" are the two ends of the -50 to +120 range, and smskp gets
    // 16 digits.
    const QList<QPair<const char *, const char *>> values = {
        {"smskp", "3630988800012345"}, {"m_pin", "9999"}, {"m_id", "9999"}, {"visszaallas", "1"},
        {"rele_time", "9999"}, {"h1_low", "-050"}, {"h1_high", "+120"}, {"h2_high", "+120"},
        {"max_sms", "99"}};
    for (const auto &value : values)
        window.findChild<QLineEdit *>(value.first)->setText(QString::fromLatin1(value.second));
    // Each of t1 to t8 gets a 14-character number, so every phone line of the record is at full
    // length; loadAtLinePace reads the eighth back at record index 40.
    for (int k = 1; k <= 8; ++k)
        window.findChild<QLineEdit *>(QStringLiteral("t%1").arg(k))->setText(QStringLiteral("+3630123456789"));
}

// Runs the load and leaves its dialog once its message is no longer the
// start text; gives back that message (empty: it never changed).
QString loadMessage(MainWindow &window, int waitMs = 5000)
{
    QString message;
    // Registered before download() runs, so it is ready for the dialog the load opens; it polls
    // the "kiiras" label for up to waitMs and then rejects the dialog either way, so the slot can
    // return.
    answerNextDialog([&](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>("kiiras");
        const bool changed =
            QTest::qWaitFor([&] { return label->text() != QStringLiteral("Downloading..."); }, waitMs);
        message = changed ? label->text() : QString();
        dialog->reject();
    });
    // Any message box raised during the load is dismissed, so a refusal or error box cannot block
    // the test.
    closingBoxes([&] { window.download(); });
    return message;
}

// The record lines the unit received after the load command.
QStringList receivedRecord(const simUnit &unit)
{
    // The first five received bytes come before the record and are skipped; the split leaves one
    // empty piece after the final CR LF, which removeLast drops, e.g. "a\r\nb\r\n" gives "a", "b",
    // "" and then "a", "b".
    QStringList lines = QString::fromLatin1(unit.received().mid(5)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Runs a read-out or verify slot and ends its dialog as the user would once
// the outcome shows: Ok after the message changed. Gives back the message
// (empty: it never changed from startText).
QString transferMessage(const std::function<void()> &slot, const QString &startText)
{
    QString message;
    // Unlike loadMessage, this watches the "msg" label, waits a fixed 15 s and accepts the dialog,
    // as pressing Ok would.
    answerNextDialog([&](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>("msg");
        const bool changed = QTest::qWaitFor([&] { return label->text() != startText; }, 15000);
        message = changed ? label->text() : QString();
        dialog->accept();
    });
    closingBoxes(slot);
    return message;
}

// A read-out reply of the thermostat form: every line edit's text as the
// form holds it, each phone number followed by its mode letter.
QByteArray readoutReply(const QStringList &plain, const QString &stopWord)
{
    // Example: 26 plain fields, 8 pairs of phone "0" and mode "P" (16 lines) and the stop word
    // give 43 lines, each ended by CR LF and encoded as Latin-1.
    QStringList lines = plain;
    for (int phone = 0; phone < 8; ++phone)
        lines << QStringLiteral("0") << QStringLiteral("P");
    lines << stopWord;
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The 26 plain lines read "v0" to "v25", so a test can tell which reply line landed in which
// field, e.g. h2_hist receiving "v21".
QStringList plainFields(const QString &mode)
{
    QStringList fields;
    for (int i = 0; i < 26; ++i)
        fields << QStringLiteral("v%1").arg(i);
    fields[0] = QStringLiteral("36209300099");
    fields[20] = mode;
    fields[25] = QStringLiteral("99");
    return fields;
}

// Returns the widget's style sheet; the tests read the status panel's indicator colours this way.
QString styleOf(const MainWindow &window, const char *name)
{
    return window.findChild<QWidget *>(name)->styleSheet();
}

} // namespace

// QTest runs each private slot as one test, with init before it and cleanup after it; each slot
// ending in _data supplies the rows of the slot whose name lacks that suffix.
class Model1DeviceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordCarriesRegulatorMode_data();
    void recordCarriesRegulatorMode();
    void thermometerRule_data();
    void thermometerRule();
    void emptyFieldRefused();
    void loadWaitFollowsTimeoutSetting();
    void loadAtLinePace_data();
    void loadAtLinePace();
    void statusFillsThePanel_data();
    void statusFillsThePanel();
    void statusWithTooFewItems();
    void statusAfterACancelledReadout();
    void readoutSetsRegulatorAndPreset_data();
    void readoutSetsRegulatorAndPreset();
    void failedReadoutChangesNothing_data();
    void failedReadoutChangesNothing();
    void loadThenVerify_data();
    void loadThenVerify();

private:
    // Created in init and destroyed in cleanup, so no serial state carries over from one test to
    // the next.
    std::unique_ptr<simUnit> unit;
    std::unique_ptr<MainWindow> window;
};

void Model1DeviceTest::init()
{
    isolateSettings();
    unit = std::make_unique<simUnit>();
    // Both checks must pass before the window exists: a unit that is not running or not mapped
    // would make every later load fail for an unrelated reason.
    QVERIFY(unit->isRunning());
    QVERIFY(unit->mapAs(port));
    window = std::make_unique<MainWindow>();
    // The port is written into the window's live settings after construction, so the slots the
    // test calls later use the mapped port.
    window->currentSettings().port = port;
}

void Model1DeviceTest::cleanup()
{
    // The window is destroyed first, while the unit it may still be connected to still exists.
    window.reset();
    unit.reset();
}

void Model1DeviceTest::recordCarriesRegulatorMode_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("mode");

    QTest::newRow("cooling") << "r2" << "-";
    QTest::newRow("heating") << "r1" << "+";
    QTest::newRow("off") << "r0" << "0";
}

void Model1DeviceTest::recordCarriesRegulatorMode()
{
    QFETCH(QString, button);
    QFETCH(QString, mode);

    fillForm(*window);
    // be2_nev is a fixed field: the "B" typed here is expected as "A" both in the record and in
    // the field after the load, so the load puts the fixed value back.
    window->findChild<QLineEdit *>("be2_nev")->setText(QStringLiteral("B"));
    window->findChild<QRadioButton *>(button)->setChecked(true);
    QCOMPARE(loadMessage(*window), loaded);

    const QStringList lines = receivedRecord(*unit);
    // Expected layout: 44 lines, with index 6 the fixed "A", 20 the mode, 26 and 27 t1 and its
    // mode letter, 30 the empty t3 sent as "0", and index 43 empty.
    QCOMPARE(lines.size(), 44);
    QCOMPARE(lines.at(6), QStringLiteral("A"));
    QCOMPARE(lines.at(20), mode);
    QCOMPARE(lines.at(26), QStringLiteral("3630111"));
    QCOMPARE(lines.at(27), QStringLiteral("D"));
    QCOMPARE(lines.at(30), QStringLiteral("0"));
    QCOMPARE(lines.at(43), QString());
    // rb, the hidden field, follows the checked button once the load is done.
    QCOMPARE(window->findChild<QLineEdit *>("rb")->text(), mode);
    QCOMPARE(window->findChild<QLineEdit *>("be2_nev")->text(), QStringLiteral("A"));
}

void Model1DeviceTest::thermometerRule_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<bool>("accepted");

    // Low must be strictly below high, so equal values are refused just like reversed ones.
    QTest::newRow("20 below 21") << "20" << "21" << true;
    QTest::newRow("20 equal to 20") << "20" << "20" << false;
    QTest::newRow("21 above 20") << "21" << "20" << false;
}

void Model1DeviceTest::thermometerRule()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(bool, accepted);

    fillForm(*window);
    window->findChild<QLineEdit *>("h1_low")->setText(low);
    window->findChild<QLineEdit *>("h1_high")->setText(high);
    if (accepted) {
        QCOMPARE(loadMessage(*window), loaded);
        QCOMPARE(unit->loadsCompleted(), 1);
        return;
    }
    // On refusal exactly one box shows, both limit fields are cleared, no frame text is built and
    // the unit receives nothing, so this check runs before any serial traffic.
    const QList<BoxSeen> seen = closingBoxes([&] { window->download(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).title, QStringLiteral("Download error."));
    QCOMPARE(seen.at(0).text,
             QStringLiteral("A hőmérő alacsony értékének kisebbnek kell lennie, mint a magas hőfok értéke."));
    QCOMPARE(window->findChild<QLineEdit *>("h1_low")->text(), QString());
    QCOMPARE(window->findChild<QLineEdit *>("h1_high")->text(), QString());
    QCOMPARE(window->currentSettings().frameText, QString());
    QVERIFY(unit->received().isEmpty());
}

void Model1DeviceTest::emptyFieldRefused()
{
    fillForm(*window);
    // h2_hist is one of the disabled fixed fields; emptying it alone must be enough to refuse the
    // load.
    window->findChild<QLineEdit *>("h2_hist")->clear();
    const QList<BoxSeen> seen = closingBoxes([&] { window->download(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).icon, int(QMessageBox::Critical));
    QCOMPARE(seen.at(0).text, QStringLiteral("Az összes mező kitöltése kötelező."));
    // This refusal leaves the other fields as fillForm set them, unlike the thermometer rule,
    // which clears its two fields.
    QCOMPARE(window->findChild<QLineEdit *>("h1_low")->text(), QStringLiteral("20"));
    QVERIFY(unit->received().isEmpty());
}

void Model1DeviceTest::loadWaitFollowsTimeoutSetting()
{
    // Far below the model-2 load's 20 s wait: the setting decides.
    unit->setHandshake(QByteArray());
    // With the handshake reply emptied, the unit never signals ready; with a 300 ms timeout and
    // only 3 s allowed in loadMessage, the failure text must arrive well inside 3 s, which only
    // the setting can give.
    window->currentSettings().timeout = 300;
    fillForm(*window);
    // Collects debug output while in scope, so the test can check the line logged for the failed
    // handshake.
    debugCapture debug;
    QCOMPARE(loadMessage(*window, 3000), loadFailed);
    QVERIFY(debug.lines().contains(QStringLiteral("not ready or wrong com.")));
}

void Model1DeviceTest::loadAtLinePace_data()
{
    QTest::addColumn<bool>("longest");
    QTest::addColumn<int>("answerDelayMs"); // after the record's last byte is off the line
    QTest::addColumn<QString>("message");

    // The unit's answer is awaited 1500 ms (the timeout setting) from the last byte on the line.
    QTest::newRow("longest record") << true << 0 << loaded;
    // 1200 ms falls inside the wait and 1900 ms outside it, so the two rows bracket the limit from
    // both sides.
    QTest::newRow("answer after 1.2 s") << false << 1200 << loaded;
    QTest::newRow("answer after 1.9 s") << false << 1900 << loadFailed;
}

void Model1DeviceTest::loadAtLinePace()
{
    QFETCH(bool, longest);
    QFETCH(int, answerDelayMs);
    QFETCH(QString, message);

    // Paced, the unit takes the record at line speed instead of all at once, so the window's wait
    // has to start from the last byte, not from the write.
    unit->setPaced(true);
    unit->setAnswerDelay(answerDelayMs);
    if (longest) {
        fillLongest(*window);
        // input_check raising no box shows that the full-length values are all valid before they
        // are loaded.
        QVERIFY(closingBoxes([&] { window->input_check(); }).isEmpty());
    } else {
        fillForm(*window);
    }
    // 15 s leaves room for the longest record at line pace plus the answer delay.
    QCOMPARE(loadMessage(*window, 15000), message);
    // Even in the 1900 ms row the unit counts one completed load: the record arrived whole, and
    // only the answer came too late.
    QCOMPARE(unit->loadsCompleted(), 1);
    const QStringList lines = receivedRecord(*unit);
    QCOMPARE(lines.size(), 44);
    if (longest)
        QCOMPARE(lines.at(40), QStringLiteral("+3630123456789"));
}

void Model1DeviceTest::statusFillsThePanel_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("regulatorSheet");
    QTest::addColumn<QString>("temperature");

    // Items are separated by spaces: the quoted first item is shown as it is, a "001" or "000"
    // item drives the regulator indicator, the temperature lies between "T:" and "C", and the
    // integer part of the last item (23 of "23,77") fills the progress bar.
    QTest::newRow("regulator on") << QByteArray("\"Telekom HU\" 00001 00010 001 T:+21.5C 00001 0 23,77\r\n")
                                  << "background-color: rgb(255, 0, 0);" << "+21.5";
    QTest::newRow("regulator off") << QByteArray("\"Telekom HU\" 00001 00010 000 T:-4C 00001 0 23,77\r\n")
                                   << "background-color: rgb(180, 180, 180);" << "-4";
}

void Model1DeviceTest::statusFillsThePanel()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, regulatorSheet);
    QFETCH(QString, temperature);

    unit->setStatusReply(reply);
    const QList<BoxSeen> seen = closingBoxes([&] { window->allapot(); });
    QVERIFY(seen.isEmpty());
    // The status query sends exactly this one command line and nothing else.
    QCOMPARE(unit->received(), QByteArray("!??\r\n"));
    QCOMPARE(window->findChild<QLabel *>("l_service")->text(), QStringLiteral("\"Telekom HU\""));
    QCOMPARE(styleOf(*window, "w_sz_ki"), regulatorSheet);
    QCOMPARE(window->findChild<QLabel *>("l_temp")->text(), temperature);
    QCOMPARE(styleOf(*window, "w_be1"), QStringLiteral("background-color: rgb(0, 170, 255);"));
    QCOMPARE(styleOf(*window, "w_ki2"), QStringLiteral("background-color: rgb(255, 170, 0);"));
    QCOMPARE(styleOf(*window, "w_tp"), QStringLiteral("background-color: rgb(0, 170, 0);"));
    QCOMPARE(window->findChild<QProgressBar *>("terero")->value(), 23);
    // The status button is enabled again once the reply has been handled.
    QVERIFY(window->findChild<QPushButton *>("allapot_gomb")->isEnabled());
}

void Model1DeviceTest::statusWithTooFewItems()
{
    // Six items, where a full reply has eight, make the query count as failed.
    unit->setStatusReply("\"Op\" 00011 00011 001 T:20C 00001\r\n");
    const QList<BoxSeen> seen = closingBoxes([&] { window->allapot(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).title, QStringLiteral("Hiba"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Sikertelen lekérdezés.\nEllenőrizze az eszközt!"));
    // After a failed query the panel keeps its idle look: a grey regulator indicator and "---" as
    // the temperature.
    QCOMPARE(styleOf(*window, "w_sz_ki"), QStringLiteral("background-color: rgb(180, 180, 180);"));
    QCOMPARE(window->findChild<QLabel *>("l_temp")->text(), QStringLiteral("---"));
}

void Model1DeviceTest::statusAfterACancelledReadout()
{
    // The unit goes on sending the read-out for seconds after the cancel;
    // the status query at once must not take that rest for its reply.
    unit->setPaced(true);
    // Paced, the 43-line read-out reply takes seconds to send, so part of it is still coming when
    // the dialog is cancelled.
    unit->setReadoutReply(readoutReply(plainFields(QStringLiteral("-")), QStringLiteral("STOP")));
    unit->setStatusReply("\"Telekom HU\" 00001 00010 001 T:+21.5C 00001 0 23,77\r\n");
    window->currentSettings().timeout = 300;
    bool cancelled = false;
    // Five received bytes are the read-out command line; the dialog is cancelled only after it has
    // arrived, so the unit is in the middle of its reply.
    answerNextDialog([&](QDialog *dialog) {
        cancelled = unit->waitForReceived(5, 5000);
        dialog->reject();
    });
    closingBoxes([&] { window->readup(); });
    QVERIFY2(cancelled, "the read-out never reached the unit");
    // 20 s for boxes leaves time for the rest of the read-out to drain before the status reply can
    // be told apart.
    const QList<BoxSeen> seen = closingBoxes([&] { window->allapot(); }, 20000);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.value(0).text));
    // Exactly the read-out command followed by the status command, with nothing sent between them.
    QCOMPARE(unit->received(), QByteArray("!Rd\r\n!??\r\n"));
    QCOMPARE(window->findChild<QLabel *>("l_service")->text(), QStringLiteral("\"Telekom HU\""));
    QCOMPARE(styleOf(*window, "w_be1"), QStringLiteral("background-color: rgb(0, 170, 255);"));
    QCOMPARE(styleOf(*window, "w_sz_ki"), QStringLiteral("background-color: rgb(255, 0, 0);"));
    QCOMPARE(window->findChild<QLabel *>("l_temp")->text(), QStringLiteral("+21.5"));
}

void Model1DeviceTest::readoutSetsRegulatorAndPreset_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown"); // in rb afterwards

    // In each row the button checked before differs from the one expected after, so a checked
    // "after" button proves that the read-out changed it.
    QTest::newRow("cooling") << "-" << "r0" << "r2" << "-";
    QTest::newRow("heating") << "+" << "r0" << "r1" << "+";
    QTest::newRow("off") << "0" << "r2" << "r0" << "0";
    // The unit drops the "+" of heating: later fields keep their place.
    QTest::newRow("heating as the unit returns it") << "" << "r0" << "r1" << "+";
    // Not cooling: an empty button name would find the first button, cooling.
    QTest::newRow("unknown character") << "x" << "r1" << "r1" << "x";
}

void Model1DeviceTest::readoutSetsRegulatorAndPreset()
{
    QFETCH(QString, mode);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, shown);

    window->findChild<QRadioButton *>(before)->setChecked(true);
    unit->setReadoutReply(readoutReply(plainFields(mode), QStringLiteral("STOP")));
    const QString message = transferMessage([&] { window->readup(); }, QStringLiteral("Uploading..."));
    QCOMPARE(message, QStringLiteral("Sikeres kiolvasás."));

    QCOMPARE(window->findChild<QLineEdit *>("rb")->text(), shown);
    QCOMPARE(window->findChild<QLineEdit *>("h2_hist")->text(), QStringLiteral("v21"));
    QCOMPARE(window->findChild<QLineEdit *>("max_sms")->text(), QStringLiteral("99"));
    QCOMPARE(window->findChild<QLineEdit *>("riaszto_stop")->text(), QStringLiteral("STOP"));
    QVERIFY2(window->findChild<QRadioButton *>(after)->isChecked(), qPrintable(after + " is not checked"));
    QCOMPARE(window->findChild<QComboBox *>("smskp_combo")->currentIndex(), 1);
}

void Model1DeviceTest::failedReadoutChangesNothing_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("vanishAfter"); // bytes; -1: never
    QTest::addColumn<bool>("cancel");
    // One full reply shared by all three rows; each row breaks the read-out in a different way.
    const QByteArray reply = readoutReply(plainFields(QStringLiteral("-")), QStringLiteral("STOP"));
    QTest::newRow("cancelled") << reply << -1 << true;
    // vanishAfter 40: the unit disappears after sending 40 bytes, partway through its reply.
    QTest::newRow("line lost") << reply << 40 << false;
    // chopped(2) removes the final CR LF, so the stop word's line never ends.
    QTest::newRow("cut inside its last line") << reply.chopped(2) << -1 << false;
}

void Model1DeviceTest::failedReadoutChangesNothing()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, vanishAfter);
    QFETCH(bool, cancel);
    // Heating checked while rb and smskp hold what the buttons and the preset do not show.
    fillForm(*window);
    window->findChild<QRadioButton *>("r1")->setChecked(true);
    window->findChild<QLineEdit *>("rb")->setText(QStringLiteral("0"));
    window->findChild<QLineEdit *>("smskp")->setText(QStringLiteral("36209300099"));
    // A snapshot of every field text and flag, compared after the failed read-out.
    const formValues before = formWidgets::values(window->centralWidget());
    unit->setPaced(true); // a cancel then comes while the unit still sends
    unit->setReadoutReply(reply);
    unit->setVanishAfter(vanishAfter);

    bool ended = false;
    if (cancel) {
        answerNextDialog([&](QDialog *dialog) {
            // As in statusAfterACancelledReadout, the cancel comes only after the five-byte
            // read-out command has reached the unit.
            ended = unit->waitForReceived(5, 5000);
            dialog->reject();
        });
        closingBoxes([&] { window->readup(); });
    } else {
        const QString message = transferMessage([&] { window->readup(); }, QStringLiteral("Uploading..."));
        // The read-out counts as failed only if the dialog's final message starts with the
        // read-out error text.
        ended = message.startsWith(QStringLiteral("Kiolvasás hiba."));
    }
    QVERIFY2(ended, cancel ? "the read-out never reached the unit" : "the read-out did not fail");
    const formValues after = formWidgets::values(window->centralWidget());
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.flags, before.flags); // the check box, then the regulator's radio buttons
    // Index 0 even though smskp holds the number that gives index 1 after a good read-out: a
    // failed read-out must not touch the preset either.
    QCOMPARE(window->findChild<QComboBox *>("smskp_combo")->currentIndex(), 0);
}

void Model1DeviceTest::loadThenVerify_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("changeAfterLoad");
    QTest::addColumn<bool>("trailingSpaces"); // in the unit name and the stop word
    QTest::addColumn<QString>("message");

    const QString equal = QStringLiteral("Sikeres ellenőrzés.");
    const QString differs = QStringLiteral("Hiba az ellenőrzés közben.\nEllenőrizze az eszközt.");
    // Each mode must survive the full cycle of load, read-back and comparison.
    QTest::newRow("cooling") << "r2" << false << false << equal;
    QTest::newRow("heating") << "r1" << false << false << equal;
    QTest::newRow("off") << "r0" << false << false << equal;
    QTest::newRow("mode changed after the load") << "r2" << true << false << differs;
    QTest::newRow("trailing spaces, which the reply drops") << "r1" << false << true << equal;
}

void Model1DeviceTest::loadThenVerify()
{
    QFETCH(QString, button);
    QFETCH(bool, changeAfterLoad);
    QFETCH(bool, trailingSpaces);
    QFETCH(QString, message);

    // The unit keeps the record it was loaded with, so the verify compares the form with what the
    // unit actually received.
    unit->setRememberLoads(true);
    fillForm(*window);
    window->findChild<QRadioButton *>(button)->setChecked(true);
    // A sign in front of h1_low must also come through the load and the read-back as equal.
    window->findChild<QLineEdit *>("h1_low")->setText(QStringLiteral("+20"));
    if (trailingSpaces) {
        // Both fields get their own name plus two trailing spaces; the reply drops them, and the
        // verify must still count the fields equal.
        for (const char *name : {"m_nev", "riaszto_stop"})
            window->findChild<QLineEdit *>(name)->setText(QStringLiteral("%1  ").arg(QLatin1String(name)));
    }
    QCOMPARE(loadMessage(*window), loaded);
    // Checking r0 after the load makes the form differ from the unit in the mode alone.
    if (changeAfterLoad)
        window->findChild<QRadioButton *>("r0")->setChecked(true);

    const debugCapture debug;
    QCOMPARE(transferMessage([&] { window->verify_func(); }, QStringLiteral("Verifying...")), message);
    // rb shows the mode of the button checked at verify time, not the one that was loaded.
    QCOMPARE(window->findChild<QLineEdit *>("rb")->text(),
             regulatorMode::ofButton(changeAfterLoad ? QStringLiteral("r0") : button));
    // One debug line starting "o:" is expected when the mode differs and none when everything is
    // equal.
    QCOMPARE(debug.lines().filter(QRegularExpression(QStringLiteral("^o:"))).size(), changeAfterLoad ? 1 : 0);
}

QTEST_MAIN(Model1DeviceTest)
#include "test_model1_device.moc"
