// The web engine module of the HTML viewer: a QWebEngineView whose page shows local files
// only and reports link hovers, link clicks and form submits through an injected script.
#include "htmlviewerengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// Reports link hovers, link clicks and form submits as console messages that start with a
// per-run token. The script runs in a world of its own: page scripts share the document but
// cannot read the token, so they cannot fake a report. Its listeners run in the capture
// phase before the page's own and stop the browser's default action (following the link,
// sending the form): the viewer never navigates by itself.
const char *const kReportScript = R"JS(
(function () {
    var token = "%1";
    function send(kind, data) { console.log(token + kind + "\u0001" + JSON.stringify(data)); }
    function linkOf(node) {
        for (; node && node.nodeType === 1; node = node.parentNode) {
            var tag = node.tagName.toUpperCase();
            if ((tag === "A" || tag === "AREA") && node.hasAttribute("href"))
                return node;
        }
        return null;
    }
    var lastHover = "";
    document.addEventListener("mouseover", function (e) {
        var link = linkOf(e.target);
        var text = link ? link.getAttribute("href") : "";
        if (text !== lastHover) { lastHover = text; send("hover", { link: text }); }
    }, true);
    function click(e) {
        var link = linkOf(e.target);
        if (!link) return;
        e.preventDefault();
        if (e.type === "click" && e.button === 0)
            send("click", { link: link.getAttribute("href") });
    }
    document.addEventListener("click", click, true);
    document.addEventListener("auxclick", click, true);
    document.addEventListener("submit", function (e) {
        var form = e.target;
        e.preventDefault();
        var lines = [];
        var data = new FormData(form);
        data.forEach(function (value, name) {
            lines.push(name + "=" + (typeof value === "string" ? value : value.name));
        });
        var by = e.submitter;
        if (by && by.name) lines.push(by.name + "=" + (by.value || ""));
        var method = (form.getAttribute("method") || "GET").toUpperCase();
        send("submit", { action: form.getAttribute("action") || "",
                         target: form.getAttribute("target") || "",
                         enctype: form.getAttribute("enctype") || "",
                         method: method, results: lines });
    }, true);
})();
)JS";

QString newToken()
{
    QString token = QStringLiteral("orvane-");
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::system()->generate(), 16);
    return token;
}

// The engine reads its language once, when it starts: Czech makes windows-1250 the encoding
// of pages without a charset declaration. Chromium refuses to start its sandbox for root,
// so for root the sandbox is switched off rather than leaving the preview blank.
void prepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // The view's scene is drawn by the software renderer into the window's own picture. With
    // a hardware scene the toolkit would re-create the main window for composition through
    // OpenGL at the first preview, and from then on every caret blink in the editor would
    // repaint and composite the whole window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// What a shown page may load from local files. The page shows what it links, as the user's
// browser would: pictures, style sheets, scripts, fonts and media from any local folder. But
// its scripts read no local file: XMLHttpRequest and fetch of a file:// address are refused,
// and so are frames, objects and workers of files outside the page's own folder tree (the
// engine treats local files as one origin, so a script could read a frame's document).
// Pages written by hand carry third-party scripts (counters, widgets).
//
// The engine's own switch for this (LocalContentCanAccessFileUrls) cannot serve: off, it
// refuses every local file the page links, its pictures and style sheets included.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // The canonical path of the shown file's folder; empty refuses every local frame.
    QString folder;

    bool insideFolder(const QUrl &url) const
    {
        // Links are resolved (symbolic links and "..") before the comparison; a file that
        // does not exist has no canonical path and is refused.
        const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
        if (file.isEmpty() || folder.isEmpty())
            return false;
        return file.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile())
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame: // the viewer's own load
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            return;
        case QWebEngineUrlRequestInfo::ResourceTypeXhr: // XMLHttpRequest and fetch
            info.block(true);
            return;
        default:
            // Frames, objects, workers and everything else: the page's own folder tree only.
            if (!insideFolder(url))
                info.block(true);
            return;
        }
    }
};

// The page: lets through only the loads the viewer itself starts and turns the injected
// script's console reports into events.
class ViewerPage : public QWebEnginePage
{
public:
    ViewerPage(QWebEngineProfile *profile, QObject *parent, std::function<void(const QString &, const QString &)> report)
        : QWebEnginePage(profile, parent), m_token(newToken()), m_report(std::move(report))
    {
        QWebEngineScript script;
        script.setName(QStringLiteral("orvane-report"));
        script.setSourceCode(QString::fromLatin1(kReportScript).arg(m_token));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        scripts().insert(script);
        setUrlRequestInterceptor(&guard);
    }
    ~ViewerPage() override
    {
        // The guard goes before the engine's page: no request may reach it meanwhile.
        setUrlRequestInterceptor(nullptr);
    }

