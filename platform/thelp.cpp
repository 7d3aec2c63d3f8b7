#include "thelp.h"

#include "appdir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

QPointer<QTextBrowser> g_window;
QString g_shown;

void showPage(const QString &page)
{
    if (!g_window) {
        g_window = new QTextBrowser;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->setObjectName(QStringLiteral("HelpWindow"));
        g_window->setOpenExternalLinks(true);
        g_window->resize(640, 520);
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
                     [window] { showContext(window->property("helpContext").toInt()); });
}

} // namespace WinHelp
