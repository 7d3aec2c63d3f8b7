// The files the HTML editor keeps and reads at start (orvane.ini and the data files of the
// program folder), met as a crash, a hand edit or another program left them: a link to a
// device, a FIFO, a folder, a file far larger than any the program writes. The window must
// appear with a Czech message naming the file, and the file must stay exactly as it was, also
// after the program has ended. And a start and a close with nothing done leave orvane.ini
// byte for byte as the close before left it.
#include "apptestmain.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "changedlines.h"
#include "stallguard.h"
#include "testenv.h"
#include "tinifile.h"
#include "tmainform.h"
#include "tpagecontrol.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file is on disk, to tell whether the program changed it: its kind, its link target,
// its size, time and inode, and for a regular file a hash of its first megabyte.
QString fingerprint(const QString &path)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("missing");
    QString print = QStringLiteral("mode %1 size %2 mtime %3.%4 inode %5")
                        .arg(st.st_mode, 0, 8)
                        .arg(qint64(st.st_size))
                        .arg(qint64(st.st_mtim.tv_sec))
                        .arg(qint64(st.st_mtim.tv_nsec))
                        .arg(quint64(st.st_ino));
    if (S_ISLNK(st.st_mode))
        print += QStringLiteral(" -> ") + QFileInfo(path).symLinkTarget();
    if (S_ISREG(st.st_mode)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            print += QStringLiteral(" md5 ") + QString::fromLatin1(QCryptographicHash::hash(f.read(1 << 20), QCryptographicHash::Md5).toHex());
    }
    if (S_ISDIR(st.st_mode))
        print += QStringLiteral(" holds ") + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).join(u',');
    return print;
}

// Puts a damaged thing in the place of `path`.
bool makeDamaged(const QString &path, const QString &kind)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("device"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) && TestEnv::writeFile(path + QStringLiteral("/inside.txt"), "x").size() > 0;
    // 100 MB, sparse: made in no time, read by nothing.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("[Options]\r\n") > 0 && f.resize(100LL * 1024 * 1024);
}

} // namespace

class tst_StoredFiles : public QObject
{
    Q_OBJECT
private slots:
    void refusedFileLeftAsItWas_data();
    void refusedFileLeftAsItWas();
    void fiveStartsLeaveTheFileAsItWas_data();
    void fiveStartsLeaveTheFileAsItWas();
    void ftpHeightsWaitForTheirPage_data();
    void ftpHeightsWaitForTheirPage();
};

void tst_StoredFiles::refusedFileLeftAsItWas_data()
{
    QTest::addColumn<QString>("file"); // in the program folder
    QTest::addColumn<QString>("kind");
    for (const char *file : {"orvane.ini", "alias.dat", "special.dat", "99zkouska.spd"})
        for (const char *kind : {"device", "FIFO", "folder", "100 MB"})
            QTest::addRow("%s, %s", file, kind) << QString::fromLatin1(file) << QString::fromLatin1(kind);
    // Projects and FTP servers are listed from the regular files of their folders, a project
    // read when it is chosen, the servers when their list opens.
    QTest::newRow("project, 100 MB") << "PROJEKT/velky.ovp" << "100 MB";
    QTest::newRow("FTP server, 100 MB") << "FTP/velky.ftp" << "100 MB";
}

void tst_StoredFiles::refusedFileLeftAsItWas()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    OrvaneSession s;
    if (file != QLatin1String("orvane.ini"))
        s.writeIni();
    const QString path = s.appDir() + file;
    QVERIFY(makeDamaged(path, kind));
    const QString before = fingerprint(path);

    ScriptedBoxes boxes;
    TMainForm *w = nullptr;
    {
        const StallGuard guard("the start of orvane", 60);
        w = s.start();
    }
    QVERIFY(w);
    QVERIFY(w->isVisible());
    if (file.startsWith(QLatin1String("PROJEKT/"))) {
        // "Projekty", and a click on the project.
        QTabBar *tabs = w->tblFiler()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        auto *projects = w->findChild<QTreeWidget *>(QStringLiteral("treeLISTPROJ"));
        QVERIFY(projects);
        const QList<QTreeWidgetItem *> found = projects->findItems(QStringLiteral("velky"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const StallGuard guard("choosing the project", 60);
        QTest::mouseClick(projects->viewport(), Qt::LeftButton, {}, projects->visualItemRect(found.first()).center());
    }
    if (file.startsWith(QLatin1String("FTP/"))) {
        // "FTP klient", and "Seznam FTP serverů", closed again with "Storno".
        bool closed = false;
        OrvaneSession::answerNextDialog([&](QWidget *dialog) { closed = OrvaneSession::clickButton(dialog, QStringLiteral("Storno")); });
        QVERIFY(s.chooseMenuItem(QStringLiteral("FTPklient1")));
        auto *connectButton = w->findChild<QToolButton *>(QStringLiteral("btnCONNECT"));
        QVERIFY(connectButton);
        const StallGuard guard("the list of FTP servers", 60);
        QTest::mouseClick(connectButton, Qt::LeftButton);
        QTRY_VERIFY(closed);
    }
    // One box names the file and says, in Czech, that the program goes on without it.
    const QStringList said = boxes.texts().filter(path);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("Program pokračuje bez něj a soubor ponechá, jak je.")),
             qPrintable(said.first()));
    QCOMPARE(fingerprint(path), before);

    QPointer<TMainForm> window(w);
    {
        const StallGuard guard("the end of orvane", 60);
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmExit")));
        QTRY_VERIFY(!window || !window->isVisible());
    }
    QCOMPARE(fingerprint(path), before);
    QCOMPARE(boxes.texts().filter(path).size(), 1);
}

