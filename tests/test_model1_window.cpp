/*
 * Checks the model-1 MainWindow without a device: the order of its widgets and its start state,
 * the Device menu, the port dialog, the about and help windows, the input checks, how popups end
 * editing, and saving and opening .rvo parameter files. Each test runs with a fresh temporary
 * folder as its working directory, set by init and restored by cleanup, so relative names such as
 * the help file and the default file resolve inside an empty folder. fileLines builds a 54-line
 * parameter file (35 field lines, 16 flags and three radio lines), writeLines writes it in the
 * byte form of a chosen editor, and readLines splits a file back into lines on CR LF. Most tests
 * open or save through answerFileDialog and then check the boxes collected by closingBoxes, the
 * form and the status bar.
 */
#include "about1.h"
#include "editorfiles.h"
#include "mainwindow.h"
#include "model1names.h"
#include "modal.h"
#include "pasting.h"
#include "seriallink.h"
#include "simunit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The order of the form's line edits; a field's index here is also its line in a parameter file,
// e.g. rb at 20.
const QStringList lineEditNames = model1Names::lineEdits();

template <class T>
QStringList namesOf(const MainWindow &window)
{
    QStringList names;
    for (const T *widget : window.centralWidget()->findChildren<T *>())
        names.append(widget->objectName());
    return names;
}

QLineEdit *edit(const MainWindow &window, const char *name)
{
    return window.findChild<QLineEdit *>(name);
}

QRadioButton *radio(const MainWindow &window, const char *name)
{
    return window.findChild<QRadioButton *>(name);
}

