// The print dialog on a real main window: caption and name of the active document, the range
// and copy controls, header/footer previews, the settings file of its own, and real printing
// into a PDF file read back with pdftotext.
#include "appdir.h"
#include "exception.h"
#include "msgbox.h"
#include "programprinter.h"
#include "testenv.h"
#include "tfrmtisk.h"
#include "tformstorage.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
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
    void settingsGoToTheDialogsOwnFile();

private:
    QString pdfText(const QString &path);
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TMainForm> m_form;
};

void TstPrintDialog::init()
{
    m_env = std::make_unique<TestEnv>();
    TestEnv::writeFile(m_env->appDir() + "orvane.ini", "[Options]\r\n");
    MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrNo; });
    m_form = std::make_unique<TMainForm>(QStringList{});
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    while (m_form->PageControl1->PageCount() > 0) {
        m_form->ActiveEditor()->SetModified(true); // answered "no": closed unsaved
        QVERIFY(m_form->CloseDocument());
    }
    if (!frmTisk) // the main window makes it at start; made here where it does not yet
        InstallPrintDialog(m_form.get());
    QVERIFY(frmTisk);
}

void TstPrintDialog::cleanup()
{
    m_form.reset();
    MsgBox::setAnswerer(nullptr);
    m_env.reset();
}

QString TstPrintDialog::pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TstPrintDialog::captionAndNameFollowTheActiveDocument()
{
    const QString plain = TestEnv::writeFile(m_env->root() + "/a.htm", "alpha\r\nbeta\r\n");
    QDir().mkpath(m_env->root() + "/x[1]");
    const QString bracket = TestEnv::writeFile(m_env->root() + "/x[1]/b.htm", "gamma\r\n");

    m_form->mmNewClick(); // untitled
    m_form->Command("mmPrint")->trigger();
    QVERIFY(frmTisk->isVisible());
    QVERIFY(!frmTisk->isModal());
    QCOMPARE(frmTisk->windowTitle(), QString("Tisk []"));
    QCOMPARE(frmTisk->edtFileName->text(), QString());
    QVERIFY(!frmTisk->rdBlock->isEnabled());

    frmTisk->rdPages->setChecked(true);
    m_form->OpenFile(plain);
    TRxRichEdit *ed = m_form->ActiveEditor();
    ed->Select(0, 3);
    frmTisk->FormActivate(); // coming back to the open dialog
    QVERIFY(frmTisk->rdAll->isChecked());
    QCOMPARE(frmTisk->edtFileName->text(), ed->Hint());
    QCOMPARE(frmTisk->windowTitle(), "Tisk [" + ed->Hint() + "]");
    QVERIFY(frmTisk->rdBlock->isEnabled());

    m_form->OpenFile(bracket);
    frmTisk->FormActivate();
    QVERIFY(m_form->ActiveEditor()->Hint().contains("x[1]"));
    QCOMPARE(frmTisk->windowTitle(), "Tisk " + m_form->ActiveEditor()->Hint());

    // With no document left the dialog has nothing to print.
    while (m_form->PageControl1->PageCount() > 0) {
        m_form->ActiveEditor()->SetModified(true); // answered "no": closed unsaved
        QVERIFY(m_form->CloseDocument());
    }
    frmTisk->FormActivate();
    QCOMPARE(frmTisk->windowTitle(), QString("Tisk []"));
    QVERIFY(!frmTisk->btnTisk1->isEnabled());
    frmTisk->btnStorno->click();
    QVERIFY(!frmTisk->isVisible());
}

void TstPrintDialog::rangeControls()
{
    frmTisk->edtTo->setText("3");
    QVERIFY(frmTisk->rdPages->isChecked());
    frmTisk->edtFrom->clear();
    QVERIFY(!frmTisk->edtTo->isEnabled());
    frmTisk->edtFrom->setText("2");
    QVERIFY(frmTisk->edtTo->isEnabled());

    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet2);
    frmTisk->Dalzloka1Click();
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    frmTisk->Dalzloka1Click(); // wraps
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet2);
    frmTisk->Pedchozzloka1Click();
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
}

void TstPrintDialog::previews_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("expected"); // "" hidden; "@own" the own-text edit shown
    const QString name45 = QString("C:/") + QString(38, 'n') + ".htm";
    const QString cut = name45.left(37) + "...";
    QTest::newRow("header none") << true << 0 << QString();
    QTest::newRow("header name") << true << 2 << QString("C:/kratky.htm");
    QTest::newRow("header own") << true << 5 << QString("@own");
    QTest::newRow("footer page") << false << 1 << QString("Strana {$PAGE}");
    QTest::newRow("footer name") << false << 3 << QString("C:/kratky.htm");
    QTest::newRow("footer own") << false << 6 << QString("@own");
    QTest::newRow("footer long name") << false << 3 << cut;
}

