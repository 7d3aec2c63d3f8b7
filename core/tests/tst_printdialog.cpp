// The print dialog in the program as the user starts it: caption and name of the active
// document, the range and copy controls, header/footer previews, the settings file of its own,
// and real printing into a PDF file read back with pdftotext. The dialog is opened with Ctrl+P
// and driven through its own controls and keys.
#include "apptestmain.h"
#include "nextfiledialog.h"
#include "orvanesession.h"
#include "scriptedboxes.h"

#include "appdir.h"
#include "programprinter.h"
#include "tfrmtisk.h"
#include "tformstorage.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

class TstPrintDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionAndNameFollowTheActiveDocument();
    void rangeControls();
    void previews_data();
    void previews();
    void printsTheWholeDocumentIntoPdf();
    void badCopyCountPrintsNothing();
    void secondPrintAsksBeforeOverwriting();
    void settingsGoToTheDialogsOwnFile();

private:
    static QString pdfText(const QString &path);
    bool openPrintDialog();
    bool backToPrintDialog();
    void openFile(const QString &path);
    static void typeInto(QLineEdit *edit, const QString &text);
    static void choose(QComboBox *combo, int index);
    static void namePdfInNextPrinterDialog(const QString &pdf, bool *asked = nullptr);
    static void pageKey(Qt::Key k);

    std::unique_ptr<OrvaneSession> m_s;
    TMainForm *m_form = nullptr;
};

void TstPrintDialog::init()
{
    // No printer file named yet: the first print asks for it, as on a fresh machine.
    ProgramPrinter().setOutputFileName(QString());
    m_s = std::make_unique<OrvaneSession>();
    m_s->writeIni();
    m_form = m_s->start();
    QVERIFY(m_form);
    QVERIFY(!frmTisk); // made when first opened (openPrintDialog)
}

void TstPrintDialog::cleanup()
{
    m_s.reset();
    m_form = nullptr;
    ProgramPrinter().setOutputFileName(QString());
}

QString TstPrintDialog::pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ctrl+P in the main window; true when the print dialog is then shown and active.
bool TstPrintDialog::openPrintDialog()
{
    m_s->key(Qt::Key_P, Qt::ControlModifier);
    return frmTisk && QTest::qWaitFor([] { return frmTisk->isVisible() && QApplication::activeWindow() == frmTisk; }, 10000);
}

// The user comes back from the main window to the open print dialog.
bool TstPrintDialog::backToPrintDialog()
{
    if (QApplication::activeWindow() == frmTisk && !m_s->activateMainWindow())
        return false;
    frmTisk->activateWindow();
    return QTest::qWaitFor([] { return QApplication::activeWindow() == frmTisk; }, 10000);
}