QStringList statusTexts(const MainWindow &window)
{
    QStringList texts;
    // Direct children only, so labels nested inside other status-bar widgets are left out; index 0
    // is the file name and index 1 the port and baud.
    for (const QLabel *label : window.statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        texts.append(label->text());
    return texts;
}

// 54 lines: smskp, the other line edits "v<n>" (hysteresis and mode lines as
// given), 16 flags, then the three radio lines; CR LF ended.
QStringList fileLines(const QStringList &radios, const QString &mode = QStringLiteral("0"))
{
    // With the 35 line edits, 16 flags and three radio lines, this gives the 54 lines a parameter
    // file must have.
    QStringList lines;
    for (int i = 0; i < lineEditNames.size(); ++i)
        lines.append(QStringLiteral("v%1").arg(i));
    lines[0] = QStringLiteral("36209300099");
    lines[4] = QStringLiteral("1");
    // Index 6 (be2_nev) and 18 (h1_hist) get values other than their fixed "A" and "2", so
    // openSkipsFixedLines can see that the file's values are ignored.
    lines[6] = QStringLiteral("B");
    lines[18] = QStringLiteral("9");
    // Index 20 is rb's line; the mode is a parameter because openTakesRadioLines checks that rb
    // takes it whatever the radio lines say.
    lines[20] = mode;
    // k % 3 == 0 ticks flags 0, 3, 6, 9, 12 and 15, six ones among the sixteen.
    for (int k = 0; k < 16; ++k)
        lines.append(k % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // The radio lines come last, in the order r2, r1, r0 that formOrderAndCounts shows.
    return lines + radios;
}

void writeLines(const QString &path, const QStringList &lines,
                editorFiles::saving how = editorFiles::saving::program)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // editorFiles::bytes turns the lines into the file form the given editor writes; the default
    // is the program's own form.
    file.write(editorFiles::bytes(lines, how));
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty list, which saveRefusesWhatTheFileCannotHold
    // compares with QStringList() when no file should exist.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // removeLast drops the empty piece left after the final CR LF.
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace

// Each test builds its own MainWindow; init and cleanup manage only the working folder.
class Model1WindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formOrderAndCounts();
    void startState();
    void statusQueryInDeviceMenu();
    void portDialogPreselects_data();
    void portDialogPreselects();
    void aboutAndHelp();
    void fixedFieldKeepsItsValue();
    void popupEndsEditingUnlessOwn_data();
    void popupEndsEditingUnlessOwn();
    void saveWritesFixedNameAndRadios();
    void saveRefusesWhatTheFileCannotHold_data();
    void saveRefusesWhatTheFileCannotHold();
    void openTakesRadioLines_data();
    void openTakesRadioLines();
    void openSkipsFixedLines();
    void filesFromOtherEditors_data();
    void filesFromOtherEditors();
    void openRefusesOtherLineCounts_data();
    void openRefusesOtherLineCounts();
    void missingFileIsAWarning();

private:
    // A fresh temporary folder for each test; startFolder keeps the working directory from before
    // init.
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;
};

void Model1WindowTest::init()
{
    isolateSettings();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    startFolder = QDir::currentPath();
    // From here on, relative paths such as varlok-1.hlp and default16.ui resolve inside the empty
    // temporary folder.
    QDir::setCurrent(folder->path());
}

void Model1WindowTest::cleanup()
{
    // The old working directory comes back first, so the folder is no longer current when it is
    // removed.
    QDir::setCurrent(startFolder);
    folder.reset();
}

void Model1WindowTest::formOrderAndCounts()
{
    MainWindow window;
    QCOMPARE(namesOf<QLineEdit>(window), lineEditNames);
    // rb at index 20 matches its line in a parameter file and in the device record.
    QCOMPARE(namesOf<QLineEdit>(window).indexOf("rb"), 20);
    const QStringList boxes = namesOf<QCheckBox>(window);
    QCOMPARE(boxes.size(), 16);
    QCOMPARE(boxes.first(), QStringLiteral("checkBox"));
    QCOMPARE(boxes.last(), QStringLiteral("checkBox_16"));
    // The same order as the three radio lines of a parameter file.
    QCOMPARE(namesOf<QRadioButton>(window), (QStringList{"r2", "r1", "r0"}));
}

void Model1WindowTest::startState()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(1000, 620));
    QCOMPARE(window.minimumSize(), QSize(1000, 600));
    QCOMPARE(window.maximumSize(), QSize(1200, 630));
    const QStringList status = statusTexts(window);
    QCOMPARE(status.size(), 3);
    QCOMPARE(status.at(0), QStringLiteral("No file"));
    // At start the window shows COM1 at 1200 baud, with two spaces after the port name.
    QCOMPARE(status.at(1), QStringLiteral("COM1  Baud: 1200"));
    // rb stays hidden; the user sees the mode only through the radio buttons.
    QVERIFY(!edit(window, "rb")->isVisible());
    QVERIFY(radio(window, "r0")->isChecked());

    // The fixed fields: each is disabled and starts with this text and this length limit.
    const struct { const char *name; const char *text; int maxLength; } fixed[] = {
        {"be2_nev", "A", 16}, {"h1_hist", "2", 2}, {"rb", "0", 1}, {"h2_hist", "1", 4}};
    for (const auto &field : fixed) {
        QLineEdit *line = edit(window, field.name);
        QCOMPARE(line->text(), QString::fromLatin1(field.text));
        QCOMPARE(line->maxLength(), field.maxLength);
        QVERIFY2(!line->isEnabled(), field.name);
    }
    QCOMPARE(window.findChild<QLabel *>("l_temp")->text(), QStringLiteral("---"));
    // label_18 carries a picture from the start.
    QVERIFY(!window.findChild<QLabel *>("label_18")->pixmap().isNull());
}

void Model1WindowTest::statusQueryInDeviceMenu()
{
    MainWindow window;
    const QList<QAction *> entries = window.findChild<QMenu *>("menuDevice")->actions();
    // Six entries: a separator at index 4, then the status query as the last entry.
    QCOMPARE(entries.size(), 6);
    QVERIFY(entries.at(4)->isSeparator());
    QCOMPARE(entries.at(5)->objectName(), QStringLiteral("actionAllapot"));
    QCOMPARE(entries.at(5)->text(), QStringLiteral("Állapot lekérdezése"));
    // The status query has no shortcut and is enabled without a device.
    QVERIFY(entries.at(5)->shortcut().isEmpty());
    QVERIFY(entries.at(5)->isEnabled());
}

