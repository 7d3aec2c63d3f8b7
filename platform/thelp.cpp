#include "thelp.h"

#include "appdir.h"
#include "guarded.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

QPointer<QTextBrowser> g_window;
QString g_shown;

// The program's main window: the help window belongs to it.
QMainWindow *mainWindow()
{
    if (auto *main = qobject_cast<QMainWindow *>(QApplication::activeWindow()))
        return main;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<QMainWindow *>(w); main && !main->isHidden())
            return main;
    return nullptr;
}

// Gives the help window to its owner: the main window, or a modal dialog while one is open
// (help asked for from a dialog). A window that a modal dialog does not own is blocked by it:
// it would open behind the dialog and take no input. The window keeps its place and size.
void setOwner(QWidget *owner)
{
    if (!g_window || g_window->parentWidget() == owner)
        return;
    const bool shown = g_window->isVisible();
    const QRect place = g_window->geometry();
    g_window->setParent(owner, Qt::Window);
    g_window->setGeometry(place);
    if (shown)
        g_window->show();
}

// Follows the owner of the help window. When a dialog that owned it closes, the main window
// takes it back (the help stays open); when the main window closes (or goes to the tray), the
// help closes: the help is part of the program and must not keep it running once the main
// window has gone.
class HelpOwnerWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && g_window && g_window->parentWidget() == watched) {
            watched->removeEventFilter(this);
            QMainWindow *main = mainWindow();
            if (watched == main || !main) {
                g_window->close();
            } else {
                setOwner(main);
                main->installEventFilter(this);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

HelpOwnerWatch *ownerWatch()
{
    static QPointer<HelpOwnerWatch> watch;
    if (!watch)
        watch = new HelpOwnerWatch(qApp);
    return watch;
}

void showPage(const QString &page)
{
    QMainWindow *main = mainWindow();
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = main;
    if (!g_window) {
        g_window = new QTextBrowser(owner);
        g_window->setWindowFlag(Qt::Window);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        // Never the window that keeps the program's event loop running.
        g_window->setAttribute(Qt::WA_QuitOnClose, false);
        g_window->setObjectName(QStringLiteral("HelpWindow"));
        g_window->setOpenExternalLinks(true);
        // Centred on the screen of the window it helps with, and whole on that screen.
        QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        QRect place(QPoint(0, 0), QSize(640, 520));
        if (screen) {
            const QRect area = screen->availableGeometry();
            place.setSize(place.size().boundedTo(area.size() * 9 / 10));
            place.moveCenter(area.center());
        }
        g_window->setGeometry(place);
    } else {
        setOwner(owner);
    }
    if (owner) {
        owner->removeEventFilter(ownerWatch());
        owner->installEventFilter(ownerWatch());
    }
    g_window->setWindowTitle(QCoreApplication::translate("WinHelp", "Nápověda"));
    g_shown = page;
    if (QFileInfo::exists(page)) {
        g_window->setSource(QUrl::fromLocalFile(page));
    } else {
        g_window->setHtml(QCoreApplication::translate("WinHelp", "<p>Soubor nápovědy %1 nebyl nalezen.</p>")
                              .arg(page.toHtmlEscaped()));
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

} // namespace

namespace WinHelp {

QString helpFolder()
{
    return AppDir::dataFile(QStringLiteral("HELP")) + QLatin1Char('/');
}

QString contentsPage()
{
    return AppDir::dataFile(QStringLiteral("HELP/index.htm"));
}

QString contextPage(int context)
{
    return AppDir::dataFile(QStringLiteral("HELP/ctx%1.htm").arg(context));
}

void showContents()
{
    showPage(contentsPage());
}

void showContext(int context)
{
    showPage(context > 0 ? contextPage(context) : contentsPage());
}

QString shownPage()
{
    return g_window ? g_shown : QString();
}

void bindHelpKey(QWidget *window, int context)
{
    window->setProperty("helpContext", context);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window,
                     Guarded([window] { showContext(window->property("helpContext").toInt()); }));
}

} // namespace WinHelp
