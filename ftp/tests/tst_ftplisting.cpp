// The listing parser: every server type's rules on real-looking lines, the field helper,
// and malformed input that must never crash it or make it hold on to ever more text.

#include "ftplistparser.h"

#include <QRandomGenerator>
#include <QTest>

// Registers the server-type enumeration with Qt's meta-type system. QTest::addColumn and QFETCH
// need this to carry it as a column of test data.
Q_DECLARE_METATYPE(TFTPServerType)

namespace {

// One entry as "F name|size|date" (file) or "D name|size|date" (folder).
QString describe(const QString &name, const QString &size, const QString &date, bool isFolder)
{
    // The first arg fills %1 with the kind letter. The three-argument arg then fills %2 to %4 in
    // one pass, so a "%" sequence inside a name is never expanded a second time. Example:
    // ("images", "512", "Jan 10 1999", true) gives "D images|512|Jan 10 1999".
    return QStringLiteral("%1 %2|%3|%4").arg(isFolder ? QChar(u'D') : QChar(u'F')).arg(name, size, date);
}

// Feeds the lines in order with one kept line, as a client does for one listing.
QStringList parseAll(TFTPServerType type, const QStringList &lines)
{
    QStringList entries;
    // kept lives across the whole loop because the parser carries a half entry in it from one line
    // to the next, as with the wrapped VMS rows. A fresh string per line would lose that first
    // half.
    QString kept;
    for (const QString &line : lines) {
        // The output fields are fresh for each line, so a rejected line can never leave its
        // partial name or size in the next entry. Only lines for which ParseListLine returns true
        // are recorded, in input order.
        QString name, size, date;
        bool isFolder = false;
        if (ParseListLine(type, line, name, size, date, isFolder, kept))
            entries << describe(name, size, date, isFolder);
    }
    return entries;
}

// Types expected to read a listing exactly as ftpstUNIX does. unixRulesForEveryUnixType feeds the
// same lines through each of them.
const TFTPServerType unixStyleTypes[] = {ftpstDefault, ftpstUNIX, ftpstULTRIX, ftpstU5000, ftpstSINTFTPD};
// Types for which the parser is expected to give no entry for any line, whatever its style.
// noFormatTypesGiveNothing checks each of them.
const TFTPServerType noFormatTypes[] = {ftpstAutoDetect, ftpstMVS,  ftpstMacFtpd,  ftpstClix,
                                        ftpstQVT,        ftpstNCSA, ftpstChameleon};

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name without the suffix, and QTest runs that slot once per row.
class TestFtpListing : public QObject
{
    Q_OBJECT

private slots:
    void parseListLine_data();
    void parseListLine();
    void unixRulesForEveryUnixType();
    void noFormatTypesGiveNothing();
    void getField_data();
    void getField();
    void extractUnixName_data();
    void extractUnixName();
    void malformedLinesNeverCrash();
};

// Each row gives a server type, the lines of one listing in order, and the entries expected from
// them in describe's form. An empty expected list means every line must be rejected.
void TestFtpListing::parseListLine_data()
{
    QTest::addColumn<TFTPServerType>("type");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("entries");

    // Wraps QTest::newRow so each case fits one call. The tag names the case in a failure report.
    const auto row = [](const char *tag, TFTPServerType type, const QStringList &lines, const QStringList &entries) {
        QTest::newRow(tag) << type << lines << entries;
    };

    // UNIX-style
    row("unix file", ftpstUNIX, {"-rw-r--r--   1 web  users      5120 Mar  3 14:10 index.htm"},
        {"F index.htm|5120|Mar 3 14:10"});
    // A year in place of a time still makes a date. The runs of blanks inside "Jan 10  1999" come
    // out as single blanks in the reported date.
    row("unix folder with year", ftpstUNIX, {"drwxr-xr-x   2 web  users       512 Jan 10  1999 images"},
        {"D images|512|Jan 10 1999"});
    // A link is reported as a folder, named by the text before " -> ". Its size is the line's own
    // size field, here 11, not anything about the target.
    row("unix symlink is a folder", ftpstUNIX,
        {"lrwxrwxrwx   1 web  users        11 Jan 10 12:00 www -> public_html"}, {"D www|11|Jan 10 12:00"});
    row("numeric owners", ftpstUNIX, {"-rw-r--r--    1 102      105          5000 Dec 14 17:01 big.bin"},
        {"F big.bin|5000|Dec 14 17:01"});
    row("named owners, year date", ftpstUNIX,
        {"-rw-r--r--    1 ftp      nogroup   1048576 Feb 29  2024 archive.zip"},
        {"F archive.zip|1048576|Feb 29 2024"});
    // A bracketed rights field takes the place of the link count, and there is no group column.
    // Size, date and name are still found in both lines.
    row("rights field instead of link count", ftpstUNIX,
        {"d [RWCEAFMS] supervisor        512 Jan 16 18:53 login",
         "- [R----F--] admin            1234 Mar  3  1999 readme.txt"},
        {"D login|512|Jan 16 18:53", "F readme.txt|1234|Mar 3 1999"});
    row("f marks a file", ftpstUNIX, {"f---------   1 a b 77 Apr 1 2001 plain"}, {"F plain|77|Apr 1 2001"});
    row("name with a blank kept whole", ftpstUNIX,
        {"-rw-r--r--   1 web  users        10 Mar  3 14:10 my page.htm"}, {"F my page.htm|10|Mar 3 14:10"});
    row("trailing blanks", ftpstUNIX, {"-rw-r--r--   1 web  users        10 Mar  3 14:10 index.htm   "},
        {"F index.htm|10|Mar 3 14:10"});
    row("8-bit name kept", ftpstUNIX, {QStringLiteral("-rw-r--r-- 1 a b 3 Jan 1 2000 p\u0159\u00edli\u0161.htm")},
        {QStringLiteral("F p\u0159\u00edli\u0161.htm|3|Jan 1 2000")});
    // Of these eight lines, "total" and the character device, socket and pipe rows give nothing.
    // "." and ".." are kept as folders, so four entries remain. The device row's "1, 3" in the
    // size column must not disturb the rows after it.
    row("whole listing", ftpstUNIX,
        {"total 24", "drwxr-xr-x   3 0 0 4096 Dec 14 17:01 .", "drwxr-xr-x   3 0 0 4096 Dec 14 17:01 ..",
         "-rw-r--r--   1 0 0   12 Dec 14 17:01 a.txt", "crw-rw-rw-   1 0 0 1, 3 Dec 14 17:01 null",
         "srwxr-xr-x   1 0 0    0 Dec 14 17:01 sock", "prw-r--r--   1 0 0    0 Dec 14 17:01 fifo",
         "drwxr-xr-x   2 0 0 4096 Dec 14 17:01 sub"},
        {"D .|4096|Dec 14 17:01", "D ..|4096|Dec 14 17:01", "F a.txt|12|Dec 14 17:01", "D sub|4096|Dec 14 17:01"});
    row("total line alone", ftpstUNIX, {"total 0"}, {});
    row("empty line", ftpstUNIX, {""}, {});
    // One or two blank-separated fields are not enough for an entry, whatever the first field
    // says.
    row("fewer than three fields", ftpstUNIX, {"drwxr-xr-x", "drwxr-xr-x name", "-rw-r--r--    1"}, {});
    // A single leading blank is enough to reject a UNIX line that would otherwise parse.
    row("leading blank", ftpstUNIX, {" -rw-r--r--   1 web  users  10 Mar  3 14:10 x"}, {});
    // An arrow with nothing before it leaves no name, and a line without a name is never an entry.
    row("nothing before the arrow", ftpstUNIX, {"-> a b c d e f g h"}, {});

    // VMS
    row("vms file", ftpstVmsUcx, {"INDEX.HTM;3         5  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)"},
        {"F INDEX.HTM|5|12-JAN-1999 12:00:00"});
    // ".DIR" with its version marks a folder and is cut from the name. A plain file, as in the row
    // above, loses only its ";" version.
    row("vms folder", ftpstVmsUcx, {"IMAGES.DIR;1        1  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)"},
        {"D IMAGES|1|12-JAN-1999 12:00:00"});
    // A name too long for its column stands alone on a line. That line gives nothing and is kept,
    // and the next line completes the entry. NEXT.HTM then parses on its own, showing the kept
    // text was used up.
    row("vms entry over two lines", ftpstVmsUcx,
        {"VERYLONGFILENAME.HTM;1", "   5  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)",
         "NEXT.HTM;2          7  13-JAN-1999 08:30:00 [WEB] (RWED,RWED,RE,)"},
        {"F VERYLONGFILENAME.HTM|5|12-JAN-1999 12:00:00", "F NEXT.HTM|7|13-JAN-1999 08:30:00"});
    // Blank lines, the "Directory" header and the "Total of" footer give nothing. Only the two
    // entry lines are reported.
    row("vms multinet listing with header and footer", ftpstVmsMultinet,
        {"", "Directory DISK$USER:[WEB]", "",
         "INDEX.HTM;3         5  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)",
         "IMAGES.DIR;1        1  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)", "",
         "Total of 2 files, 6 blocks."},
        {"F INDEX.HTM|5|12-JAN-1999 12:00:00", "D IMAGES|1|12-JAN-1999 12:00:00"});
    // A semicolon counts as the version mark only within the first field. One inside the bracketed
    // owner is not enough.
    row("vms semicolon only later in the line", ftpstVmsUcx, {"README 5 12-JAN-1999 12:00:00 [A;B] (RWED)"}, {});
    // A version with no name before it gives no entry. Neither does a ".DIR" folder whose name is
    // empty once the suffix is cut.
    row("vms version without a name", ftpstVmsUcx, {";1 5 12-JAN-1999 12:00:00 [W] (R)", ".DIR;1 1 a b c"}, {});
    // A stray line that begins with a blank is kept and spoils the next line only; the
    // listing goes on after it.
    row("vms stray blank-led line", ftpstVmsUcx,
        {" odd;1 line", "A.TXT;1 5 12-JAN-1999 12:00:00 [W] (R)", "B.TXT;1 6 12-JAN-1999 12:00:00 [W] (R)"},
        {"F B.TXT|6|12-JAN-1999 12:00:00"});

    // VM
    row("vm file", ftpstVM, {"PROFILE  EXEC     V         72         14          1 1999-01-12 12:00:00 WEB191"},
        {"F PROFILE.EXEC|72|1999-01-12 12:00:00"});
    // Under VM the name and type are joined with a dot and the date and time with a blank, and
    // every line becomes an entry. An empty line gives the name ".", an empty size and a date of
    // one blank. The header line is taken as a file too.
    row("vm every line is an entry", ftpstVM, {"", "Filename Filetype Fm Format"},
        {"F .|| ", "F Filename.Filetype|| "});

    // VM/VPS
    row("vm/vps file", ftpstVMVPS, {"INDEX    HTML       5120 F   80  12 12:00 01/12/99 X"},
        {"F INDEX.HTML|5120|01/12/99 12:00"});
    // As in the row above, the VM/VPS date is reported date first, "01/12/99 12:00", the reverse
    // of the line's order. Summary and track lines give nothing.
    row("vm/vps summary lines", ftpstVMVPS,
        {"totals: 12 files", "DSNAME = WEB", "  3 rf trks used", "track limit 100"}, {});

    // No format
    row("mvs", ftpstMVS, {"WEB001 3380   1999/01/12  1   15  FB      80  3120  PS  INDEX.HTM",
                          "-rw-r--r--   1 web  users      5120 Mar  3 14:10 index.htm"}, {});
}

void TestFtpListing::parseListLine()
{
    QFETCH(TFTPServerType, type);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, entries);
    // The whole list is compared, so an extra, missing or reordered entry fails the row just as a
    // wrong field does.
    QCOMPARE(parseAll(type, lines), entries);
}

