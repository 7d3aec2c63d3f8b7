/*
 * Exercises the tag list: loading entries from an all.tag file in a TestEnv app folder, checking
 * the shipped list, turning an entry's syntax into an insertion, writing an entry back, and
 * judging whether a name and syntax can be stored. Each data-driven slot is fed by its _data rows
 * through QFETCH and QTEST. load and writeRoundTrip write the file before calling TagList::load or
 * writeEntry. Entries are name~syntax~colour lines under numbered keys, and colours come back as
 * cl names or $00 values.
 */
#include "taglist.h"

#include "codepage.h"
#include "exception.h"
#include "testsupport/testenv.h"

#include <QTest>

using namespace TagList;

class TstTagList : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void shippedList();
    void syntaxInsertion_data();
    void syntaxInsertion();
    void writeRoundTrip();
    void storable_data();
    void storable();
};

void TstTagList::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<bool>("failed");
    // Key case and section-name case are ignored, and a hex colour that matches a named one,
    // #0000FF here, comes back as that name, clBlue.
    QTest::newRow("keys in any case, file order")
        << QByteArray("[seznam]\r\nTAG1=U~<u></u>~Red\r\ntag2=B~<b></b>~#0000FF\r\nTag3=HR~<hr>~navy\r\n")
        << QStringList{"U", "B", "HR"} << QStringList{"clRed", "clBlue", "clNavy"} << false;
    // Keys are read Tag1, Tag2 and on until the first missing number, so Tag4 after a missing Tag3
    // is never loaded.
    QTest::newRow("stop at the gap") << QByteArray("[Seznam]\nTag1=A~<a></a>~Red\nTag2=B~<b></b>~Red\nTag4=I~<i></i>~Red\n")
                                     << QStringList{"A", "B"} << QStringList{"clRed", "clRed"} << false;
    // A hex colour with no name comes back as $00 followed by its byte pairs reversed: #12 34 56
    // gives $00563412.
    QTest::newRow("unnamed colour") << QByteArray("[Seznam]\nTag1=X~<x>~#123456\n") << QStringList{"X"} << QStringList{"$00563412"}
                                    << false;
    // An entry without its ~ separators stops loading with an error; the entries before it are
    // kept and those after it are not.
    QTest::newRow("damaged entry") << QByteArray("[Seznam]\nTag1=A~<a></a>~Red\nTag2=B <b></b>\nTag3=I~<i></i>~Red\n")
                                   << QStringList{"A"} << QStringList{"clRed"} << true;
    // An empty file value means nothing is written, so a missing list gives no entries and no
    // error.
    QTest::newRow("missing file") << QByteArray() << QStringList{} << QStringList{} << false;
}

void TstTagList::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, colors);
    QFETCH(bool, failed);
    TestEnv env(false);
    const QString path = env.appDir() + QStringLiteral("HTML/all.tag");
    if (!file.isEmpty())
        TestEnv::writeFile(path, file);
    const LoadResult r = TagList::load(path);
    QStringList gotNames;
    QStringList gotColors;
    for (const Entry &e : r.entries) {
        gotNames << e.name;
        gotColors << e.color;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotColors, colors);
    // Rows marked failed expect a non-empty error and all others an empty one.
    QCOMPARE(!r.error.isEmpty(), failed);
    if (failed)
        QVERIFY2(r.error.endsWith(QLatin1String("is not a valid integer value")), qPrintable(r.error));
}

void TstTagList::shippedList()
{
    // The generic tag commands look these names up exactly; every entry must load.
    TestEnv env;
    const LoadResult r = TagList::load(listFileName(env.appDir()));
    QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
    QStringList names;
    for (const Entry &e : r.entries) {
        names << e.name;
        QVERIFY2(isStorable(e.name, e.syntax), qPrintable(e.name));
        QVERIFY2(!e.syntax.isEmpty(), qPrintable(e.name));
    }
    for (const char *needed : {"B", "I", "U", "A", "IMG", "HR", "COMMENT", "FONT", "PRE", "SUB", "SUP", "BIG", "SMALL", "FORM",
                               "TEXTAREA", "UL", "OL", "LI", "DT", "DD", "MENU", "FRAMESET", "FRAME", "NOFRAMES"})
        QVERIFY2(names.contains(QLatin1String(needed)), needed);
    // More than 100 entries shows that loading did not stop early at a gap or a damaged key.
    QVERIFY(names.size() > 100);
}

