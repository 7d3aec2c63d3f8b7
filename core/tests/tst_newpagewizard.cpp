// The new-page wizard in the real main window: opened by Ctrl+N, Ctrl+Shift+N and its tool
// button, driven as a user drives it, and the page it opens as a new document.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "tcolorgrid.h"
#include "tfilenameedit.h"
#include "tfrmbody.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "vclvalues.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>

namespace {

const QString kDefaultPage = QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
                                            "<body bgcolor=\"White\">\r\n\r\n\r\n</body>\r\n</html>\r\n");

// Runs `user` on the wizard once `open` has opened it and the window system has made it the
// active window; false when no wizard came. `user` closes the wizard.
bool withWizard(const std::function<void()> &open, const std::function<void(TfrmBODY *)> &user)
{
    auto seen = std::make_shared<bool>(false);
    OrvaneSession::answerNextDialog([seen, user](QWidget *w) {
        auto *d = qobject_cast<TfrmBODY *>(w);
        if (!d || !QTest::qWaitFor([d] { return d->isActiveWindow(); })) {
            OrvaneSession::escape(w);
            return;
        }
        *seen = true;
        user(d);
        if (d->isVisible())
            d->reject(); // a check in `user` failed before it closed the wizard
    });
    open();
    OrvaneSession::settle();
    return *seen;
}

// A colour grid cell clicked with the mouse (cells in the order of basicColors()).
void clickGridCell(TColorGrid *grid, int cell)
{
    const int x = (2 * cell + 1) * grid->width() / 32;
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(x, grid->height() / 2));
}

QString editorText(const TRxRichEdit *e)
{
    return e->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

class TstNewPageWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void okOpensThePage_data();
    void okOpensThePage();
    void closingOpensNothing_data();
    void closingOpensNothing();
    void pageKeysWorkInsideEdits();
    void toolButtonColoursAndFonts();
    void backgroundPreview_data();
    void backgroundPreview();
    void newButtonMakesAPlainDocument();

private:
    // A later run (the configuration file exists) unless a test starts from a fresh folder.
    TMainForm *start(bool later = true)
    {
        if (later)
            m_session->writeIni();
        return m_session->start();
    }
    // Ctrl+N or Ctrl+Shift+N pressed where the focus is in the window: in its document.
    std::function<void()> press(Qt::KeyboardModifiers modifiers)
    {
        return [this, modifiers] { m_session->key(Qt::Key_N, modifiers); };
    }

    std::unique_ptr<OrvaneSession> m_session;
};

void TstNewPageWizard::init()
{
    m_session = std::make_unique<OrvaneSession>();
}

void TstNewPageWizard::cleanup()
{
    m_session.reset();
}

void TstNewPageWizard::okOpensThePage_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: a fresh program folder (first run)
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first run") << QByteArray() << true << u"Bez názvu1"_qs;
    QTest::newRow("template on") << QByteArray("[Options]\r\nchkPodleHTML_Checked=TRUE\r\n") << true
                                 << u"Bez názvu2"_qs;
    QTest::newRow("template off") << QByteArray("[Options]\r\nchkPodleHTML_Checked=FALSE\r\n") << false
                                  << u"Bez názvu2"_qs;
}

void TstNewPageWizard::okOpensThePage()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, option);
    QFETCH(QString, caption);
    if (!ini.isEmpty())
        m_session->writeIni(ini);
    ScriptedBoxes boxes;
    TMainForm *f = start(false);
    QVERIFY(f);
    QCOMPARE(f->Options().NewFromTemplate, option);
    TRxRichEdit *before = f->ActiveEditor();
    QVERIFY(before);
    const QString beforeText = before->Text();
    const int tabs = f->PageControl1()->PageCount();

    QVERIFY(withWizard(press(Qt::ControlModifier), [](TfrmBODY *d) { QTest::mouseClick(d->btnOK, Qt::LeftButton); }));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f->PageControl1()->PageCount(), tabs + 1);
    TTabSheet *page = f->ActiveDocument();
    QCOMPARE(page->Caption(), caption);
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(e != before);
    QCOMPARE(editorText(e), kDefaultPage);
    QCOMPARE(e->SelStart(), 0);
    QCOMPARE(e->SelLength(), 0);
    QCOMPARE(before->Text(), beforeText);
    QCOMPARE(f->Options().NewFromTemplate, option);
    QVERIFY(boxes.shown.isEmpty());

    // The page went in as one edit: the tab is marked, and one Undo empties it.
    QCOMPARE(page->ImageIndex(), 0);
    // The new document keeps the focus for when the window is active again.
    QCOMPARE(f->focusWidget(), e);
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(e->hasFocus());
    m_session->key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(e->Text(), QString());
}

