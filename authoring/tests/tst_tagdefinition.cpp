/*
 * Tests the TagDefinition functions that read tag definition files and work on tag text, with no
 * QApplication, since nothing here builds widgets. A definition file is INI-like: a global section
 * with height, width, tag name and syntax template, and an objects section of numbered control
 * lines "TYPE|name|text|top|left|...". Around loading, the tests cover splitting a template into
 * head, attributes and tail, taking the attributes out of a selected tag, reading one attribute
 * value, making links relative to a folder, and resolving a tag name to its definition file.
 * Failures arrive as exceptions whose Message is compared word for word.
 */
#include "tagdefinition.h"

#include "exception.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace TagDefinition;

class TstTagDefinition : public QObject
{
    Q_OBJECT
private slots:
    void controlLine_data();
    void controlLine();
    void loadFile();
    void loadErrors_data();
    void loadErrors();
    void splitTemplate_data();
    void splitTemplate();
    void existing_data();
    void existing();
    void attributeValue_data();
    void attributeValue();
    void relativeLink_data();
    void relativeLink();
    void definitionFileSafety();
    void shippedDefinitions();
};

void TstTagDefinition::controlLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("geometry"); // top, left, height, width
    QTest::addColumn<QString>("error");
    // Fields run type, name, text, top and left; one field after left is required even when empty,
    // and after it come height and width, or the width alone when only one number follows left.
    QTest::newRow("full") << "EDIT|xsrc||10|20|21|150" << int(Kind::Edit) << "xsrc" << "" << QList<int>{10, 20, 21, 150} << "";
    QTest::newRow("type any case") << "edit|a||1|2||" << int(Kind::Edit) << "a" << "" << QList<int>{1, 2, 0, 0} << "";
    QTest::newRow("one number is the width") << "LABEL||Zdroj:|3|4|80" << int(Kind::Label) << "" << "Zdroj:" << QList<int>{3, 4, 0, 80} << "";
    QTest::newRow("ends after left bar") << "CHECKBOX|NOSHADE|Bez stínu|5|6|" << int(Kind::CheckBox) << "NOSHADE" << "Bez stínu"
                                        << QList<int>{5, 6, 0, 0} << "";
    // Zero and empty fields both give 0.
    QTest::newRow("zero keeps default") << "MEMO|m||0|0|0|0" << int(Kind::Memo) << "m" << "" << QList<int>{0, 0, 0, 0} << "";
    QTest::newRow("combo list") << "ComboBox|xalign|left;right;|1|1|" << int(Kind::ComboBox) << "xalign" << "left;right;"
                                << QList<int>{1, 1, 0, 0} << "";
    // An unknown type still parses here; load later drops such a line, as loadFile shows.
    QTest::newRow("unknown type") << "KNOFLIK|k||1|2|" << int(Kind::Unknown) << "k" << "" << QList<int>{1, 2, 0, 0} << "";
    // Without the bar after left, the missing field is converted as an empty string and fails.
    QTest::newRow("no bar after left") << "EDIT|a||1|2" << int(Kind::Edit) << "a" << "" << QList<int>{} << "'' is not a valid integer value";
    QTest::newRow("top not integer") << "EDIT|a||x|2|" << int(Kind::Edit) << "a" << "" << QList<int>{} << "'x' is not a valid integer value";
    QTest::newRow("bad width") << "EDIT|a||1|2|3|w" << int(Kind::Edit) << "a" << "" << QList<int>{} << "'w' is not a valid integer value";
}

void TstTagDefinition::controlLine()
{
    QFETCH(QString, line);
    QFETCH(QList<int>, geometry);
    QFETCH(QString, error);
    // Error rows must make parseControlLine throw EConvertError; QFAIL catches the case where it
    // returns normally.
    if (!error.isEmpty()) {
        try {
            parseControlLine(line);
            QFAIL("no error");
        } catch (const EConvertError &e) {
            QCOMPARE(e.Message, error);
        }
        return;
    }
    const ControlLine c = parseControlLine(line);
    QTEST(int(c.kind), "kind");
    QTEST(c.name, "name");
    QTEST(c.text, "text");
    QCOMPARE((QList<int>{c.top, c.left, c.height, c.width}), geometry);
}

