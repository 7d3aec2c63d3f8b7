// The settings dialog "Možnosti" over a real main window: storing on every close, what OK
// applies, navigation, and the mask, browser and association pages.
#include "aliasfile.h"
#include "apptestmain.h"
#include "exception.h"
#include "filesizelimit.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "orvanesession.h"
#include "taliaspage.h"
#include "tcolorgrid.h"
#include "scriptedboxes.h"
#include "testenv.h"
#include "tfilenameedit.h"
#include "tfilepanel.h"
#include "tfrmnastaveni.h"
#include "tinifile.h"
#include "tmainform.h"
#include "tpreviewarea.h"
#include "tregistry.h"
#include "trxrichedit.h"
#include "uichecks.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// "Možnosti" opened with F8 in the started program; `steps` run in it once it is ready for
// the user and close it (OK or Storno), else it is rejected and the test fails.
void withSettings(OrvaneSession &session, const std::function<void(TfrmNastaveni *)> &steps)
{
    bool ran = false;
    OrvaneSession::answerNextDialog([&](QWidget *modal) {
        ran = true;
        auto *d = qobject_cast<TfrmNastaveni *>(modal);
        QVERIFY(d);
        steps(d);
    });
    session.key(Qt::Key_F8);
    QVERIFY2(ran, "the settings dialog did not show");
}

