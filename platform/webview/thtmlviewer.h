#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class HTMLViewerEngine;

// The HTML viewer of the preview page, over the web engine. It shows local files only: it
// never navigates by itself. A click on a link is reported with the link text exactly as the
// page writes it (OnHotSpotClick), and the handler decides what to load; a submitted form is
// reported with its fields (OnFormSubmit) and goes nowhere. Both come from a script injected
// into every page in a world of its own, which page scripts cannot see or imitate.
//
// The engine is a module of the program folder (orvwebview.so), loaded when the first viewer
// is created; that first creation starts the engine (a second or so): create the viewer when
// it is first shown, never at start-up. Before the engine starts the default locale becomes
// Czech, so a page without a charset declaration is read as windows-1250; a declared charset
// wins. Without the module the viewer says so in its place and shows nothing.
class THTMLViewer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HistoryMaxCount = 10;

    explicit THTMLViewer(QWidget *parent = nullptr);
    ~THTMLViewer() override;

    // Shows a file: a name relative to the current folder or absolute, optionally followed by
    // "#anchor" (the file is shown scrolled to the anchor); "#anchor" alone scrolls in the
    // shown file. Raises Exception ("Can't locate file: <name>") when no such file exists, and
    // then shows what it showed before. A new file becomes the newest history entry (entries
    // newer than the current position are dropped, at most HistoryMaxCount are kept); showing
    // the current file again reloads it and leaves the history alone.
    void LoadFromFile(const QString &fileName);
    // The absolute path of the shown file; empty before the first load.
    QString CurrentFile() const { return m_currentFile; }
    // Shown files, newest first (entry 0), absolute paths.
    QStringList History() const { return m_history; }
    int HistoryIndex() const { return m_historyIndex; }
    // Moves to an entry and shows it; a position outside the history is ignored. An entry
    // whose file is gone raises Exception ("Can't locate file: <path>"); the position moves
    // all the same, so the user can step past it.
    void SetHistoryIndex(int index);
    // Shows the current file again from disk.
    void Reload();

    // The link text under the pointer ("" when the pointer leaves a link).
    std::function<void(const QString &linkText)> OnHotSpotCovered;
    // A link was clicked. Setting `handled` stops the viewer's own handling, which otherwise
    // only scrolls to an in-page anchor ("#name"); the viewer loads nothing by itself.
    std::function<void(const QString &linkText, bool &handled)> OnHotSpotClick;
    // A form was submitted: its action, target, encoding type and method as the page writes
    // them (method upper-cased, "GET" when missing) and one "name=value" line per field sent.
    std::function<void(const QString &action, const QString &target, const QString &encType,
                       const QString &method, const QStringList &results)>
        OnFormSubmit;

    // The engine's view (focus, screenshots, the pop-up menu); nullptr without the engine.
    QWidget *View() const;
    // Runs a script in the shown page's main world and hands its value to `result` later,
    // from the event loop (tests read the page through it). Nothing happens without the
    // engine.
    void RunJavaScript(const QString &code, const std::function<void(const QVariant &)> &result);

signals:
    // A load has finished (ok false when the engine could not show the file).
    void LoadFinished(bool ok);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void showFile(const QString &path, const QString &anchor);
    void scrollToAnchor(const QString &anchor);
    void scriptMessage(const QString &kind, const QString &json);
    void loadFinished(bool ok);

    std::unique_ptr<HTMLViewerEngine> m_engine;
    QString m_currentFile;
    QString m_pendingAnchor;
    QStringList m_history;
    int m_historyIndex = -1;
};