void TstPrintDialog::openFile(const QString &path)
{
    QVERIFY(m_s->activateMainWindow());
    ChooseInNextFileDialog(path);
    m_s->key(Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY2(m_form->ActiveEditor() && !m_form->ActiveEditor()->IsLoading()
                && m_form->ActiveEditor()->Hint().endsWith(QFileInfo(path).fileName()), qPrintable(m_form->ActiveEditor() ? m_form->ActiveEditor()->Hint() : QString("-")));
    QVERIFY(m_s->activateMainWindow());
}

// The user selects the field's text and types over it.
void TstPrintDialog::typeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// The user picks an item of a drop-down list with the keyboard (each step is a choice).
void TstPrintDialog::choose(QComboBox *combo, int index)
{
    combo->setFocus(Qt::TabFocusReason);
    // From the last item back to the first, so that the first one is a choice too.
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Ctrl+PageDown / Ctrl+PageUp pressed in the print dialog.
void TstPrintDialog::pageKey(Qt::Key k)
{
    QWidget *w = QApplication::focusWidget();
    QTest::keyClick(w ? w : frmTisk.data(), k, Qt::ControlModifier);
}

// With no printer installed the first print asks for the PDF file's name in the printer dialog.
void TstPrintDialog::namePdfInNextPrinterDialog(const QString &pdf, bool *asked)
{
    OrvaneSession::answerNextDialog([pdf, asked](QWidget *dialog) {
        if (asked)
            *asked = true;
        // The file name typed over the proposed one, the dialog confirmed with Return.
        QLineEdit *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, pdf);
        OrvaneSession::closePopups();
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void TstPrintDialog::captionAndNameFollowTheActiveDocument()
{
    const QString plain = TestEnv::writeFile(m_s->env().root() + "/a.htm", "alpha\r\nbeta\r\n");
    QDir().mkpath(m_s->env().root() + "/x[1]");
    const QString bracket = TestEnv::writeFile(m_s->env().root() + "/x[1]/b.htm", "gamma\r\n");

    // The untitled start document.
    QVERIFY(m_form->ActiveEditor() && m_form->ActiveEditor()->Hint().isEmpty());
    QVERIFY(openPrintDialog());
    QVERIFY(!frmTisk->isModal());
    QCOMPARE(frmTisk->windowTitle(), QString("Tisk []"));
    QCOMPARE(frmTisk->edtFileName->text(), QString());
    QVERIFY(!frmTisk->rdBlock->isEnabled());

    QTest::mouseClick(frmTisk->rdPages, Qt::LeftButton);
    QVERIFY(frmTisk->rdPages->isChecked());
    openFile(plain);
    // Three characters selected in the document.
    m_s->key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        m_s->key(Qt::Key_Right, Qt::ShiftModifier);
    TRxRichEdit *ed = m_form->ActiveEditor();
    QCOMPARE(ed->SelLength(), 3);
    QVERIFY(backToPrintDialog());
    QVERIFY(frmTisk->rdAll->isChecked());
    QCOMPARE(frmTisk->edtFileName->text(), ed->Hint());
    QCOMPARE(frmTisk->windowTitle(), "Tisk [" + ed->Hint() + "]");
    QVERIFY(frmTisk->rdBlock->isEnabled());

    openFile(bracket);
    QVERIFY(backToPrintDialog());
    QVERIFY(m_form->ActiveEditor()->Hint().contains("x[1]"));
    QCOMPARE(frmTisk->windowTitle(), "Tisk " + m_form->ActiveEditor()->Hint());

    QTest::mouseClick(frmTisk->btnStorno, Qt::LeftButton);
    QVERIFY(!frmTisk->isVisible());
}

void TstPrintDialog::rangeControls()
{
    QVERIFY(openPrintDialog());
    typeInto(frmTisk->edtTo, "3");
    QVERIFY(frmTisk->rdPages->isChecked());
    typeInto(frmTisk->edtFrom, QString());
    QCOMPARE(frmTisk->edtFrom->text(), QString());
    QVERIFY(!frmTisk->edtTo->isEnabled());
    typeInto(frmTisk->edtFrom, "2");
    QVERIFY(frmTisk->edtTo->isEnabled());

    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet2);
    pageKey(Qt::Key_PageDown);
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    pageKey(Qt::Key_PageDown); // wraps
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet2);
    pageKey(Qt::Key_PageUp);
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
}

void TstPrintDialog::previews_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "" hidden; "@own" the own-text edit shown
    const QString name45 = QString("C:/") + QString(38, 'n') + ".htm";
    const QString cut = QString("C:/") + QString(34, 'n') + "...";
    const QString shortName("C:/kratky.htm");
    QTest::newRow("header none") << true << 0 << shortName << QString();
    QTest::newRow("header name") << true << 2 << shortName << QString("C:/kratky.htm");
    QTest::newRow("header own") << true << 5 << shortName << QString("@own");
    QTest::newRow("footer page") << false << 1 << shortName << QString("Strana {$PAGE}");
    QTest::newRow("footer name") << false << 3 << shortName << QString("C:/kratky.htm");
    QTest::newRow("footer own") << false << 6 << shortName << QString("@own");
    QTest::newRow("footer long name") << false << 3 << name45 << cut;
}

void TstPrintDialog::previews()
{
    QFETCH(bool, header);
    QFETCH(int, choice);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QVERIFY(openPrintDialog());
    pageKey(Qt::Key_PageDown); // the header and footer page
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    typeInto(frmTisk->edtFileName, name);
    QComboBox *combo = header ? frmTisk->cmbZahlavi : frmTisk->cmbZapati;
    QLabel *label = header ? frmTisk->Label4 : frmTisk->Label5;
    QLineEdit *own = header ? frmTisk->Edit1 : frmTisk->Edit2;
    choose(combo, choice);
    QCOMPARE(combo->currentIndex(), choice);
    QCOMPARE(!own->isHidden(), expected == "@own");
    QCOMPARE(!label->isHidden(), !expected.isEmpty() && expected != "@own");
    if (!label->isHidden())
        QCOMPARE(label->text(), expected);
}

void TstPrintDialog::printsTheWholeDocumentIntoPdf()
{
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the document goes to it, not into a PDF file");
    const QString pdf = m_s->env().root() + "/out.pdf";
    QByteArrayList lines; // in windows-1250, the program's charset for a file without a mark
    for (int i = 1; i <= 150; ++i) // more than one page
        lines << "radek " + QByteArray::number(i) + " P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2";
    openFile(TestEnv::writeFile(m_s->env().root() + "/long.txt", lines.join("\r\n")));
    QCOMPARE(m_form->ActiveEditor()->Lines().size(), 150);
    // A selection still prints everything.
    m_s->key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i)
        m_s->key(Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(m_s->activateMainWindow());
    QVERIFY(m_s->clickTool("PrintButton") || m_s->putOnToolBar({"PrintButton"}));
    if (!frmTisk->isVisible())
        QVERIFY(m_s->clickTool("PrintButton"));
    QTRY_VERIFY(frmTisk->isVisible() && QApplication::activeWindow() == frmTisk);
    typeInto(frmTisk->edtKopii, "3");
    namePdfInNextPrinterDialog(pdf);
    {
        ScriptedBoxes told;
        QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
        OrvaneSession::settle();
        QCOMPARE(told.shown.size(), 1); // where the print went
        QVERIFY2(told.shown.first().text.contains(pdf), qPrintable(told.shown.first().text));
    }
    QVERIFY(frmTisk->isVisible()); // stays open
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("radek 1 Příliš žluťoučký kůň"), qPrintable(text.left(200)));
    QVERIFY(text.contains("radek 150 Příliš"));
    QVERIFY(text.contains("\f")); // several pages
    QVERIFY(!text.contains("Strana"));

    // A printer that cannot start the job is an error, not a silent success. (The failing
    // printer is made here: its file lies under a regular file.)
    ProgramPrinter().setOutputFileName(pdf + "/not-a-folder/x.pdf");
    ScriptedBoxes boxes;
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    QTRY_COMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().text, QString("I/O error"));
}