// Clicks a button of the dialog.
void click(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the page's node in the dialog's page tree.
void showPage(TfrmNastaveni *d, const QString &name)
{
    const QList<QTreeWidgetItem *> nodes = d->TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(nodes.size(), 1);
    QTest::mouseClick(d->TreeView1->viewport(), Qt::LeftButton, {},
                      d->TreeView1->visualItemRect(nodes.first()).center());
    QCOMPARE(d->Label14->text(), name);
}

// The placement a form storage writes at the head of its section: the window normal and
// hidden, its place and size left to the desktop.
const char kStoredPlacement[] =
    "Flags=0\r\nShowCmd=1\r\nPixelsPerInch=*\r\nMinMaxPos=-1,-1,-1,-1\r\nNormPos=*\r\nVisible=0\r\n";

// The settings file a first run writes when the user turns four options over in the dialog
// and presses OK (Windows-1250, CR LF). A line ending in "*" leaves the rest of the line to
// the desktop (placement, sizes, fonts); "%VERSION%" stands for the program's version.
QByteArray storedAfterOptions()
{
    QByteArray text =
        QByteArray("[Options]\r\n") + kStoredPlacement +
        QByteArray("edtPoleDatum_Text=Dne ^datum^ v ^\xe8"
                   "as^\r\n"
                   "chkZalomit_Checked=False\r\n"
                   "chkOdsaz_Checked=True\r\n"
                   "edtOpenSlozka_Text=\r\n"
                   "chkPodleHTML_Checked=False\r\n"
                   "HotKey1_HotKey=32856\r\n"
                   "chkUPPER_Checked=True\r\n"
                   "chkHTMLCOLOR_Checked=False\r\n"
                   "chkODST_Checked=True\r\n"
                   "rdP_DIV_ItemIndex=0\r\n"
                   "chkCENTER_Checked=False\r\n"
                   "chkFIREWALL_Checked=False\r\n"
                   "edtFIREWALL_Text=\r\n"
                   "edtPORT_Text=21\r\n"
                   "edtANONYM_Text=Anonymous\r\n"
                   "edtEMAIL_Text=anonymous@example.com\r\n"
                   "Memo1_Color=-16777211\r\n"
                   "Memo1_FontCharset=238\r\n"
                   "Memo1_FontColor=-16777208\r\n"
                   "Memo1_FontHeight=*\r\n"
                   "Memo1_FontName=*\r\n"
                   "Memo1_FontPitch=fpDefault\r\n"
                   "Memo1_FontSize=*\r\n"
                   "Memo1_FontStyle=[]\r\n"
                   "chkUKLADAT_Checked=True\r\n"
                   "Edit2_Enabled=False\r\n"
                   "Edit2_Text=3\r\n"
                   "rgBLOKY_ItemIndex=0\r\n"
                   "edtLOMITKO_Text=/\r\n"
                   "rdDole_Checked=True\r\n"
                   "rdNahore_Checked=False\r\n"
                   "rdSpeedD_Checked=True\r\n"
                   "rdSpeedN_Checked=False\r\n"
                   "zalUKAZKA_TabPosition=tpBottom\r\n"
                   "zalSPEED_TabPosition=tpBottom\r\n"
                   "zalSPEED_MultiLine=True\r\n"
                   "zalUKAZKA_MultiLine=True\r\n"
                   "[Options.memoHlava_Lines]\r\n"
                   "Count=8\r\n"
                   "Item0=<html>\r\n"
                   "Item1=<head>\r\n"
                   "Item2=<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                   "Item3=<meta name=\"GENERATOR\" content=\"Orvane %VERSION%\">\r\n"
                   "Item4=<title>!!! doplnit titulek !!!</title>\r\n"
                   "Item5=</head>\r\n"
                   "Item6=<body bgcolor=\"White\" text=\"Black\">\r\n"
                   "Item7=\r\n"
                   "[Options.memoPata_Lines]\r\n"
                   "Count=4\r\n"
                   "Item0=\r\n"
                   "Item1=\r\n"
                   "Item2=</body>\r\n"
                   "Item3=</html>\r\n"
                   "[Options.lstBrowsers_Items]\r\n"
                   "Count=0\r\n"
                   "[Options.lstCesty_Items]\r\n"
                   "Count=0\r\n"
                   "[Options.lstAsociace_Items]\r\n"
                   "Count=0\r\n") +
        "[Global]\r\n" + kStoredPlacement +
        QByteArray("StatusBar_Visible=True\r\n"
                   "internm1_Checked=False\r\n"
                   "interni_Checked=False\r\n"
                   "ToolBarItem_Checked=True\r\n"
                   "mmStatusBar_Checked=True\r\n"
                   "FilerItem_Checked=True\r\n"
                   "HTMLpanel1_Checked=True\r\n"
                   "WrapItem1_Checked=True\r\n"
                   "Panel3_Height=*\r\n"
                   "pnlLevy_Width=*\r\n"
                   "scrbSPEC_Visible=False\r\n"
                   "itemSPEC_Checked=False\r\n"
                   "FilterCombo1_Width=*\r\n"
                   "FilterCombo1_Filter=HTM soubory (*.htm)|*.htm|ASP soubory (*.asp)|*.asp|\x8a"
                   "ablony pro SpeedPanel (*.spd)|*.spd|TAG soubory (*.tag)|*.tag|Textov\xe9"
                   " soubory (*.txt)|*.txt|V\x9a"
                   "echny soubory (*.*)|*.*\r\n"
                   "pnlLevy_Visible=True\r\n"
                   "pnlZalozky_Visible=True\r\n"
                   "editvzor2_Color=-16777211\r\n"
                   "editvzor2_FontCharset=238\r\n"
                   "editvzor2_FontColor=-16777208\r\n"
                   "editvzor2_FontHeight=*\r\n"
                   "editvzor2_FontName=*\r\n"
                   "editvzor2_FontPitch=fpDefault\r\n"
                   "editvzor2_FontSize=*\r\n"
                   "editvzor2_FontStyle=[]\r\n"
                   "pnl_FTPlog_Height=*\r\n"
                   "pnlDIRFTP_Height=*\r\n"
                   "lblIndent_Caption=1\r\n"
                   "DriveComboBox1_Width=*\r\n"
                   "tblFiler_MultiLine=True\r\n"
                   "tblFiler_TabPosition=tpBottom\r\n"
                   "[Global\\TMainFormToolBar]\r\n"
                   "Position=alTop\r\n"
                   "Width=*\r\n"
                   "Version=1\r\n"
                   "PixelsPerInch=*\r\n"
                   "BtnWidth=*\r\n"
                   "BtnHeight=*\r\n"
                   "Count=8\r\n"
                   "Button1=NewButton,*\r\n"
                   "Button2=OpenButton,*\r\n"
                   "Button3=SaveButton,*\r\n"
                   "Button4=PrintButton,*\r\n"
                   "Button5=ExitButton,*\r\n"
                   "Button6=UndoButton,*\r\n"
                   "Button7=FindButton,*\r\n"
                   "Button8=ReplaceButton,*\r\n"
                   "[Global.edtQuickFind_Items]\r\n"
                   "Count=0\r\n");
    return text.replace("%VERSION%", GetProductVersion().toLatin1());
}

// `stored` with each line that the expected file leaves open (ending in "*") as expected,
// when it begins as expected.
QByteArray maskedAs(const QByteArray &stored, const QByteArray &expected)
{
    QList<QByteArray> lines = stored.split('\n');
    const QList<QByteArray> wanted = expected.split('\n');
    for (qsizetype i = 0; i < lines.size() && i < wanted.size(); ++i)
        if (wanted[i].endsWith("*\r") && lines[i].endsWith('\r') && lines[i].startsWith(wanted[i].chopped(2)))
            lines[i] = wanted[i];
    return lines.join('\n');
}

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Answers the next alias dialog ("Alias", opened from the page "Aliasy") as the user does:
// checks the text it shows, types the fields given (each replacing what the field holds; a
// null string leaves the field) and clicks "OK". A `sizeLimit` runs the click under that
// file-size limit: the write must fail, the dialog stay open, and "Storno" closes it.
void answerAliasDialog(const QString &shownText, const QString &alias, const QString &description,
                       const QString &text, rlim_t sizeLimit = 0)
{
    OrvaneSession::answerNextDialogWhere([](QWidget *w) { return w->windowTitle() == "Alias"; }, [=](QWidget *dialog) {
        auto *memo = dialog->findChild<QPlainTextEdit *>("Memo1");
        QVERIFY(memo);
        QCOMPARE(memo->toPlainText(), shownText);
        const std::pair<QWidget *, QString> fields[] = {{dialog->findChild<QLineEdit *>("Edit1"), alias},
                                                        {dialog->findChild<QLineEdit *>("Edit2"), description},
                                                        {memo, text}};
        for (const auto &[field, typed] : fields) {
            if (typed.isNull())
                continue;
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            const QStringList lines = typed.split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClicks(field, lines[i]);
            }
        }
        if (!sizeLimit) {
            QVERIFY(OrvaneSession::clickButton(dialog, "OK"));
            return;
        }
        {
            const FileSizeLimit limit(sizeLimit);
            QVERIFY(OrvaneSession::clickButton(dialog, "OK"));
        }
        QVERIFY(dialog->isVisible());
        QVERIFY(OrvaneSession::clickButton(dialog, "Storno"));
    });
}

