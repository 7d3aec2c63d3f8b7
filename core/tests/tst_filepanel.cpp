// The widget-free part of the local file panel: size and time texts, the order of the
// list, mask matching, listing a real folder, the filter text and the folder list entries.

#include "filepanellogic.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Only free functions are tested, so QTEST_GUILESS_MAIN below runs them without a widget
// application.
class tst_FilePanel : public QObject
{
    Q_OBJECT
private slots:
    void formatFileSize_data()
    {
        // Sizes are divided by 1024 and the remainder dropped, except that a size from 1 to 1023
        // shows as 1 KB. For example, 2047 gives 1 KB, and 5 GiB + 1 gives 5242880 KB with the
        // extra byte dropped.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "0 KB";
        QTest::newRow("one byte") << qint64(1) << "1 KB";
        QTest::newRow("1023") << qint64(1023) << "1 KB";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        QTest::newRow("2047") << qint64(2047) << "1 KB";
        QTest::newRow("2048") << qint64(2048) << "2 KB";
        // Beyond what a 32-bit size holds: still exact, still in KB.
        QTest::newRow("2 GiB") << (qint64(1) << 31) << "2097152 KB";
        QTest::newRow("5 GiB + 1") << (qint64(5) << 30) + 1 << "5242880 KB";
    }
    void formatFileSize()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FormatFileSize(size), text);
    }

    void formatFileTime()
    {
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 59));
        // The text is the system locale's short date, two spaces, then the time with zero-padded
        // minutes and no seconds. An invalid QDateTime gives an empty text.
        const QString text = FormatFileTime(t);
        const QLocale locale = QLocale::system();
        QVERIFY2(text.startsWith(locale.toString(t.date(), QLocale::ShortFormat) + "  "), qPrintable(text));
        QVERIFY2(!text.contains("59"), qPrintable(text)); // no seconds
        QVERIFY2(text.contains("07"), qPrintable(text));
        QCOMPARE(FormatFileTime(QDateTime()), QString());
    }

    void compareFileItems_data()
    {
        // The result is exactly -1, 0 or 1. The order is by character code, case ignored, and
        // names with characters outside the code page sort last.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("case ignored") << "abc.htm" << "ABC.HTM" << 0;
        QTest::newRow("a before B") << "a.htm" << "B.htm" << -1;
        QTest::newRow("c after B") << "c.htm" << "B.htm" << 1;
        // Accented letters have codes above Z in windows-1250.
        QTest::newRow("čaj after zed") << "čaj.htm" << "zed.htm" << 1;
        QTest::newRow("Čaj after Zed") << "Čaj.htm" << "Zed.htm" << 1;
        QTest::newRow("č equals Č") << "čaj" << "ČAJ" << 0;
        // Ž is 0x8E, Ř 0xD8: code order, whatever the alphabet says.
        QTest::newRow("ž before ř") << "žal" << "řez" << -1;
        // Code order, not dictionary order: "_" (0x5F) comes after "A" (0x41).
        QTest::newRow("underscore after letters") << "_a" << "b" << 1;
        QTest::newRow("dot first") << ".skryty" << "a" << -1;
        QTest::newRow("prefix first") << "ab" << "abc" << -1;
        QTest::newRow("outside windows-1250 last") << "日記.txt" << "ž.txt" << 1;
        QTest::newRow("equal") << "" << "" << 0;
    }
    void compareFileItems()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(CompareFileItems(a, b), result);
        // Swapping the arguments must give exactly the negated value, not just a different sign.
        // An empty name against an empty name gives 0.
        QCOMPARE(CompareFileItems(b, a), -result);
    }

    void matchesFileMask_data()
    {
        // Matching ignores case, accented letters included. "*.*" also matches a name without a
        // dot, brackets are plain characters, and patterns are separated by ";". An empty mask
        // matches no name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("matches");
        QTest::newRow("plain") << "index.htm" << "*.htm" << true;
        QTest::newRow("case") << "INDEX.HTM" << "*.htm" << true;
        QTest::newRow("accented case") << "ČAJ.HTM" << "čaj.*" << true;
        QTest::newRow("longer extension") << "index.html" << "*.htm" << false;
        QTest::newRow("other extension") << "index.txt" << "*.htm" << false;
        QTest::newRow("all") << "index.htm" << "*.*" << true;
        QTest::newRow("all, no extension") << "README" << "*.*" << true;
        QTest::newRow("star") << "README" << "*" << true;
        QTest::newRow("name.*, no extension") << "Makefile" << "makefile.*" << true;
        QTest::newRow("question mark") << "a1.txt" << "a?.txt" << true;
        QTest::newRow("question mark needs one") << "a.txt" << "a?.txt" << false;
        QTest::newRow("inner stars") << "a.b.c.htm" << "*.*.htm" << true;
        QTest::newRow("brackets literal") << "[x].htm" << "[x].htm" << true;
        QTest::newRow("brackets no class") << "x.htm" << "[x].htm" << false;
        QTest::newRow("several patterns") << "page.html" << "*.htm;*.html" << true;
        QTest::newRow("several patterns, none") << "page.asp" << "*.htm; *.html" << false;
        QTest::newRow("empty mask") << "page.htm" << "" << false;
    }
    void matchesFileMask()
    {
        QFETCH(QString, name);
        QFETCH(QString, mask);
        QFETCH(bool, matches);
        QCOMPARE(MatchesFileMask(name, mask), matches);
    }

    // A folder as a user has it: documents in mixed case, a hidden one, a subfolder whose name
    // matches the mask, other kinds of entries that must never be offered as documents.
    void listFolderFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString d = dir.path() + "/";
        // A hidden file is included and sorted first, as the expected list shows.
        for (const char *name : {"c.htm", "B.htm", "a.htm", "zed.htm", "Index.HTM", ".skryty.htm", "notes.txt"})
            TestEnv::writeFile(d + QString::fromUtf8(name), "x");
        // 2047 bytes, so the size check reads a value that is neither 0 nor 1.
        TestEnv::writeFile(d + QString::fromUtf8("čaj.htm"), QByteArray(2047, 'x'));
        QVERIFY(QDir(d).mkdir("sub.htm"));
        // `QFile::link(target, link)` makes a symbolic link. Of the three links, only the one to a
        // regular file is listed.
        QVERIFY(QFile::link(d + "sub.htm", d + "dirlink.htm"));
        QVERIFY(QFile::link(d + "missing", d + "broken.htm"));
        QVERIFY(QFile::link(d + "a.htm", d + "link.htm"));
        // A named pipe whose name matches the mask. The expected list shows that it is not
        // offered.
        QCOMPARE(::mkfifo(QFile::encodeName(d + "pipe.htm").constData(), 0600), 0);

        const QList<FileEntry> entries = ListFolderFiles(d, "*.htm");
        QStringList names;
        for (const FileEntry &e : entries)
            names << e.name;
        const QStringList expected{".skryty.htm", "a.htm", "B.htm", "c.htm", "Index.HTM",
                                   "link.htm", "zed.htm", QString::fromUtf8("čaj.htm")};
        // The folder "sub.htm", the link to it, the broken link and the pipe all match "*.htm" but
        // are missing from the list. The list is sorted as by CompareFileItems, so "čaj.htm" comes
        // last.
        QCOMPARE(names, expected);
        QCOMPARE(entries.last().size, qint64(2047));
        QVERIFY(entries.first().modified.isValid());

        QCOMPARE(ListFolderFiles(d, "*.txt").size(), 1);
        QVERIFY(ListFolderFiles(d, "*.asp").isEmpty());
        // A folder that does not exist gives an empty list, with no error reported.
        QVERIFY(ListFolderFiles(d + "no-such-folder", "*.*").isEmpty());
    }

    // A stored filter read in the interface language: the built-in entries that a session in
    // another language stored read in this one; the user's own entries stay as typed.
    void fileFilterInLanguage_data()
    {
        // The two built-in lists are translations of each other, entry by entry in the same
        // positions.
        const QString cs = QString::fromUtf8("HTM soubory (*.htm)|*.htm|Všechny soubory (*.*)|*.*");
        const QString en = QStringLiteral("HTM files (*.htm)|*.htm|All files (*.*)|*.*");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("read");
        QTest::newRow("English read under Czech") << en << cs << cs;
        QTest::newRow("Czech read under English") << cs << en << en;
        // A stored description|mask pair is replaced only when both halves match an entry of a
        // built-in list. "HTM soubory|*.htm" and "Styles (*.css)|*.css" stay as typed, while the
        // two built-in pairs are read in the current language in their places.
        QTest::newRow("own entries kept, order kept")
            << QStringLiteral("Styles (*.css)|*.css|All files (*.*)|*.*|HTM soubory|*.htm|HTM files (*.htm)|*.htm") << cs
            << QString::fromUtf8("Styles (*.css)|*.css|Všechny soubory (*.*)|*.*|HTM soubory|*.htm|HTM soubory (*.htm)|*.htm");
        QTest::newRow("built-in name with another mask is the user's")
            << QStringLiteral("HTM files (*.htm)|*.html") << cs << QStringLiteral("HTM files (*.htm)|*.html");
        // The stored list is already in the current language, and the lone trailing description is
        // kept as stored.
        QTest::newRow("already in the language: as stored") << cs + QStringLiteral("|Lone") << cs
                                                             << cs + QStringLiteral("|Lone");
        QTest::newRow("empty") << QString() << cs << QString();
    }
    void fileFilterInLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QFETCH(QString, read);
        const QStringList builtIn{QString::fromUtf8("HTM soubory (*.htm)|*.htm|Všechny soubory (*.*)|*.*"),
                                  QStringLiteral("HTM files (*.htm)|*.htm|All files (*.*)|*.*"),
                                  // A module whose list has another length cannot be matched.
                                  QStringLiteral("Styles (*.css)|*.css")};
        QCOMPARE(FileFilterInLanguage(stored, current, builtIn), read);
    }

    void parseFileFilter_data()
    {
        // Fields alternate description, mask. A trailing description without a mask is dropped,
        // and an empty mask still makes a pair.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("masks");
        QTest::newRow("built-in")
            << DefaultFileFilter()
            << QStringList{"HTM soubory (*.htm)", "ASP soubory (*.asp)", QString::fromUtf8("Šablony pro SpeedPanel (*.spd)"),
                           "TAG soubory (*.tag)", QString::fromUtf8("Textové soubory (*.txt)"), QString::fromUtf8("Všechny soubory (*.*)")}
            << QStringList{"*.htm", "*.asp", "*.spd", "*.tag", "*.txt", "*.*"};
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("lone description dropped") << "A|*.a|B" << QStringList{"A"} << QStringList{"*.a"};
        QTest::newRow("empty mask kept") << "A||B|*.b" << QStringList{"A", "B"} << QStringList{"", "*.b"};
    }
    void parseFileFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, masks);
        const QList<FileFilterItem> items = ParseFileFilter(filter);
        QStringList gotDescriptions, gotMasks;
        for (const FileFilterItem &item : items) {
            gotDescriptions << item.description;
            gotMasks << item.mask;
        }
        QCOMPARE(gotDescriptions, descriptions);
        QCOMPARE(gotMasks, masks);
        // The round trip is checked only when the filter holds whole pairs, that is an odd count
        // of "|". "A|*.a|B", with two, would not come back the same.
        if (filter.count(u'|') % 2 == 1)
            QCOMPARE(JoinFileFilter(items), filter);
    }

    void rootOfFolder_data()
    {
        // The result is the longest root that is the folder itself or one of its parents. A folder
        // whose name only begins with a root's path does not belong to that root and falls back to
        // "/".
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("root");
        QTest::newRow("system") << "/etc" << "/";
        QTest::newRow("home") << "/home/eva/web" << "/home/eva";
        QTest::newRow("home itself") << "/home/eva" << "/home/eva";
        QTest::newRow("prefix is no parent") << "/home/evan" << "/";
        QTest::newRow("volume") << "/media/eva/USB/a/b" << "/media/eva/USB";
    }
    void rootOfFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, root);
        QCOMPARE(RootOfFolder({"/", "/home/eva", "/media/eva/USB"}, folder), root);
    }

    void fileSystemRoots()
    {
        QStringList roots = FileSystemRoots();
        QVERIFY(!roots.isEmpty());
        QCOMPARE(roots.first(), QString("/"));
        // `removeDuplicates` returns how many entries it removed, so 0 means that no root is
        // listed twice.
        QCOMPARE(roots.removeDuplicates(), qsizetype(0));
    }

    void folderListEntries()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The canonical path is used because the temporary folder's path may pass through a
        // symbolic link, while the expected entries must match the path as returned.
        const QString base = QDir(dir.path()).canonicalPath();
        for (const char *sub : {"web", "Archiv", ".skryta", "čtení"})
            QVERIFY(QDir(base).mkdir(QString::fromUtf8(sub)));
        TestEnv::writeFile(base + "/file.htm", "x");
        int current = -1;
        // `current` receives the index of the folder itself in the list.
        const QStringList entries = FolderListEntries(base, &current);
        QCOMPARE(entries.first(), QString("/"));
        QCOMPARE(entries.at(current), base);
        // Every ancestor comes before the folder, each one the parent of the next.
        for (int i = 1; i <= current; ++i)
            QCOMPARE(QFileInfo(entries.at(i)).path(), entries.at(i - 1));
        // After the folder come its subfolders, and no files: a hidden one first, then by code
        // with case ignored, and the accented name last.
        QCOMPARE(entries.mid(current + 1),
                 (QStringList{base + "/.skryta", base + "/Archiv", base + "/web", base + QString::fromUtf8("/čtení")}));
    }

    void enterFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString before = QDir::currentPath();
        const QString target = QDir(dir.path()).canonicalPath();
        QString error;
        // On success the entered folder is returned and becomes the process's current folder.
        QCOMPARE(EnterFolder(target, &error), target);
        QCOMPARE(QDir::currentPath(), target);

        // A file, and a folder that is not there: the current folder stays.
        const QString file = TestEnv::writeFile(target + "/soubor.txt", "x");
        for (const QString &bad : {file, target + "/neni"}) {
            error.clear();
            // On failure the result is empty and an error text is set.
            QVERIFY(EnterFolder(bad, &error).isEmpty());
            QVERIFY(!error.isEmpty());
            QCOMPARE(QDir::currentPath(), target);
        }
        // The old current folder is restored before the temporary folder's destructor removes it
        // at the end of the scope.
        QVERIFY(QDir::setCurrent(before));
    }
};

QTEST_GUILESS_MAIN(tst_FilePanel)
#include "tst_filepanel.moc"