void Model1WindowTest::portDialogPreselects_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("current");

    QTest::newRow("listed port") << "COM5" << "COM5";
    QTest::newRow("port not listed") << "COM1" << "COM3";
}

void Model1WindowTest::portDialogPreselects()
{
    QFETCH(QString, port);
    QFETCH(QString, current);

    // COM3 and COM5 lead to the simulated unit; no other port opens.
    simUnit unit;
    QVERIFY(unit.mapAs(QStringLiteral("COM3")));
    // Every port from COM1 to COM31 except COM3 gets a link in the port map folder: COM5 to the
    // unit's device and the others to a path that does not exist; mapAs has already mapped COM3.
    for (int n = 1; n <= 31; ++n) {
        const QString target = n == 5 ? unit.devicePath() : QStringLiteral("/nonexistent/tty");
        if (n != 3)
            QVERIFY(QFile::link(target, serialLink::portMapFolder() + QStringLiteral("/COM%1").arg(n)));
    }
    MainWindow window;
    window.currentSettings().port = port;
    QStringList listed;
    QString shown;
    // Records every listed port and the preselected one, then accepts the dialog.
    answerNextDialog([&](QDialog *dialog) {
        auto *ports = dialog->findChild<QComboBox *>("comboBox");
        for (int i = 0; i < ports->count(); ++i)
            listed.append(ports->itemText(i));
        shown = ports->currentText();
        dialog->accept();
    });
    closingBoxes([&] { window.show_port(); });
    // Only the ports that actually open are listed.
    QCOMPARE(listed, (QStringList{"COM3", "COM5"}));
    // A configured port that is listed is preselected; one that is not listed gives way to the
    // first listed port, COM3.
    QCOMPARE(shown, current);
    QCOMPARE(window.currentSettings().port, current);
    // After the dialog is accepted, both the setting and the status bar follow the port that was
    // shown.
    QCOMPARE(statusTexts(window).at(1), QStringLiteral("%1 Baud: 1200").arg(current));
}

void Model1WindowTest::aboutAndHelp()
{
    MainWindow window;
    // Each call opens a new about1 window, so two calls leave two of them.
    window.nevjegy();
    window.nevjegy();
    QCOMPARE(window.findChildren<about1 *>().size(), 2);
    auto *version = window.findChild<about1 *>()->findChild<QLabel *>("label_6");
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Version v2.1.0"));

    // With no help file in the folder, the first view shows the error text; the second one reads
    // the file written below.
    window.contents(); // no help file in this folder
    writeLines(QStringLiteral("varlok-1.hlp"), {"Súgó", "---", "rejtett"});
    window.contents();
    const QList<QPlainTextEdit *> views = window.findChildren<QPlainTextEdit *>();
    QCOMPARE(views.size(), 2);
    QCOMPARE(views.at(0)->toPlainText(), QStringLiteral("ERROR: Nem lehet megnyitni a súgót."));
    // Only the first letter is compared; the line after "---" must not appear in the view.
    QVERIFY(views.at(1)->toPlainText().startsWith(QStringLiteral("S")));
    QVERIFY(!views.at(1)->toPlainText().contains(QStringLiteral("rejtett")));
}