void TstPrintDialog::previews()
{
    QFETCH(bool, header);
    QFETCH(int, choice);
    QFETCH(QString, expected);
    frmTisk->show();
    frmTisk->edtFileName->setText(QTest::currentDataTag() == QByteArray("footer long name")
                                      ? QString("C:/") + QString(38, 'n') + ".htm"
                                      : QString("C:/kratky.htm"));
    QComboBox *combo = header ? frmTisk->cmbZahlavi : frmTisk->cmbZapati;
    QLabel *label = header ? frmTisk->Label4 : frmTisk->Label5;
    QLineEdit *own = header ? frmTisk->Edit1 : frmTisk->Edit2;
    combo->setCurrentIndex(choice);
    header ? frmTisk->cmbZahlaviChange() : frmTisk->cmbZapatiChange();
    QCOMPARE(!own->isHidden(), expected == "@own");
    QCOMPARE(!label->isHidden(), !expected.isEmpty() && expected != "@own");
    if (!label->isHidden())
        QCOMPARE(label->text(), expected);
}

void TstPrintDialog::printsTheWholeDocumentIntoPdf()
{
    const QString pdf = m_env->root() + "/out.pdf";
    QPrinter &printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    m_form->mmNewClick();
    QStringList lines;
    for (int i = 1; i <= 150; ++i) // more than one page
        lines << QString("radek %1 Příliš žluťoučký kůň").arg(i);
    m_form->ActiveEditor()->SetText(lines.join("\r\n"));
    m_form->ActiveEditor()->Select(0, 5); // a selection still prints everything
    m_form->Command("PrintButton")->trigger();
    frmTisk->edtKopii->setText("3");
    frmTisk->btnTisk1->click();
    QVERIFY(frmTisk->isVisible()); // stays open
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("radek 1 Příliš žluťoučký kůň"));
    QVERIFY(text.contains("radek 150 Příliš"));
    QVERIFY(text.contains("\f")); // several pages
    QVERIFY(!text.contains("Strana"));

    // A printer that cannot start the job is an error, not a silent success.
    printer.setOutputFileName(m_env->root() + "/out.pdf/not-a-folder/x.pdf");
    QVERIFY_THROWS_EXCEPTION(Exception, frmTisk->btnTisk1Click());
    printer.setOutputFileName(QString());
}

void TstPrintDialog::badCopyCountPrintsNothing()
{
    const QString pdf = m_env->root() + "/none.pdf";
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    m_form->mmNewClick();
    m_form->ActiveEditor()->SetText("text");
    frmTisk->FormActivate();
    frmTisk->edtKopii->setText("x");
    QVERIFY_THROWS_EXCEPTION(EConvertError, frmTisk->btnTisk1Click());
    frmTisk->edtKopii->setText("0");
    frmTisk->btnTisk1Click();
    QVERIFY(!QFile::exists(pdf));
    ProgramPrinter().setOutputFileName(QString());
}

void TstPrintDialog::settingsGoToTheDialogsOwnFile()
{
    QCOMPARE(TfrmTisk::DefaultIniFileName(),
             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".INI");
    QCOMPARE(frmTisk->FormStorage1->IniFileName, TfrmTisk::DefaultIniFileName());
    frmTisk->show();
    frmTisk->PageControl1->setCurrentWidget(frmTisk->TabSheet1);
    frmTisk->cmbZahlavi->setCurrentIndex(3);
    frmTisk->cmbZapati->setCurrentIndex(1);
    frmTisk->btnStorno->click();
    const QString file = AppDir::windowsDir() + "/" + TfrmTisk::DefaultIniFileName();
    const QString saved = QString::fromUtf8(TestEnv::readFile(file));
    QVERIFY2(saved.contains("[TfrmTisk]"), qPrintable(file));
    QVERIFY(saved.contains("PageControl1_ActivePage=TabSheet1"));
    QVERIFY(saved.contains("cmbZahlavi_Text=datum + název souboru") ||
            saved.contains("cmbZahlavi_Text="));
    QVERIFY(!TestEnv::readFile(m_env->appDir() + "orvane.ini").contains("TfrmTisk"));

    // Shown again: the stored choices come back, the previews are left as they were.
    frmTisk->cmbZahlavi->setCurrentIndex(0);
    frmTisk->PageControl1->setCurrentWidget(frmTisk->TabSheet2);
    frmTisk->Label4->setText("old");
    frmTisk->show();
    QCOMPARE(frmTisk->cmbZahlavi->currentIndex(), 3);
    QCOMPARE(frmTisk->cmbZapati->currentIndex(), 1);
    QCOMPARE(frmTisk->PageControl1->currentWidget(), frmTisk->TabSheet1);
    QCOMPARE(frmTisk->Label4->text(), QString("old"));
}

QTEST_MAIN(TstPrintDialog)
#include "tst_printdialog.moc"
