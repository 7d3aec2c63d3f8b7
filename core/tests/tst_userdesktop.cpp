// The HTML editor on a desktop with a window manager and a tray: what the window system
// shows when the program starts, the tray icon's double click, and the clipboard viewer with
// what another program copied. The program is started by main()'s own routine from a fresh
// program folder on a private X display with openbox.
#include "apptestmain.h"
#include "loopturns.h"
#include "orvanesession.h"
#include "scriptedboxes.h"
#include "textlinesview.h"
#include "tfrmclipboard.h"
#include "tinifile.h"
#include "trxrichedit.h"
#include "wmsession.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

// Last: the X11 headers it brings define names the others use.
#include "clipboardowner.h"

#include <cstdio>
#include <cstdlib>

using namespace ClipboardOwner;

namespace {

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MainForm"))
            return w;
    return nullptr;
}

// The window of the tray icon that the tray host has embedded.
QWidget *trayIconWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QSystemTrayIconSys") && w->isVisible())
            return w;
    return nullptr;
}

// "Obsah schránky" chosen in the menu, its scripted answer run; the longest time the program
// did not answer meanwhile, or -1 when the menu item could not be chosen or the viewer stayed.
qint64 openClipboardViewer(OrvaneSession &s)
{
    LoopTurns gap;
    if (!s.chooseMenuItem(QStringLiteral("Prohleschrnky1")))
        return -1;
    const qint64 deaf = gap.longestGapMs();
    return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000) ? deaf : -1;
}

// A text of `lines` numbered lines with Czech letters, and the lines.
QString numberedText(int lines, const QString &word, QStringList &out)
{
    for (int i = 0; i < lines; ++i)
        out << QStringLiteral("%1 %2: příliš žluťoučký kůň úpěl ďábelské ódy, řádek do schránky").arg(word).arg(i);
    return out.join(u'\n') + u'\n';
}

// Presses F4 in the document and answers the per-tag dialog with `key` on its focused field
// once it is on the screen. Returns the titles of the windows that stayed open (or came
// back) after that one key; they are closed then, so the command returns.
QStringList answerTagDialogWith(OrvaneSession &s, Qt::Key key)
{
    auto left = std::make_shared<QStringList>();
    OrvaneSession::answerNextDialog(
        [key, left](QWidget *dialog) {
            if (!dialog->inherits("TfrmTAGEDIT")) {
                *left << QStringLiteral("before the dialog: ") + dialog->windowTitle();
            } else {
                QWidget *field = QApplication::focusWidget();
                QTest::keyClick(field && field->window() == dialog ? field : dialog, key);
            }
            if (QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000))
                return;
            // A loop of boxes: from now on every box is answered at once, and each window
            // still open is closed from the event loop it runs in.
            MsgBox::setAnswerer([](const MsgBox::Request &) { return MsgBox::mrOk; });
            auto *closer = new QTimer(qApp);
            QObject::connect(closer, &QTimer::timeout, closer, [closer, left] {
                QWidget *w = QApplication::activeModalWidget();
                if (!w) {
                    closer->deleteLater();
                    return;
                }
                *left << w->windowTitle();
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
                else
                    w->close();
            });
            closer->start(50);
        },
        30000, 60000);
    s.key(Qt::Key_F4);
    MsgBox::setAnswerer(nullptr);
    return *left;
}

} // namespace

class TstUserDesktop : public QObject
{
    Q_OBJECT

public:
    // The clipboard's owner of clipboardViewerShowsLargeText runs before anything else.
    static void initMain() { ClipboardOwner::initMain(); }

private slots:
    void windowMappedBeforeErrorBox();
    void trayIconDoubleClickRestores();
    void clipboardViewerShowsLargeText_data();
    void clipboardViewerShowsLargeText();
    void clipboardViewerShowsPictureOfAnotherProgram();
    void pasteCommandsDoNotWaitForTheOwner_data();
    void pasteCommandsDoNotWaitForTheOwner();
    void tagDialogOnMissingFile_data();
    void tagDialogOnMissingFile();
    void helpFromSettingsAboveTheDialog();
    void windowStaysOnTheScreen_data();
    void windowStaysOnTheScreen();
};

