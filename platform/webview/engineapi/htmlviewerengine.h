#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// The web engine behind the HTML viewer, as the module orvwebview.so in the program folder
// offers it. Only the module links the engine; the programs load it the first time a viewer
// is created, so the engine's libraries and the OpenGL stack they pull in stay out of the
// process until the preview is first used.
class HTMLViewerEngine
{
public:
    // Raised with every change of this interface: a module of another build is refused.
    static constexpr int InterfaceVersion = 1;

    // Both are called from the event loop, never from inside a call of the viewer.
    struct Events {
        // A report of the script the engine injects into every page: its kind ("hover",
        // "click", "submit") and its data as JSON.
        std::function<void(const QString &kind, const QString &json)> scriptMessage;
        // A load started by load() has finished; ok false when the page could not be shown.
        std::function<void(bool ok)> loadFinished;
    };

    virtual ~HTMLViewerEngine() = default;
    // The engine's view, a child widget of the parent given at creation.
    virtual QWidget *view() const = 0;
    // Shows a local file (an absolute path). This is the only navigation the page allows.
    virtual void load(const QString &path) = 0;
    // Runs a script in the shown page, in the viewer's own world (which page scripts cannot
    // see) or in the page's main world; `result` gets its value later, from the event loop.
    virtual void runScript(const QString &code, bool ownWorld, const std::function<void(const QVariant &)> &result) = 0;
};

// The module's entry points (C linkage, looked up by name).
extern "C" {
using HTMLViewerEngineVersionFn = int (*)();
using HTMLViewerEngineCreateFn = HTMLViewerEngine *(*)(QWidget *parent, const HTMLViewerEngine::Events &events);
}
inline constexpr char kHTMLViewerEngineModule[] = "orvwebview.so";
inline constexpr char kHTMLViewerEngineVersionSymbol[] = "orvwebview_interface_version";
inline constexpr char kHTMLViewerEngineCreateSymbol[] = "orvwebview_create";