void TestFtpListing::unixRulesForEveryUnixType()
{
    const QStringList lines = {"total 8", "-rw-r--r--   1 web  users      5120 Mar  3 14:10 index.htm",
                               "drwxr-xr-x   2 web  users       512 Jan 10  1999 images"};
    const QStringList expected = {"F index.htm|5120|Mar 3 14:10", "D images|512|Jan 10 1999"};
    // The type's number goes into the failure message, since a plain comparison would not say
    // which type in the loop failed.
    for (const TFTPServerType type : unixStyleTypes)
        QVERIFY2(parseAll(type, lines) == expected, qPrintable(QString::number(type)));
}

void TestFtpListing::noFormatTypesGiveNothing()
{
    // The lines cover an empty line, a UNIX total, and UNIX, VMS and VM entries. A type applying
    // any of those rules would return something.
    const QStringList lines = {"", "total 8", "-rw-r--r--   1 web  users      5120 Mar  3 14:10 index.htm",
                               "INDEX.HTM;3         5  12-JAN-1999 12:00:00 [WEB] (RWED,RWED,RE,)",
                               "PROFILE  EXEC     V         72         14          1 1999-01-12 12:00:00 WEB191"};
    for (const TFTPServerType type : noFormatTypes)
        QVERIFY2(parseAll(type, lines).isEmpty(), qPrintable(QString::number(type)));
    // A number outside the enumeration (a corrupt stored setting) is treated the same way.
    QVERIFY(parseAll(static_cast<TFTPServerType>(99), lines).isEmpty());
}