void TstPrintDialog::badCopyCountPrintsNothing()
{
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the document would go to it");
    const QString pdf = m_s->env().root() + "/none.pdf";
    QVERIFY(m_form->ActiveEditor()); // the untitled start document
    m_s->type("text");
    QVERIFY(openPrintDialog());
    ScriptedBoxes boxes;
    bool asked = false;
    namePdfInNextPrinterDialog(pdf, &asked);
    typeInto(frmTisk->edtKopii, "x");
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    QTRY_COMPARE(boxes.shown.size(), 1); // not a number: an error
    typeInto(frmTisk->edtKopii, "0");
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    OrvaneSession::settle();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(!asked);
    QVERIFY(!QFile::exists(pdf));
}

// A print into the PDF file of an earlier one asks first: "No" keeps the earlier print and
// lets the user name another file; naming none prints nothing.
void TstPrintDialog::secondPrintAsksBeforeOverwriting()
{
    if (ProgramPrinter().outputFormat() != QPrinter::PdfFormat)
        QSKIP("a printer is installed: the document goes to it, not into a PDF file");
    const QString pdf = m_s->env().root() + "/prvni.pdf";
    openFile(TestEnv::writeFile(m_s->env().root() + "/prvni.txt", "prvni dokument\r\n"));
    QVERIFY(openPrintDialog());
    ScriptedBoxes boxes;
    namePdfInNextPrinterDialog(pdf);
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    QTRY_COMPARE(boxes.shown.size(), 1);
    const QByteArray first = TestEnv::readFile(pdf);
    QVERIFY(!first.isEmpty());

    openFile(TestEnv::writeFile(m_s->env().root() + "/druhy.txt", "druhy dokument\r\n"));
    QVERIFY(backToPrintDialog());
    boxes.script = {MsgBox::mrNo};
    bool renameOffered = false;
    OrvaneSession::answerNextDialog([&](QWidget *dialog) {
        renameOffered = dialog->findChild<QLineEdit *>(QStringLiteral("filename")) != nullptr;
        OrvaneSession::escape(dialog);
    });
    QTest::mouseClick(frmTisk->btnTisk1, Qt::LeftButton);
    QTRY_VERIFY(renameOffered);
    OrvaneSession::settle();
    QCOMPARE(boxes.shown.size(), 2); // the question, and no report of a print
    QVERIFY2(boxes.shown[1].text.contains(pdf), qPrintable(boxes.shown[1].text));
    QCOMPARE(boxes.shown[1].buttons, MsgBox::mbYes | MsgBox::mbNo);
    QCOMPARE(TestEnv::readFile(pdf), first);
}

