// The file commands of the main window: open, save, save as, save all, save the selection,
// close, close all and the close question of the window, with the real file dialogs.
#include "msgbox.h"
#include "scriptedboxes.h"
#include "programprinter.h"
#include "testenv.h"
#include "tmrumanager.h"
#include "tfilepanel.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "tzqdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The boxes shown, answered from a script (then "Ne" for every further box).
struct Boxes : ScriptedBoxes {
    Boxes() { rest = MsgBox::mrNo; }
};

// The file dialog's user: each shown dialog takes the next entry, a path to choose (an
// empty one cancels). A choice the dialog refuses (a "Ne" to its question) cancels it.
struct DialogUser {
    QStringList choices;
    int shown = 0;
    DialogUser()
    {
        TZqFileDialog::SetShowHook([this](QFileDialog *d) {
            ++shown;
            const QString choice = choices.isEmpty() ? QString() : choices.takeFirst();
            if (choice.isEmpty()) {
                d->reject();
                return;
            }
            if (choice.startsWith(QLatin1Char('"'))) {
                d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(choice);
            } else {
                d->selectFile(choice);
            }
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
            if (d->isVisible())
                d->reject();
        });
    }
    ~DialogUser() { TZqFileDialog::SetShowHook(nullptr); }
};

QStringList tabCaptions(const TMainForm &f)
{
    QStringList c;
    for (int i = 0; i < f.PageControl1->PageCount(); ++i)
        c.append(f.PageControl1->Pages(i)->Caption());
    return c;
}

} // namespace

class TstFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveAsProposal_data();
    void saveAsProposal();
    void saveAsFileName_data();
    void saveAsFileName();
    void masksIgnoreCase();
    void saveAsThroughTheDialog();
    void saveAsOverwriteNo();
    void saveWritesTheEditorsBytes_data();
    void saveWritesTheEditorsBytes();
    void saveAsksBeforeQuestionMarks();
    void failedSaveKeepsOldFile();
    void closeQuestion_data();
    void closeQuestion();
    void closeOnlyTab();
    void closeAll();
    void windowCloseQuestions_data();
    void windowCloseQuestions();
    void saveAll();
    void saveSelection();
    void openDialog();
    void recentFiles();
    void helpDocuments();
    void fileMenuStates();
    void printerSetup();

private:
    std::unique_ptr<TMainForm> start();
    // A document opened from a new file with `bytes`.
    TRxRichEdit *openDoc(TMainForm &f, const QString &name, const QByteArray &bytes);
    std::unique_ptr<TestEnv> m_env;
    QString m_dir;
};

void TstFileCommands::init()
{
    m_env = std::make_unique<TestEnv>();
    TestEnv::writeFile(m_env->appDir() + "orvane.ini", "[Options]\r\n");
    m_dir = m_env->root() + "/docs";
    QDir().mkpath(m_dir);
}

void TstFileCommands::cleanup()
{
    m_env.reset();
}

std::unique_ptr<TMainForm> TstFileCommands::start()
{
    auto f = std::make_unique<TMainForm>(QStringList{QStringLiteral("-")});
    f->show();
    QCoreApplication::processEvents();
    f->Label1->setText(QStringLiteral("*.htm"));
    return f;
}

TRxRichEdit *TstFileCommands::openDoc(TMainForm &f, const QString &name, const QByteArray &bytes)
{
    const QString path = TestEnv::writeFile(m_dir + "/" + name, bytes);
    f.OpenFile(path);
    return f.ActiveEditor();
}

void TstFileCommands::saveAsProposal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("other extension") << "/d/index.html" << "*.htm" << "index.htm";
    QTest::newRow("untitled") << "" << "*.htm" << u"Bez názvu.htm"_qs;
    QTest::newRow("cut after the first dot") << "/d/a.b.txt" << "*.htm" << "a.htm";
    QTest::newRow("no dot: bare extension") << "/d/README" << "*.htm" << "htm";
    QTest::newRow("all files") << "/d/index.html" << "*.*" << "index";
    QTest::newRow("all files, untitled") << "" << "*.*" << u"Bez názvu"_qs;
    QTest::newRow("two patterns") << "/d/page.htm" << "*.htm;*.html" << "page";
    QTest::newRow("star, no dot") << "/d/notes" << "*" << "notes";
}

void TstFileCommands::saveAsProposal()
{
    QFETCH(QString, path);
    QFETCH(QString, mask);
    QFETCH(QString, proposal);
    QCOMPARE(TMainForm::SaveAsProposal(path, mask), proposal);
}