void TstNewPageWizard::closingOpensNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Storno") << "Storno";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

void TstNewPageWizard::closingOpensNothing()
{
    QFETCH(QString, how);
    TMainForm *f = start();
    QVERIFY(f);
    TRxRichEdit *before = f->ActiveEditor();
    const int tabs = f->PageControl1()->PageCount();
    QVERIFY(withWizard(press(Qt::ControlModifier | Qt::ShiftModifier), [&how](TfrmBODY *d) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Titulek"));
        QCOMPARE(d->edtTITUL->text(), QStringLiteral("Titulek"));
        if (how == QLatin1String("Storno"))
            QTest::mouseClick(d->btnStorno, Qt::LeftButton);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            d->close();
    }));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f->PageControl1()->PageCount(), tabs);
    QCOMPARE(f->ActiveEditor(), before);
    QCOMPARE(f->Options().NewFromTemplate, true);
}

void TstNewPageWizard::pageKeysWorkInsideEdits()
{
    QVERIFY(start());
    QList<int> pages;
    QVERIFY(withWizard(press(Qt::ControlModifier | Qt::ShiftModifier), [&pages](TfrmBODY *d) {
        pages << d->PageControl1->currentIndex();
        // From the first page's title edit to the second page and back from an edit there;
        // then from inside a memo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        pages << d->PageControl1->currentIndex();
        d->edtHORNI->setFocus();
        QTest::keyClick(d->edtHORNI, Qt::Key_PageUp, Qt::ControlModifier);
        pages << d->PageControl1->currentIndex();
        d->memoKEYWORDS->setFocus();
        QTest::keyClick(d->memoKEYWORDS, Qt::Key_PageDown, Qt::ControlModifier);
        pages << d->PageControl1->currentIndex();
        QVERIFY(d->memoKEYWORDS->toPlainText().isEmpty());
        d->reject();
    }));
    QCOMPARE(pages, QList<int>({0, 1, 0, 1}));
}

void TstNewPageWizard::toolButtonColoursAndFonts()
{
    TMainForm *f = start();
    QVERIFY(f);
    // The button leads the "Základní" page.
    auto *basic = f->PageHTML()->findChild<TTabSheet *>(QStringLiteral("tabZakladni"));
    QVERIFY(basic);
    QTest::mouseClick(f->PageHTML()->tabBar(), Qt::LeftButton, {},
                      f->PageHTML()->tabBar()->tabRect(basic->PageIndex()).center());
    QCOMPARE(f->PageHTML()->ActivePage(), basic);
    auto *bar = basic->findChild<QToolBar *>(QStringLiteral("tb_tabZakladni"));
    QVERIFY(bar);
    QAction *action = bar->actions().value(0);
    QVERIFY(action);
    QCOMPARE(action->objectName(), QStringLiteral("ToolButton1"));
    QCOMPARE(action->toolTip(), u"Nová stránka"_qs);
    QVERIFY(bar->actions().value(1)->isSeparator());
    QWidget *button = bar->widgetForAction(action);
    QVERIFY(button && button->isVisible());

    TColor panelBg = 0, previewBg = 0, panelText = 0, previewText = 0;
    QColor offered;
    QVERIFY(withWizard([button] { QTest::mouseClick(button, Qt::LeftButton); }, [&](TfrmBODY *d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        // Text colour from its grid: red is the tenth cell.
        clickGridCell(d->ColorGrid[1], 9);
        panelText = d->Panel[1]->Color();
        previewText = QColorToTColor(d->lblTEXT->palette().color(QPalette::WindowText));
        // Background from the colour dialog, which starts from the current colour.
        OrvaneSession::answerNextDialog([&offered](QWidget *w) {
            auto *cd = qobject_cast<QColorDialog *>(w);
            if (!cd) {
                OrvaneSession::escape(w);
                return;
            }
            offered = cd->currentColor();
            cd->setCurrentColor(QColor(0x12, 0x34, 0x56));
            cd->accept();
        });
        QTest::mouseClick(d->Panel[0], Qt::LeftButton);
        panelBg = d->Panel[0]->Color();
        previewBg = QColorToTColor(d->pnlPOZADI->widget()->palette().color(QPalette::Window));

        // Two installed fonts added with "<-", then a size from the list.
        for (const char *family : {"DejaVu Sans", "DejaVu Serif"}) {
            d->FontComboBox1->setCurrentIndex(d->FontComboBox1->findText(QString::fromLatin1(family)));
            QTest::mouseClick(d->btnFonty, Qt::LeftButton);
        }
        d->edtFONTSIZE->setCurrentIndex(d->edtFONTSIZE->findText(QStringLiteral("+1")));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    }));
    QCOMPARE(offered, QColor(Qt::white));
    QCOMPARE(panelText, Colors::clRed);
    QCOMPARE(previewText, Colors::clRed);
    QCOMPARE(panelBg, TColor(0x563412));
    QCOMPARE(previewBg, TColor(0x563412));
    const QStringList lines = editorText(f->ActiveEditor()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(4), QStringLiteral("<body bgcolor=\"#123456\" text=\"Red\">"));
    QCOMPARE(lines.value(5), QStringLiteral("<font face=\"dejavu sans,dejavu serif\" size=\"+1\">"));
}