void TstTagDefinition::loadFile()
{
    TestEnv env(false);
    const QString path = env.appDir() + QStringLiteral("HTML/X.TAG");
    // Section and key names match in any case, values are trimmed, as in "Width = 300 ", and
    // "$12C" is read as a hex number giving 300.
    TestEnv::writeFile(path, "[global]\r\nheight=$12C\r\nWidth = 300 \r\nTagname=Obr\xE1" "zek\r\nSyntaxe=<IMG SRC=\"xsrc\">\r\n"
                             "[Objekty]\r\nObjekt1=LABEL||Zdroj:|8|8|\r\nObjekt2=KNOFLIK|||1|1|\r\nObjekt3=edit|xsrc||8|60||100\r\n"
                             "Objekt5=EDIT|late||1|1|\r\n");
    const Definition d = TagDefinition::load(path);
    QCOMPARE(d.height, 300);
    QCOMPARE(d.width, 300);
    QCOMPARE(d.tagName, QStringLiteral("Obrázek")); // windows-1250 text
    QCOMPARE(d.syntax, QStringLiteral("<IMG SRC=\"xsrc\">"));
    QCOMPARE(d.controls.size(), 2); // the unknown type makes nothing; the gap ends the list
    QCOMPARE(d.controls.at(1).name, QStringLiteral("xsrc"));

    // A missing file is not an error: load returns a height of 200, a width of 260 and nothing
    // else.
    const Definition missing = TagDefinition::load(env.appDir() + QStringLiteral("HTML/NONE.TAG"));
    QCOMPARE(missing.height, 200);
    QCOMPARE(missing.width, 260);
    QVERIFY(missing.controls.isEmpty());
    QVERIFY(missing.syntax.isEmpty());
}

void TstTagDefinition::loadErrors_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<QString>("error");
    // Names are checked as component identifiers: they may not start with a digit, may not clash
    // in any case with the host dialog's own names such as btnok, and may not repeat one another
    // in any case.
    QTest::newRow("invalid name") << QByteArray("Objekt1=EDIT|1a||1|1|\n") << "'1a' is not a valid component name";
    QTest::newRow("host name") << QByteArray("Objekt1=EDIT|btnok||1|1|\n") << "A component named btnok already exists";
    QTest::newRow("twice any case") << QByteArray("Objekt1=EDIT|xa||1|1|\nObjekt2=MEMO|XA||1|1|\n") << "A component named XA already exists";
    // An IMAGE named view also claims pnlview, so an earlier control with that name makes the
    // image line fail.
    QTest::newRow("image takes two names") << QByteArray("Objekt1=EDIT|pnlview||1|1|\nObjekt2=IMAGE|view||1|1|\n")
                                           << "A component named pnlview already exists";
    // An unknown type is dropped only after its numbers are converted, so bad geometry still
    // throws.
    QTest::newRow("unknown type needs numbers") << QByteArray("Objekt1=XYZ|a||top|1|\n") << "'top' is not a valid integer value";
}

void TstTagDefinition::loadErrors()
{
    QFETCH(QByteArray, objects);
    QFETCH(QString, error);
    TestEnv env(false);
    const QString path = TestEnv::writeFile(env.appDir() + QStringLiteral("HTML/E.TAG"), "[OBJEKTY]\n" + objects);
    try {
        TagDefinition::load(path);
        QFAIL("no error");
    } catch (const Exception &e) {
        QCOMPARE(e.Message, error);
    }
}

void TstTagDefinition::splitTemplate_data()
{
    QTest::addColumn<QString>("syntax");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("tail");
    // head runs through the first blank, attributes run up to the first >, and tail is what
    // follows it; without a blank the head is empty and the attributes start at the beginning, and
    // without a > both attributes and tail are empty.
    QTest::newRow("pair") << "<A HREF=\"xhref\" TARGET=\"xtarget\"></A>" << "<A " << "HREF=\"xhref\" TARGET=\"xtarget\"" << "</A>";
    QTest::newRow("single") << "<IMG SRC=\"xsrc\">" << "<IMG " << "SRC=\"xsrc\"" << "";
    QTest::newRow("no blank") << "<B></B>" << "" << "<B" << "</B>";
    QTest::newRow("no >") << "<HR SIZE" << "<HR " << "" << "";
    QTest::newRow("empty") << "" << "" << "" << "";
}