// The rows pin GetField's rules. Fields are split at spaces only. A field counts only when a blank
// follows it, so the last field of text without a trailing blank is empty. Inner runs of blanks
// collapse, but a leading run makes field 0 empty. A negative index reads as 0.
void TestFtpListing::getField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");

    QTest::newRow("first") << "a b c" << 0 << "a";
    QTest::newRow("middle") << "a b c" << 1 << "b";
    QTest::newRow("last field is never returned") << "a b c" << 2 << "";
    QTest::newRow("last field with a blank after it") << "a b c " << 2 << "c";
    QTest::newRow("beyond the end") << "a b c" << 7 << "";
    QTest::newRow("runs of blanks collapse") << "a    b     c  d" << 2 << "c";
    // Example: in "  a b", field 0 is empty and field 1 is "a". "b" is never returned, having no
    // blank after it.
    QTest::newRow("leading blank: field 0 empty") << "  a b" << 0 << "";
    QTest::newRow("leading blank shifts fields") << "  a b" << 1 << "a";
    QTest::newRow("single word") << "word" << 0 << "";
    QTest::newRow("empty text") << "" << 0 << "";
    QTest::newRow("negative reads as first") << "a b" << -3 << "a";
    QTest::newRow("tab is not a blank") << "a\tb c" << 0 << "a\tb";
}

