/*
 * Exercises the main window's file handling from end to end: saving the form to a parameter file,
 * opening it again, refusing short or unwritable content, and loading a defaults file at start.
 * Each test runs in a fresh temporary folder that init makes current and cleanup leaves. File
 * dialogs are answered ahead of time with answerFileDialog, and closingBoxes runs an action,
 * closes each message box it raises and returns what each box showed. Tests then compare those
 * boxes, the form's fields and ticks, the status bar labels and the window's current settings.
 * Expected bytes come from editorFiles::bytes, so files are compared in the encoding the program
 * itself writes.
 */
#include "editorfiles.h"
#include "mainwindow.h"
#include "modal.h"
#include "pasting.h"
#include "recordsamples.h"
#include "windowform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 51 lines for the form, then the given extra lines, CR LF ended, windows-1250.
QByteArray fileBytes(const QStringList &form, const QStringList &extra = {})
{
    // saving::program is the layout the program writes, so a file built here opens the same way a
    // saved one does.
    return editorFiles::bytes(form + extra, editorFiles::saving::program);
}

// Builds a 51-line form: the SMS centre, 34 texts and 16 ticks. The default centre matches a
// preset, so opening it selects that preset and disables the SMS centre field.
QStringList sampleForm(const QString &smsCentre = QStringLiteral("36209300099"))
{
    QStringList lines{smsCentre};
    // Starting at 1 names the texts f1 to f34, so the first field after the SMS centre reads "f1".
    for (int i = 1; i < 35; ++i)
        lines.append(QStringLiteral("f%1").arg(i));
    // With i % 3 == 0 ticked, boxes 0, 3, 6, 9, 12 and 15 come out ticked: box 0 is on and box 1
    // is off, as the open test expects.
    for (int i = 0; i < 16; ++i)
        lines.append(i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    return lines;
}

// A filled form's 51 lines, each field within its length, the SMS centre a preset's.
QStringList filledFormLines()
{
    const formValues form = recordSamples::filledForm();
    QStringList lines = form.texts;
    // The SMS centre is replaced so the preset combo always lands on the same preset, whatever the
    // sample holds there.
    lines[0] = QStringLiteral("36209300099");
    for (bool flag : form.flags)
        lines.append(flag ? QStringLiteral("1") : QStringLiteral("0"));
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns only from this helper on failure, and the calling test goes on running.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QLabel *statusLabel(const MainWindow &window, int index)
{
    // value() gives null past the last label, so a caller can ask for the link label (index 2)
    // when it may not exist. Index 0 is the file name label.
    return window.statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).value(index);
}

} // namespace

class WindowFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveThenOpenGivesTheSameForm();
    void openShowsBoxAndSelectsPreset();
    void openMissingOrShortFileChangesNothing();
    void filesFromOtherEditors_data();
    void filesFromOtherEditors();
    void savingKeepsRecordText();
    void typedNameGetsTheExtension();
    void cancelledSaveShowsAndWritesNothing();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void defaultsFileFillsFormAndStatusBar();
    void missingDefaultsFileIsSilent();

private:
    // Held by pointer so each init can replace it with a new folder. The folder it replaces is
    // destroyed, and with it removed.
    std::unique_ptr<QTemporaryDir> temporary;
    QDir folder;
    // Restored in cleanup, so the current folder is not left inside a temporary folder that is
    // about to be removed.
    QString startFolder;
};

void WindowFilesTest::init()
{
    isolateSettings();
    startFolder = QDir::currentPath();
    temporary = std::make_unique<QTemporaryDir>();
    folder = QDir(temporary->path());
    // The defaults file is written and looked up by a relative name, so the temporary folder must
    // be the current one before any window is made.
    QVERIFY(QDir::setCurrent(folder.path()));
}

void WindowFilesTest::cleanup()
{
    QDir::setCurrent(startFolder);
}