// On a first run without WHATSNEW.TXT the window is on the screen when its error box comes.
void TstUserDesktop::windowMappedBeforeErrorBox()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    OrvaneSession s;
    QFile::remove(s.appDir() + "WHATSNEW.TXT");
    bool mapped = false;
    int boxes = 0;
    MsgBox::setAnswerer([&](const MsgBox::Request &) {
        ++boxes;
        QWidget *w = mainWindow();
        mapped = w && w->testAttribute(Qt::WA_WState_Created) && wm->isManaged(w->winId());
        return MsgBox::mrOk;
    });
    TMainForm *f = s.launch();
    QVERIFY(f);
    QTRY_COMPARE(boxes, 1);
    MsgBox::setAnswerer(nullptr);
    QVERIFY(mapped);
    QCOMPARE(f->PageControl1()->PageCount(), 0);
}

// A double click on the tray icon brings the window back (the first click's menu does not
// take the second click).
void TstUserDesktop::trayIconDoubleClickRestores()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    QProcess tray;
    QVERIFY2(wm->startProgram(tray, QStringLiteral("trayer")), "the tray host trayer did not start");
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    {
        OrvaneSession s;
        s.writeIni();
        TMainForm *f = s.start();
        QVERIFY(f);
        QTRY_VERIFY(wm->isManaged(f->winId()));
        QVERIFY(s.chooseMenuItem("mmENDTRAY"));
        QTRY_VERIFY(!f->isVisible());
        QWidget *icon = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((icon = trayIconWindow()) != nullptr, 20000);
        QVERIFY(QTest::qWaitForWindowExposed(icon));
        // As the window system delivers it: press, release, press with its double click.
        QTest::mouseDClick(icon->windowHandle(), Qt::LeftButton, {}, icon->rect().center());
        QTRY_VERIFY(f->isVisible());
        QTRY_VERIFY(wm->isManaged(f->winId()));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!trayIconWindow());
    }
    tray.terminate();
    if (!tray.waitForFinished(5000))
        tray.kill();
    tray.waitForFinished(5000);
}

// About 20 MB copied in another program, which is busy for a second when first asked for the
// text: "Obsah schránky" shows it when it has come, its first and its last line reachable, and
// follows when the other program copies again; the program answers all the while (a view that
// laid out the whole text left it deaf for many seconds, a read on the window's thread for as
// long as the other program made it wait). Text copied in the program itself shows too.
void TstUserDesktop::clipboardViewerShowsLargeText_data()
{
    QTest::addColumn<bool>("listLate");
    QTest::newRow("the text comes late") << false;
    QTest::newRow("the list of forms comes late") << true;
}

