// The HTML editor's command line, from its own main routine (this test runs itself as the
// program): every argument is a file name, named from the folder the program was started
// in, also one that reads like a toolkit option.
#include "orvanestart.h"
#include "programrun.h"
#include "testenv.h"

class TstStartArguments : public QObject
{
    Q_OBJECT
private slots:
    void everyArgumentOpens_data();
    void everyArgumentOpens();
};

void TstStartArguments::everyArgumentOpens_data()
{
    ProgramRun::addArgumentRows(QStringLiteral(".htm"));
}

// Started in a folder with files of those names: each opens as a document, in order (no
// start document beside them), and the window is laid out left to right.
void TstStartArguments::everyArgumentOpens()
{
    QFETCH(QStringList, arguments);
    TestEnv env(TestEnv::Contents::BuiltProgram);
    TestEnv::writeFile(env.appDir() + "orvane.ini", "[Options]\r\n");
    const QString start = env.root() + "/start";
    const QStringList expected = ProgramRun::writeArgumentFiles(arguments, start);
    const ProgramRun::Shown shown = ProgramRun::start(arguments, start);
    QVERIFY2(shown.ran, qPrintable(shown.output));
    QCOMPARE(shown.documents, expected);
    QCOMPARE(shown.layout, Qt::LeftToRight);
}

ORVANE_PROGRAM_TEST_MAIN(TstStartArguments, RunOrvane)
#include "tst_startarguments.moc"