void TstTagDefinition::splitTemplate()
{
    QFETCH(QString, syntax);
    const Template t = TagDefinition::splitTemplate(syntax);
    QTEST(t.head, "head");
    QTEST(t.attributes, "attributes");
    QTEST(t.tail, "tail");
}

void TstTagDefinition::existing_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("attributes");
    // The text after the first blank, up to >, comes back with one trailing blank, the form the
    // attributeValue rows use; a selection without a blank gives an empty string, and plain text
    // with a blank gives a single blank.
    QTest::newRow("tag") << "<img src=\"a.gif\" alt=\"my pic\">" << "src=\"a.gif\" alt=\"my pic\" ";
    QTest::newRow("no attributes") << "<b>" << "";
    QTest::newRow("plain text with blank") << "two words" << " ";
    QTest::newRow("nothing") << "" << "";
}

void TstTagDefinition::existing()
{
    QFETCH(QString, selection);
    QTEST(existingAttributes(selection), "attributes");
}

void TstTagDefinition::attributeValue_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("quoted with blanks") << "src=\"a.gif\" alt=\"my pic\" " << "alt" << "my pic";
    // Names match ignoring case, only as whole names and only outside quoted values; a dash in the
    // text matches an underscore in the requested name.
    QTest::newRow("unquoted") << "border=0 width=10 " << "WIDTH" << "10";
    QTest::newRow("whole name, not bordercolor") << "bordercolor=red border=2 " << "border" << "2";
    QTest::newRow("src is not lowsrc") << "lowsrc=\"l.gif\" " << "src" << "";
    QTest::newRow("not inside a value") << "alt=\"src=x\" " << "src" << "";
    QTest::newRow("underscore is dash") << "http-equiv=\"refresh\" " << "http_equiv" << "refresh";
    // A bare attribute returns its own text as the value; an absent attribute and an empty quoted
    // value both return an empty string, so the result alone cannot tell them apart.
    QTest::newRow("bare attribute") << "noshade size=2 " << "NOSHADE" << "noshade";
    // Without a closing quote the value runs to the end of the text, trailing blank included.
    QTest::newRow("missing closing quote") << "alt=\"open end " << "alt" << "open end ";
    QTest::newRow("blanks around =") << "width = \"5\" " << "width" << "5";
    QTest::newRow("CR removed, LF kept") << "title=\"a\r\nb\" " << "title" << "a\nb";
    QTest::newRow("empty value") << "alt=\"\" " << "alt" << "";
}

void TstTagDefinition::attributeValue()
{
    QFETCH(QString, attributes);
    QFETCH(QString, name);
    QTEST(GetAttributeValue(attributes, name), "value");
}

void TstTagDefinition::relativeLink_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("slash");
    QTest::addColumn<QString>("link");
    // base is a folder ending in a slash; slash sets the separator for the whole result, both the
    // ".." steps and the path below them.
    QTest::newRow("same folder") << "/www/site/" << "/www/site/a.gif" << "/" << "a.gif";
    QTest::newRow("one up") << "/www/site/sub/" << "/www/site/a.gif" << "/" << "../a.gif";
    QTest::newRow("down and across") << "/www/site/sub/" << "/www/site/img/x/a.gif" << "/" << "../img/x/a.gif";
    QTest::newRow("backslash option") << "/www/site/sub/" << "/www/site/img/a.gif" << "\\" << "..\\img\\a.gif";
    // Folder names compare with case, so Site and site differ and the link climbs out and back in.
    QTest::newRow("case-sensitive folders") << "/www/Site/" << "/www/site/a.gif" << "/" << "../site/a.gif";
    // Paths that are already relative, and URLs, come back unchanged, separators included.
    QTest::newRow("relative stays") << "/www/site/" << "img/a.gif" << "\\" << "img/a.gif";
    QTest::newRow("url stays") << "/www/site/" << "http://x.cz/a.gif" << "/" << "http://x.cz/a.gif";
}