void TstFileCommands::saveAsFileName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::newRow("extension added") << "/d/page" << "*.htm" << "/d/page.htm";
    QTest::newRow("own extension kept") << "/d/page.txt" << "*.htm" << "/d/page.txt";
    QTest::newRow("dot in the folder") << "/d/web.site/page" << "*.htm" << "/d/web.site/page";
    QTest::newRow("all files") << "/d/page" << "*.*" << "/d/page";
    QTest::newRow("two patterns") << "/d/page" << "*.htm;*.html" << "/d/page";
}

void TstFileCommands::saveAsFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QCOMPARE(TMainForm::SaveAsFileName(chosen, mask), name);
}

void TstFileCommands::masksIgnoreCase()
{
    for (const char *n : {"a.htm", "B.HTM", "c.Htm", "d.txt", "noext"})
        TestEnv::writeFile(m_dir + "/" + n, "x");
    const QStringList filters = TZqFileDialog::NameFilters(QStringLiteral("HTML|*.htm|Text|*.TXT;*.htm|Vše|*.*"));
    QCOMPARE(filters.size(), 3);
    auto matched = [this](const QString &filter) {
        const int open = filter.lastIndexOf('(');
        const QStringList masks = filter.mid(open + 1, filter.size() - open - 2).split(' ');
        return QDir(m_dir).entryList(masks, QDir::Files, QDir::Name);
    };
    QCOMPARE(matched(filters[0]), QStringList({"B.HTM", "a.htm", "c.Htm"}));
    QCOMPARE(matched(filters[1]), QStringList({"B.HTM", "a.htm", "c.Htm", "d.txt"}));
    QCOMPARE(matched(filters[2]).size(), 5); // "*.*" matches a name without a dot too
    QVERIFY(filters[0].startsWith("HTML ("));
}

void TstFileCommands::saveAsThroughTheDialog()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    f->mmNewClick();
    TRxRichEdit *e = f->ActiveEditor();
    e->SetText("<p>");
    e->SetModified(true);

    user.choices = {QString()}; // cancelled: nothing happens
    f->mmSaveClick();
    QCOMPARE(f->SaveDialog1->FileName, u"Bez názvu.htm"_qs);
    QVERIFY(e->Modified());

    user.choices = {m_dir + "/page"};
    f->mmSaveClick();
    const QString saved = m_dir + "/page.htm";
    QCOMPARE(TestEnv::readFile(saved), QByteArray("<p>"));
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("page.htm"));
    QCOMPARE(TMainForm::EditorPath(e), saved);
    QVERIFY(!e->Modified());
    QVERIFY(!f->Command("SaveButton")->isEnabled());
    QVERIFY(boxes.shown.isEmpty());

    // The file is gone: Save goes through Save As, proposing the old name.
    QFile::remove(saved);
    user.choices = {QString()};
    f->mmSaveClick();
    QCOMPARE(f->SaveDialog1->FileName, QStringLiteral("page.htm"));
}

void TstFileCommands::saveAsOverwriteNo()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    const QString other = TestEnv::writeFile(m_dir + "/other.htm", "old");
    TRxRichEdit *e = openDoc(*f, "mine.htm", "mine");
    e->SetSelText("x");
    user.choices = {other};
    boxes.script = {MsgBox::mrNo};
    f->mmSaveAsClick();
    QCOMPARE(boxes.texts(), QStringList{"Soubor: " + other + " existuje. Přepsat?"});
    QCOMPARE(boxes.shown[0].buttons, MsgBox::mbYes | MsgBox::mbNo | MsgBox::mbCancel);
    QCOMPARE(TestEnv::readFile(other), QByteArray("old"));
    QVERIFY(e->Modified());
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("mine.htm"));
}

void TstFileCommands::saveWritesTheEditorsBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    // "ž" is 0x9E and "ť" 0x9D in windows-1250.
    QTest::newRow("CR LF") << QByteArray("a\x9e\r\nb\r\n") << QByteArray("Xa\x9e\r\nb\r\n");
    QTest::newRow("LF") << QByteArray("a\x9d\nb\n") << QByteArray("Xa\x9d\nb\n");
    QTest::newRow("no break") << QByteArray("ab") << QByteArray("Xab");
}

