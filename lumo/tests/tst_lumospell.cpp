// Spelling in orvlumo as a user meets it: the program started as main() starts it from a fresh
// program folder, so the engine is the one start-up registers from that folder; F7 in the
// document checks it with the installed Czech dictionary.
#include "languagechecks.h"
#include "lumostart.h"
#include "lumotestsupport.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QPushButton>

using Lumo::TMainForm;

class TestLumoSpell : public QObject
{
    Q_OBJECT
private slots:
    void f7ChecksTheDocument();
    void dialogTitleInTheLanguage_data();
    void dialogTitleInTheLanguage();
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
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    TSpellerDialog2 *dialog = w->Speller->Dialog();
    QVERIFY(dialog && dialog->isVisible());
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
    TSpellerDialog2 *dialog = w->Speller->Dialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), title);
    dialog->CancelButton->click();
    QVERIFY(!dialog->isVisible());
}

ORVANE_TEST_MAIN(TestLumoSpell)
#include "tst_lumospell.moc"