void TstPrintDialog::settingsGoToTheDialogsOwnFile()
{
    QCOMPARE(TfrmTisk::DefaultIniFileName(),
             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".INI");
    QVERIFY(openPrintDialog());
    QCOMPARE(frmTisk->FormStorage1->IniFileName, TfrmTisk::DefaultIniFileName());
    pageKey(Qt::Key_PageDown);
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    choose(frmTisk->cmbZahlavi, 3);
    choose(frmTisk->cmbZapati, 1);
    QTest::mouseClick(frmTisk->btnStorno, Qt::LeftButton);
    QVERIFY(!frmTisk->isVisible());
    const QString file = AppDir::windowsDir() + "/" + TfrmTisk::DefaultIniFileName();
    const QString saved = QString::fromUtf8(TestEnv::readFile(file));
    QVERIFY2(saved.contains("[TfrmTisk]"), qPrintable(file));
    QVERIFY(saved.contains("PageControl1_ActivePage=TabSheet1"));
    QVERIFY(saved.contains("cmbZahlavi_Text=datum + název souboru") ||
            saved.contains("cmbZahlavi_Text="));
    QVERIFY(!TestEnv::readFile(m_s->appDir() + "orvane.ini").contains("TfrmTisk"));

    // Shown again with Ctrl+P: the stored choices come back, the previews are left as they
    // were. (The closed dialog's controls are moved away from the stored values here, so that
    // only the restore can bring them back.)
    frmTisk->cmbZahlavi->setCurrentIndex(0);
    frmTisk->PageControl1->setCurrentWidget(frmTisk->TabSheet2);
    frmTisk->Label4->setText("old");
    QVERIFY(m_s->activateMainWindow());
    QVERIFY(openPrintDialog());
    QCOMPARE(frmTisk->cmbZahlavi->currentIndex(), 3);
    QCOMPARE(frmTisk->cmbZapati->currentIndex(), 1);
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    QCOMPARE(frmTisk->Label4->text(), QString("old"));
}

ORVANE_TEST_MAIN(TstPrintDialog)
#include "tst_printdialog.moc"