void TstUserDesktop::clipboardViewerShowsLargeText()
{
    QFETCH(bool, listLate);
    ORVANE_REQUIRE_WM();
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QStringList lines;
    const QString text = numberedText(250000, QStringLiteral("první"), lines);
    QVERIFY(text.toUtf8().size() > 20 * 1000 * 1000);
    QProcess owner;
    OwnerAnswers late;
    late.busyMs = 1000;
    late.listLate = listLate;
    QVERIFY2(copyInAnotherProgram(owner, s.env().root() + "/copied.txt", text, late), qPrintable(owner.readAll()));

    QStringList firstShown, lastShown, changedShown;
    QProcess secondOwner;
    QStringList second;
    numberedText(1000, QStringLiteral("druhý"), second);
    bool copiedAgain = false;
    bool arrived = false;
    s.answerNextDialog([&](QWidget *dialog) {
        auto *viewer = qobject_cast<TfrmClipBoard *>(dialog);
        if (viewer) {
            // The text shows once it has come.
            arrived = QTest::qWaitFor([&] { return viewer->TextView->rowCount() == lines.size(); }, 30000);
            firstShown = viewer->TextView->visibleRows();
            viewer->TextView->setFocus();
            QTest::keyClick(viewer->TextView, Qt::Key_End, Qt::ControlModifier);
            lastShown = viewer->TextView->visibleRows();
            copiedAgain = copyInAnotherProgram(secondOwner, s.env().root() + "/again.txt", second.join(u'\n'));
            copiedAgain = copiedAgain
                          && QTest::qWaitFor([&] { return viewer->TextView->rowCount() == second.size(); }, 10000);
            changedShown = viewer->TextView->visibleRows();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const qint64 deaf = openClipboardViewer(s);
    QVERIFY(deaf >= 0);
    endProgram(owner);
    endProgram(secondOwner);

    QVERIFY(arrived);
    QVERIFY(!firstShown.isEmpty());
    QCOMPARE(firstShown.first(), lines.first());
    QVERIFY(!lastShown.isEmpty());
    QCOMPARE(lastShown.last(), lines.last());
    QVERIFY(copiedAgain);
    QVERIFY(!changedShown.isEmpty());
    QCOMPARE(changedShown.first(), second.first());
    // Generous for a loaded machine: the goal is 0.1 s.
    QVERIFY2(deaf < LongestLoopGapMs, qPrintable(QStringLiteral("the program did not answer for %1 ms").arg(deaf)));

    // Copied in the program itself (which then answers the request for it).
    TRxRichEdit *e = f->ActiveEditor();
    QVERIFY(e);
    QTest::keyClicks(e, QStringLiteral("vlastni text"));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
    QString ownShown;
    s.answerNextDialog([&](QWidget *dialog) {
        if (auto *viewer = qobject_cast<TfrmClipBoard *>(dialog)) {
            QTest::qWaitFor([&] { return !viewer->TextView->text().isEmpty(); }, 10000);
            ownShown = viewer->TextView->text();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(s.chooseMenuItem(QStringLiteral("Prohleschrnky1")));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(ownShown.contains(QStringLiteral("vlastni text")), qPrintable(ownShown));
}

// A picture copied in another program shows as a picture, its list of forms read off the
// window's thread like its text.
void TstUserDesktop::clipboardViewerShowsPictureOfAnotherProgram()
{
    ORVANE_REQUIRE_WM();
    OrvaneSession s;
    s.writeIni();
    QVERIFY(s.start());
    QProcess owner;
    OwnerAnswers picture;
    picture.picture = 120;
    picture.busyMs = 1000;
    picture.listLate = true;
    QVERIFY2(copyInAnotherProgram(owner, s.env().root() + "/picture.txt", QString(), picture), qPrintable(owner.readAll()));
    QSize shown;
    bool pictureShown = false;
    s.answerNextDialog([&](QWidget *dialog) {
        if (auto *viewer = qobject_cast<TfrmClipBoard *>(dialog)) {
            pictureShown = QTest::qWaitFor([&] { return viewer->ClipboardViewer1->currentWidget() == viewer->PictureArea; }, 10000);
            shown = viewer->Picture->pixmap().size();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const qint64 deaf = openClipboardViewer(s);
    QVERIFY(deaf >= 0);
    endProgram(owner);
    QVERIFY(pictureShown);
    QCOMPARE(shown, QSize(120, 60));
    QVERIFY2(deaf < LongestLoopGapMs, qPrintable(QStringLiteral("the program did not answer for %1 ms").arg(deaf)));
}

void TstUserDesktop::pasteCommandsDoNotWaitForTheOwner_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("the caret moves") << false;
    QTest::newRow("the Edit menu opens") << true;
}

// Whether "Vložit" can be used is known without waiting on another program that is slow to
// say what it copied; once it has said, the text pastes.
void TstUserDesktop::pasteCommandsDoNotWaitForTheOwner()
{
    QFETCH(bool, menu);
    ORVANE_REQUIRE_WM();
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f && f->ActiveEditor());
    s.type(QStringLiteral("abc"));
    QProcess owner;
    OwnerAnswers late;
    late.busyMs = 1000;
    late.listLate = true;
    QVERIFY2(copyInAnotherProgram(owner, s.env().root() + "/copied.txt", QStringLiteral("zkopírováno"), late),
             qPrintable(owner.readAll()));
    qint64 deaf = 0;
    {
        LoopTurns gap;
        if (menu) {
            QVERIFY(s.openMenu(f->Menu(QStringLiteral("mmEdit"))));
            OrvaneSession::settle();
            OrvaneSession::closeMenus();
        } else {
            s.key(Qt::Key_Left);
            s.key(Qt::Key_Right);
        }
        deaf = gap.longestGapMs();
    }
    QVERIFY2(deaf < LongestLoopGapMs, qPrintable(QStringLiteral("the program did not answer for %1 ms").arg(deaf)));
    QTRY_VERIFY_WITH_TIMEOUT(f->Command(QStringLiteral("itmPASTE"))->isEnabled(), 10000);
    s.key(Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY2(f->ActiveEditor()->Text().startsWith(QStringLiteral("abczkopírováno")), qPrintable(f->ActiveEditor()->Text()));
    endProgram(owner);
}

void TstUserDesktop::tagDialogOnMissingFile_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("key");
    // Every definition with a file or picture field, its file missing. Written as "O&K"
    // writes it, so that OK without a change gives the same text.
    const QStringList tags = {
        QStringLiteral("<img src=\"http://www.example.com/logo.gif\" width=\"120\" height=\"40\">"),
        QStringLiteral("<img src=\"/nonexistent/folder/logo.jpg\" alt=\"logo\">"),
        QStringLiteral("<body background=\"/nonexistent/back.gif\"></body>"),
        QStringLiteral("<a href=\"/nonexistent/page.html\"></a>"),
        QStringLiteral("<area href=\"/nonexistent/page.html\">"),
        QStringLiteral("<embed src=\"/nonexistent/clip.mid\">"),
        QStringLiteral("<form action=\"/nonexistent/send.php\"></form>"),
        QStringLiteral("<frame src=\"/nonexistent/frame.html\">"),
        QStringLiteral("<iframe src=\"/nonexistent/frame.html\"></iframe>"),
        QStringLiteral("<link href=\"/nonexistent/style.css\">"),
        QStringLiteral("<object data=\"/nonexistent/movie.swf\"></object>"),
        QStringLiteral("<script src=\"/nonexistent/code.js\"></script>"),
        // A picture that is there, shown larger than it is: its size stays the user's.
        QStringLiteral("<img src=\"%PICTURE%\" width=\"50\" height=\"30\">"),
    };
    for (const QString &tag : tags) {
        const QString file = tag.section(u'"', 1, 1);
        const QString name = tag.section(u' ', 0, 0).mid(1) + u' ' + (file.startsWith(u'%') ? QStringLiteral("resized") : file);
        QTest::addRow("%s, Esc", qPrintable(name)) << tag << int(Qt::Key_Escape);
        QTest::addRow("%s, OK", qPrintable(name)) << tag << int(Qt::Key_Return);
    }
}

// F4 on a tag whose file is missing opens its dialog and nothing else: one key ends it (no
// error box comes back whenever the field gets the focus again), and neither Esc nor OK
// without a change alters the tag.
void TstUserDesktop::tagDialogOnMissingFile()
{
    ORVANE_REQUIRE_WM();
    QFETCH(QString, tag);
    QFETCH(int, key);
    OrvaneSession s;
    s.writeIni();
    const QString picture = s.env().root() + QStringLiteral("/logo.jpg");
    QImage image(38, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture, "JPG"));
    tag.replace(QStringLiteral("%PICTURE%"), picture);
    const QString file = TestEnv::writeFile(s.env().root() + QStringLiteral("/page.html"), tag.toLatin1());
    TMainForm *f = s.start({file});
    QVERIFY(f);
    QTRY_VERIFY(WmSession::current()->isManaged(f->winId()));
    QCOMPARE(f->ActiveEditor()->Text(), tag);
    s.key(Qt::Key_Home, Qt::ControlModifier);
    s.key(Qt::Key_Right);
    s.key(Qt::Key_Right);
    const QStringList left = answerTagDialogWith(s, Qt::Key(key));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    QCOMPARE(f->ActiveEditor()->Text(), tag);
}

// F1 in the settings dialog (modal) shows the help above the dialog, where it can be used:
// it becomes the active window, and the window manager stacks it over the dialog.
void TstUserDesktop::helpFromSettingsAboveTheDialog()
{
    ORVANE_REQUIRE_WM();
    WmSession *wm = WmSession::current();
    OrvaneSession s;
    s.writeIni();
    TMainForm *f = s.start();
    QVERIFY(f);
    QTRY_VERIFY(wm->isManaged(f->winId()));
    QList<quint64> stacking;
    quint64 dialogWindow = 0, helpWindow = 0;
    bool helpActive = false;
    s.answerNextDialog([&](QWidget *settings) {
        dialogWindow = settings->winId();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == settings ? focus : settings, Qt::Key_F1);
        QWidget *help = nullptr;
        QTest::qWaitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible())
                    help = w;
            return help && wm->isManaged(help->winId());
        }, 10000);
        if (help) {
            helpWindow = help->winId();
            helpActive = QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }, 10000);
            QTest::qWaitFor([&] {
                stacking = wm->stackingOrder();
                return stacking.indexOf(helpWindow) > stacking.indexOf(dialogWindow);
            }, 5000);
            help->close();
        }
        OrvaneSession::escape(settings);
    });
    s.key(Qt::Key_F8);
    QVERIFY2(helpWindow, "F1 showed no help window");
    QVERIFY(helpActive);
    QVERIFY(stacking.contains(dialogWindow));
    QVERIFY2(stacking.indexOf(helpWindow) > stacking.indexOf(dialogWindow), "the help window is behind the dialog");
    QVERIFY(stacking.indexOf(helpWindow) > stacking.indexOf(f->winId()));
}

