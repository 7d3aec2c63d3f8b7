// Spelling in orvlumo as a user meets it: the program started as main() starts it from a fresh
// program folder, so the engine is the one start-up registers from that folder; F7 in the
// document checks it with the installed Czech dictionary.
#include "customdictfixtures.h"
#include "codepage.h"
#include "languagechecks.h"
#include "largedictionary.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QDir>
#include <QPushButton>

#include <sys/stat.h>

using Lumo::TMainForm;

class TestLumoSpell : public QObject
{
    Q_OBJECT
private slots:
    void f7ChecksTheDocument();
    void dialogTitleInTheLanguage_data();
    void dialogTitleInTheLanguage();
    void customDictionaryKeepsItsBytes_data() { CustomDictFixtures::addRows(); }
    void customDictionaryKeepsItsBytes();
    void refusedCustomDictionaryStaysAsItIs_data();
    void refusedCustomDictionaryStaysAsItIs();
    void largeCustomDictionary_data() { LargeDictionary::addRows(); }
    void largeCustomDictionary();
    void slowSuggestions_data() { LargeDictionary::addSuggestionRows(); }
    void slowSuggestions();
};

void TestLumoSpell::f7ChecksTheDocument()
{
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"), "Dnes je prilis teplo.\r\n");
    Boxes boxes;
    LumoStart run({file});
    TMainForm *w = run.window();
    QVERIFY(w);
    TRxRichEdit *editor = w->ActiveEditor();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_F7);
    // The first check of the run waits for the dictionaries to load.
    QTRY_VERIFY(w->Speller()->Dialog() && w->Speller()->Dialog()->isVisible());
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    TSpellerDialog2 *dialog = w->Speller()->Dialog();
    QCOMPARE(editor->SelText(), QStringLiteral("prilis"));
    dialog->CancelButton->click();
    QVERIFY(!dialog->isVisible());
}

void TestLumoSpell::dialogTitleInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("default") << QString() << QStringLiteral("Pravopis");
    QTest::newRow("ENU") << QStringLiteral("ENU") << QStringLiteral("Spelling");
}

// The program sets no caption for the dialog: it is titled by its purpose, not by the
// program's file name the desktop would show for an empty title.
void TestLumoSpell::dialogTitleInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"), "Dnes je prilis teplo.\r\n");
    Boxes boxes;
    LumoStart run({file});
    if (!code.isNull()) {
        LanguageChecks::writeLanguage(run.env.appDir() + QStringLiteral("orvlumo"), code);
        run.restart({file});
    }
    TMainForm *w = run.window();
    QVERIFY(w);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_F7);
    QTRY_VERIFY(w->Speller()->Dialog() && w->Speller()->Dialog()->isVisible());
    TSpellerDialog2 *dialog = w->Speller()->Dialog();
    QCOMPARE(dialog->windowTitle(), title);
    dialog->CancelButton->click();
    QVERIFY(!dialog->isVisible());
}

namespace {

// F7 on the document of the custom dictionary fixtures; true when the check stopped at the
// new word (the stored words passed) once the dictionaries had loaded.
bool checkStopsAtTheNewWord(TMainForm *w)
{
    TRxRichEdit *editor = w->ActiveEditor();
    QTest::keyClick(editor, Qt::Key_F7);
    const auto shown = [w] { return w->Speller()->Dialog() && w->Speller()->Dialog()->isVisible(); };
    return QTest::qWaitFor(shown) && editor->SelText() == CustomDictFixtures::newWord();
}

} // namespace

void TestLumoSpell::customDictionaryKeepsItsBytes()
{
    QFETCH(QByteArray, dictionary);
    QFETCH(QByteArray, expected);
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"), CustomDictFixtures::document());
    Boxes boxes;
    QString dict;
    LumoStart run([&](TestEnv &env) { dict = TestEnv::writeFile(CustomDictFixtures::dictionaryPath(env), dictionary); },
                  {file});
    TMainForm *w = run.window();
    QVERIFY(w);
    QVERIFY(checkStopsAtTheNewWord(w));
    TSpellerDialog2 *dialog = w->Speller()->Dialog();
    QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(TestEnv::readFile(dict), expected);
    // Checked again, the document passes and the file stays.
    QTest::keyClick(w->ActiveEditor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w->ActiveEditor(), Qt::Key_F7);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(TestEnv::readFile(dict), expected);
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

void TestLumoSpell::refusedCustomDictionaryStaysAsItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("larger than 16 MB") << "large";
}