void TstFileCommands::saveWritesTheEditorsBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    Boxes boxes;
    auto f = start();
    TRxRichEdit *e = openDoc(*f, "doc.htm", file);
    e->SetSelStart(0);
    e->SetSelText("X");
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    f->mmSaveClick();
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), saved);
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), -1);
    QVERIFY(boxes.shown.isEmpty());
    // Save writes also when nothing changed.
    QFile::remove(m_dir + "/doc.htm");
    TestEnv::writeFile(m_dir + "/doc.htm", "");
    f->mmSaveClick();
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), saved);
}

void TstFileCommands::saveAsksBeforeQuestionMarks()
{
    Boxes boxes;
    auto f = start();
    TRxRichEdit *e = openDoc(*f, "doc.htm", "ab");
    e->SetSelStart(1);
    e->SetSelText(QStringLiteral(u"→"));
    boxes.script = {MsgBox::mrNo};
    f->mmSaveClick();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown[0].text.contains("windows-1250"));
    QVERIFY(boxes.shown[0].text.contains("1"));
    QCOMPARE(boxes.shown[0].buttons, MsgBox::mbYes | MsgBox::mbNo);
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), QByteArray("ab"));
    QVERIFY(e->Modified());
    boxes.script = {MsgBox::mrYes};
    f->mmSaveClick();
    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), QByteArray("a?b"));
    QVERIFY(!e->Modified());
}

void TstFileCommands::failedSaveKeepsOldFile()
{
    Boxes boxes;
    auto f = start();
    const QByteArray old("old contents\r\n");
    TRxRichEdit *e = openDoc(*f, "doc.htm", old);
    e->SetSelStart(0);
    e->SetSelText(QString(5000, QLatin1Char('x')));

    // A file-size limit below the new size makes the write fail, also for root.
    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    f->mmSaveClick();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(TestEnv::readFile(m_dir + "/doc.htm"), old);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].icon, MsgBox::Icon::Error);
    QVERIFY(e->Modified());
    QCOMPARE(f->ActiveDocument()->ImageIndex(), 0);
    QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"doc.htm"}); // nothing left behind

    // At close the failure keeps the tab.
    boxes.script = {MsgBox::mrYes};
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    const bool closed = f->CloseDocument();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!closed);
    QVERIFY(tabCaptions(*f).contains("doc.htm"));
}

void TstFileCommands::closeQuestion_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsChoice");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes saves and closes") << false << int(MsgBox::mrYes) << QString() << true << true;
    QTest::newRow("No closes unsaved") << false << int(MsgBox::mrNo) << QString() << true << false;
    QTest::newRow("Cancel keeps") << false << int(MsgBox::mrCancel) << QString() << false << false;
    QTest::newRow("Yes, Save As cancelled: kept") << true << int(MsgBox::mrYes) << QString() << false << false;
    QTest::newRow("Yes, Save As chosen") << true << int(MsgBox::mrYes) << "new" << true << true;
}

void TstFileCommands::closeQuestion()
{
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(QString, saveAsChoice);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    Boxes boxes;
    DialogUser user;
    auto f = start();
    openDoc(*f, "first.htm", "1");
    TRxRichEdit *e = nullptr;
    QString file;
    if (untitled) {
        f->mmNewClick();
        e = f->ActiveEditor();
        file = m_dir + "/new.htm";
        user.choices = {saveAsChoice.isEmpty() ? QString() : m_dir + "/" + saveAsChoice};
    } else {
        e = openDoc(*f, "doc.htm", "d");
        file = m_dir + "/doc.htm";
    }
    const QString caption = f->ActiveDocument()->Caption();
    e->SetSelStart(0);
    e->SetSelText("X");
    boxes.script = {MsgBox::Result(answer)};
    QCOMPARE(f->CloseDocument(), closed);
    QCOMPARE(boxes.texts().value(0), "Soubor: " + caption + ", byl změněn. Uložit?");
    QCOMPARE(boxes.shown.value(0).buttons, MsgBox::mbYes | MsgBox::mbNo | MsgBox::mbCancel);
    QCOMPARE(tabCaptions(*f).contains(caption), !closed);
    QCOMPARE(TestEnv::readFile(file).startsWith("X"), written);
    if (closed)
        QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("first.htm"));
}