// Clicks row `row` of the alias list, scrolled into view, as the user chooses an alias.
void chooseAlias(TAliasPage *page, int row)
{
    page->lv_1->scrollToItem(page->lv_1->topLevelItem(row));
    QTest::mouseClick(page->lv_1->viewport(), Qt::LeftButton, {},
                      page->lv_1->visualItemRect(page->lv_1->topLevelItem(row)).center());
    QCOMPARE(page->lv_1->currentItem(), page->lv_1->topLevelItem(row));
}

} // namespace

class tst_SettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    // F8 on a freshly started main window: a fixed dialog centred on the screen, no text cut
    // on any page, the page title over its banner and following the chosen tree node.
    void f8ShowsFixedDialogWithBanner()
    {
        OrvaneSession session;
        TMainForm *f = session.start();
        QVERIFY(f);
        QVERIFY(f->ActiveEditor());
        QStringList seen;
        UiChecks::withModal(
            [&] { session.key(Qt::Key_F8); },
            [&](QWidget *modal) {
                auto *d = qobject_cast<TfrmNastaveni *>(modal);
                QVERIFY(d);
                QCOMPARE(d->minimumSize(), d->maximumSize());
                // Designed at 539 x 404, which is too small for its Czech texts in the tests'
                // fonts: the frame is as large as they need, no larger.
                QCOMPARE(d->size(), QSize(658, 422));
                const QPoint off = d->frameGeometry().center() - d->screen()->geometry().center();
                QVERIFY2(off.manhattanLength() <= 8, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
                auto *banner = d->findChild<QLabel *>(QStringLiteral("Image1"));
                QVERIFY(banner);
                QVERIFY(banner->isVisible());
                QVERIFY(!banner->pixmap().isNull());
                const QRect title(d->Label14->mapTo(d, QPoint(0, 0)), d->Label14->size());
                const QRect image(banner->mapTo(d, QPoint(0, 0)), banner->size());
                QVERIFY(image.contains(title));
                for (QTreeWidgetItemIterator it(d->TreeView1); *it; ++it) {
                    QTreeWidgetItem *node = *it;
                    const QRect r = d->TreeView1->visualItemRect(node);
                    QTest::mouseClick(d->TreeView1->viewport(), Qt::LeftButton, {}, r.center());
                    QCOMPARE(d->TreeView1->currentItem(), node);
                    QCOMPARE(d->Label14->text(), node->text(0));
                    seen << node->text(0);
                    const QStringList cut = UiChecks::cutLabels(d) + UiChecks::cutButtons(d);
                    QVERIFY2(cut.isEmpty(),
                             qPrintable(node->text(0) + QStringLiteral(": ") + cut.join(QStringLiteral(", "))));
                }
                QTest::keyClick(d, Qt::Key_Escape);
            });
        QCOMPARE(seen.size(), 15);
    }

    // The colour grid's marker "FG" is drawn whole in its cell at the size the dialog gives
    // the grid: a marker wider than its cell was cut at both sides and read "FC".
    void colorGridMarkerFitsItsCell()
    {
        OrvaneSession session;
        QVERIFY(session.start());
        withSettings(session, [&](TfrmNastaveni *d) {
            showPage(d, QStringLiteral("Písma/barvy"));
            TColorGrid *grid = d->ColorGrid2;
            QVERIFY(grid->isVisible());
            const QImage image = grid->grab().toImage();
            const double cell = image.width() / 16.0;
            const int first = int(std::ceil(grid->ForegroundIndex() * cell));
            const int last = int(std::floor((grid->ForegroundIndex() + 1) * cell)) - 1;
            QVERIFY(last - first >= 4);
            const QRgb fill = image.pixel(first, 0);
            int marked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = first; x <= last; ++x)
                    marked += image.pixel(x, y) != fill;
                // The cell's outer columns stay its colour: the text ends inside them.
                QVERIFY2(image.pixel(first, y) == fill && image.pixel(last, y) == fill,
                         qPrintable(QStringLiteral("row %1 of a cell %2 px wide").arg(y).arg(last - first + 1)));
            }
            QVERIFY(marked > 0);
            click(d->btnStorno);
        });
    }

    void commandOpensDialogAndStornoStores()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        TMainForm *f = session.start();
        QVERIFY(f);
        // "Nastavení > Možnosti..." shows the dialog modally; Storno closes it and the values
        // are stored.
        bool seen = false;
        OrvaneSession::answerNextDialog([&](QWidget *modal) {
            auto *d = qobject_cast<TfrmNastaveni *>(modal);
            QVERIFY(d);
            seen = true;
            QCOMPARE(d->windowTitle(), QString("Možnosti"));
            // The date mask shown is the main window's.
            QCOMPARE(d->edtPoleDatum->text(), QString("Dne ^datum^ v ^čas^"));
            // On the first run the template boxes show the built-in template.
            QVERIFY(d->memoHlava->toPlainText().startsWith("<html>\n<head>\n"));
            QCOMPARE(d->memoPata->toPlainText(), QString("\n\n</body>\n</html>\n"));
            d->chkUPPER->setChecked(true);
            click(d->btnStorno);
        });
        QVERIFY(session.chooseMenuItem(QStringLiteral("MoznostiItem1")));
        QVERIFY(seen);
        QTRY_VERIFY(!f->findChild<TfrmNastaveni *>());
        QCOMPARE(f->Options().UpperTags, false);
        TIniFile ini(session.appDir() + "orvane.ini");
        QCOMPARE(ini.ReadString("Options", "chkUPPER_Checked", ""), QString("True"));
        QCOMPARE(ini.ReadString("Options", "HotKey1_HotKey", ""), QString("32856"));
        QCOMPARE(ini.ReadString("Options", "rgBLOKY_ItemIndex", ""), QString("0"));

        // The cancelled value comes back; OK now applies it.
        withSettings(session, [](TfrmNastaveni *d) {
            QVERIFY(d->chkUPPER->isChecked());
            click(d->btnOK);
        });
        QCOMPARE(f->Options().UpperTags, true);
        QVERIFY(boxes.texts().isEmpty());
    }

    void okAppliesToMainWindow()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        // Three documents (the start one and two new ones), the second one active.
        for (int i = 0; i < 2; ++i)
            QVERIFY(session.clickTool(QStringLiteral("NewButton")));
        QCOMPARE(f->PageControl1()->PageCount(), 3);
        QTabBar *tabs = f->PageControl1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(f->PageControl1()->ActivePageIndex(), 1);
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(17);
        bool multi = false;
        withSettings(session, [&](TfrmNastaveni *d) {
            d->memoHlava->setPlainText("<html>\n\n");
            d->memoPata->setPlainText("</html>");
            d->chkHTMLCOLOR->setChecked(true);
            d->chkODST->setChecked(false);
            d->chkUKLADAT->setChecked(true);
            d->rdP_DIVButtons->button(1)->setChecked(true);
            d->rgBLOKYButtons->button(1)->click();
            QVERIFY(d->Edit2->isEnabled());
            d->Edit2->setText("2");
            d->edtLOMITKO->setText("\\");
            d->chkZalomit->setChecked(false);
            d->chkOdsaz->setChecked(false);
            d->chkPodleHTML->setChecked(false);
            d->edtPoleDatum->setText("^čas^");
            d->rdNahore->click();
            d->chk1->click();
            d->HotKey1->setFocus();
            QTest::keyClick(d->HotKey1, Qt::Key_Q); // a plain key becomes Alt+Q
            TfrmNastaveni::setDialogHooks(
                [&](QFont &chosen, QWidget *) {
                    chosen = font;
                    return true;
                },
                {});
            d->btnPismo->click();
            TfrmNastaveni::setDialogHooks({}, {});
            d->lstTextBarva->setCurrentRow(1);
            d->ColorGrid2->SetForegroundIndex(11); // yellow
            d->ColorGrid2Click();
            multi = f->tblFiler()->MultiLine();
            click(d->btnOK);
        });

        QCOMPARE(f->FTemplateHead(), QString("<html>\r\n\r\n"));
        QCOMPARE(f->FTemplateFoot(), QString("</html>\r\n"));
        QCOMPARE(f->Options().HexColors, true);
        QCOMPARE(f->Options().CloseParagraphs, false);
        QCOMPARE(f->Options().SaveBeforePreview, true);
        QCOMPARE(f->Options().AlignTagKind, 1);
        QCOMPARE(f->Options().IndentText, QString("  "));
        QCOMPARE(f->Options().LinkSlash, QString("\\"));
        QCOMPARE(f->lblIndent()->text(), QString("0"));
        QCOMPARE(f->lblDateMask()->text(), QString("^čas^"));
        QCOMPARE(f->Options().NewFromTemplate, false);
        QCOMPARE(f->Command("mmENDTRAY")->shortcut(), QKeySequence("Alt+Q"));
        QCOMPARE(f->PageControl1()->TabPosition(), TPageControl::tpTop);
        QCOMPARE(f->tblFiler()->MultiLine(), !multi);
        QVERIFY(!f->editvzor2()->WordWrap());
        // All three documents in the new font and colour, the second still active.
        QCOMPARE(f->PageControl1()->ActivePageIndex(), 1);
        for (int i = 0; i < 3; ++i) {
            auto *e = qobject_cast<TRxRichEdit *>(f->PageControl1()->Pages(i)->Control());
            QVERIFY(e);
            QCOMPARE(e->font().family(), font.family());
            QCOMPARE(e->Color(), QColor(Qt::yellow));
            QVERIFY(e->WordWrap()); // open documents keep their wrapping
        }
        // A document made afterwards takes the template editor's look.
        QVERIFY(session.clickTool(QStringLiteral("NewButton")));
        QCOMPARE(f->ActiveEditor()->font().family(), font.family());
        QCOMPARE(f->ActiveEditor()->Color(), QColor(Qt::yellow));
        QCOMPARE(f->editvzor2()->property("TColor").toInt(), int(0x00FFFF));
    }

    void hotKeyRule_data()
    {
        QTest::addColumn<QKeySequence>("typed");
        QTest::addColumn<QKeySequence>("taken");
        QTest::newRow("plain key") << QKeySequence("X") << QKeySequence("Alt+X");
        QTest::newRow("Shift alone") << QKeySequence("Shift+F5") << QKeySequence("Alt+F5");
        QTest::newRow("Ctrl kept") << QKeySequence("Ctrl+Shift+K") << QKeySequence("Ctrl+Shift+K");
        QTest::newRow("Alt kept") << QKeySequence("Alt+Shift+K") << QKeySequence("Alt+Shift+K");
    }
    void hotKeyRule()
    {
        QFETCH(QKeySequence, typed);
        QFETCH(QKeySequence, taken);
        QCOMPARE(ShortCutToKeySequence(THotKey::Normalize(KeySequenceToShortCut(typed))), taken);
    }

    // The settings file as the program writes it on a first run whose options the user
    // changes in the dialog: every key, its spelling and its order, byte for byte.
    void storedOptionsFile()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [](TfrmNastaveni *d) {
            showPage(d, QStringLiteral("HTML"));
            click(d->chkUPPER);
            click(d->chkCENTER);
            click(d->chkUKLADAT);
            showPage(d, QStringLiteral("Obecné"));
            click(d->chkPodleHTML);
            click(d->btnOK);
        });
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f->Options().UpperTags, true);
        QCOMPARE(f->Options().UseCenterTag, false);
        QCOMPARE(f->Options().SaveBeforePreview, true);
        QCOMPARE(f->Options().NewFromTemplate, false);
        QVERIFY(f->close());
        OrvaneSession::settle();
        session.end();
        const QByteArray stored = TestEnv::readFile(session.appDir() + "orvane.ini");
        const QByteArray expected = storedAfterOptions();
        QCOMPARE(maskedAs(stored, expected), expected);
    }

    // The start folder typed in the dialog is stored for the next start; OK leaves the running
    // window's folder as it started.
    void okStoresOpenFolderForNextStart()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        const QString started = session.appDir() + "web";
        const QString typed = session.appDir() + "nove";
        QVERIFY(QDir().mkpath(started));
        QVERIFY(QDir().mkpath(typed));
        session.writeIni("[Options]\r\nedtOpenSlozka_Text=" + started.toUtf8() + "\r\n");
        TMainForm *f = session.start();
        QVERIFY(f);
        QCOMPARE(f->Options().OpenFolder, started);
        withSettings(session, [&](TfrmNastaveni *d) {
            showPage(d, QStringLiteral("Dialogy"));
            QCOMPARE(d->edtOpenSlozka->text(), started);
            d->edtOpenSlozka->setFocus();
            QTest::keyClick(d->edtOpenSlozka, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->edtOpenSlozka, typed);
            click(d->btnOK);
        });
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f->Options().OpenFolder, started);
        TIniFile ini(session.appDir() + "orvane.ini");
        QCOMPARE(ReadOrvaneOptions(ini).OpenFolder, typed);
    }

    void badBlanksStopOk()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [&](TfrmNastaveni *d) {
            d->chkUPPER->setChecked(true);
            d->rgBLOKYButtons->button(1)->click();
            d->Edit2->setText("abc");
            click(d->btnOK);
            // The blank is reported; nothing was applied, and the dialog is still there for
            // a correction.
            QCOMPARE(boxes.texts().size(), 1);
            QCOMPARE(f->Options().UpperTags, false);
            QCOMPARE(f->Options().IndentText, QString("\t"));
            QVERIFY(d->isVisible());
            click(d->btnStorno);
        });
    }

    void navigation()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [&](TfrmNastaveni *d) {
            QCOMPARE(d->PageControl1->PageCount(), 15);
            QCOMPARE(d->Label14->text(), QString("Obecné"));
            QTreeWidgetItem *last = nullptr;
            int n = 0;
            for (QTreeWidgetItemIterator it(d->TreeView1); *it; ++it, ++n) {
                QVERIFY((*it)->isExpanded() || (*it)->childCount() == 0);
                last = *it;
            }
            QCOMPARE(n, 15);
            d->TreeView1->setCurrentItem(
                d->TreeView1->topLevelItem(1)->child(1)->child(1)); // Vzhled > Záložky > Editor
            QCOMPARE(d->Label14->text(), QString("Editor"));
            QCOMPARE(d->PageControl1->ActivePage()->objectName(), QString("TabSheet15"));
            d->TreeView1->setCurrentItem(last);
            QCOMPARE(d->PageControl1->ActivePage()->objectName(), QString("TabSheet6"));
            QTest::keyClick(d->TreeView1, Qt::Key_PageDown, Qt::ControlModifier);
            QCOMPARE(d->PageControl1->ActivePageIndex(), 0);
            QCOMPARE(d->TreeView1->currentItem(), last);
            QTest::keyClick(d->TreeView1, Qt::Key_PageUp, Qt::ControlModifier);
            QCOMPARE(d->PageControl1->ActivePageIndex(), 14);
            QVERIFY(!d->PageControl1->Pages(10)->isEnabled());
            // The tag-colour page lists the tags of the shipped tag list.
            QVERIFY(d->lstSeznamTagu->count() > 10);
            QCOMPARE(d->StrHolder1.size(), d->lstSeznamTagu->count());
            click(d->btnStorno);
        });
    }

    void masks()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [&](TfrmNastaveni *d) {
            QCOMPARE(texts(d->lstFiltr).first(), QString("HTM soubory (*.htm)"));
            QCOMPARE(texts(d->lstPripona).last(), QString("*.*"));
            QCOMPARE(d->edtNameFiltr->text(), QString("HTM soubory (*.htm)"));
            QVERIFY(!d->btnUp->isEnabled());
            const int count = d->lstFiltr->count();
            // Adding and typing at once renames the new entry.
            d->btnAdd->click();
            QCOMPARE(d->lstFiltr->currentRow(), count);
            d->edtNameFiltr->setText("Styly");
            d->edtFiltr->setText("*.css");
            QCOMPARE(d->lstFiltr->item(count)->text(), QString("Styly"));
            QCOMPARE(d->lstPripona->item(count)->text(), QString("*.css"));
            QCOMPARE(d->lstFiltr->item(count - 1)->text(), QString("Všechny soubory (*.*)"));
            QVERIFY(!d->btnDown->isEnabled());
            // Moving up changes places in both lists.
            d->btnUp->click();
            QCOMPARE(d->lstFiltr->currentRow(), count - 1);
            QCOMPARE(d->lstPripona->item(count - 1)->text(), QString("*.css"));
            QCOMPARE(d->lstPripona->item(count)->text(), QString("*.*"));
            QVERIFY(d->btnDown->isEnabled());
            // Deleting the new entry selects the one before it.
            d->btnDelete->click();
            QCOMPARE(d->lstFiltr->currentRow(), count - 2);
            QCOMPARE(d->lstFiltr->count(), count);
            QCOMPARE(d->lstPripona->count(), count);
            QCOMPARE(d->edtFiltr->text(), d->lstPripona->item(count - 2)->text());
            click(d->btnOK);
        });
        QCOMPARE(f->FilePanel()->FilterCombo1->Filter(),
                 QString("HTM soubory (*.htm)|*.htm|ASP soubory (*.asp)|*.asp|Šablony pro SpeedPanel (*.spd)|*.spd|"
                         "TAG soubory (*.tag)|*.tag|Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*"));

        // Removing every mask disables the buttons; OK gives an empty filter.
        withSettings(session, [&](TfrmNastaveni *d) {
            while (d->lstFiltr->count() > 0)
                d->btnDelete->click();
            QVERIFY(!d->btnDelete->isEnabled());
            QVERIFY(!d->btnUp->isEnabled());
            QVERIFY(!d->btnDown->isEnabled());
            QCOMPARE(d->lstPripona->count(), 0);
            click(d->btnOK);
        });
        QCOMPARE(f->FilePanel()->FilterCombo1->Filter(), QString());
    }

    void browsers()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        const QStringList names = {"Firefox", "Chromium", "Lynx"};
        withSettings(session, [&](TfrmNastaveni *d) {
            QVERIFY(!d->edtProhlizec->isEnabled());
            QVERIFY(!d->btnDelBrow->isEnabled());
            for (const QString &name : names) {
                d->Button3->click();
                QCOMPARE(d->edtProhlizec->text(), QString("Nový prohlížeč"));
                d->edtProhlizec->setText(name);
                // A quoted path is kept without its quotes.
                d->edtCesta->setText("\"/opt/" + name + " browser/run\"");
            }
            QCOMPARE(texts(d->lstBrowsers), names);
            QCOMPARE(d->lstCesty->item(2)->text(), QString("/opt/Lynx browser/run"));
            // The edit keeps what was typed until the user leaves it.
            QCOMPARE(d->edtCesta->text(), QString("\"/opt/Lynx browser/run\""));
            click(d->btnOK);
        });
        QList<QAction *> items = f->Preview()->BrowserItems();
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(items[i]->text(), names[i]);
            QCOMPARE(items[i]->property("hint").toString(), "/opt/" + names[i] + " browser/run");
            QCOMPARE(items[i]->shortcut(), QKeySequence(QString("Ctrl+%1").arg(i + 1)));
        }
        const QList<QAction *> menu = f->Menu("popBrowsery")->actions();
        QCOMPARE(menu.size(), 5); // the internal viewer, the separator, the three browsers
        QCOMPARE(menu[2]->text(), QString("Firefox"));

        // The dialog fills its lists from the menu; deleting the first selects the new first.
        withSettings(session, [&](TfrmNastaveni *d) {
            QCOMPARE(texts(d->lstBrowsers), names);
            d->lstBrowsers->setCurrentRow(0);
            d->btnDelBrow->click();
            QCOMPARE(texts(d->lstBrowsers), QStringList({"Chromium", "Lynx"}));
            QCOMPARE(d->lstBrowsers->currentRow(), 0);
            QCOMPARE(d->edtCesta->text(), QString("/opt/Chromium browser/run"));
            click(d->btnStorno);
        });
        QCOMPARE(f->Preview()->BrowserItems().size(), 3);
        // Storno stored the lists all the same.
        TIniFile ini(session.appDir() + "orvane.ini");
        QCOMPARE(ini.ReadString("Options.lstBrowsers_Items", "Count", ""), QString("2"));
        QCOMPARE(ini.ReadString("Options.lstCesty_Items", "Item1", ""), QString("/opt/Lynx browser/run"));
    }

    void associations()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [&](TfrmNastaveni *d) {
            QVERIFY(!d->btnAddAsoc->isEnabled());
            d->edtPridat->setText("htm");
            QVERIFY(d->btnAddAsoc->isEnabled());
            d->btnAddAsoc->click();
            d->btnAddAsoc->click();
            QCOMPARE(texts(d->lstAsociace), QStringList({"htm", "htm"}));
            const QString program = QCoreApplication::applicationFilePath();
            auto value = [](const QString &key) {
                TRegistry reg(HKEY_CLASSES_ROOT);
                return reg.OpenKeyReadOnly(key) ? reg.ReadString("") : QString("<missing>");
            };
            QCOMPARE(value("\\htmfile\\shell\\open\\command"), "\"" + program + "\" \"%1\"");
            QVERIFY(QString::fromUtf8(TestEnv::readFile(session.env().configDir() + "mimeapps.list"))
                        .contains("text/html=orvane-open.desktop;"));

            d->lstAsociace->setCurrentRow(0);
            QVERIFY(d->btnDelAsoc->isEnabled());
            QCOMPARE(d->edtPridat->text(), QString("htm"));
            d->btnDelAsoc->click();
            QCOMPARE(d->edtPridat->text(), QString());
            QVERIFY(!d->btnDelAsoc->isEnabled());
            QCOMPARE(d->lstAsociace->count(), 1);
            QCOMPARE(value("\\.htm"), QString("htmfile"));
            QCOMPARE(value("\\htmfile\\DefaultIcon"), QString());
            QCOMPARE(value("\\htmfile\\shell\\open\\command"), QString("\"\" \"%1\""));
            QVERIFY(!QString::fromUtf8(TestEnv::readFile(session.env().configDir() + "mimeapps.list"))
                         .contains("text/html"));
            click(d->btnStorno);
        });
    }

    // Two aliases with one name and description (the shipped "a | odkaz" and the user's own):
    // "Upravit" on each in turn changes that one, in its place; alias.dat differs from before
    // only in the edited alias, empty lines included. An edit whose write fails leaves the
    // file as it was and tells the user.
    void aliasEditChangesOnlyTheChosenAlias()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        QVERIFY(session.start());
        const QString file = session.appDir() + "alias.dat";
        const QByteArray shipped = TestEnv::readFile(file);
        const QByteArray shippedA = "\r\n[a | odkaz]\r\n<a href=\"\"></a>\r\n\r\n";
        QCOMPARE(shipped.count(shippedA), 1);
        withSettings(session, [&](TfrmNastaveni *d) {
            showPage(d, "Aliasy");
            auto *page = d->findChild<TAliasPage *>();
            QVERIFY(page);
            const int shippedRow = page->StrAlias.indexOf("a | odkaz");
            QVERIFY(shippedRow >= 0);

            answerAliasDialog("", "a", "odkaz", "MOJE A");
            click(page->Button4);
            const int ownRow = page->lv_1->topLevelItemCount() - 1;
            QCOMPARE(page->lv_1->topLevelItem(ownRow)->text(0), "a");
            QByteArray expected = shipped + "\r\n[a | odkaz]\r\nMOJE A\r\n";
            QCOMPARE(TestEnv::readFile(file), expected);

            // The shipped one: the user's own keeps its text.
            chooseAlias(page, shippedRow);
            answerAliasDialog("<a href=\"\"></a>", QString(), QString(), "<a href=\"#\">\n</a>");
            click(page->btnEDIT);
            expected.replace(shippedA, "\r\n[a | odkaz]\r\n<a href=\"#\">\r\n</a>\r\n\r\n");
            QCOMPARE(TestEnv::readFile(file), expected);

            // The user's own, the last one, twice: no empty line is added by an edit.
            const QByteArray head = expected.left(expected.lastIndexOf("[a | odkaz]\r\nMOJE A\r\n"));
            QString shown = "MOJE A";
            for (const QString &text : {"MOJE B", "MOJE C"}) {
                chooseAlias(page, ownRow);
                QCOMPARE(page->Memo5->toPlainText(), shown);
                answerAliasDialog(shown, QString(), "moje", text);
                click(page->btnEDIT);
                expected = head + "[a | moje]\r\n" + text.toLatin1() + "\r\n";
                QCOMPARE(TestEnv::readFile(file), expected);
                shown = text;
            }
            QCOMPARE(page->lv_1->topLevelItem(ownRow)->text(1), "moje");
            chooseAlias(page, shippedRow);
            QCOMPARE(page->Memo5->toPlainText(), "<a href=\"#\">\n</a>");
            QVERIFY(boxes.texts().isEmpty());

            // A write that fails: the file as it was, the user told, the list unchanged. The
            // limit lets a file without the alias be written, not one with the longer text.
            answerAliasDialog("<a href=\"#\">\n</a>", "b", QString(), QString(44, u'z'), rlim_t(expected.size()));
            click(page->btnEDIT);
            QCOMPARE(TestEnv::readFile(file), expected);
            QCOMPARE(boxes.texts().size(), 1);
            QVERIFY2(boxes.texts().first().contains("alias.dat"), qPrintable(boxes.texts().first()));
            QCOMPARE(page->lv_1->topLevelItem(shippedRow)->text(0), "a");
            QCOMPARE(page->StrAlias.at(shippedRow), "a | odkaz");
            click(d->btnOK);
        });
        QCOMPARE(AliasFile::SectionNames(file).count("a | odkaz"), 1);
        QCOMPARE(AliasFile::SectionNames(file).count("a | moje"), 1);
    }

    void shortcuts()
    {
        ScriptedBoxes boxes{MsgBox::mrNo};
        OrvaneSession session;
        session.writeIni();
        const TestEnv &env = session.env();
        TRegistry reg(HKEY_CURRENT_USER);
        QVERIFY(reg.OpenKey("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true));
        reg.WriteString("Desktop", env.root() + "/Plocha");
        TMainForm *f = session.start();
        QVERIFY(f);
        withSettings(session, [&](TfrmNastaveni *d) {
            d->Button2->click();
            d->Button2->click();
            QCOMPARE(QDir(env.root() + "/Plocha").entryList(QDir::Files), QStringList{"Orvane.desktop"});
            // Send To without a value: the user's applications folder.
            d->Button1->click();
            QVERIFY(QFileInfo::exists(env.dataHomeDir() + "applications/Orvane.desktop"));
            QVERIFY(boxes.texts().isEmpty());
            // A link path of another kind is refused with the message.
            MakeLink("/x", "", env.root() + "/x.txt", "d");
            QCOMPARE(boxes.texts(), QStringList{"Error: link path extension must be .LNK"});
            click(d->btnStorno);
        });
    }
};

ORVANE_TEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