void TstTagDefinition::relativeLink()
{
    QFETCH(QString, base);
    QFETCH(QString, file);
    QFETCH(QString, slash);
    QTEST(RelativeLink(base, file, slash), "link");
}

void TstTagDefinition::definitionFileSafety()
{
    TestEnv env(false);
    const QString dir = env.appDir();
    TestEnv::writeFile(dir + QStringLiteral("HTML/IMG.tag"), "[Global]\n");
    TestEnv::writeFile(dir + QStringLiteral("HTML/.HIDDEN.TAG"), "[Global]\n");
    TestEnv::writeFile(dir + QStringLiteral("x y.TAG"), "[Global]\n");
    QDir().mkpath(dir + QStringLiteral("HTML/FOLDER.TAG"));
    // The name is looked up in HTML ignoring case and returned with the case on disk, here IMG.tag
    // for img.
    QCOMPARE(definitionFile(dir, QStringLiteral("img")), dir + QStringLiteral("HTML/IMG.tag"));
    // Names that climb out of HTML, start with a dot, name a folder, have no file, or are empty
    // all give an empty path, even when a file of that name exists elsewhere.
    QVERIFY(definitionFile(dir, QStringLiteral("../../x y")).isEmpty());
    QVERIFY(definitionFile(dir, QStringLiteral("../x y")).isEmpty());
    QVERIFY(definitionFile(dir, QStringLiteral(".HIDDEN")).isEmpty());
    QVERIFY(definitionFile(dir, QStringLiteral("FOLDER")).isEmpty());
    QVERIFY(definitionFile(dir, QStringLiteral("B")).isEmpty());
    QVERIFY(definitionFile(dir, QString()).isEmpty());
}

void TstTagDefinition::shippedDefinitions()
{
    // Every shipped definition file reads without error, each value-bearing control has its
    // placeholder in the template, and together they use every kind of control.
    TestEnv env;
    const QDir dir(env.appDir() + QStringLiteral("HTML"));
    const QStringList files = dir.entryList({QStringLiteral("*.TAG")}, QDir::Files | QDir::CaseSensitive);
    // Without this count an empty folder would pass every check in the loop.
    QVERIFY(files.size() >= 40);
    QSet<int> kinds;
    for (const QString &f : files) {
        const Definition d = TagDefinition::load(dir.filePath(f));
        QVERIFY2(!d.syntax.isEmpty() && !d.tagName.isEmpty() && !d.controls.isEmpty(), qPrintable(f));
        // The file's base name must match the tag in the template head, compared ignoring case:
        // IMG.TAG against a head of "<IMG " gives IMG on both sides.
        QVERIFY2(f.section(u'.', 0, 0).compare(TagDefinition::splitTemplate(d.syntax).head.mid(1).trimmed(), Qt::CaseInsensitive) == 0, qPrintable(f));
        const QString attrs = TagDefinition::splitTemplate(d.syntax).attributes;
        for (const ControlLine &c : d.controls) {
            kinds.insert(int(c.kind));
            // Label, Bevel, Image and BarvaPanel controls hold no value, so only the other kinds
            // must appear in the template's attributes.
            const bool valued = c.kind != Kind::Label && c.kind != Kind::Bevel && c.kind != Kind::Image && c.kind != Kind::BarvaPanel;
            if (valued) {
                // Check box names are looked for ignoring case, and every other name with case.
                QVERIFY2(attrs.contains(c.name, c.kind == Kind::CheckBox ? Qt::CaseInsensitive : Qt::CaseSensitive),
                         qPrintable(f + u' ' + c.name));
                QVERIFY2(c.kind == Kind::CheckBox || attributeNameOf(c).size() > 1, qPrintable(f + u' ' + c.name));
            }
        }
    }
    QCOMPARE(kinds.size(), 12);
}

QTEST_APPLESS_MAIN(TstTagDefinition)
#include "tst_tagdefinition.moc"
