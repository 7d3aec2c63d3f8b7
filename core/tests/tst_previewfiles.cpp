// The preview's files without widgets: the temporary preview file, the browser's copy, the
// browser argument and where a link of the preview leads.
#include "previewfiles.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Hands out the names of a list in turn, so a test knows which name is drawn next.
struct Names {
    QStringList names;
    int next = 0;
    std::function<QString()> draw()
    {
        return [this] { return names.value(next++, QStringLiteral("99999999.htm")); };
    }
};

} // namespace

class tst_PreviewFiles : public QObject
{
    Q_OBJECT
private slots:
    void temporaryIsCreatedAndDeleted();
    void temporaryNeverOpensAnExistingFile();
    void temporaryKeptWhileOpenAsDocument();
    void temporaryWriteFailureLeavesNothing();
    void browserCopy();
    void browserArgument_data();
    void browserArgument();
    void linkTarget_data();
    void linkTarget();
};

void tst_PreviewFiles::temporaryIsCreatedAndDeleted()
{
    QTemporaryDir dir;
    Names names;
    TPreviewFiles files(QStringLiteral("31234567.htm"), names.draw());
    QString error;
    const QString path = files.createTemporary(dir.path(), "<p>\r\n\xE8</p>", &error);
    QCOMPARE(path, dir.filePath(QStringLiteral("31234567.htm")));
    QCOMPARE(TestEnv::readFile(path), QByteArray("<p>\r\n\xE8</p>"));
    QCOMPARE(files.temporaries(), QStringList{path});
    files.deleteTemporaries();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(files.temporaries().isEmpty());
    // Gone already: no error, nothing left to do.
    files.deleteTemporaries();
}

void tst_PreviewFiles::temporaryNeverOpensAnExistingFile()
{
    QTemporaryDir dir;
    const QString foreign = TestEnv::writeFile(dir.filePath(QStringLiteral("31234567.htm")), "someone's page");
    Names names{{QStringLiteral("41234567.htm")}};
    TPreviewFiles files(QStringLiteral("31234567.htm"), names.draw());
    QString error;
    const QString path = files.createTemporary(dir.path(), "preview", &error);
    QCOMPARE(path, dir.filePath(QStringLiteral("41234567.htm")));
    QCOMPARE(files.name(), QStringLiteral("41234567.htm"));
    files.deleteTemporaries();
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("someone's page"));
    QVERIFY(!QFileInfo::exists(path));
}

void tst_PreviewFiles::temporaryKeptWhileOpenAsDocument()
{
    QTemporaryDir dir;
    Names names{{QStringLiteral("51234567.htm")}};
    TPreviewFiles files(QStringLiteral("31234567.htm"), names.draw());
    QString error;
    const QString held = files.createTemporary(dir.path(), "a", &error);
    files.deleteTemporaries({held});
    QVERIFY(QFileInfo::exists(held));
    // The next preview cannot reuse the name: the held file is a document now.
    const QString next = files.createTemporary(dir.path(), "b", &error);
    QCOMPARE(next, dir.filePath(QStringLiteral("51234567.htm")));
    QCOMPARE(TestEnv::readFile(held), QByteArray("a"));
    // Once no tab holds it, it goes with the others.
    files.deleteTemporaries();
    QVERIFY(!QFileInfo::exists(held));
    QVERIFY(!QFileInfo::exists(next));
}