void TestFtpListing::getField()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(GetField(text, n), field);
}

// The rows show how ExtractUnixName picks a name. After a date it recognises (an English month, a
// day in range, then a time or a year) it takes the rest of the line; without one, it takes the
// last word. Either way the text is cut at the first "->", trailing blanks go, and at most 999
// characters are kept.
void TestFtpListing::extractUnixName_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");

    QTest::newRow("last word") << "-rw-r--r-- 1 a b 1 Jan 1 2000 x.htm" << "x.htm";
    QTest::newRow("link target cut") << "lrwxrwxrwx 1 a b 1 Jan 1 2000 www -> /srv/a b" << "www";
    // The first "->" cuts even inside a word, so "a->b -> c" gives "a".
    QTest::newRow("first arrow counts") << "l 1 a b 1 Jan 1 2000 a->b -> c" << "a";
    QTest::newRow("trailing blanks") << "x y   " << "y";
    QTest::newRow("no blank") << "single" << "single";
    QTest::newRow("empty") << "" << "";
    // With no date, the last word is taken; here it is 1200 characters, cut to its first 999.
    QTest::newRow("at most 999 characters") << "x " + QString(1200, u'n') << QString(999, u'n');

    // Names with blanks: the name is the rest of the line after the date, as it came.
    QTest::newRow("one blank") << "-rw-r--r--   1 ftp  ftp   10 Dec 14 23:10 file with.txt" << "file with.txt";
    QTest::newRow("two blanks in a row") << "-rw-r--r-- 1 ftp ftp 10 Dec 14 23:10 a  b.txt" << "a  b.txt";
    QTest::newRow("leading and inner blanks") << "drwxr-xr-x 2 ftp ftp 4096 Jan  5  2024 my docs and more"
                                              << "my docs and more";
    QTest::newRow("trailing blanks cut") << "-rw-r--r-- 1 ftp ftp 10 Dec 14 23:10 name here   " << "name here";
    QTest::newRow("link, blanks on both sides")
        << "lrwxrwxrwx 1 ftp ftp 11 Dec 14 23:10 my link -> my target" << "my link";
    QTest::newRow("link, blank before the arrow only") << "lrwxrwxrwx 1 ftp ftp 11 Dec 14 23:10 my link ->target"
                                                       << "my link";
    QTest::newRow("link, blank after the arrow only") << "lrwxrwxrwx 1 ftp ftp 11 Dec 14 23:10 my link-> target"
                                                      << "my link";
    QTest::newRow("rights field variant") << "d [RWCEAFMS] supervisor 512 Jan 16 18:53 web pages" << "web pages";
    QTest::newRow("no group column") << "-rw-r--r-- 1 owner 5120 Mar  3 14:10 my page.htm" << "my page.htm";
    QTest::newRow("owner with blanks") << "-rw-r--r-- 1 John Smith users 5120 Mar 3 2001 a b.htm" << "a b.htm";
    // A group called Jan does not end the search. The name still begins after "Mar 3 14:10".
    QTest::newRow("group named like a month") << "-rw-r--r-- 1 web Jan 7 Mar 3 14:10 x y.htm" << "x y.htm";
    // The first date found wins, so a name shaped like a date is kept whole.
    QTest::newRow("name that looks like a date") << "-rw-r--r-- 1 a b 1 Jan 1 2000 Feb 2 2001 notes"
                                                 << "Feb 2 2001 notes";
    QTest::newRow("date not in English: last word") << "-rw-r--r-- 1 web users 10 b\u0159e 3 14:10 my page.htm"
                                                    << "page.htm";
    // Day 32 is no date, so the fallback takes only the last word.
    QTest::newRow("day out of range: last word") << "-rw-r--r-- 1 a b 1 Jan 32 2000 my x" << "x";
    // A date with nothing after it gives an empty name, not the last word of the date.
    QTest::newRow("no name after the date") << "-rw-r--r-- 1 a b 1 Jan 1 2000" << "";
    QTest::newRow("no name after the time") << "drwxr-xr-x 2 a b 4096 Jan 01 12:00" << "";
}