void TstFileCommands::closeOnlyTab()
{
    Boxes boxes;
    auto f = start();
    TRxRichEdit *e = openDoc(*f, "only.htm", "o");
    QCOMPARE(f->PageControl1->PageCount(), 1);
    QVERIFY(!f->CloseDocument()); // the only tab, not modified, stays
    QCOMPARE(f->PageControl1->PageCount(), 1);
    e->SetSelText("x");
    boxes.script = {MsgBox::mrNo};
    QVERIFY(f->CloseDocument());
    QCOMPARE(f->PageControl1->PageCount(), 0);
    f->mmSaveClick(); // no document: nothing happens
    f->mmCloseAllClick();
    QVERIFY(boxes.shown.size() == 1);
}

void TstFileCommands::closeAll()
{
    Boxes boxes;
    auto f = start();
    openDoc(*f, "a.htm", "a");
    TRxRichEdit *b = openDoc(*f, "b.htm", "b");
    openDoc(*f, "c.htm", "c");
    b->SetSelText("x");
    boxes.script = {MsgBox::mrCancel}; // b stays, the others are closed
    f->mmCloseAllClick();
    QCOMPARE(tabCaptions(*f), QStringList{"b.htm"});

    boxes.shown.clear();
    b->SetModified(false);
    openDoc(*f, "c.htm", "c");
    openDoc(*f, "d.htm", "d");
    f->mmCloseAllClick();
    QCOMPARE(tabCaptions(*f), QStringList{"b.htm"}); // one unmodified document survives
    QVERIFY(boxes.shown.isEmpty());
}

void TstFileCommands::windowCloseQuestions_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel, then still asked") << QList<int>{MsgBox::mrCancel, MsgBox::mrNo} << false;
    QTest::newRow("Yes with Save As cancelled") << QList<int>{MsgBox::mrYes, MsgBox::mrNo} << false;
    QTest::newRow("No, No") << QList<int>{MsgBox::mrNo, MsgBox::mrNo} << true;
}

void TstFileCommands::windowCloseQuestions()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, closes);
    Boxes boxes;
    DialogUser user;
    auto f = start();
    f->mmNewClick();
    f->ActiveEditor()->SetSelText("1");
    f->mmNewClick();
    f->ActiveEditor()->SetSelText("2");
    const QStringList captions = tabCaptions(*f);
    for (int a : answers)
        boxes.script.append(MsgBox::Result(a));
    user.choices = {QString()};
    QCOMPARE(f->close(), closes);
    QCOMPARE(boxes.texts(), QStringList({"Soubor: " + captions[0] + ", byl změněn. Uložit?",
                                         "Soubor: " + captions[1] + ", byl změněn. Uložit?"}));
    QCOMPARE(f->isVisible(), !closes);
    QCOMPARE(f->PageControl1->PageCount(), 2);
}

void TstFileCommands::saveAll()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    openDoc(*f, "a.htm", "a");
    f->mmNewClick();
    f->ActiveEditor()->SetSelText("new");
    TRxRichEdit *c = openDoc(*f, "c.htm", "c");
    c->SetSelStart(0);
    c->SetSelText("C");
    TestEnv::writeFile(m_dir + "/a.htm", "changed on disk");
    user.choices = {QString()}; // the untitled document's Save As is cancelled
    f->mmSaveAllClick();
    QCOMPARE(user.shown, 1);
    QCOMPARE(TestEnv::readFile(m_dir + "/c.htm"), QByteArray("Cc"));
    QCOMPARE(TestEnv::readFile(m_dir + "/a.htm"), QByteArray("a")); // written though unmodified
    QCOMPARE(f->PageControl1->ActivePageIndex(), 0);
    QVERIFY(qobject_cast<TRxRichEdit *>(f->PageControl1->Pages(1)->Control())->Modified());
}

void TstFileCommands::saveSelection()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    TRxRichEdit *e = openDoc(*f, "doc.htm", "one\r\ntwo\r\nthree");
    e->Select(4, 9); // "two\nthree"
    const QString target = TestEnv::writeFile(m_dir + "/part.txt", "keep");
    user.choices = {target};
    boxes.script = {MsgBox::mrNo}; // do not replace: the dialog stays, then is cancelled
    f->mmSAVEBLOCKClick();
    QCOMPARE(boxes.texts(), QStringList{"Soubor: " + target + " existuje. Přepsat?"});
    QCOMPARE(TestEnv::readFile(target), QByteArray("keep"));
    user.choices = {target};
    boxes.script = {MsgBox::mrYes};
    f->mmSAVEBLOCKClick();
    QCOMPARE(TestEnv::readFile(target), QByteArray("two\r\nthree"));
    QVERIFY(!e->Modified());
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("doc.htm"));
}