void TstNewPageWizard::backgroundPreview_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    const QString data = QStringLiteral(ORVANE_SOURCE_DIR "/authoring/tests/data/");
    QTest::newRow("baseline JPEG") << data + "baseline.jpg" << true;
    QTest::newRow("GIF") << data + "tiny.gif" << true;
    QTest::newRow("missing") << data + "none.jpg" << false;
}

void TstNewPageWizard::backgroundPreview()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);
    ScriptedBoxes boxes;
    TMainForm *f = start();
    QVERIFY(f);
    QSize previewSize;
    QVERIFY(withWizard(press(Qt::ControlModifier), [&](TfrmBODY *d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QLineEdit *name = d->filePOZADI->lineEdit();
        name->setFocus();
        QTest::keyClicks(name, file); // every keystroke loads what the name names so far
        const QPixmap pm = d->imgPOZADI->pixmap();
        previewSize = pm.isNull() ? QSize() : pm.size();
        QTest::mouseClick(d->chkFIXED, Qt::LeftButton, {}, QPoint(8, d->chkFIXED->height() / 2)); // its box
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    }));
    QCOMPARE(previewSize, shown ? QImageReader(file).size() : QSize());
    QVERIFY(boxes.shown.isEmpty());
    const QStringList lines = editorText(f->ActiveEditor()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(4),
             QStringLiteral("<body bgcolor=\"White\" background=\"%1\" bgproperties=\"fixed\">").arg(file));
}

void TstNewPageWizard::newButtonMakesAPlainDocument()
{
    m_session->writeIni("[Options]\r\n"
                        "[Options.memoHlava_Lines]\r\nCount=2\r\nItem0=<html>\r\nItem1=<body>\r\n"
                        "[Options.memoPata_Lines]\r\nCount=2\r\nItem0=</body>\r\nItem1=</html>\r\n");
    TMainForm *f = start(false);
    QVERIFY(f);
    const int tabs = f->PageControl1()->PageCount();
    // A dialog, should the button show one, is answered (and noted) inside the click.
    bool dialog = false;
    OrvaneSession::answerNextDialog([&dialog](QWidget *w) {
        dialog = true;
        OrvaneSession::escape(w);
    });
    QVERIFY(m_session->clickTool(QStringLiteral("NewButton")));
    // The new document is there once the click has been handled: no dialog came before it,
    // and none is left open.
    QCOMPARE(f->PageControl1()->PageCount(), tabs + 1);
    QVERIFY(!dialog);
    QVERIFY(!QApplication::activeModalWidget());
    // A plain new document: the page template, not modified.
    QCOMPARE(editorText(f->ActiveEditor()), QStringLiteral("<html>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n\r\n"));
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
}

ORVANE_TEST_MAIN(TstNewPageWizard)
#include "tst_newpagewizard.moc"