void TstUserDesktop::windowStaysOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("longName");
    QTest::newRow("file name of 254 bytes") << QByteArray("[Options]\r\n") << true;
    QTest::newRow("stored rectangle larger than the screen")
        << QByteArray("[Global]\r\nShowCmd=1\r\nNormPos=-40,-30,3100,2200\r\n") << false;
}

// The window lies on the screen: a document with a very long name does not
// widen it beyond the screen (its tab shows the name shortened, the whole name in its tip),
// and a stored rectangle larger than the screen is fitted to it. What the window stores when
// it closes is no larger than the screen either.
void TstUserDesktop::windowStaysOnTheScreen()
{
    ORVANE_REQUIRE_WM();
    QFETCH(QByteArray, ini);
    QFETCH(bool, longName);
    WmSession *wm = WmSession::current();
    OrvaneSession s;
    s.writeIni(ini);
    QStringList args;
    const QString name = QString(250, u'a') + QStringLiteral(".htm");
    if (longName)
        args << TestEnv::writeFile(s.env().root() + u'/' + name, "<p>dlouhy nazev</p>\r\n");
    TMainForm *f = s.start(args);
    QVERIFY(f);
    QTRY_VERIFY(wm->isManaged(f->winId()));
    const QRect screen(QPoint(0, 0), wm->screenSize());
    QVERIFY2(f->minimumSizeHint().width() <= screen.width(), qPrintable(QString::number(f->minimumSizeHint().width())));
    QTRY_VERIFY2(screen.contains(wm->clientGeometry(f->winId())),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(wm->clientGeometry(f->winId()).x())
                                .arg(wm->clientGeometry(f->winId()).y())
                                .arg(wm->clientGeometry(f->winId()).width())
                                .arg(wm->clientGeometry(f->winId()).height())));
    if (longName) {
        QCOMPARE(f->PageControl1()->ActivePage()->Caption(), name);
        const int tab = f->PageControl1()->ActivePageIndex();
        QVERIFY(f->PageControl1()->tabText(tab).size() < name.size());
        QCOMPARE(f->PageControl1()->tabToolTip(tab), args.first());
    }
    QVERIFY(s.chooseMenuItem("mmExit"));
    QTRY_VERIFY(!f->isVisible());
    const QStringList stored = TIniFile(s.appDir() + "orvane.ini").ReadString("Global", "NormPos", QString()).split(u',');
    QCOMPARE(stored.size(), 4);
    QVERIFY2(stored[2].toInt() - stored[0].toInt() <= screen.width(), qPrintable(stored.join(u',')));
    QVERIFY2(stored[3].toInt() - stored[1].toInt() <= screen.height(), qPrintable(stored.join(u',')));
}

ORVANE_WM_TEST_MAIN(TstUserDesktop)
#include "tst_userdesktop.moc"
