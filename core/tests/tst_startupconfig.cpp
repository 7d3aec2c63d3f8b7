/*
 * Tests how ReadStartupConfig and ReadOrvaneOptions turn an INI file into a TStartupConfig: the
 * HTML head and foot templates, the option values and the browser list. Each case builds the file
 * in a fresh TestEnv folder, reads it with a version text and checks the result. A missing file
 * counts as a first run, which writes the default template back and sets FFirstRun. kOptionMembers
 * holds each option with a key of its own as a member pointer in a variant, so one row per option
 * can change it, write all options through OrvaneOptionKey and OrvaneOptionText, and read them
 * back.
 */
#include "exception.h"
#include "startupconfig.h"
#include "testenv.h"
#include "tinifile.h"

#include <QTest>

namespace {

// Every option that a key of its own holds.
const OrvaneOptionMember kOptionMembers[] = {
    &OrvaneOptions::OpenFolder,   &OrvaneOptions::NewFromTemplate, &OrvaneOptions::TrayHotKey,
    &OrvaneOptions::UpperTags,    &OrvaneOptions::HexColors,       &OrvaneOptions::CloseParagraphs,
    &OrvaneOptions::AlignTagKind, &OrvaneOptions::UseCenterTag,    &OrvaneOptions::SaveBeforePreview,
    &OrvaneOptions::LinkSlash,
};

// Merges several lambdas into one callable whose call operators overload each other, so std::visit
// picks the lambda that matches the member pointer type held in the variant.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out: clang before version 17 deduces no aggregate's template arguments.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

class tst_StartupConfig : public QObject
{
    Q_OBJECT
private slots:
    void firstRunWritesExactlyTheTemplate()
    {
        TestEnv env;
        const QString ini = env.appDir() + "orvane.ini";
        TStartupConfig c;
        // The ini file does not exist yet, so this is a first run. The version text 1.0 appears in
        // the GENERATOR meta line written below.
        ReadStartupConfig(ini, "1.0", c);
        QVERIFY(c.FFirstRun);
        // The file holds only the two template sections, each as Count and numbered Item keys with
        // CRLF line ends. No Options section is written.
        QCOMPARE(TestEnv::readFile(ini),
                 QByteArray("[Options.memoHlava_Lines]\r\nCount=8\r\nItem0=<html>\r\nItem1=<head>\r\n"
                            "Item2=<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                            "Item3=<meta name=\"GENERATOR\" content=\"Orvane 1.0\">\r\n"
                            "Item4=<title>!!! doplnit titulek !!!</title>\r\nItem5=</head>\r\n"
                            "Item6=<body bgcolor=\"White\" text=\"Black\">\r\nItem7=\r\n"
                            "[Options.memoPata_Lines]\r\nCount=4\r\nItem0=\r\nItem1=\r\nItem2=</body>\r\nItem3=</html>\r\n"));
        QVERIFY(c.FTemplateHead.startsWith("<html>\r\n<head>\r\n"));
        QVERIFY(c.FTemplateHead.endsWith("<body bgcolor=\"White\" text=\"Black\">\r\n\r\n"));
        // On the first run the foot comes from the default template and has no break after its
        // last line.
        QCOMPARE(c.FTemplateFoot, QStringLiteral("\r\n\r\n</body>\r\n</html>"));
        // With nothing stored, the defaults are no folder, lower-case tags, and both save before
        // preview and new documents from the template switched on.
        QCOMPARE(c.Options.OpenFolder, QString());
        QCOMPARE(c.Options.UpperTags, false);
        QCOMPARE(c.Options.SaveBeforePreview, true);
        QCOMPARE(c.Options.NewFromTemplate, true);

        // The second run rebuilds the template from the items: the foot now ends in a break.
        TStartupConfig second;
        ReadStartupConfig(ini, "1.0", second);
        QVERIFY(!second.FFirstRun);
        QCOMPARE(second.FTemplateHead, c.FTemplateHead);
        QCOMPARE(second.FTemplateFoot, QStringLiteral("\r\n\r\n</body>\r\n</html>\r\n"));
    }

