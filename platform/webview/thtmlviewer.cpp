#include "thtmlviewer.h"

#include "appdir.h"
#include "exception.h"
#include "htmlviewerengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QtDebug>

#include <dlfcn.h>

QT_BEGIN_NAMESPACE
// Qt's own setter of the application-wide share context (exported by Qt GUI, not declared in
// its public headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

// The engine draws with OpenGL and hands its pictures to the windows through the
// application's global share context. Linked into a program, the engine makes Qt create that
// context while the application object is built, which loads the OpenGL stack at every
// start; loaded later, it needs the context to exist before its libraries load.
void ensureGlobalShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        QOpenGLContext *context = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete context;
    });
}

struct EngineModule {
    HTMLViewerEngineCreateFn create = nullptr;
    QString error;
};

// Loads the engine module once per run: from the program folder, else from the folder of the
// running executable. A module that fails stays failed for the run.
const EngineModule &engineModule()
{
    static const EngineModule module = [] {
        EngineModule m;
        const QString name = QString::fromLatin1(kHTMLViewerEngineModule);
        QStringList candidates{AppDir::programDir() + name};
        if (QCoreApplication::instance())
            candidates << QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
        candidates.removeDuplicates();
        for (const QString &path : std::as_const(candidates)) {
            if (!QFileInfo(path).isFile())
                continue;
            ensureGlobalShareContext();
            // Never closed: the engine keeps threads and state for the whole run.
            void *library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                m.error = QString::fromLocal8Bit(dlerror());
                continue;
            }
            const auto version = reinterpret_cast<HTMLViewerEngineVersionFn>(dlsym(library, kHTMLViewerEngineVersionSymbol));
            const auto create = reinterpret_cast<HTMLViewerEngineCreateFn>(dlsym(library, kHTMLViewerEngineCreateSymbol));
            if (!version || !create || version() != HTMLViewerEngine::InterfaceVersion) {
                m.error = QStringLiteral("%1 is not the engine module of this program").arg(path);
                continue;
            }
            m.create = create;
            m.error.clear();
            return m;
        }
        if (m.error.isEmpty())
            m.error = QStringLiteral("%1 not found").arg(candidates.join(QStringLiteral(", ")));
        return m;
    }();
    return module;
}

QString jsString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

THTMLViewer::THTMLViewer(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const EngineModule &module = engineModule();
    if (!module.create) {
        qWarning("HTML viewer: %s", qPrintable(module.error));
        auto *label = new QLabel(tr("Náhled nelze zobrazit: %1").arg(module.error), this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        return;
    }
    HTMLViewerEngine::Events events;
    events.scriptMessage = [this](const QString &kind, const QString &json) { scriptMessage(kind, json); };
    events.loadFinished = [this](bool ok) { loadFinished(ok); };
    m_engine.reset(module.create(this, events));
    layout->addWidget(m_engine->view());
    setFocusProxy(m_engine->view());
}

THTMLViewer::~THTMLViewer() = default;

QWidget *THTMLViewer::View() const
{
    return m_engine ? m_engine->view() : nullptr;
}

void THTMLViewer::RunJavaScript(const QString &code, const std::function<void(const QVariant &)> &result)
{
    if (m_engine)
        m_engine->runScript(code, false, result);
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
    if (m_engine)
        m_engine->load(path);
}

void THTMLViewer::scrollToAnchor(const QString &anchor)
{
    if (anchor.isEmpty() || !m_engine)
        return;
    m_engine->runScript(QStringLiteral("(function (n) { var e = document.getElementById(n) || "
                                       "document.getElementsByName(n)[0]; if (e) e.scrollIntoView(); })(%1)")
                            .arg(jsString(anchor)),
                        true, {});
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