void TstFileCommands::openDialog()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    TestEnv::writeFile(m_dir + "/a.htm", "a");
    TestEnv::writeFile(m_dir + "/b.htm", "b");
    const int before = f->PageControl1->PageCount();
    f->OpenDialog1->InitialDir = m_dir;
    user.choices = {m_dir + "/b.htm"};
    f->FilePanel->SetFolder(m_dir);
    f->mmOpenClick();
    QCOMPARE(f->PageControl1->PageCount(), before + 1);
    QCOMPARE(f->ActiveDocument()->Caption(), QStringLiteral("b.htm"));

    user.choices = {QStringLiteral("\"a.htm\" \"b.htm\"")};
    f->mmOpenClick();
    QCOMPARE(tabCaptions(*f).mid(before + 1), QStringList({"a.htm", "b.htm"}));

    // A typed name that does not exist: asked to create it, then reported missing.
    user.choices = {m_dir + "/new.htm"};
    boxes.script = {MsgBox::mrYes};
    f->mmOpenClick();
    QTRY_COMPARE(boxes.shown.size(), 2);
    QVERIFY(boxes.shown[0].text.contains("new.htm"));
    QVERIFY(boxes.shown[1].text.contains("new.htm"));
    QCOMPARE(f->PageControl1->PageCount(), before + 3);
    QVERIFY(!QFileInfo::exists(m_dir + "/new.htm"));
}

void TstFileCommands::recentFiles()
{
    Boxes boxes;
    DialogUser user;
    auto f = start();
    QVERIFY(f->RecentMenu);
    const QString a = TestEnv::writeFile(m_dir + "/a.htm", "a");
    f->FilePanel->SetFolder(m_dir);
    user.choices = {a};
    f->mmOpenClick();
    QCOMPARE(f->RecentMenu->Strings().value(0), a);
    QVERIFY(QFile::remove(a));
    const int tabs = f->PageControl1->PageCount();
    f->RecentMenuClick(a);
    QCOMPARE(boxes.texts(), QStringList{"Soubor " + a + " neexistuje."});
    QCOMPARE(boxes.shown[0].icon, MsgBox::Icon::Error);
    QCOMPARE(f->RecentMenu->Strings().value(0), a); // the entry stays
    QCOMPARE(f->PageControl1->PageCount(), tabs);
}

void TstFileCommands::helpDocuments()
{
    Boxes boxes;
    auto f = start();
    const int tabs = f->PageControl1->PageCount();
    f->PopisItem1Click();
    QCOMPARE(f->PageControl1->PageCount(), tabs + 1);
    QCOMPARE(f->ActiveDocument()->Caption().toUpper(), QStringLiteral("README.TXT"));
    QFile::remove(m_env->appDir() + "WHATSNEW.TXT");
    f->WhatsNewItem1Click();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.texts()[0].startsWith("Soubor "));
    QVERIFY(boxes.texts()[0].endsWith("WHATSNEW.TXT neexistuje."));
    QCOMPARE(f->PageControl1->PageCount(), tabs + 1);
}

void TstFileCommands::fileMenuStates()
{
    auto f = start();
    f->mmNewClick();
    QAction *save = f->Command("mmSave");
    QAction *reload = f->Command("mmZNOVUNACIST");
    emit f->Menu("mmFile")->aboutToShow();
    QVERIFY(!save->isEnabled()); // not modified
    QVERIFY(!reload->isEnabled()); // no path
    f->ActiveEditor()->SetSelText("x");
    openDoc(*f, "doc.htm", "d");
    emit f->Menu("mmFile")->aboutToShow();
    QVERIFY(!save->isEnabled());
    QVERIFY(reload->isEnabled());
    f->ActiveEditor()->SetSelText("x");
    emit f->Menu("mmFile")->aboutToShow();
    QVERIFY(save->isEnabled());
}

void TstFileCommands::printerSetup()
{
    auto f = start();
    QPrinter *shown = nullptr;
    QTimer::singleShot(0, this, [&shown] {
        if (auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget())) {
            shown = d->printer();
            d->reject();
        }
    });
    f->Command("mmPrinterSetup")->trigger();
    QCOMPARE(shown, &ProgramPrinter()); // the one printer that printing uses later
    QVERIFY(ProgramPrinter().isValid());
}

QTEST_MAIN(TstFileCommands)
#include "tst_filecommands.moc"