void WindowFilesTest::saveThenOpenGivesTheSameForm()
{
    MainWindow window;
    const QList<QLineEdit *> fields = windowForm::edits(window);
    // Starts at 1, which leaves the SMS centre field to the window's preset. The "ő" checks that a
    // letter from the file's code page survives the round trip.
    for (int i = 1; i < fields.size(); ++i)
        fields[i]->setText(QStringLiteral("v%1 ő").arg(i));
    for (int i = 0; i < 16; ++i)
        windowForm::boxes(window)[i]->setChecked(i % 2 == 1);
    // A cell copied with its line end, and a text with a line break inside.
    pasteOver(window.findChild<QLineEdit *>("m_nev"), QStringLiteral("Kazan2\r\n"));
    pasteOver(window.findChild<QLineEdit *>("rele1_on"), QStringLiteral("R1\nBE"));
    QCOMPARE(window.findChild<QLineEdit *>("m_nev")->text(), QStringLiteral("Kazan2"));
    QCOMPARE(window.findChild<QLineEdit *>("rele1_on")->text(), QStringLiteral("R1BE"));
    const QString path = folder.absoluteFilePath(QStringLiteral("unit.vrk"));

    // A name typed without an extension is saved as unit.vrk, and both the status label and
    // filePath show that.
    answerFileDialog(folder.absoluteFilePath(QStringLiteral("unit"))); // the extension is added
    QList<BoxSeen> seen = closingBoxes([&] { window.save(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Save"));
    QCOMPARE(seen[0].text, QStringLiteral("Save was successful."));
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("unit.vrk"));
    QCOMPARE(window.currentSettings().filePath, path);

    // A new window, so every value compared below can only have come from the file.
    MainWindow reopened;
    answerFileDialog(path);
    seen = closingBoxes([&] { reopened.openfile(); });
    QCOMPARE(seen.value(0).text, QStringLiteral("unit.vrk successfully loaded."));
    // Starts at 0, so the SMS centre field is also compared.
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(windowForm::edits(reopened)[i]->text(), fields[i]->text());
    for (int i = 0; i < 16; ++i)
        QCOMPARE(windowForm::boxes(reopened)[i]->isChecked(), i % 2 == 1);
}

void WindowFilesTest::openShowsBoxAndSelectsPreset()
{
    // The extra dot shows that the full file name, not a shortened one, appears in the box.
    const QString telenor = folder.absoluteFilePath(QStringLiteral("telenor.a.vrk"));
    writeFile(telenor, fileBytes(sampleForm()));
    // With no extension the box and status label show "custom." with a trailing dot. Its SMS
    // centre matches no preset, so the combo switches to the custom entry and the field becomes
    // editable.
    const QString custom = folder.absoluteFilePath(QStringLiteral("custom"));
    writeFile(custom, fileBytes(sampleForm(QStringLiteral("3630 111"))));

    MainWindow window;
    // Set before opening to show that opening a file clears this text.
    window.currentSettings().frameText = QStringLiteral("old|");
    auto *combo = window.findChild<QComboBox *>("smskp_combo");
    auto *smskp = window.findChild<QLineEdit *>("smskp");
    answerFileDialog(telenor);
    QList<BoxSeen> seen = closingBoxes([&] { window.openfile(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("File opened."));
    QCOMPARE(seen[0].text, QStringLiteral("telenor.a.vrk successfully loaded."));
    QCOMPARE(combo->currentText(), QStringLiteral("Telenor"));
    QVERIFY(!smskp->isEnabled());
    QCOMPARE(window.currentSettings().frameText, QString());
    QVERIFY(windowForm::boxes(window)[0]->isChecked());
    QVERIFY(!windowForm::boxes(window)[1]->isChecked());

    answerFileDialog(custom);
    seen = closingBoxes([&] { window.openfile(); });
    QCOMPARE(seen.value(0).text, QStringLiteral("custom. successfully loaded."));
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("custom."));
    QCOMPARE(combo->currentText(), QStringLiteral("Egyéni"));
    QVERIFY(smskp->isEnabled());
    QCOMPARE(smskp->text(), QStringLiteral("3630 111"));
}

void WindowFilesTest::openMissingOrShortFileChangesNothing()
{
    MainWindow window;
    const QString shortFile = folder.absoluteFilePath(QStringLiteral("short.vrk"));
    QStringList fifty = sampleForm();
    // Fifty lines, one short of a form, gives the critical "File error." box. The form and the
    // status label keep their empty state.
    fifty.removeLast();
    writeFile(shortFile, fileBytes(fifty));

    answerFileDialog(shortFile);
    QList<BoxSeen> seen = closingBoxes([&] { window.openfile(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, int(QMessageBox::Critical));
    QCOMPARE(seen[0].title, QStringLiteral("File error."));
    QCOMPARE(seen[0].text, QStringLiteral("Cannot open the file. \nTip: Check the file."));
    QCOMPARE(windowForm::edits(window)[1]->text(), QString());
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("No file"));

    // A set path to a file that no longer exists takes another route, with its own title and
    // message.
    window.currentSettings().filePath = folder.absoluteFilePath(QStringLiteral("gone.vrk"));
    seen = closingBoxes([&] { window.loadfile(false); });
    QCOMPARE(seen.value(0).title, QStringLiteral("File hiba"));
    QCOMPARE(seen.value(0).text, QStringLiteral("A kiválasztott fájl nem létezik."));

    // An empty answer stands for a cancelled dialog, so nothing is opened and no box is shown.
    answerFileDialog(QString());
    seen = closingBoxes([&] { window.openfile(); });
    QVERIFY(seen.isEmpty());
}

void WindowFilesTest::filesFromOtherEditors_data()
{
    // Each row gives the writing style, the field, the text as written in the file and the text
    // expected in the form. An empty expected text means the file must be refused.
    editorFiles::addOpeningRows();
}

void WindowFilesTest::filesFromOtherEditors()
{
    QFETCH(editorFiles::saving, how);
    QFETCH(QString, field);
    QFETCH(QString, inFile);
    QFETCH(QString, shown);
    MainWindow window;
    auto *edit = window.findChild<QLineEdit *>(field);
    QStringList lines = filledFormLines();
    // A field's place among the edits is also its line in the file, so this index picks the line
    // to replace.
    const qsizetype index = windowForm::edits(window).indexOf(edit);
    lines[index] = inFile;
    const QString path = folder.absoluteFilePath(QStringLiteral("other.vrk"));
    writeFile(path, editorFiles::bytes(lines, how));

    const QString before = edit->text();
    answerFileDialog(path);
    const QString box = closingBoxes([&] { window.openfile(); }).value(0).text;
    // A refused file must leave the field as it was before the open.
    if (shown.isEmpty()) {
        QCOMPARE(box, QStringLiteral("Cannot open the file. \nTip: Check the file."));
        QCOMPARE(edit->text(), before);
        return;
    }
    QCOMPARE(box, QStringLiteral("other.vrk successfully loaded."));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(window.findChild<QLineEdit *>("smskp")->text(), lines.first());
    QCOMPARE(window.findChild<QComboBox *>("smskp_combo")->currentText(), QStringLiteral("Telenor"));

    // Saved back, every field and tick as the program writes them.
    const QString saved = folder.absoluteFilePath(QStringLiteral("saved.vrk"));
    answerFileDialog(saved);
    QCOMPARE(closingBoxes([&] { window.save(); }).value(0).text, QStringLiteral("Save was successful."));
    // The saved file must hold the text as shown, written in the program's own style, not in the
    // other editor's.
    lines[index] = shown;
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), editorFiles::bytes(lines, editorFiles::saving::program));
}

void WindowFilesTest::savingKeepsRecordText()
{
    MainWindow window;
    // Opening clears this text, but saving must leave it as it was.
    window.currentSettings().frameText = QStringLiteral("a|b|");
    answerFileDialog(folder.absoluteFilePath(QStringLiteral("keep.vrk")));
    closingBoxes([&] { window.save(); });
    QCOMPARE(window.currentSettings().frameText, QStringLiteral("a|b|"));
}

void WindowFilesTest::typedNameGetsTheExtension()
{
    writeFile(folder.absoluteFilePath(QStringLiteral("site42.vrk")), fileBytes(sampleForm()));
    MainWindow window;
    answerFileDialog(folder.absoluteFilePath(QStringLiteral("site42")));
    const QList<BoxSeen> seen = closingBoxes([&] { window.save(); });
    QCOMPARE(seen.size(), 2); // the file dialog asks before it replaces the file as saved
    QVERIFY2(seen.first().text.contains(QStringLiteral("site42.vrk")), qPrintable(seen.first().text));
    QCOMPARE(seen.last().text, QStringLiteral("Save was successful."));

    // Another extension is kept as typed.
    answerFileDialog(folder.absoluteFilePath(QStringLiteral("site42.txt")));
    closingBoxes([&] { window.save(); });
    // entryList sorts by name, so the .txt file comes first. The .vrk file was replaced in place
    // rather than added.
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{"site42.txt", "site42.vrk"}));
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("site42.txt"));
}

