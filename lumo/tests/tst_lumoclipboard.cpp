// orvlumo and another program's clipboard, under a window manager: whether "Vložit" can be
// used is known without waiting on a program slow to say what it copied, and its text
// pastes once it has said.
#include "loopturns.h"
#include "lumostart.h"
#include "scriptedboxes.h"
#include "trxrichedit.h"
#include "wmsession.h"
// Last: the X11 headers it brings define names the others use.
#include "clipboardowner.h"

using namespace LumoUser;

class tst_LumoClipboard : public QObject
{
    Q_OBJECT
public:
    // The started-again test program is the other program that copies.
    static void initMain() { ClipboardOwner::initMain(); }

private slots:
    void pasteDoesNotWaitForTheOwner();
};

void tst_LumoClipboard::pasteDoesNotWaitForTheOwner()
{
    ORVANE_REQUIRE_WM();
    // The changed document is not saved when the window closes (also when a check fails).
    ScriptedBoxes boxes;
    boxes.rest = MsgBox::mrNo;
    LumoStart s;
    Lumo::TMainForm *w = s.window();
    QVERIFY(w && w->ActiveEditor());
    QTest::keyClicks(w->ActiveEditor(), QStringLiteral("abc"));
    QProcess owner;
    ClipboardOwner::OwnerAnswers late;
    late.busyMs = 1000;
    late.listLate = true;
    QVERIFY2(ClipboardOwner::copyInAnotherProgram(owner, s.env.root() + "/copied.txt", QStringLiteral("zkopírováno"), late),
             qPrintable(owner.readAll()));
    qint64 deaf = 0;
    {
        LoopTurns turns;
        QVERIFY(openMenu(w, w->mmEditMenu()));
        QCoreApplication::processEvents();
        closeMenus();
        deaf = turns.longestGapMs();
    }
    QVERIFY2(deaf < LongestLoopGapMs, qPrintable(QStringLiteral("the program did not answer for %1 ms").arg(deaf)));
    QVERIFY(chooseMenuItem(w, QStringLiteral("mmPaste")));
    QTRY_VERIFY2(w->ActiveEditor()->Text().startsWith(QStringLiteral("abczkopírováno")), qPrintable(w->ActiveEditor()->Text()));
    ClipboardOwner::endProgram(owner);
    s.stop();
    QCOMPARE(boxes.shown.size(), 1);
}

ORVANE_WM_TEST_MAIN(tst_LumoClipboard)
#include "tst_lumoclipboard.moc"