    // Set right before the viewer's own load; the next main-frame navigation is that load.
    bool ownLoad = false;
    // Decides what the shown page may load from local files.
    LocalFileGuard guard;
    // Set while a page discarded when hidden is made active again, until the engine's reload
    // of it.
    bool restoring = false;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame) {
            // Frames of the shown page: what the page links on the web, and local files of its
            // own folder tree (the guard refuses the loads of the others too).
            return !url.isLocalFile() || guard.insideFolder(url);
        }
        // The engine restoring the page it discarded while hidden (a reload of the page
        // shown before) must not take the place of the viewer's own load that follows.
        if (restoring && type == NavigationTypeReload) {
            restoring = false;
            return true;
        }
        if (ownLoad) {
            ownLoad = false;
            return true;
        }
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        if (!message.startsWith(m_token))
            return;
        const QString rest = message.mid(m_token.size());
        const qsizetype sep = rest.indexOf(QChar(1));
        if (sep < 0)
            return;
        // The report runs from the event loop, not inside the engine's call: an error its
        // handler raises then reaches the application's error box instead of unwinding
        // through the engine.
        QMetaObject::invokeMethod(
            this, [this, kind = rest.left(sep), json = rest.mid(sep + 1)] { m_report(kind, json); },
            Qt::QueuedConnection);
    }

private:
    QString m_token;
    std::function<void(const QString &, const QString &)> m_report;
};

// The view. While it is hidden (the editor is back in front) its page is discarded: a hidden
// page keeps its renderer process, which ran its timers and housekeeping for the rest of the
// session after the first preview. Shown again, the page is made active before it is drawn
// (the engine restores it; the viewer's own load follows, as every showing of the preview
// page loads a file).
class ViewerView : public QWebEngineView
{
public:
    using QWebEngineView::QWebEngineView;

protected:
    void showEvent(QShowEvent *e) override
    {
        if (auto *p = dynamic_cast<ViewerPage *>(page()); p && p->lifecycleState() != QWebEnginePage::LifecycleState::Active) {
            p->restoring = p->lifecycleState() == QWebEnginePage::LifecycleState::Discarded;
            p->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        }
        QWebEngineView::showEvent(e);
    }
    void hideEvent(QHideEvent *e) override
    {
        QWebEngineView::hideEvent(e);
        // The page learns that it is hidden from the view's own handling; a visible page
        // cannot be discarded, so this waits for the event loop.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && page() && !page()->isVisible())
                page()->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
        });
    }
};

class WebEngineViewer final : public HTMLViewerEngine
{
public:
    WebEngineViewer(QWidget *parent, const Events &events)
    {
        prepareEngine();
        m_view = new ViewerView(parent);
        // Off the record: a preview of local files needs no cache, cookies or history on
        // disk, and a reload always reads the file again.
        static QWebEngineProfile *profile = new QWebEngineProfile(qApp);
        m_page = new ViewerPage(profile, m_view, events.scriptMessage);
        m_view->setPage(m_page);
        m_page->setBackgroundColor(Qt::white);
        QWebEngineSettings *settings = m_page->settings();
        settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        settings->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("Times New Roman"));
        settings->setFontFamily(QWebEngineSettings::SerifFont, QStringLiteral("Times New Roman"));
        settings->setFontFamily(QWebEngineSettings::FixedFont, QStringLiteral("Courier New"));
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_view, events.loadFinished);
    }

    ~WebEngineViewer() override
    {
        // The page must go before the view that shows it.
        if (m_view)
            m_view->setPage(nullptr);
        delete m_page.data();
        delete m_view.data();
    }

    QWidget *view() const override { return m_view; }

    void load(const QString &path) override
    {
        m_page->ownLoad = true;
        m_page->guard.folder = QFileInfo(path).absoluteDir().canonicalPath();
        m_view->load(QUrl::fromLocalFile(path));
    }

    void runScript(const QString &code, bool ownWorld, const std::function<void(const QVariant &)> &result) override
    {
        m_page->runJavaScript(code, ownWorld ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld,
                              result ? result : [](const QVariant &) {});
    }

private:
    QPointer<QWebEngineView> m_view;
    QPointer<ViewerPage> m_page;
};

} // namespace

extern "C" {

Q_DECL_EXPORT int orvwebview_interface_version()
{
    return HTMLViewerEngine::InterfaceVersion;
}

Q_DECL_EXPORT HTMLViewerEngine *orvwebview_create(QWidget *parent, const HTMLViewerEngine::Events &events)
{
    return new WebEngineViewer(parent, events);
}

} // extern "C"