void Model1WindowTest::fixedFieldKeepsItsValue()
{
    MainWindow window;
    // setText works on a disabled field; input_check then rejects 1 as outside the range of 2 to
    // 19.
    edit(window, "h1_hist")->setText(QStringLiteral("1"));
    const QList<BoxSeen> seen = closingBoxes([&] { window.input_check(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).title, QStringLiteral("Error"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Az értéknek 2 és 19 °C között kell lennie."));
    // The user cannot edit it: an empty field would refuse every load.
    QCOMPARE(edit(window, "h1_hist")->text(), QStringLiteral("2"));

    // 130 is above +120; unlike the fixed field, a field the user edits is cleared on a range
    // failure.
    edit(window, "h2_high")->setText(QStringLiteral("130"));
    const QList<BoxSeen> range = closingBoxes([&] { window.input_check(); });
    QCOMPARE(range.size(), 1);
    QCOMPARE(range.at(0).text, QStringLiteral("Az értéknek -50 és +120 °C között kell lennie."));
    QCOMPARE(edit(window, "h2_high")->text(), QString());
}

void Model1WindowTest::popupEndsEditingUnlessOwn_data()
{
    QTest::addColumn<bool>("ownMenu");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("textAfter");

    // A menu-bar popup ends editing, so the range check runs, shows its box and clears the field;
    // the line edit's own context menu does neither.
    QTest::newRow("menu of the menu bar")
        << false << QStringList{"Error: Az értéknek -50 és +120 °C között kell lennie."} << QString();
    QTest::newRow("own context menu") << true << QStringList{} << QStringLiteral("130");
}

void Model1WindowTest::popupEndsEditingUnlessOwn()
{
    QFETCH(bool, ownMenu);
    QFETCH(QStringList, boxes);
    QFETCH(QString, textAfter);

    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit *high = edit(window, "h2_high");
    // The field gets focus first, so the popup opened next is what takes the focus away from it.
    high->setFocus(Qt::TabFocusReason);
    QVERIFY(high->hasFocus());
    QTest::keyClicks(high, QStringLiteral("130"));
    // Either popup takes the focus from the line edit with Qt::PopupFocusReason.
    const QList<BoxSeen> seen = closingBoxes([&] {
        if (ownMenu) {
            // A context-menu event as a mouse click at 5,5 would send it.
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), high->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(high, &click);
        } else {
            // Activating menuDevice's action opens its popup from the menu bar.
            window.menuBar()->setActiveAction(window.findChild<QMenu *>("menuDevice")->menuAction());
        }
    });
    // Whichever popup opened is closed here, so none stays open into the following tests.
    QWidget *popup = QApplication::activePopupWidget();
    // The line edit's own context menu has the line edit as its parent, which tells it apart from
    // the Device menu.
    const bool ownStillOpen = popup && popup->parentWidget() == high;
    if (popup)
        popup->close();
    QVERIFY2(!QApplication::activePopupWidget(), "a menu stayed open");

    QCOMPARE(ownStillOpen, ownMenu);
    QStringList shown;
    for (const BoxSeen &box : seen)
        shown.append(box.title + QStringLiteral(": ") + box.text);
    QCOMPARE(shown, boxes);
    QCOMPARE(high->text(), textAfter);
}

void Model1WindowTest::saveWritesFixedNameAndRadios()
{
    MainWindow window;
    edit(window, "be2_nev")->setText(QStringLiteral("B"));
    // pasteOver goes through the paste filter, which drops line breaks: "Pince\r\n" becomes
    // "Pince" and "R1\nBE" becomes "R1BE".
    pasteOver(edit(window, "m_nev"), QStringLiteral("Pince\r\n"));
    pasteOver(edit(window, "rele1_on"), QStringLiteral("R1\nBE"));
    // rb is set to "+" while r2 is checked; the file takes each of them as it stands.
    edit(window, "rb")->setText(QStringLiteral("+"));
    radio(window, "r2")->setChecked(true);
    window.findChild<QCheckBox *>("checkBox_9")->setChecked(true);
    // A name typed without an extension gets the file type's.
    answerFileDialog(folder->filePath(QStringLiteral("one")));
    const QList<BoxSeen> seen = closingBoxes([&] { window.save(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).title, QStringLiteral("Save"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Sikeres mentés."));
    // The extension is added to the name typed in the file dialog, giving one.rvo.
    const QString path = folder->filePath(QStringLiteral("one.rvo"));
    QCOMPARE(statusTexts(window).at(0), QStringLiteral("one.rvo"));

    const QStringList lines = readLines(path);
    // 35 field lines, then flags at 35 to 50 and radios at 51 to 53.
    QCOMPARE(lines.size(), 54);
    QCOMPARE(lines.at(3), QStringLiteral("Pince"));
    QCOMPARE(lines.at(6), QStringLiteral("A"));
    QCOMPARE(lines.at(20), QStringLiteral("+"));
    QCOMPARE(lines.at(43), QStringLiteral("1"));
    // r2 was checked, so the first radio line is "1".
    QCOMPARE(lines.mid(51), (QStringList{"1", "0", "0"}));
    // After the save, be2_nev shows its fixed "A" again.
    QCOMPARE(edit(window, "be2_nev")->text(), QStringLiteral("A"));

    // Back into a fresh window: the same form.
    MainWindow other;
    // A fresh window must get back the same form, including the filtered pastes, rb and the ticks.
    answerFileDialog(path);
    closingBoxes([&] { other.openfile(); });
    QCOMPARE(edit(other, "m_nev")->text(), QStringLiteral("Pince"));
    QCOMPARE(edit(other, "rele1_on")->text(), QStringLiteral("R1BE"));
    QCOMPARE(edit(other, "rb")->text(), QStringLiteral("+"));
    QVERIFY(radio(other, "r2")->isChecked());
    QVERIFY(other.findChild<QCheckBox *>("checkBox_9")->isChecked());
}

void Model1WindowTest::saveRefusesWhatTheFileCannotHold_data()
{
    QTest::addColumn<bool>("oldFile"); // a file was there before
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // how the box's reason starts

    // A field holding exactly "---", the mark that ends a file, is refused; the box names the
    // field by its label and gives its line.
    QTest::newRow("a field reads ---")
        << true << "rele1_on" << "---"
        << "The field \"1-es relé bekapcsolási parancs:\" holds only \"---\", the mark that ends a parameter file "
           "(its line 9): the file could not be opened again. Change the field and save again.";
    QTest::newRow("the first field reads ---") << false << "smskp" << "---"
                                               << "The field \"Szolgáltató:\" holds only \"---\", the mark that ends "
                                                  "a parameter file (its line 1)";
    QTest::newRow("the last field reads ---") << true << "riaszto_stop" << "---"
                                              << "The field \"Folyamatos riasztás leállítása:\" holds only \"---\", "
                                                 "the mark that ends a parameter file (its line 35)";
    // A letter the file cannot hold is refused; the box names the letter and its code point.
    QTest::newRow("a letter the file lacks")
        << true << "riaszto_stop" << "Peña"
        << "The field \"Folyamatos riasztás leállítása:\" holds the letter \"ñ\" (U+00F1), which a parameter file "
           "cannot hold. Change the field and save again.";
    QTest::newRow("the hidden regulator field") << false << "rb" << "ñ"
                                                << "The field \"Hűtés / Fűtés / Ki\" holds the letter \"ñ\"";
    // Line breaks put in directly, as an input method can, not through the paste filter.
    QTest::newRow("LF inside") << true << "m_nev" << "Gate\nNorth"
                               << "The field \"Készülék neve:\" holds a line break, which would split its line of the "
                                  "file: the file would not give the form back. Remove it and save again.";
    QTest::newRow("CR inside the first field") << false << "smskp" << "0630\r1"
                                               << "The field \"Szolgáltató:\" holds a line break";
    // "--", CR, "-": once the CR is dropped the field would read "---", but the line break is
    // reported first.
    QTest::newRow("--, CR, -: reads as ---") << true << "be1_nev" << "--\r-"
                                             << "The field \"Hőmérő neve:\" holds a line break";
    // The field's length limit keeps half of the emoji.
    QTest::newRow("half an emoji at the limit")
        << true << "riaszto_stop" << "Riasztas vege 1\U0001F525"
        << "The field \"Folyamatos riasztás leállítása:\" ends in half a letter, the rest cut off by the field's "
           "length, which a parameter file cannot hold. Change the field and save again.";
    // A text whose saved form would read back as a different text is refused, and the box shows
    // what would come back.
    QTest::newRow("reads back as another letter")
        << true << "riaszto_stop" << "KazĂˇn"
        << "The field \"Folyamatos riasztás leállítása:\" would come back from the file as \"Kazán\".";
}

void Model1WindowTest::saveRefusesWhatTheFileCannotHold()
{
    QFETCH(bool, oldFile);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const QString path = folder->filePath(QStringLiteral("kept.rvo"));
    // The earlier file, which a refused save must leave line for line as it was.
    const QStringList old = fileLines({"0", "1", "0"});
    if (oldFile)
        writeLines(path, old);
    MainWindow window;
    window.findChild<QLineEdit *>(field)->setText(text);
    answerFileDialog(path);
    const QList<BoxSeen> seen = closingBoxes([&] { window.save(); });
    QCOMPARE(seen.size(), oldFile ? 2 : 1); // the file dialog asks before it replaces the file
    QVERIFY2(seen.last().text.startsWith(QStringLiteral("The file could not be saved.\n") + reason),
             qPrintable(seen.last().text));
    QCOMPARE(seen.last().icon, int(QMessageBox::Critical));
    // A refused save leaves an earlier file unchanged and creates none where none was, and the
    // status bar keeps "No file".
    QCOMPARE(QFile::exists(path), oldFile);
    QCOMPARE(readLines(path), oldFile ? old : QStringList());
    QCOMPARE(statusTexts(window).at(0), QStringLiteral("No file"));
}

void Model1WindowTest::openTakesRadioLines_data()
{
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<QString>("checked");

    QTest::newRow("heating") << QStringList{"0", "1", "0"} << "r1";
    // The radio lines are taken in order, so a later "1" overrides an earlier one.
    QTest::newRow("last of several wins") << QStringList{"1", "1", "0"} << "r1";
    QTest::newRow("cooling") << QStringList{"1", "0", "0"} << "r2";
    // With all three lines zero, the r2 checked before the open stays checked.
    QTest::newRow("none keeps the earlier choice") << QStringList{"0", "0", "0"} << "r2";
}

void Model1WindowTest::openTakesRadioLines()
{
    QFETCH(QStringList, radios);
    QFETCH(QString, checked);

    MainWindow window;
    radio(window, "r2")->setChecked(true);
    const QString path = folder->filePath(QStringLiteral("radio.rvo"));
    // The file's mode line is "+"; rb takes it without a check against the radio lines.
    writeLines(path, fileLines(radios, QStringLiteral("+")));
    answerFileDialog(path);
    const QList<BoxSeen> seen = closingBoxes([&] { window.openfile(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).title, QStringLiteral("File opened."));
    QCOMPARE(seen.at(0).text, QStringLiteral("radio.rvo sikeresen betöltve."));
    QVERIFY(radio(window, checked.toLatin1().constData())->isChecked());
    QCOMPARE(edit(window, "rb")->text(), QStringLiteral("+")); // not compared with the buttons
}

void Model1WindowTest::openSkipsFixedLines()
{
    MainWindow window;
    const QString path = folder->filePath(QStringLiteral("fixed.rvo"));
    // The radio lines here check r0.
    writeLines(path, fileLines({"0", "0", "1"}));
    answerFileDialog(path);
    closingBoxes([&] { window.openfile(); });
    QCOMPARE(edit(window, "be2_nev")->text(), QStringLiteral("A"));
    QCOMPARE(edit(window, "h1_hist")->text(), QStringLiteral("2"));
    // h2_hist, though disabled, takes its line "v21", unlike be2_nev and h1_hist, which keep their
    // fixed values.
    QCOMPARE(edit(window, "h2_hist")->text(), QStringLiteral("v21"));
    QCOMPARE(edit(window, "m_nev")->text(), QStringLiteral("v3"));
    QCOMPARE(window.findChild<QComboBox *>("smskp_combo")->currentText(), QStringLiteral("Telenor"));
    QCOMPARE(statusTexts(window).at(0), QStringLiteral("fixed.rvo"));
}

void Model1WindowTest::filesFromOtherEditors_data()
{
    // Each row gives the editor style, a field, the text written for it in the file and the text
    // expected in the field; an empty expected text means the file must be refused.
    editorFiles::addOpeningRows();
}

void Model1WindowTest::filesFromOtherEditors()
{
    QFETCH(editorFiles::saving, how);
    QFETCH(QString, field);
    QFETCH(QString, inFile);
    QFETCH(QString, shown);
    MainWindow window;
    // Lines the window keeps as they are: its fixed fields' values, max_sms within its length.
    QStringList lines = fileLines({"0", "1", "0"});
    lines[6] = QStringLiteral("A");
    lines[18] = QStringLiteral("2");
    lines[25] = QStringLiteral("9");
    // The field's index among the line edits is its line in the file.
    const qsizetype index = lineEditNames.indexOf(field);
    lines[index] = inFile;
    const QString path = folder->filePath(QStringLiteral("other.rvo"));
    writeLines(path, lines, how);

    QLineEdit *const fieldEdit = edit(window, field.toLatin1().constData());
    // Kept to show that a refused open leaves the field as it was.
    const QString before = fieldEdit->text();
    answerFileDialog(path);
    const QString box = closingBoxes([&] { window.openfile(); }).value(0).text;
    if (shown.isEmpty()) {
        QCOMPARE(box, QStringLiteral("A kiválasztott fájlt nem lehet megnyitni."));
        QCOMPARE(fieldEdit->text(), before);
        return;
    }
    QCOMPARE(box, QStringLiteral("other.rvo sikeresen betöltve."));
    QCOMPARE(fieldEdit->text(), shown);
    QCOMPARE(edit(window, "smskp")->text(), lines.first());
    QCOMPARE(window.findChild<QComboBox *>("smskp_combo")->currentText(), QStringLiteral("Telenor"));

    // Saved back, every field, tick and radio line as the program writes them.
    const QString saved = folder->filePath(QStringLiteral("saved.rvo"));
    answerFileDialog(saved);
    QCOMPARE(closingBoxes([&] { window.save(); }).value(0).text, QStringLiteral("Sikeres mentés."));
    // The expected file is the same set of lines, with the field as the window showed it.
    lines[index] = shown;
    QFile back(saved);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Compared byte for byte with the program's own file form, so every line, tick and radio line
    // must come back exactly.
    QCOMPARE(back.readAll(), editorFiles::bytes(lines, editorFiles::saving::program));
}

void Model1WindowTest::openRefusesOtherLineCounts_data()
{
    QTest::addColumn<int>("lineCount");

    // Files one line short and one line over are refused, and so is one with the 51 lines of a
    // model-2 file.
    QTest::newRow("53 lines") << 53;
    QTest::newRow("55 lines") << 55;
    QTest::newRow("a model-2 file") << 51;
}

void Model1WindowTest::openRefusesOtherLineCounts()
{
    QFETCH(int, lineCount);

    MainWindow window;
    QStringList lines = fileLines({"1", "0", "0"});
    // Lines are trimmed from the end or padded with "0" until the count is reached.
    while (lines.size() > lineCount)
        lines.removeLast();
    while (lines.size() < lineCount)
        lines.append(QStringLiteral("0"));
    const QString path = folder->filePath(QStringLiteral("count.rvo"));
    writeLines(path, lines);
    answerFileDialog(path);
    const QList<BoxSeen> seen = closingBoxes([&] { window.openfile(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).icon, int(QMessageBox::Critical));
    QCOMPARE(seen.at(0).title, QStringLiteral("File error."));
    QCOMPARE(seen.at(0).text, QStringLiteral("A kiválasztott fájlt nem lehet megnyitni."));
    // A refused open leaves the form as it started: m_nev empty, r0 checked and no file shown in
    // the status bar.
    QCOMPARE(edit(window, "m_nev")->text(), QString());
    QVERIFY(radio(window, "r0")->isChecked());
    QCOMPARE(statusTexts(window).at(0), QStringLiteral("No file"));
}

void Model1WindowTest::missingFileIsAWarning()
{
    MainWindow window;
    // newfile tries default16.ui in the working folder, which is the empty temporary folder, so
    // the file cannot be opened.
    const QList<BoxSeen> seen = closingBoxes([&] { window.newfile(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).icon, int(QMessageBox::Warning));
    QCOMPARE(seen.at(0).title, QStringLiteral("Error"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Cannot open the selected file."));
    // The file path is set to that name even though the open failed.
    QCOMPARE(window.currentSettings().filePath, QStringLiteral("default16.ui"));
}

QTEST_MAIN(Model1WindowTest)
#include "test_model1_window.moc"
