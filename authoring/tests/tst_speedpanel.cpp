// Template side panels: file names to page captions, the template file format, what an entry
// text does, and the pages built in the main window with double clicks into a document.

#include "apptestmain.h"
#include "appdir.h"
#include "core/tests/orvanesession.h"
#include "codepage.h"
#include "msgbox.h"
#include "speedpanel.h"
#include "testenv.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"
#include "ttemplatepanels.h"

#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace SpeedPanel;

// Template side panels, from the pure helpers up to the pages built in the running main window.
class tst_SpeedPanel : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the caption rule: the first two characters are dropped, the name is cut at its
    // first dot, and an ASCII first letter is upper-cased. Accented letters and letters already
    // upper-case stay as they are. For example, "02a.b.spd" gives "A".
    void pageCaptions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::newRow("number") << "01zaklad.spd" << "Zaklad";
        QTest::newRow("letters") << "xyindex.spd" << "Index";
        QTest::newRow("first dot") << "02a.b.spd" << "A";
        QTest::newRow("accented stays") << "03čeština.spd" << "čeština";
        QTest::newRow("upper") << "01HTML.spd" << "HTML";
    }
    void pageCaptions()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QCOMPARE(pageCaption(file), caption);
    }

    // The files come back sorted by name, with ".spd" matched in any case; "readme.txt" is left
    // out.
    void filesInPageOrder()
    {
        TestEnv env(false);
        for (const char *name : {"02tagy.spd", "01zaklad.spd", "03Dalsi.SPD", "readme.txt"})
            TestEnv::writeFile(env.appDir() + name, "x=0|1\r\n");
        QCOMPARE(templateFiles(env.appDir()), QStringList({"01zaklad.spd", "02tagy.spd", "03Dalsi.SPD"}));
    }

    // The header "x=3|4" gives the group and entry image numbers. A line starting with TAB is an
    // entry, split at its next TAB into caption and text. Any other line is a group, trimmed of
    // leading blanks. Non-ASCII bytes are read through the code page, as the expected captions
    // show.
    void parseFile()
    {
        Page page;
        QString error;
        QVERIFY(parse("x=3|4\r\n\tloose\tL\r\n Skupina \x9a\r\n\tTu\xe8n\xec\t<b>^</b>\r\n\tjen text\r\n\r\n"
                      "\tA\ta\tb\tc\r\nKonec",
                      page, &error));
        QCOMPARE(page.groupImage, 3);
        QCOMPARE(page.entryImage, 4);
        // Without a second TAB the whole rest becomes the text and the caption stays empty. Later
        // TABs stay inside the text. An entry before any group still becomes a node, and a last
        // line without a break is still read.
        const QList<Node> expected = {
            {false, "loose", "L"},
            {true, QString::fromUtf8("Skupina \u0161"), ""},
            {false, QString::fromUtf8("Tučně"), "<b>^</b>"},
            {false, "", "jen text"},
            {true, "", ""}, // an empty line is a group with an empty caption
            {false, "A", "a\tb\tc"},
            {true, "Konec", ""},
        };
        QCOMPARE(page.nodes.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(page.nodes[i].group, expected[i].group);
            QCOMPARE(page.nodes[i].caption, expected[i].caption);
            QCOMPARE(page.nodes[i].text, expected[i].text);
        }
    }

    // Each row must make parse fail and fill the error text: empty input, a first line without the
    // "name=number|number" shape, or a bar before the '='.
    void brokenHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("no numbers") << QByteArray("Sablony\r\nSkupina\r\n");
        QTest::newRow("no bar") << QByteArray("x=3\r\n");
        QTest::newRow("not a number") << QByteArray("x=a|4\r\n");
        QTest::newRow("bar first") << QByteArray("x|3=4\r\n");
    }
    void brokenHeaders()
    {
        QFETCH(QByteArray, bytes);
        Page page;
        QString error;
        QVERIFY(!parse(bytes, page, &error));
        QVERIFY(!error.isEmpty());
    }

    // "^" splits the text at its first caret into prefix and suffix. "@@" opens the path after it,
    // dropping the text before it. "@!" runs the target after it and takes precedence even when
    // "@@" comes first.
    void actions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "<br>" << int(Action::Insert) << "" << "<br>" << "";
        QTest::newRow("caret") << "<b>^</b>" << int(Action::Insert) << "" << "<b>" << "</b>";
        QTest::newRow("first caret") << "a^b^c" << int(Action::Insert) << "" << "a" << "b^c";
        QTest::newRow("open") << "x@@/tmp/a.htm" << int(Action::OpenDocument) << "/tmp/a.htm" << "" << "";
        QTest::newRow("shell wins") << "@@a@!http://x" << int(Action::Shell) << "http://x" << "" << "";
    }
    void actions()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        const Action a = action(text);
        // The kind is stored as int in the data column, so it is compared as int.
        QCOMPARE(int(a.kind), kind);
        QTEST(a.target, "target");
        QTEST(a.prefix, "prefix");
        QTEST(a.suffix, "suffix");
    }

    // The whole road through the main window: pages in file order with their names and
    // captions, entries inserted around the selection, TABs as selected lines, "@@" entries.
    void pagesInTheMainWindow()
    {
        OrvaneSession s;
        s.writeIni();
        QList<MsgBox::Request> boxes;
        MsgBox::Result answer = MsgBox::mrOk;
        // Every message box is recorded and answered with the current value of answer, which the
        // test changes later to steer the close prompt.
        MsgBox::setAnswerer([&](const MsgBox::Request &r) {
            boxes << r;
            return answer;
        });
        // The program folder holds these template files instead of the shipped ones.
        const QString folder = s.appDir();
        // Removing the shipped templates leaves exactly the three files written below.
        for (const QString &shipped : templateFiles(folder))
            QVERIFY(QFile::remove(folder + shipped));
        const QString existing = TestEnv::writeFile(s.env().root() + "/doc.htm", "<p>doc</p>\r\n");
        // Encoded with the program's code page, as parse reads it, so the accented captions
        // survive.
        TestEnv::writeFile(folder + "02tagy.spd",
                           CodePage::encode(QString("x=0|1\r\nZna\u010dky\r\n\tTu\u010dn\u011b\t<b>^</b>\r\n"
                                                    "\tT\u0159i \u0159\u00e1dky\ta\tb\tc\r\n"
                                                    "\tOtev\u0159\u00edt\t@@%1\r\n\tChyb\u00ed\t@@/nikde/x.htm\r\n"
                                                    "\tWeb\t@!http://example.org\r\n")
                                                .arg(existing)));
        TestEnv::writeFile(folder + "01zaklad.spd", "x=0|1\r\nA\r\n");
        // Without a header this file fails to parse; it yields the start-up report and no page.
        TestEnv::writeFile(folder + "03vadny.spd", "bez hlavicky\r\n");

        TMainForm *form = s.start();
        QVERIFY(form);
        // The damaged file is reported at the start; the others become pages.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().text.startsWith(QString::fromUtf8("Soubory šablon nelze načíst:\n03vadny.spd: ")),
                 qPrintable(boxes.first().text));
        boxes.clear();
        auto *panels = form->findChild<TTemplatePanels *>(QStringLiteral("TemplatePanels"));
        QVERIFY(panels);
        QStringList started;
        // Replaced so "@!" entries are recorded instead of handed to the desktop.
        panels->ShellExecute = [&](const QString &t) { started << t; }; // the desktop's part
        // "Soubory" and "Projekty", then the template pages.
        QCOMPARE(form->tblFiler()->PageCount(), 4);
        QCOMPARE(form->tblFiler()->Pages(2)->Caption(), QString("Zaklad"));
        QCOMPARE(form->tblFiler()->Pages(3)->Caption(), QString("Tagy"));
        // The object name counts pages from one: index 3 is "tab4".
        QCOMPARE(form->tblFiler()->Pages(3)->objectName(), QString("tab4"));
        // The page's tree is made when the page is first shown.
        QVERIFY(!form->tblFiler()->findChild<QTreeWidget *>("TreeView4"));
        QTabBar *tabs = form->tblFiler()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        auto *tree = form->tblFiler()->findChild<QTreeWidget *>("TreeView4");
        QVERIFY(tree);
        QTRY_VERIFY(tree->isVisible());
        QTreeWidgetItem *group = tree->topLevelItem(0);
        QCOMPARE(group->childCount(), 5);
        // Items of a collapsed group have no visible rectangle, so the group is opened first. The
        // single click selects the item before the double click acts on it.
        auto dblClick = [&](QTreeWidgetItem *item) {
            if (item->parent() && !item->parent()->isExpanded()) {
                // The group opened with a click and the Right key.
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item->parent()).center());
                QTest::keyClick(tree, Qt::Key_Right);
            }
            const QPoint at = tree->visualItemRect(item).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            OrvaneSession::settle();
        };

        // No document (the start document closed unsaved): insertions do nothing, the "@!"
        // entry still runs.
        QVERIFY(s.activateMainWindow());
        // Marked modified so closing asks to save; mrNo discards, and the answer is set back to
        // mrOk afterwards.
        form->ActiveEditor()->SetModified(true);
        answer = MsgBox::mrNo;
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmClose")));
        answer = MsgBox::mrOk;
        boxes.clear();
        QCOMPARE(form->PageControl1()->PageCount(), 0);
        // Child 0 is an insertion, which is ignored without a document. Child 4 is the "@!" entry,
        // which still runs.
        dblClick(group->child(0));
        dblClick(group->child(4));
        QCOMPARE(started, QStringList({"http://example.org"}));
        QCOMPARE(form->PageControl1()->PageCount(), 0);

        // A document again, from the file panel's side: opened as the "@@" entry does.
        dblClick(group->child(2));
        QCOMPARE(form->PageControl1()->PageCount(), 1);
        TRxRichEdit *editor = form->ActiveEditor();
        QVERIFY(editor);
        editor->SetText("ab slovo cd");
        editor->Select(3, 5);
        dblClick(group->child(0));
        // The selection "slovo" (3..8) is wrapped by prefix and suffix. The caret ends at 3 +
        // length("<b>") = 6 with nothing selected.
        QCOMPARE(editor->Text(), QString("ab <b>slovo</b> cd"));
        QCOMPARE(editor->SelStart(), 6);
        QCOMPARE(editor->SelLength(), 0);
        dblClick(group->child(0)); // no selection: the caret between the tags
        // With no selection both parts go in at 6, and the caret lands between them at 6 + 3 = 9.
        QCOMPARE(editor->Text(), QString("ab <b><b></b>slovo</b> cd"));
        QCOMPARE(editor->SelStart(), 9);

        editor->SetText("X");
        editor->Select(1, 0);
        dblClick(group->child(1));
        // The TABs of "a\tb\tc" become line breaks, and the inserted five characters are left
        // selected from 1.
        QCOMPARE(editor->Text(), QString("Xa\nb\nc"));
        QCOMPARE(editor->SelStart(), 1);
        QCOMPARE(editor->SelLength(), 5);

        // A group puts the selection back unchanged and leaves the document unmodified.
        editor->SetText("slovo");
        editor->Select(0, 5);
        editor->document()->setModified(false);
        dblClick(group);
        QCOMPARE(editor->Text(), QString("slovo"));
        QVERIFY(!editor->document()->isModified());

        // The existing file opens on a second page; its CRLF reads back as "\n".
        dblClick(group->child(2));
        QCOMPARE(form->PageControl1()->PageCount(), 2);
        QCOMPARE(form->ActiveEditor()->Text(), QString("<p>doc</p>\n"));
        QVERIFY(boxes.isEmpty());
        // A missing "@@" target opens nothing and shows the error box instead.
        dblClick(group->child(3));
        QCOMPARE(form->PageControl1()->PageCount(), 2);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QString("Soubor /nikde/x.htm neexistuje."));
        QCOMPARE(boxes.first().caption, QString("Chyba"));
        // Reset so later tests get the normal message boxes.
        MsgBox::setAnswerer(nullptr);
    }

    // The template files that ship with the program read without a problem.
    void shippedTemplatesRead()
    {
        // At least two files must ship, and each must parse with more than ten nodes and a group
        // first.
        TestEnv env;
        const QStringList files = templateFiles(env.appDir());
        QVERIFY(files.size() >= 2);
        for (const QString &file : files) {
            Page page;
            QString error;
            QVERIFY2(parse(TestEnv::readFile(env.appDir() + file), page, &error), qPrintable(file + error));
            QVERIFY(page.nodes.size() > 10);
            QVERIFY(page.nodes.first().group);
        }
    }
};

ORVANE_TEST_MAIN(tst_SpeedPanel)
#include "tst_speedpanel.moc"