void WindowFilesTest::cancelledSaveShowsAndWritesNothing()
{
    MainWindow window;
    answerFileDialog(QString());
    // A cancelled save shows no box and creates no file.
    QVERIFY(closingBoxes([&] { window.save(); }).isEmpty());
    QVERIFY(folder.entryList(QDir::Files).isEmpty());
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("No file"));
}

void WindowFilesTest::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oldFile"); // a file of that name was there before
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // how the box's reason starts

    // An empty reason checks only the first line of the box, since the cause here is the folder,
    // not a field.
    QTest::newRow("folder missing") << "missing/folder/unit.vrk" << false << "rele1_on" << "R1" << "";
    // The file's end line: the file could never be opened again.
    QTest::newRow("a field reads ---")
        << "kept.vrk" << true << "rele1_on" << "---"
        << "The field \"1-es relé bekapcsolási parancs:\" holds only \"---\", the mark that ends a parameter file "
           "(its line 9): the file could not be opened again. Change the field and save again.";
    QTest::newRow("the first field reads ---") << "new.vrk" << false << "smskp" << "---"
                                               << "The field \"SMS központ:\" holds only \"---\", the mark that ends "
                                                  "a parameter file (its line 1)";
    QTest::newRow("the last field reads ---") << "kept.vrk" << true << "riaszto_stop" << "---"
                                              << "The field \"Riasztás leállítása:\" holds only \"---\", the mark "
                                                 "that ends a parameter file (its line 35)";
    // The file's code page lacks the letter: the file could not give it back.
    QTest::newRow("a letter the file lacks")
        << "kept.vrk" << true << "riaszto_stop" << "Peña"
        << "The field \"Riasztás leállítása:\" holds the letter \"ñ\" (U+00F1), which a parameter file cannot hold. "
           "Change the field and save again.";
    // t8 has no label of its own, so the box names it by another text.
    QTest::newRow("a phone field without a label") << "new.vrk" << false << "t8" << "06\U0001F600"
                                                   << "The field \"Telefonszám 8\" holds the letter \"\U0001F600\"";
    QTest::newRow("a letter the file lacks in the first field") << "new.vrk" << false << "smskp" << "ñ"
                                                                << "The field \"SMS központ:\" holds the letter \"ñ\"";
    // Line breaks put in directly, as an input method can, not through the paste filter.
    QTest::newRow("LF inside")
        << "kept.vrk" << true << "m_nev" << "Gate\nNorth"
        << "The field \"Készülék neve:\" holds a line break, which would split its line of the file: the file would "
           "not give the form back. Remove it and save again.";
    QTest::newRow("CR inside the first field") << "new.vrk" << false << "smskp" << "0630\r1"
                                               << "The field \"SMS központ:\" holds a line break";
    // If the CR were dropped, this text would become "---", the end mark. It must be reported as a
    // line break instead.
    QTest::newRow("--, CR, -: reads as ---") << "kept.vrk" << true << "be1_nev" << "--\r-"
                                              << "The field \"1-es hőmérő neve:\" holds a line break";
    // The field's length limit keeps half of the emoji.
    QTest::newRow("half an emoji at the limit")
        << "kept.vrk" << true << "riaszto_stop" << "Riasztas vege 1\U0001F525"
        << "The field \"Riasztás leállítása:\" ends in half a letter, the rest cut off by the field's length, which "
           "a parameter file cannot hold. Change the field and save again.";
    // Code page bytes that are valid UTF-8 (C3 A1 is "á") and read as no text in the code page.
    QTest::newRow("reads back as another letter")
        << "kept.vrk" << true << "riaszto_stop" << "KazĂˇn"
        << "The field \"Riasztás leállítása:\" would come back from the file as \"Kazán\".";
}