void TestFtpListing::extractUnixName()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QCOMPARE(ExtractUnixName(line), name);
}

// Random lines built from the characters the rules look at (blanks in runs, ";", "->",
// "[", "=", ".DIR", "totals:") for every server type. Nothing may crash, an entry always has
// a name, and the VMS kept line never grows past two lines of input.
void TestFtpListing::malformedLinesNeverCrash()
{
    static const char *const pieces[] = {" ",    "   ",   "          ", ";",  ";1",     "->",     "-", "d", "l",
                                         "f",    "[",     "[RWCEAFMS]", "=",  ".DIR",   "totals:", "x", "NAME",
                                         "1999", "12:00", "\t",         "\r", " rf trks", "track limit", "."};
    constexpr int pieceCount = int(std::size(pieces));
    // A fixed seed makes every run feed the same lines, so a failure can be repeated.
    QRandomGenerator random(20261214);

    for (int type = 0; type < FtpServerTypeCount; ++type) {
        // Each type starts with its own empty kept line, as a new listing would.
        QString kept;
        qsizetype longestLine = 0;
        for (int i = 0; i < 4000; ++i) {
            QString line;
            // bounded(0, 14) gives 0 to 13 pieces, so empty lines are among those fed.
            const int parts = random.bounded(0, 14);
            for (int p = 0; p < parts; ++p)
                line += QLatin1String(pieces[random.bounded(pieceCount)]);
            if (i % 500 == 0)
                line += QString(random.bounded(1, 20000), u' ') + u';'; // long runs of blanks
            // The bound on the kept line grows with the longest line fed so far. Twice that length
            // covers one held line joined with the next.
            longestLine = std::max(longestLine, line.size());

            QString name, size, date;
            bool isFolder = false;
            const bool entry =
                ParseListLine(static_cast<TFTPServerType>(type), line, name, size, date, isFolder, kept);
            if (entry && name.isEmpty())
                QFAIL(qPrintable(QStringLiteral("type %1: entry without a name from \"%2\"").arg(type).arg(line)));
            if (kept.size() > 2 * longestLine)
                QFAIL(qPrintable(QStringLiteral("type %1: kept line grew to %2").arg(type).arg(kept.size())));
        }
    }

    // Many name-only lines in a row (each would start a wrapped entry).
    QString kept;
    // "A;1" is three characters, so the kept text may hold only the latest such line. Holding two
    // would already fail at the second iteration.
    for (int i = 0; i < 100000; ++i) {
        QString name, size, date;
        bool isFolder = false;
        QVERIFY(!ParseListLine(ftpstVmsUcx, QStringLiteral("A;1"), name, size, date, isFolder, kept));
        QVERIFY(kept.size() <= 3);
    }
}

QTEST_GUILESS_MAIN(TestFtpListing)
#include "tst_ftplisting.moc"
