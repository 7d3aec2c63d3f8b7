// Cut, copy and drag in the document editor with a real X server: what another program
// reads back from the clipboard is the document's text, every character exactly (the
// no-break space 0xA0 included), and a drag within the document moves the exact text.
// The test starts its own Xvfb; the other program is this test started again as a reader.
#include "codepage.h"
#include "largedocument.h"
#include "testenv.h"
#include "textfile.h"
#include "trxrichedit.h"
#include "xserver.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>

namespace {

// Reads the clipboard as another X client does and writes its text (UTF-8) to stdout.
int readClipboard(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

} // namespace

class TstClipboardText : public QObject
{
    Q_OBJECT

private slots:
    void anotherClientReadsTheExactText_data();
    void anotherClientReadsTheExactText();
    void dragWithinTheDocument_data();
    void dragWithinTheDocument();

private:
    // The clipboard's text as another X client reads it.
    static QString readBack();
};

QString TstClipboardText::readBack()
{
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-clipboard")});
    // This process owns the clipboard: it answers the reader from its event loop.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 30000); }();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return QStringLiteral("(the reader failed)");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

void TstClipboardText::anotherClientReadsTheExactText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("cut");
    const struct {
        const char *name;
        QByteArray bytes;
    } breaks[] = {{"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}};
    for (const bool cut : {false, true}) {
        const char *how = cut ? "cut" : "copy";
        for (const auto &b : breaks)
            for (const bool final : {true, false})
                QTest::addRow("%s, %s %s", how, b.name, final ? "final break" : "no final break")
                    << LargeDocument(600, b.bytes, final) << cut;
        // Czech puts a no-break space after a one-letter word.
        QTest::addRow("%s, czech sentence", how)
            << QByteArray("Byl jsem v\xa0lese a\xa0u\xa0studánky s\xa0kamarády k\xa0večeru i\xa0pozdě.\r\n") << cut;
    }
}

void TstClipboardText::anotherClientReadsTheExactText()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, cut);
    TestEnv env(false);
    TRxRichEdit e;
    QVERIFY(e.OpenFromFile(TestEnv::writeFile(env.root() + "/in.txt", file)));
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const TextFile::Decoded contents = e.Contents();
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&e, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(e.TextLength(), cut ? 0 : int(contents.text.size()));
    const QString read = readBack();
    QCOMPARE(read, contents.text);
    QVERIFY(TextFile::encode(read, contents.breaks) == file);
}

void TstClipboardText::dragWithinTheDocument_data()
{
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("lf") << QByteArray("\n");
    QTest::newRow("crlf") << QByteArray("\r\n");
    QTest::newRow("cr") << QByteArray("\r");
}

// The first line (with its break) dragged with the mouse to the end of the document: the
// document's lines in their new order, every byte as it was.
void TstClipboardText::dragWithinTheDocument()
{
    QFETCH(QByteArray, lineBreak);
    const QByteArray file = LargeDocument(600, lineBreak, true);
    const qsizetype firstEnd = file.indexOf(lineBreak) + lineBreak.size();
    const QByteArray moved = file.mid(firstEnd) + file.left(firstEnd);
    TestEnv env(false);
    TRxRichEdit e;
    e.SetWordWrap(false);
    e.resize(900, 400);
    QVERIFY(e.OpenFromFile(TestEnv::writeFile(env.root() + "/in.txt", file)));
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.activateWindow();
    const int firstLength = e.document()->firstBlock().length(); // the line and its break
    e.Select(0, firstLength);
    QTextCursor at(e.document());
    at.setPosition(5);
    const QPoint from = e.cursorRect(at).center();
    at.movePosition(QTextCursor::End);
    const QPoint to = e.cursorRect(at).center() + QPoint(0, e.fontMetrics().height() / 4);
    QVERIFY(e.viewport()->rect().contains(to));

    QTest::mousePress(e.viewport(), Qt::LeftButton, {}, from);
    // The drag runs its own loop once the mouse moves: the rest of the gesture comes from it,
    // as soon as the drag exists (it is created and run at once, so a timer that sees it
    // fires inside the drag's loop).
    bool dropped = false;
    QTimer gesture;
    gesture.setInterval(10);
    QObject::connect(&gesture, &QTimer::timeout, &e, [&] {
        if (dropped || !e.findChild<QDrag *>())
            return;
        gesture.stop();
        QTest::mouseMove(e.viewport(), to - QPoint(0, 3));
        QTest::mouseMove(e.viewport(), to);
        QTest::mouseRelease(e.viewport(), Qt::LeftButton, {}, to);
        dropped = true;
    });
    gesture.start();
    QTest::mouseMove(e.viewport(), from + QPoint(QApplication::startDragDistance() + 10, 0));
    QTRY_VERIFY(dropped);
    const TextFile::Decoded contents = e.Contents();
    // One character per byte of the code page, a break counting as one.
    QCOMPARE(contents.text.size(), file.size() - (lineBreak.size() - 1) * file.count(lineBreak));
    QVERIFY(TextFile::encode(contents.text, contents.breaks) == moved);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--read-clipboard") == 0)
        return readClipboard(argc, argv);
    XServer x;
    if (!x.isValid()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    QApplication app(argc, argv);
    TstClipboardText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboardtext.moc"