void tst_StoredFiles::fiveStartsLeaveTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("stored"); // orvane.ini before the first start; empty: none
    QTest::addColumn<QByteArrayList>("kept"); // lines still there after the first close
    QTest::newRow("first run") << QByteArray() << QByteArrayList();
    // Numbers no control can take, and Booleans in another spelling, stay as they were stored.
    const QByteArrayList damaged = {"pnl_FTPlog_Height=abc", "pnlDIRFTP_Height=-1", "pnlLevy_Width=99999999999999",
                                    "Panel3_Height=2147483648", "StatusBar_Visible=true"};
    QTest::newRow("damaged numbers") << "[Global]\r\n" + damaged.join("\r\n") + "\r\n[Options]\r\nHotKey1_HotKey=x\r\n"
                                     << damaged + QByteArrayList{"HotKey1_HotKey=x"};
    // In a window wide enough for it, the side panel shown from the start has its stored width.
    QTest::newRow("side panel width")
        << QByteArray("[Global]\r\nNormPos=10,10,1210,810\r\npnlLevy_Visible=True\r\npnlLevy_Width=300\r\n")
        << QByteArrayList{"pnlLevy_Width=300"};
}

// Five starts, each closed at once with "Konec": from the first close on, orvane.ini stays as
// it was, byte for byte (the FTP panel's heights, the side panel's width, every list and key),
// and a stored value nobody changed is still there as it was written.
void tst_StoredFiles::fiveStartsLeaveTheFileAsItWas()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArrayList, kept);
    OrvaneSession s;
    const QString ini = s.appDir() + QStringLiteral("orvane.ini");
    if (!stored.isEmpty())
        s.writeIni(stored);
    QByteArray first;
    for (int run = 0; run < 5; ++run) {
        int width = 0;
        if (!TIniFile::parseInteger(TIniFile(ini).ReadString(QStringLiteral("Global"), QStringLiteral("pnlLevy_Width"), QString()), width))
            width = 0;
        TMainForm *w = s.start();
        QVERIFY2(w, qPrintable(QStringLiteral("start %1").arg(run + 1)));
        // The side panel, shown from the start, has the width it was stored with.
        if (width > 0 && w->pnlLevy()->isVisible())
            QTRY_COMPARE(w->pnlLevy()->width(), width);
        QPointer<TMainForm> window(w);
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmExit")));
        QTRY_VERIFY(!window || !window->isVisible());
        s.end();
        const QByteArray now = TestEnv::readFile(ini);
        if (run == 0) {
            first = now;
            for (const QByteArray &line : kept)
                QVERIFY2(now.contains(line + "\r\n"), line.constData());
            continue;
        }
        QVERIFY2(now == first, qPrintable(QStringLiteral("close %1 changed orvane.ini:\n").arg(run + 1) + ChangedLines(first, now).join(u'\n')));
    }
}

void tst_StoredFiles::ftpHeightsWaitForTheirPage_data()
{
    QTest::addColumn<QByteArrayList>("stored"); // [Global] lines of the FTP panel's heights
    QTest::addColumn<int>("log");               // pnl_FTPlog's height once shown; 0: its own
    QTest::addColumn<int>("folders");           // pnlDIRFTP's height once shown; 0: its own
    QTest::newRow("both stored") << QByteArrayList{"pnl_FTPlog_Height=90", "pnlDIRFTP_Height=140"} << 90 << 140;
    // The height not stored is written as the panel lays it out, as when it was made at start.
    QTest::newRow("one stored") << QByteArrayList{"pnlDIRFTP_Height=150"} << 0 << 150;
}

// The FTP page is not seen at start, so its panel is made when the page is first shown. Its
// stored heights stay in orvane.ini as they were through a run that never shows the page,
// and the panes take them when the page is shown in the next run.
void tst_StoredFiles::ftpHeightsWaitForTheirPage()
{
    QFETCH(QByteArrayList, stored);
    QFETCH(int, log);
    QFETCH(int, folders);
    OrvaneSession s;
    const QString ini = s.appDir() + QStringLiteral("orvane.ini");
    s.writeIni("[Global]\r\nNormPos=10,10,1210,810\r\n" + stored.join("\r\n") + "\r\n");
    auto closeWindow = [&s] {
        QPointer<TMainForm> window(s.window());
        QVERIFY(s.chooseMenuItem(QStringLiteral("mmExit")));
        QTRY_VERIFY(!window || !window->isVisible());
        s.end();
    };
    auto keptAsStored = [&ini, &stored] {
        const QByteArray now = TestEnv::readFile(ini);
        for (const QByteArray &line : stored)
            QVERIFY2(now.contains(line + "\r\n"), line.constData());
    };

    TMainForm *w = s.start();
    QVERIFY(w);
    QVERIFY2(!w->findChild<QWidget *>(QStringLiteral("pnlDIRFTP")), "the FTP panel was made at start");
    closeWindow();
    keptAsStored();

    w = s.start();
    QVERIFY(w);
    QVERIFY(s.chooseMenuItem(QStringLiteral("FTPklient1")));
    auto *logPane = w->findChild<QWidget *>(QStringLiteral("pnl_FTPlog"));
    auto *folderPane = w->findChild<QWidget *>(QStringLiteral("pnlDIRFTP"));
    QVERIFY(logPane && folderPane);
    QTRY_VERIFY(logPane->isVisible() && folderPane->isVisible());
    if (log > 0)
        QTRY_COMPARE(logPane->height(), log);
    if (folders > 0)
        QTRY_COMPARE(folderPane->height(), folders);
    closeWindow();
    keptAsStored();
}

ORVANE_TEST_MAIN(tst_StoredFiles)
#include "tst_storedfiles.moc"