void tst_PreviewFiles::temporaryWriteFailureLeavesNothing()
{
    QTemporaryDir dir;
    const QString plainFile = TestEnv::writeFile(dir.filePath(QStringLiteral("file")), "x");
    Names names;
    TPreviewFiles files(QStringLiteral("31234567.htm"), names.draw());
    QString error;
    QVERIFY(files.createTemporary(plainFile, "page", &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY(files.temporaries().isEmpty());
}

void tst_PreviewFiles::browserCopy()
{
    QTemporaryDir dir;
    Names names{{QStringLiteral("61234567.htm")}};
    TPreviewFiles files(QStringLiteral("31234567.htm"), names.draw());
    QString error;
    // No such file yet: written under the preferred name, and again over its own copy.
    QCOMPARE(files.writeBrowserCopy(dir.path(), "one", &error), dir.filePath(QStringLiteral("31234567.htm")));
    QCOMPARE(files.writeBrowserCopy(dir.path(), "two", &error), dir.filePath(QStringLiteral("31234567.htm")));
    QCOMPARE(TestEnv::readFile(dir.filePath(QStringLiteral("31234567.htm"))), QByteArray("two"));
    // A folder that holds a foreign file of that name gets another name, kept for that folder.
    QTemporaryDir other;
    const QString foreign = TestEnv::writeFile(other.filePath(QStringLiteral("31234567.htm")), "foreign");
    QCOMPARE(files.writeBrowserCopy(other.path(), "three", &error), other.filePath(QStringLiteral("61234567.htm")));
    QCOMPARE(files.writeBrowserCopy(other.path(), "four", &error), other.filePath(QStringLiteral("61234567.htm")));
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QCOMPARE(TestEnv::readFile(other.filePath(QStringLiteral("61234567.htm"))), QByteArray("four"));
    // Copies stay: they are no temporary preview files.
    files.deleteTemporaries();
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("31234567.htm"))));
    // A copy goes when the last document it was written for is released (closed); one open
    // as a document stays; the end of the run takes the rest.
    QTemporaryDir third;
    const int first = 0, second = 0;
    const QString shared = files.writeBrowserCopy(third.path(), "a", &error, &first);
    QCOMPARE(files.writeBrowserCopy(third.path(), "b", &error, &second), shared);
    files.releaseBrowserCopies(&first);
    QCOMPARE(TestEnv::readFile(shared), QByteArray("b"));
    files.releaseBrowserCopies(&second, {shared});
    QVERIFY(QFileInfo::exists(shared));
    QCOMPARE(files.writeBrowserCopy(third.path(), "c", &error, &first), shared);
    files.releaseBrowserCopies(&first);
    QVERIFY(!QFileInfo::exists(shared));
    QCOMPARE(files.writeBrowserCopy(third.path(), "d", &error, &first), shared);
    files.deleteBrowserCopies({shared});
    QVERIFY(QFileInfo::exists(shared));
    files.deleteBrowserCopies();
    QVERIFY(!QFileInfo::exists(shared));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("31234567.htm"))));
    QVERIFY(!QFileInfo::exists(other.filePath(QStringLiteral("61234567.htm"))));
    QCOMPARE(TestEnv::readFile(foreign), QByteArray("foreign"));
    QVERIFY(files.browserCopies().isEmpty());
    // A folder that cannot hold files: the reason, no path.
    const QString plainFile = TestEnv::writeFile(dir.filePath(QStringLiteral("file")), "x");
    QVERIFY(files.writeBrowserCopy(plainFile, "five", &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void tst_PreviewFiles::browserArgument_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("plain") << "/home/jan/www/index.htm" << "file:///home/jan/www/index.htm";
    QTest::newRow("blanks kept") << "/home/jan/moje stránky/a b.htm" << "file:///home/jan/moje stránky/a b.htm";
    QTest::newRow("# ? % encoded") << "/tmp/c#1/a?b%20.htm" << "file:///tmp/c%231/a%3Fb%2520.htm";
}

void tst_PreviewFiles::browserArgument()
{
    QFETCH(QString, path);
    QFETCH(QString, argument);
    QCOMPARE(BrowserArgument(path), argument);
    // The argument names the same file again.
    QCOMPARE(QUrl(argument).toLocalFile(), path);
}

void tst_PreviewFiles::linkTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target"); // "@" stands for the help folder
    QTest::newRow("help page") << "html_a.htm" << "@/html_a.htm";
    QTest::newRow("any letter case") << "HTML_A.HTM" << "@/html_a.htm";
    QTest::newRow("help page with anchor") << "Html_a.htm#href" << "@/html_a.htm#href";
    QTest::newRow("relative, not help") << "stranka.htm" << "stranka.htm";
    QTest::newRow("absolute") << "/tmp/x.htm" << "/tmp/x.htm";
    QTest::newRow("anchor") << "#nahoru" << "#nahoru";
    QTest::newRow("out of the help folder") << "html/../../orvane.ini" << "";
}

void tst_PreviewFiles::linkTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QTemporaryDir dir;
    TestEnv::writeFile(dir.filePath(QStringLiteral("HTMLHELP/html_a.htm")), "a");
    target.replace(QLatin1Char('@'), dir.filePath(QStringLiteral("HTMLHELP")));
    QCOMPARE(PreviewLinkTarget(link, dir.filePath(QStringLiteral("HTMLHELP"))), target);
}

QTEST_GUILESS_MAIN(tst_PreviewFiles)
#include "tst_previewfiles.moc"