// A custom dictionary that is no regular file, or too large, is not read (a pipe or a device
// would never end): the check goes on without it, the user is told once, "Přidat" keeps the
// word for the session, and the file stays as it was.
void TestLumoSpell::refusedCustomDictionaryStaysAsItIs()
{
    QFETCH(QString, kind);
    QTemporaryDir files;
    const QString file = TestEnv::writeFile(files.path() + QStringLiteral("/dopis.txt"),
                                            CodePage::encode(QStringLiteral("Dnes brmlaťák a brmlaťák.\r\n"), 1250));
    Boxes boxes;
    QString dict;
    QByteArray before;
    LumoStart run(
        [&](TestEnv &env) {
            dict = CustomDictFixtures::dictionaryPath(env);
            QDir().mkpath(QFileInfo(dict).path());
            if (kind == QLatin1String("fifo"))
                QVERIFY(::mkfifo(QFile::encodeName(dict).constData(), 0600) == 0);
            else if (kind == QLatin1String("folder"))
                QVERIFY(QDir().mkpath(dict));
            else if (kind == QLatin1String("device"))
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dict));
            else {
                QFile f(dict);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("kvrdlikov\n");
                QVERIFY(f.resize(16 * 1024 * 1024 + 1)); // sparse: cheap to make
            }
            before = QFileInfo(dict).isFile() ? TestEnv::readFile(dict).left(64) : QByteArray();
        },
        {file});
    TMainForm *w = run.window();
    QVERIFY(w);
    const QFileInfo was(dict);
    TRxRichEdit *editor = w->ActiveEditor();
    QTest::keyClick(editor, Qt::Key_F7);
    QTRY_VERIFY(w->Speller()->Dialog() && w->Speller()->Dialog()->isVisible());
    TSpellerDialog2 *dialog = w->Speller()->Dialog();
    QCOMPARE(editor->SelText(), CustomDictFixtures::newWord());
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown[0].text.startsWith(QStringLiteral("Vlastní slovník %1 nelze načíst").arg(dict)),
             qPrintable(boxes.shown[0].text));
    // Added for the session: its second occurrence passes, and nothing more is said.
    QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(boxes.shown.size(), 1);
    const QFileInfo now(dict);
    QCOMPARE(now.isSymLink(), was.isSymLink());
    QCOMPARE(now.isDir(), was.isDir());
    QCOMPARE(now.isFile(), was.isFile());
    QCOMPARE(now.size(), was.size());
    QCOMPARE(now.lastModified(), was.lastModified());
    if (kind == QLatin1String("fifo")) {
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(dict).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
    if (now.isFile() && !now.isSymLink())
        QCOMPARE(TestEnv::readFile(dict).left(64), before);
}

namespace {

// The window as the large-dictionary fixtures reach it.
LargeDictionary::Program largeDictionaryProgram(const QPointer<TMainForm> &w)
{
    return {[w] { return w ? w->Speller() : nullptr; }, [w] { return w ? w->ActiveEditor() : nullptr; },
            [w](const QString &name) { return LumoUser::chooseMenuItem(w, name); },
            [w] { return w && w->isVisible(); }};
}

} // namespace

// F7 with a custom dictionary of a million words: the window answers while it loads.
void TestLumoSpell::largeCustomDictionary()
{
    QFETCH(QString, during);
    QTemporaryDir files;
    Boxes boxes;
    QString dict;
    LumoStart run(
        [&](TestEnv &env) { dict = TestEnv::writeFile(CustomDictFixtures::dictionaryPath(env), LargeDictionary::dictionary()); },
        LargeDictionary::documents(files.path()));
    const QPointer<TMainForm> w = run.window();
    QVERIFY(w);
    LargeDictionary::run(largeDictionaryProgram(w), during, dict);
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

// A word whose suggestions take long: the dialog shows it at once and the window answers
// while they come.
void TestLumoSpell::slowSuggestions()
{
    QFETCH(QString, action);
    QTemporaryDir files;
    Boxes boxes;
    LumoStart run(
        [&](TestEnv &env) { TestEnv::writeFile(CustomDictFixtures::dictionaryPath(env), LargeDictionary::dictionary()); },
        LargeDictionary::documents(files.path(), LargeDictionary::slowText()));
    const QPointer<TMainForm> w = run.window();
    QVERIFY(w);
    LargeDictionary::runSuggestions(largeDictionaryProgram(w), action);
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

ORVANE_TEST_MAIN(TestLumoSpell)
#include "tst_lumospell.moc"
