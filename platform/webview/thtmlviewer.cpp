#include "thtmlviewer.h"

#include "exception.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// Reports link hovers, link clicks and form submits to the viewer as console messages that
// start with a per-run token. The script runs in a world of its own: page scripts share the
// document but cannot read the token, so they cannot fake a report. Its listeners run in the
// capture phase before the page's own and stop the browser's default action (following the
// link, sending the form): the viewer never navigates by itself.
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
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

// The page: lets through only the loads the viewer itself starts and turns the injected
// script's console reports into viewer events.
class ViewerPage : public QWebEnginePage
{
public:
    ViewerPage(THTMLViewer *viewer, QWebEngineProfile *profile)
        : QWebEnginePage(profile, viewer), m_viewer(viewer), m_token(newToken())
    {
        QWebEngineScript script;
        script.setName(QStringLiteral("orvane-report"));
        script.setSourceCode(QString::fromLatin1(kReportScript).arg(m_token));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        scripts().insert(script);
    }

    // Set right before the viewer's own load; the next main-frame navigation is that load.
    bool ownLoad = false;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(url);
        Q_UNUSED(type);
        if (!isMainFrame)
            return true; // frames of the shown page
        if (ownLoad) {
            ownLoad = false;
            return true;
        }
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int,
                                  const QString &) override
    {
        if (!message.startsWith(m_token))
            return;
        const QString rest = message.mid(m_token.size());
        const qsizetype sep = rest.indexOf(QChar(1));
        if (sep < 0)
            return;
        // The handlers run from the event loop, not inside the engine's call: an error they
        // raise then reaches the application's error box instead of unwinding through the
        // engine.
        QMetaObject::invokeMethod(
            m_viewer, [viewer = m_viewer, kind = rest.left(sep), json = rest.mid(sep + 1)] {
                viewer->scriptMessage(kind, json);
            }, Qt::QueuedConnection);
    }

private:
    THTMLViewer *m_viewer;
    QString m_token;
};

THTMLViewer::THTMLViewer(QWidget *parent) : QWidget(parent)
{
    prepareEngine();
    m_view = new QWebEngineView(this);
    // Off the record: a preview of local files needs no cache, cookies or history on disk,
    // and a reload always reads the file again.
    static QWebEngineProfile *profile = new QWebEngineProfile(qApp);
    m_page = new ViewerPage(this, profile);
    m_view->setPage(m_page);
    m_page->setBackgroundColor(Qt::white);
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("Times New Roman"));
    settings->setFontFamily(QWebEngineSettings::SerifFont, QStringLiteral("Times New Roman"));
    settings->setFontFamily(QWebEngineSettings::FixedFont, QStringLiteral("Courier New"));
    connect(m_page, &QWebEnginePage::loadFinished, this, &THTMLViewer::loadFinished);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

THTMLViewer::~THTMLViewer()
{
    // The page must go before the view that shows it.
    m_view->setPage(nullptr);
    delete m_page;
}

void THTMLViewer::LoadFromFile(const QString &fileName)
{
    QString path = fileName;
    QString anchor;
    const QFileInfo whole(fileName);
    if (!(whole.exists() && whole.isFile())) {
        const qsizetype hash = fileName.lastIndexOf(QLatin1Char('#'));
        if (hash >= 0) {
            path = fileName.left(hash);
            anchor = fileName.mid(hash + 1);
        }
    }
    if (path.isEmpty() && !fileName.isEmpty()) {
        // "#anchor" alone: a place in the shown file.
        if (!m_currentFile.isEmpty())
            scrollToAnchor(anchor);
        return;
    }
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        throw Exception(tr("Can't locate file: %1").arg(fileName));
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());

    if (absolute != m_currentFile) {
        if (m_historyIndex > 0)
            m_history.erase(m_history.begin(), m_history.begin() + m_historyIndex);
        m_history.prepend(absolute);
        while (m_history.size() > HistoryMaxCount)
            m_history.removeLast();
        m_historyIndex = 0;
    }
    showFile(absolute, anchor);
}

void THTMLViewer::SetHistoryIndex(int index)
{
    if (index < 0 || index >= m_history.size() || index == m_historyIndex)
        return;
    m_historyIndex = index;
    const QString path = m_history.at(index);
    if (!QFileInfo(path).isFile())
        throw Exception(tr("Can't locate file: %1").arg(path));
    showFile(path, QString());
}

void THTMLViewer::Reload()
{
    if (!m_currentFile.isEmpty())
        showFile(m_currentFile, QString());
}

void THTMLViewer::showFile(const QString &path, const QString &anchor)
{
    m_currentFile = path;
    m_pendingAnchor = anchor;
    m_page->ownLoad = true;
    m_view->load(QUrl::fromLocalFile(path));
}

void THTMLViewer::scrollToAnchor(const QString &anchor)
{
    if (anchor.isEmpty())
        return;
    m_page->runJavaScript(QStringLiteral("(function (n) { var e = document.getElementById(n) || "
                                         "document.getElementsByName(n)[0]; if (e) e.scrollIntoView(); })(%1)")
                              .arg(jsString(anchor)),
                          QWebEngineScript::ApplicationWorld);
}

void THTMLViewer::loadFinished(bool ok)
{
    if (ok && !m_pendingAnchor.isEmpty())
        scrollToAnchor(m_pendingAnchor);
    m_pendingAnchor.clear();
    emit LoadFinished(ok);
}

void THTMLViewer::scriptMessage(const QString &kind, const QString &json)
{
    const QJsonObject data = QJsonDocument::fromJson(json.toUtf8()).object();
    if (kind == QLatin1String("hover")) {
        if (OnHotSpotCovered)
            OnHotSpotCovered(data.value(QLatin1String("link")).toString());
    } else if (kind == QLatin1String("click")) {
        const QString link = data.value(QLatin1String("link")).toString();
        bool handled = false;
        if (OnHotSpotClick)
            OnHotSpotClick(link, handled);
        if (!handled && link.startsWith(QLatin1Char('#')))
            scrollToAnchor(link.mid(1));
    } else if (kind == QLatin1String("submit")) {
        QStringList results;
        for (const QJsonValue &line : data.value(QLatin1String("results")).toArray())
            results << line.toString();
        if (OnFormSubmit)
            OnFormSubmit(data.value(QLatin1String("action")).toString(),
                         data.value(QLatin1String("target")).toString(),
                         data.value(QLatin1String("enctype")).toString(),
                         data.value(QLatin1String("method")).toString(), results);
    }
}
