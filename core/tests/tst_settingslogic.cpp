// The settings dialog's logic: what OK computes, the memo line rule, the association records
// in the registry and on the desktop, and the launchers that stand in for shell links.
#include "desktoplinks.h"
#include "exception.h"
#include "settingslogic.h"
#include "testenv.h"
#include "textconversions.h"
#include "tregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// A Qt Test fixture: each private slot runs as one test, and each slot ending in _data supplies
// named rows that the slot of the same name reads with QFETCH.
class tst_SettingsLogic : public QObject
{
    Q_OBJECT
private slots:
    // A CRLF ends the line before it rather than starting a new one, so "a\r\n" is the single line
    // "a". "x\r\n\r\n" gives "x" and "", because the second break closes an empty line. A bare LF
    // splits the same way.
    void memoLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one line with break") << "a\r\n" << QStringList{"a"};
        QTest::newRow("no final break") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("last line empty") << "x\r\n\r\n" << QStringList{"x", ""};
        QTest::newRow("first-run foot") << "\r\n\r\n</body>\r\n</html>" << QStringList{"", "", "</body>", "</html>"};
        QTest::newRow("LF only") << "a\nb\n" << QStringList{"a", "b"};
    }
    // Each row is checked both ways: the text splits into the expected lines, and
    // MemoTextOf(lines) splits back into the same lines.
    void memoLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextConversions::SplitLines(text), lines);
        // What a memo is given reads back as the same lines.
        QCOMPARE(TextConversions::SplitLines(MemoTextOf(lines)), lines);
    }

    // JoinLines ends every line with CRLF, so splitting and then joining a foot that has no final
    // break adds one after "</html>".
    void templateText()
    {
        // From the second run on the foot ends with a line break after "</html>".
        QCOMPARE(TextConversions::JoinLines(TextConversions::SplitLines("\r\n\r\n</body>\r\n</html>")), QString("\r\n\r\n</body>\r\n</html>\r\n"));
        // An empty list joins to an empty string, not to a lone break.
        QCOMPARE(TextConversions::JoinLines({}), QString());
    }

    // Choice 0 is a tab and ignores the blanks text even when it is not a number. Choice 1 turns
    // the blanks text into that many spaces, for example "3" gives three spaces. Zero or a
    // negative count gives an empty step, while text that is not a number, or is empty, raises
    // EConvertError.
    void indentStep_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("blanks");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("raises");
        QTest::newRow("tab ignores blanks") << 0 << "abc" << "\t" << false;
        QTest::newRow("three blanks") << 1 << "3" << "   " << false;
        QTest::newRow("zero") << 1 << "0" << "" << false;
        QTest::newRow("negative") << 1 << "-2" << "" << false;
        QTest::newRow("not a number") << 1 << "abc" << "" << true;
        QTest::newRow("empty") << 1 << "" << "" << true;
    }
    void indentStep()
    {
        QFETCH(int, choice);
        QFETCH(QString, blanks);
        QFETCH(QString, step);
        QFETCH(bool, raises);
        // Rows that raise return here, because there is no step to compare.
        if (raises) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, IndentStepText(choice, blanks));
            return;
        }
        QCOMPARE(IndentStepText(choice, blanks), step);
    }

    // Names and masks alternate, joined by '|', in the form a file dialog filter string takes.
    void maskFilter()
    {
        QCOMPARE(BuildMaskFilter({"HTM soubory (*.htm)", "Všechny soubory (*.*)"}, {"*.htm", "*.*"}),
                 QString("HTM soubory (*.htm)|*.htm|Všechny soubory (*.*)|*.*"));
        // Empty lists give an empty string with no stray separator.
        QCOMPARE(BuildMaskFilter({}, {}), QString());
        // Only whole pairs.
        QCOMPARE(BuildMaskFilter({"a", "b"}, {"*.a"}), QString("a|*.a"));
    }

    // The expected row to select after a delete: "middle" deletes index 2 and selects 1, "first"
    // deletes 0 and selects 0, "last" deletes 3 with count 3 and selects 2, and with nothing left
    // the result is -1.
    void indexAfterDelete_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::newRow("middle") << 2 << 3 << 1;
        QTest::newRow("first") << 0 << 3 << 0;
        QTest::newRow("last") << 3 << 3 << 2;
        QTest::newRow("none left") << 0 << 0 << -1;
    }
    void indexAfterDelete()
    {
        QFETCH(int, deleted);
        QFETCH(int, count);
        QFETCH(int, selected);
        QCOMPARE(IndexAfterDelete(deleted, count), selected);
    }

    // A pair of enclosing quotes is dropped, as is a lone quote and a leading quote with no
    // closing one. A quote that does not open the text stays as typed.
    void browserQuotes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("quoted with blanks") << "\"/opt/my browser/run\"" << "/opt/my browser/run";
        QTest::newRow("plain") << "/usr/bin/firefox" << "/usr/bin/firefox";
        QTest::newRow("lone quote") << "\"" << "";
    QTest::newRow("no closing quote") << "\"/usr/bin/firefox" << "/usr/bin/firefox";
        QTest::newRow("quote inside") << "/a\"b" << "/a\"b";
    }
    void browserQuotes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(StripBrowserQuotes(typed), stored);
    }

    // Head lines {"<html>", ""} join to "<html>\r\n\r\n", since each line, the empty one included,
    // ends with CRLF. Indent choice 1 with blanks "2" yields two spaces. The single name and mask
    // pair becomes "Texty|*.txt". HexColors and CloseParagraphs are not set here, and the expected
    // results are false and true.
    void settingsOptions()
    {
        TSettingsInput in;
        in.headLines = {"<html>", ""};
        in.footLines = {"</html>"};
        in.options.UpperTags = true;
        in.options.SaveBeforePreview = false;
        in.options.UseCenterTag = false;
        in.options.AlignTagKind = 1;
        in.indentChoice = 1;
        in.indentBlanks = "2";
        in.options.LinkSlash = "\\";
        in.filterNames = {"Texty"};
        in.filterMasks = {"*.txt"};
        in.autoIndent = false;
        in.options.NewFromTemplate = false;
        const TSettingsOptions o = ComputeSettingsOptions(in);
        QCOMPARE(o.FTemplateHead, QString("<html>\r\n\r\n"));
        QCOMPARE(o.FTemplateFoot, QString("</html>\r\n"));
        QCOMPARE(o.Options.UpperTags, true);
        QCOMPARE(o.Options.HexColors, false);
        QCOMPARE(o.Options.UseCenterTag, false);
        QCOMPARE(o.Options.CloseParagraphs, true);
        QCOMPARE(o.Options.SaveBeforePreview, false);
        QCOMPARE(o.Options.AlignTagKind, 1);
        QCOMPARE(o.Options.IndentText, QString("  "));
        QCOMPARE(o.Options.LinkSlash, QString("\\"));
        QCOMPARE(o.Filter, QString("Texty|*.txt"));
        // With autoIndent off, the caption is expected to read "0".
        QCOMPARE(o.IndentCaption, QString("0"));
        QCOMPARE(o.Options.NewFromTemplate, false);
        // The conversion error from the indent step passes straight out of ComputeSettingsOptions.
        in.indentBlanks = "x";
        QVERIFY_THROWS_EXCEPTION(EConvertError, ComputeSettingsOptions(in));
    }

    // The lambda reads a key's default value, or "<missing>" when the key cannot be opened, so an
    // absent key is told apart from an empty value.
    void associationRecords()
    {
        TestEnv env;
        const QString program = "/opt/orvane/orvane";
        auto value = [](const QString &key) {
            TRegistry reg(HKEY_CLASSES_ROOT);
            return reg.OpenKeyReadOnly("\\" + key) ? reg.ReadString("") : QString("<missing>");
        };
        // Twice: the same values again.
        for (int i = 0; i < 2; ++i)
            WriteAssociationRecords(AssociationRecords("htm", program, true));
        // The extension key names the type key "htmfile", and that key's default value is the
        // description.
        QCOMPARE(value(".htm"), QString("htmfile"));
        QCOMPARE(value("htmfile"), QString("HTM soubor"));
        QCOMPARE(value("htmfile\\DefaultIcon"), program);
        QCOMPARE(value("htmfile\\shell\\open\\command"), QString("\"/opt/orvane/orvane\" \"%1\""));
        // Writing the records again with the association off keeps the type name and description.
        // It empties the icon and leaves the command as "" "%1", with no program path.
        WriteAssociationRecords(AssociationRecords("htm", program, false));
        QCOMPARE(value(".htm"), QString("htmfile"));
        QCOMPARE(value("htmfile"), QString("HTM soubor"));
        QCOMPARE(value("htmfile\\DefaultIcon"), QString());
        QCOMPARE(value("htmfile\\shell\\open\\command"), QString("\"\" \"%1\""));
    }

    // An extension holding a newline gives a key name that cannot be created. After the throw the
    // root has no subkeys and no default value, so nothing was written under another name.
    void associationKeyRefused()
    {
        TestEnv env;
        // A key that cannot be made raises, and its value lands in no other key.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, WriteAssociationRecords(AssociationRecords("a\nb", "/p", true)));
        TRegistry reg(HKEY_CLASSES_ROOT);
        QVERIFY(reg.OpenKeyReadOnly("\\"));
        QVERIFY(reg.GetKeyNames().isEmpty());
        QVERIFY(!reg.ValueExists(""));
        // A registry that cannot be written gives the registry's own error.
        TestEnv::writeFile(env.root() + "/blocker", "x");
        // The registry location is pointed below a plain file, which cannot hold a folder, so
        // writing fails with ERegistryException.
        qputenv("ORVANE_REGISTRY", QFile::encodeName(env.root() + "/blocker/reg"));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, WriteAssociationRecords(AssociationRecords("htm", "/p", true)));
    }

    void execArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/orvane/orvane" << "\"/opt/orvane/orvane\"";
        QTest::newRow("blank") << "/opt/my app/orvane" << "\"/opt/my app/orvane\"";
        QTest::newRow("quote and dollar") << "/a\"$b" << "\"/a\\\\\"\\\\$b\"";
        QTest::newRow("backslash") << "/a\\b" << "\"/a\\\\\\\\b\"";
        QTest::newRow("percent") << "/a%b" << "\"/a%%b\"";
    }
    void execArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, exec);
        QCOMPARE(DesktopExecArgument(argument), exec);
    }

    // Associating puts the launcher id first in the Default Applications entry, ahead of what was
    // there, and appends it to Added Associations. Every list ends with ';'. Removing drops the id
    // from both sections and can leave an empty section header. Text that never names the type
    // comes back unchanged.
    void mimeApps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("associate");
        QTest::addColumn<QString>("after");
        QTest::newRow("new file")
            << "" << true
            << "[Default Applications]\ntext/html=orvane-open.desktop;\n\n[Added Associations]\ntext/html=orvane-open.desktop;\n";
        QTest::newRow("other program stays second")
            << "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\ntext/plain=gedit.desktop;\n"
            << true
            << "[Default Applications]\ntext/html=orvane-open.desktop;firefox.desktop;\n\n[Added Associations]\ntext/plain=gedit.desktop;\ntext/html=orvane-open.desktop;\n";
        QTest::newRow("remove keeps others")
            << "[Default Applications]\ntext/html=orvane-open.desktop;firefox.desktop;\n[Added Associations]\ntext/html=orvane-open.desktop;\n"
            << false << "[Default Applications]\ntext/html=firefox.desktop;\n[Added Associations]\n";
        QTest::newRow("remove absent") << "[Removed Associations]\ntext/html=x.desktop;\n" << false
                                       << "[Removed Associations]\ntext/html=x.desktop;\n";
    }
    void mimeApps()
    {
        QFETCH(QString, before);
        QFETCH(bool, associate);
        QFETCH(QString, after);
        QCOMPARE(UpdateMimeAppsText(before, "text/html", "orvane-open.desktop", associate), after);
    }

    // Registering "htm" maps text/html in mimeapps.list and writes a hidden launcher that opens
    // files with %F.
    void desktopAssociation()
    {
        TestEnv env;
        const QString program = "/opt/orvane/orvane";
        QString error;
        QVERIFY2(RegisterDesktopExtension("htm", program, true, &error), qPrintable(error));
        const QString list = QString::fromUtf8(TestEnv::readFile(env.configDir() + "mimeapps.list"));
        QVERIFY(list.contains("text/html=orvane-open.desktop;"));
        const QString launcher = env.dataHomeDir() + "applications/orvane-open.desktop";
        QString text = QString::fromUtf8(TestEnv::readFile(launcher));
        QVERIFY(text.contains("Exec=\"/opt/orvane/orvane\" %F\n"));
        QVERIFY(text.contains("MimeType=text/html;\n"));
        QVERIFY(text.contains("NoDisplay=true\n"));

        // An extension the desktop does not know gets a type of its own.
        QVERIFY2(RegisterDesktopExtension("orvx", program, true, &error), qPrintable(error));
        QVERIFY(QFileInfo::exists(env.dataHomeDir() + "mime/packages/orvane-orvx.xml"));
        QVERIFY(QString::fromUtf8(TestEnv::readFile(launcher)).contains("MimeType=text/html;application/x-orvane-orvx;"));

        // Removing "htm" takes text/html out of both mimeapps.list and the launcher. The orvx type
        // stays.
        QVERIFY2(RegisterDesktopExtension("htm", program, false, &error), qPrintable(error));
        QVERIFY(!QString::fromUtf8(TestEnv::readFile(env.configDir() + "mimeapps.list")).contains("text/html"));
        QVERIFY(QString::fromUtf8(TestEnv::readFile(launcher)).contains("MimeType=application/x-orvane-orvx;\n"));

        // A name that could steer a path is left to the registry records alone.
        QVERIFY(RegisterDesktopExtension("../x", program, true, &error));
        QVERIFY(!QFileInfo::exists(env.dataHomeDir() + "mime/x.xml"));
        QVERIFY(!QString::fromUtf8(TestEnv::readFile(env.configDir() + "mimeapps.list")).contains("x-orvane-../"));
    }

    // The link path must end in .LNK. With ".txt" the call fails before any folder is created, and
    // sets the exact error text shown.
    void links()
    {
        TestEnv env;
        const QString folder = env.root() + "/Plocha";
        QString error;
        QVERIFY(!MakeDesktopLink("/opt/o/orvane", "", folder + "/Orvane.txt", "d", &error));
        QCOMPARE(error, QString("Error: link path extension must be .LNK"));
        QVERIFY(!QFileInfo::exists(folder));
        // Twice: the same launcher overwritten.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(MakeDesktopLink("/opt/o/orvane", "", folder + "/Orvane.LNK", "Testování shortcut", &error),
                     qPrintable(error));
        // The folder is made when missing. The launcher is saved as a .desktop file under the
        // link's base name, and the second write replaces the first rather than adding a file.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Orvane.desktop"});
        const QString text = QString::fromUtf8(TestEnv::readFile(folder + "/Orvane.desktop"));
        QVERIFY(text.startsWith("[Desktop Entry]\nType=Application\n"));
        QVERIFY(text.contains("Name=Orvane\n"));
        QVERIFY(text.contains("Comment=Testování shortcut\n"));
        QVERIFY(text.contains("Exec=\"/opt/o/orvane\" %F\n"));
        // Path is the program's own folder, and the file is made executable by its owner.
        QVERIFY(text.contains("Path=/opt/o\n"));
        QVERIFY(QFileInfo(folder + "/Orvane.desktop").permissions() & QFile::ExeOwner);
        // A folder that cannot be made is reported.
        TestEnv::writeFile(env.root() + "/soubor", "x");
        // A folder cannot be created under a plain file, so the call fails and sets some error
        // text.
        QVERIFY(!MakeDesktopLink("/opt/o/orvane", "", env.root() + "/soubor/Orvane.lnk", "d", &error));
        QVERIFY(!error.isEmpty());
    }

    // With no registry value, SendTo falls back to the applications folder under the data home,
    // and Desktop falls back to XDG_DESKTOP_DIR from user-dirs.dirs. A value written under the
    // Shell Folders key then takes precedence.
    void shellFolders()
    {
        TestEnv env;
        // Missing values: the user's applications folder and the XDG desktop folder.
        TestEnv::writeFile(env.configDir() + "user-dirs.dirs", ("XDG_DESKTOP_DIR=\"" + env.root() + "/Plocha\"\n").toUtf8());
        QCOMPARE(ShellFolder("SendTo"), env.dataHomeDir() + "applications");
        QCOMPARE(ShellFolder("Desktop"), env.root() + "/Plocha");
        TRegistry reg(HKEY_CURRENT_USER);
        QVERIFY(reg.OpenKey("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true));
        reg.WriteString("SendTo", env.root() + "/Odeslat");
        QCOMPARE(ShellFolder("SendTo"), env.root() + "/Odeslat");
    }
};

QTEST_GUILESS_MAIN(tst_SettingsLogic)
#include "tst_settingslogic.moc"
