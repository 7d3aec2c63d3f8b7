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
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <dlfcn.h>
#include <sys/mman.h>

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

// The private read-only mappings of regular files in the process (code and constant data of
// the program and of every library it has loaded), with how much of each holds pages of the
// process's own (written ones: relocated data made read-only afterwards).
struct FileMapping {
    quintptr start = 0;
    quintptr end = 0;
    QByteArray path;
    qint64 anonymousKB = 0;
};

QList<FileMapping> readOnlyFileMappings()
{
    QList<FileMapping> mappings;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return mappings;
    // A mapping's line "start-end perms offset dev inode path" (the path may hold spaces),
    // then lines "Field: value kB".
    bool inMapping = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty())
            continue;
        if (!fields.first().endsWith(':')) {
            inMapping = false;
            if (fields.size() < 6 || (fields.at(1) != "r-xp" && fields.at(1) != "r--p") || !fields.at(5).startsWith('/'))
                continue;
            const QList<QByteArray> range = fields.first().split('-');
            bool okStart = false;
            bool okEnd = false;
            FileMapping m{range.value(0).toULongLong(&okStart, 16), range.value(1).toULongLong(&okEnd, 16),
                          fields.mid(5).join(' ')};
            if (okStart && okEnd && m.end > m.start) {
                mappings << m;
                inMapping = true;
            }
        } else if (inMapping && fields.first() == "Anonymous:" && fields.size() >= 2) {
            mappings.last().anonymousKB = fields.at(1).toLongLong();
        }
    }
    return mappings;
}

QSet<QByteArray> mappedFiles()
{
    QSet<QByteArray> files;
    for (const FileMapping &m : readOnlyFileMappings())
        files.insert(m.path);
    return files;
}

struct EngineModule {
    HTMLViewerEngineCreateFn create = nullptr;
    QString error;
    // The files mapped into the process before the engine loaded.
    QSet<QByteArray> filesBefore;
};

// Gives back the resident pages of the files mapped since the engine loaded (the engine, the
// OpenGL stack it brought and the libraries it loaded since): on some machines (virtual
// machines among them) every wakeup of a process costs more CPU the more memory the process
// holds, and the engine's code, resident after the first preview, made every caret blink of
// the editor dearer for the rest of the session. Only read-only mappings that hold no written
// page are dropped, so nothing is lost: a later use reads the pages again from the file
// (from the page cache), as at the first preview.
void releaseEngineFiles(const QSet<QByteArray> &filesBefore)
{
    for (const FileMapping &m : readOnlyFileMappings())
        if (m.anonymousKB == 0 && !filesBefore.contains(m.path))
            ::madvise(reinterpret_cast<void *>(m.start), m.end - m.start, MADV_DONTNEED);
}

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
            m.filesBefore = mappedFiles();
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

void THTMLViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!m_engine)
        return;
    // Once the engine has put the hidden page away (it discards it from the event loop) and
    // has finished running what that takes; shown again meanwhile, nothing is released.
    QTimer::singleShot(1000, this, [this] {
        if (!isVisible())
            releaseEngineFiles(engineModule().filesBefore);
    });
}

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