void WindowFilesTest::failedSaveKeepsEverything()
{
    QFETCH(QString, name);
    QFETCH(bool, oldFile);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    const QString path = folder.absoluteFilePath(name);
    // The old file is kept byte for byte, so a failed save must not even partly overwrite it.
    const QByteArray old = fileBytes(sampleForm());
    if (oldFile)
        writeFile(path, old);
    MainWindow window;
    window.findChild<QLineEdit *>(field)->setText(text);
    answerFileDialog(path);
    const QList<BoxSeen> seen = closingBoxes([&] { window.save(); });
    // Replacing an existing file adds the dialog's question box before the error box.
    QCOMPARE(seen.size(), oldFile ? 2 : 1); // the file dialog asks before it replaces a file
    QVERIFY2(seen.last().text.startsWith(QStringLiteral("The file could not be saved.\n") + reason),
             qPrintable(seen.last().text));
    QCOMPARE(seen.last().icon, int(QMessageBox::Critical));
    QCOMPARE(seen.last().title, QStringLiteral("Save"));
    // A failed save must not adopt the chosen path as the window's file.
    QVERIFY(window.currentSettings().filePath.isEmpty());
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("No file"));
    QFile file(path);
    QCOMPARE(file.exists(), oldFile);
    if (oldFile) { // written over by nothing
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

void WindowFilesTest::defaultsFileFillsFormAndStatusBar()
{
    // Three lines follow the 51 form lines: the link text, the about text and an image resource
    // path.
    writeFile(QStringLiteral("varlok_default.dll"),
              fileBytes(sampleForm(), {QStringLiteral("<a href=\"mailto:x@y.example\">link</a>"),
                                       QStringLiteral("about"),
                                       QStringLiteral(":/img/img/varlok-2-softwin.png")}));
    MainWindow window;
    const QList<BoxSeen> seen = closingBoxes([&] {
        // The defaults load after the constructor returns, so the check polls for up to 5000 ms
        // while events are processed.
        QTRY_COMPARE_WITH_TIMEOUT(statusLabel(window, 0)->text(), QStringLiteral("varlok_default.dll"), 5000);
    });
    QVERIFY(seen.isEmpty());
    QCOMPARE(windowForm::edits(window)[1]->text(), QStringLiteral("f1"));
    QCOMPARE(window.currentSettings().aboutText, QStringLiteral("about"));
    // A third status label exists only when the defaults gave a link.
    QLabel *link = statusLabel(window, 2);
    QVERIFY(link);
    QVERIFY(link->openExternalLinks());
    QCOMPARE(link->text(), window.currentSettings().linkText);
    QVERIFY(!window.findChild<QLabel *>("image")->pixmap().isNull());
    QCOMPARE(window.findChild<QComboBox *>("smskp_combo")->currentText(), QStringLiteral("Telenor"));
}

void WindowFilesTest::missingDefaultsFileIsSilent()
{
    MainWindow window;
    // Without a defaults file there is no box and the status reads "No file", yet fileName still
    // holds the defaults name. Only two labels exist, since no link label was made.
    const QList<BoxSeen> seen = closingBoxes([&] { window.newfile(); });
    QVERIFY(seen.isEmpty());
    QCOMPARE(statusLabel(window, 0)->text(), QStringLiteral("No file"));
    QCOMPARE(window.currentSettings().fileName, QStringLiteral("varlok_default.dll"));
    QCOMPARE(window.statusBar()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size(), 2);
}

// Builds the application object and runs each private slot in turn, with init before and cleanup
// after each one.
QTEST_MAIN(WindowFilesTest)
#include "test_window_files.moc"