void TstTagList::syntaxInsertion_data()
{
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectLength");
    // The selection goes between the opening and closing tag: the caret after <b> (3), with the 4
    // characters of word selected. With FALSE the syntax is lower-cased.
    QTest::newRow("pair around word") << "<B></B>" << "word" << "FALSE" << "<b>word</b>" << 3 << 4;
    QTest::newRow("pair empty") << "<b></b>" << "" << "FALSE" << "<b></b>" << 3 << 0;
    // A syntax with no closing tag drops the selection and puts the caret after the inserted text,
    // 4 for <br>.
    QTest::newRow("single replaces") << "<BR>" << "gone" << "FALSE" << "<br>" << 4 << 0;
    // With several tags, the selection goes into the first >< gap, after <ul> at 4.
    QTest::newRow("several ><") << "<ul><li></ul>" << "x" << "FALSE" << "<ul>x<li></ul>" << 4 << 1;
    // With TRUE the whole syntax is upper-cased, attribute values included; caret 16 is just after
    // <A HREF="X.HTM">.
    QTest::newRow("upper whole, values too") << "<a href=\"x.htm\"></a>" << "t" << "TRUE" << "<A HREF=\"X.HTM\">t</A>" << 16 << 1;
}

void TstTagList::syntaxInsertion()
{
    QFETCH(QString, syntax);
    QFETCH(QString, sel);
    QFETCH(QString, upper);
    TagMarkup::TagOptions o;
    o.upperTags = upper;
    const TagMarkup::Insertion ins = TagList::syntaxInsertion(syntax, sel, o);
    QTEST(ins.text, "text");
    QTEST(ins.caret, "caret");
    QTEST(ins.selectLength, "selectLength");
}

void TstTagList::writeRoundTrip()
{
    TestEnv env(false);
    const QString path = env.appDir() + QStringLiteral("HTML/all.tag");
    TestEnv::writeFile(path, "[Seznam]\r\nTag1=A~<a></a>~Red\r\nTag2=B~<b></b>~Red\r\nTag3=I~<i></i>~Red\r\n");
    // Entry 3 replaces the existing Tag3, and the lines before it stay byte for byte; clLime is
    // written as #00ff00, and the bytes are lowered before matching so that key and hex case do
    // not matter.
    writeEntry(path, 3, {QStringLiteral("EM"), QStringLiteral("<em></em>"), QStringLiteral("clLime")});
    const QByteArray bytes = TestEnv::readFile(path);
    QVERIFY(bytes.contains("Tag1=A~<a></a>~Red\r\nTag2=B~<b></b>~Red\r\n"));
    QVERIFY(bytes.toLower().contains("tag3=em~<em></em>~#00ff00\r\n"));
    const LoadResult r = TagList::load(path);
    QCOMPARE(r.entries.size(), 3);
    QCOMPARE(r.entries.at(2).name, QStringLiteral("EM"));
    QCOMPARE(r.entries.at(2).color, QStringLiteral("clLime"));

    // A new key is written as "tag" + number.
    writeEntry(path, 4, {QStringLiteral("Č"), QStringLiteral("<q></q>"), QStringLiteral("$00123456")});
    // Č is written as its code page 1250 bytes, and $00123456 goes back to #563412, the reverse of
    // what load does.
    QVERIFY(TestEnv::readFile(path).contains("tag4=" + CodePage::encode(QStringLiteral("Č"), 1250) + "~<q></q>~#563412\r\n"));

    // A file that cannot be written raises the platform's error.
    const QString blocked = env.appDir() + QStringLiteral("plain/all.tag");
    // A plain file named plain stands where the folder of all.tag would go, so writeEntry must
    // throw EIniFileException.
    TestEnv::writeFile(env.appDir() + QStringLiteral("plain"), "x");
    QVERIFY_THROWS_EXCEPTION(EIniFileException, writeEntry(blocked, 1, {QStringLiteral("A"), QStringLiteral("<a>"), QStringLiteral("clRed")}));
}

void TstTagList::storable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << "B" << "<b></b>" << true;
    // A ~ in either field is refused because ~ separates name, syntax and colour in a line; a line
    // break, \n or \r, is refused too.
    QTest::newRow("tilde in name") << "B~" << "<b></b>" << false;
    QTest::newRow("tilde in syntax") << "B" << "<b>~</b>" << false;
    QTest::newRow("line break") << "B" << "<b>\n</b>" << false;
    QTest::newRow("carriage return") << "B\r" << "<b></b>" << false;
}

void TstTagList::storable()
{
    QFETCH(QString, name);
    QFETCH(QString, syntax);
    QTEST(isStorable(name, syntax), "ok");
}

QTEST_APPLESS_MAIN(TstTagList)
#include "tst_taglist.moc"