    void indentedTemplateLineKeepsItsBlanksAndMissingSectionGivesEmptyHead()
    {
        TestEnv env;
        // Only the foot section is present, together with an Options section holding a folder
        // padded with blanks.
        const QString ini = TestEnv::writeFile(env.appDir() + "orvane.ini",
            "[Options.memoPata_Lines]\r\nCount=2\r\nItem0=  <p>indented</p>\r\nItem1=</html>\r\n"
            "[Options]\r\nedtOpenSlozka_Text= /home/pepa/web \r\n");
        TStartupConfig c;
        ReadStartupConfig(ini, "1.0", c);
        QVERIFY(!c.FFirstRun);
        // The file exists, so this is not a first run, and the missing head section gives an empty
        // head rather than the default template.
        QCOMPARE(c.FTemplateHead, QString());
        // Items are joined with CRLF after each one, and the two leading blanks of the first item
        // are kept.
        QCOMPARE(c.FTemplateFoot, QStringLiteral("  <p>indented</p>\r\n</html>\r\n"));
        // The folder option is trimmed at both ends.
        QCOMPARE(c.Options.OpenFolder, QStringLiteral("/home/pepa/web"));
    }

    void options_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<bool>("fromTemplate");
        QTest::addColumn<int>("hotKey");
        // With no keys the defaults hold: lower-case tags, a tab as indent, new from template on,
        // and the default hot key value.
        QTest::newRow("missing keys") << QByteArray() << false << "\t" << true << 32856;
        QTest::newRow("True") << QByteArray("chkUPPER_Checked=True\r\n") << true << "\t" << true << 32856;
        QTest::newRow("true") << QByteArray("chkUPPER_Checked=true\r\n") << true << "\t" << true << 32856;
        QTest::newRow("False") << QByteArray("chkPodleHTML_Checked=False\r\n") << false << "\t" << false << 32856;
        // Only a text that upper-cases to TRUE is on, also for an option that is on by default.
        QTest::newRow("1 is off") << QByteArray("chkUPPER_Checked=1\r\nchkPodleHTML_Checked=1\r\n") << false << "\t"
                                  << false << 32856;
        QTest::newRow("empty is off") << QByteArray("chkPodleHTML_Checked=\r\n") << false << "\t" << false << 32856;
        // Item index 1 picks indenting with blanks, and Edit2_Text gives their count: 0 gives an
        // empty indent and 5 gives five blanks.
        QTest::newRow("blanks, step 0") << QByteArray("rgBLOKY_ItemIndex=1\r\nEdit2_Text=0\r\n") << false << ""
                                        << true << 32856;
        // A step that is not a number falls back to three blanks.
        QTest::newRow("blanks, step abc") << QByteArray("rgBLOKY_ItemIndex=1\r\nEdit2_Text=abc\r\n") << false
                                          << "   " << true << 32856;
        QTest::newRow("blanks, step 5") << QByteArray("rgBLOKY_ItemIndex=1\r\nEdit2_Text=5\r\n") << false
                                        << "     " << true << 32856;
        // A stored hot key of 0 stays 0 and is not replaced by the default.
        QTest::newRow("hot key 0") << QByteArray("HotKey1_HotKey=0\r\n") << false << "\t" << true << 0;
    }
    void options()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, upper);
        QFETCH(QString, indent);
        QFETCH(bool, fromTemplate);
        QFETCH(int, hotKey);
        TestEnv env;
        // Each row's lines are placed under an Options section header written before them.
        const QString ini = TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\n" + options);
        TStartupConfig c;
        ReadStartupConfig(ini, "1.0", c);
        QCOMPARE(c.Options.UpperTags, upper);
        QCOMPARE(c.Options.IndentText, indent);
        QCOMPARE(c.Options.NewFromTemplate, fromTemplate);
        QCOMPARE(c.Options.TrayHotKey, hotKey);
    }

    // Each option changed alone, all options written as the settings dialog stores them and
    // read back: the same options, so no option is written under another key or in another
    // form than it is read.
    void optionWrittenReadsBack_data()
    {
        QTest::addColumn<int>("changed");
        // There is one row per option, named by its key, so a failing row shows which key went
        // wrong.
        for (int i = 0; i < int(std::size(kOptionMembers)); ++i)
            QTest::addRow("%s", qPrintable(OrvaneOptionKey(kOptionMembers[i]))) << i;
    }
    void optionWrittenReadsBack()
    {
        QFETCH(int, changed);
        OrvaneOptions written;
        // Moves only the row's option away from its default: a bool is flipped, an int is raised
        // by one and a text is set to a path. A read that took another key's value, or fell back
        // to the default, would then differ.
        std::visit(Overloaded{
                       [&](bool OrvaneOptions::*m) { written.*m = !(written.*m); },
                       [&](int OrvaneOptions::*m) { written.*m += 1; },
                       [&](QString OrvaneOptions::*m) { written.*m = QStringLiteral("/srv/web"); },
                   },
                   kOptionMembers[changed]);
        TestEnv env;
        TIniFile ini(env.appDir() + "orvane.ini");
        // Every option is written, not only the changed one, as the settings dialog stores them
        // all.
        for (const OrvaneOptionMember &member : kOptionMembers)
            ini.WriteString(QStringLiteral("Options"), OrvaneOptionKey(member), OrvaneOptionText(written, member));
        const OrvaneOptions read = ReadOrvaneOptions(ini);
        for (const OrvaneOptionMember &member : kOptionMembers) {
            const QString key = OrvaneOptionKey(member);
            QVERIFY2(!key.isEmpty(), "an option without a key");
            // The generic lambda takes whichever member pointer type the variant holds and
            // compares that field in both structures.
            std::visit([&](auto OrvaneOptions::*m) { QVERIFY2(read.*m == written.*m, qPrintable(key)); }, member);
        }
        // IndentText is not in kOptionMembers, so it is compared on its own, and it must come back
        // equal even though no key of its own is written for it.
        QCOMPARE(read.IndentText, written.IndentText);
    }

    void browsersOfUnequalLength()
    {
        TestEnv env;
        // There are three names but only two paths. The list length follows the names, and a name
        // without a path gets an empty program.
        const QString ini = TestEnv::writeFile(env.appDir() + "orvane.ini",
            "[Options.lstBrowsers_Items]\r\nCount=3\r\nItem0=Firefox\r\nItem1=Chromium\r\nItem2=Lynx\r\n"
            "[Options.lstCesty_Items]\r\nCount=2\r\nItem0=/usr/bin/firefox\r\nItem1=/usr/bin/chromium\r\n");
        TStartupConfig c;
        ReadStartupConfig(ini, "1.0", c);
        QCOMPARE(c.Browsers.size(), 3);
        QCOMPARE(c.Browsers[1].name, QStringLiteral("Chromium"));
        QCOMPARE(c.Browsers[1].program, QStringLiteral("/usr/bin/chromium"));
        QCOMPARE(c.Browsers[2].name, QStringLiteral("Lynx"));
        QCOMPARE(c.Browsers[2].program, QString());
    }

    void refusedFirstRunWriteRaisesWithTheTemplateSet()
    {
        TestEnv env;
        // A regular file named file stands where the ini file's folder should be, so the first-run
        // write cannot succeed.
        TestEnv::writeFile(env.root() + "/file", "x");
        const QString ini = env.root() + "/file/orvane.ini";
        TStartupConfig c;
        QString message;
        try {
            ReadStartupConfig(ini, "1.0", c);
        } catch (const EIniFileException &e) {
            message = e.Message;
        }
        // The write failure surfaces as EIniFileException, with the path in its message.
        QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(ini));
        // The first-run flag and the template are set before the write is tried, so they are kept
        // despite the exception.
        QVERIFY(c.FFirstRun);
        QVERIFY(!c.FTemplateHead.isEmpty());
    }
};

// The startup config is tested without any window, so a GUI-less test application is enough.
QTEST_GUILESS_MAIN(tst_StartupConfig)
#include "tst_startupconfig.moc"
