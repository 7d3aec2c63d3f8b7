#pragma once

#include "textfile.h"

#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>


class QMimeData;

// The document editor of both programs: a plain-text editor with the behaviour the forms
// rely on.
//
// Positions: every character counts one and every line break counts one, so SelStart and
// SelLength, LineIndex and the length of Text() agree. Text handed in may carry "\r\n",
// "\r" or "\n" breaks; text handed out carries "\n".
//
// Undo: each undo step carries the kind of edit that made it (UndoType / RedoType): 0 an
// edit made by the program, 1 typing, 2 deleting, 3 drag and drop, 4 cut, 5 paste.
//
// Insert key: the editors share one insert/overwrite toggle for the whole program; each
// Insert press in any editor flips it.
class TRxRichEdit : public QPlainTextEdit
{
    Q_OBJECT
    // The spell checker checks it as a plain-text memo (no per-character language).
    Q_CLASSINFO("EditClass", "TCustomMemo")
public:
    enum UndoKind { utUnknown = 0, utTyping = 1, utDelete = 2, utDragDrop = 3, utCut = 4, utPaste = 5 };
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    enum SearchType { stMatchCase = 0x1, stWholeWord = 0x2, stBackward = 0x4 };

    explicit TRxRichEdit(QWidget *parent = nullptr);
    ~TRxRichEdit() override;

    // Text ---------------------------------------------------------------------------------
    QString Text() const;
    // Replaces the whole text as one step that cannot be undone; the undo history is cleared.
    void SetText(const QString &text);
    // The logical lines (a wrapped line is one line).
    QStringList Lines() const;
    // Every line followed by CR LF: the text as the transformations of whole documents take it.
    // A text ending with a line break has no further empty line ("a\n" gives "a\r\n").
    QString LinesCrLf() const;
    int LineCount() const;
    // The line (from 0) that holds a position, and the position of a line's first character
    // (-1 when the line does not exist).
    int LineFromChar(int pos) const;
    int LineIndex(int line) const;
    int TextLength() const;

    // Selection ----------------------------------------------------------------------------
    int SelStart() const;
    int SelLength() const;
    // Collapses the selection at the position (clamped to the text).
    void SetSelStart(int pos);
    // Selects `len` positions from SelStart (clamped to the text).
    void SetSelLength(int len);
    void Select(int start, int length);
    QString SelText() const;
    // Replaces the selection with the text as one undoable step, then leaves the inserted
    // text selected (selection start at the insertion point) and scrolls it into view.
    void SetSelText(const QString &text);

    // Modified flag and undo ---------------------------------------------------------------
    bool Modified() const;
    void SetModified(bool modified);
    int UndoType() const;
    int RedoType() const;
    bool CanUndo() const;
    bool CanRedo() const;
    void ClearUndo();
    // Edit commands that keep the undo names right: use these, not undo()/redo()/cut()/paste().
    void Undo();
    void Redo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    // Largest number of undo steps kept; 0 keeps none.
    int UndoLimit() const { return m_undoLimit; }
    void SetUndoLimit(int limit);

    // Settings the document editors copy from the template editor ---------------------------
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    bool WantTabs() const { return m_wantTabs; }
    void SetWantTabs(bool want);
    bool WantReturns() const { return m_wantReturns; }
    void SetWantReturns(bool want) { m_wantReturns = want; }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool hide);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle style);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { m_showHint = show; }
    bool PlainText() const { return m_plainText; }
    void SetPlainText(bool plain) { m_plainText = plain; }
    QColor Color() const;
    void SetColor(const QColor &color);
    // The editor's hint: the document path in the HTML editor.
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint) { m_hint = hint; }
    // Keys that belong to the window's commands: the editor lets the window's shortcut have
    // them instead of handling them itself (Tab, Enter, Ctrl+V ...).
    QList<QKeySequence> MenuKeys() const { return m_menuKeys; }
    void SetMenuKeys(const QList<QKeySequence> &keys) { m_menuKeys = keys; }

    // Copies undo limit, scroll bars, word wrap, Tab and Return acceptance, hide-selection,
    // hints, plain-text mode, font, colour and the menu keys from another editor.
    void AssignSettings(const TRxRichEdit &from);
    // Takes over another editor's drag, key, not-found and link hooks (each flag one group).
    void AssignDragHooks(const TRxRichEdit &from);
    void AssignKeyHooks(const TRxRichEdit &from);

    // Find ---------------------------------------------------------------------------------
    // The position of the first match of `text` in [start, start + length), searching
    // forward (or backward with stBackward); -1 when there is none.
    int FindText(const QString &text, int start, int length, int options) const;
    // Finds the next match after the selection (before it with stBackward), selects it and
    // returns true; emits TextNotFound and returns false when there is none.
    bool FindNext(const QString &text, int options);

    // Files --------------------------------------------------------------------------------
    // Files up to this size load in one step; larger ones in slices (OpenFromFile).
    static constexpr qint64 SliceLoadFrom = 4 * 1024 * 1024;
    // Opens a windows-1250 file into an empty editor. A small file loads at once as
    // LoadFromFile does. A larger one is opened now (a file that cannot be opened is reported
    // here) and read by a thread of its own; its first screen is shown at once and the rest
    // is decoded and appended in slices from the event loop as it arrives, so that the window
    // keeps answering. Until the end of that load the document is loading (IsLoading): it is
    // read-only, not modified, keeps no undo steps and sends no Change; every member that
    // hands out or replaces the whole text (Text, Lines, LinesCrLf, TextLength, FindText,
    // FindNext, SetText, SetSelText, SaveToFile, CanEncode, Contents) first finishes the load
    // (WaitLoaded), so no caller ever sees or writes half a document. A read that fails on
    // the way empties the editor and emits LoadFailed; those members raise the reason from
    // then on. Destroying the editor stops the load. False with the reason when the file
    // cannot be opened; the editor is then unchanged.
    bool OpenFromFile(const QString &fileName, QString *errorText = nullptr);
    bool IsLoading() const { return m_load != nullptr; }
    // Finishes a running load now: the window still paints (the progress shows) but takes no
    // input meanwhile, so nothing can close the document under the caller. Returns at once
    // when nothing is loading; raises Exception with the reason when the file's read failed.
    void WaitLoaded() const;
    // Loads a windows-1250 file, replacing the text (a running load is stopped). On failure the text stays as it was and false is returned
    // with the reason. The line-break style of the file is kept for SaveToFile.
    bool LoadFromFile(const QString &fileName, QString *errorText = nullptr);
    // Writes the text with the kept line-break style (CR LF unless an LF-only file was
    // loaded). Characters outside windows-1250 are written as "?": callers ask first with
    // CanEncode(). False with the reason when the file cannot be written.
    bool SaveToFile(const QString &fileName, QString *errorText = nullptr) const;
    bool CanEncode() const;
    // The whole text with the line-break style it is written with, handed out together once
    // the load has finished: a break style read apart from the text could be the one from
    // before a running load ended.
    TextFile::Decoded Contents() const;
    // The selected text with the document's line-break style (for writing it to a file).
    TextFile::Decoded SelContents() const;
    // The line-break style the text is written with (that of a running load is known only at
    // its end).
    TextFile::LineBreak LineBreaks() const { return m_breaks; }

    // The menu shown on a right click (the document tab's menu); the standard menu when none.
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // The program-wide insert/overwrite toggle.
    static bool Overwriting();
    static void SetOverwriting(bool overwrite);

    // Hooks with answers by reference (the forms' event handlers) --------------------------
    // Key down: set key to 0 to swallow the key.
    std::function<void(TRxRichEdit *sender, int &key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // Key press (a typed character): set key to 0 to swallow it.
    std::function<void(TRxRichEdit *sender, QChar &key)> OnKeyPress;
    // Drag over: set accept to take the drop in OnDragDrop instead of the default text drop.
    std::function<void(TRxRichEdit *sender, const QMimeData *data, QPoint pos, bool &accept)> OnDragOver;
    std::function<void(TRxRichEdit *sender, const QMimeData *data, QPoint pos)> OnDragDrop;

signals:
    // The text changed (typing, deleting, undo, program edits).
    void Change();
    void SelectionChange();
    void TextNotFound(const QString &text);
    // A click on a web address in the text.
    void URLClick(const QString &url);
    // A sliced load went on (percent of the file's bytes) and ended.
    void LoadProgress(int percent);
    void Loaded();
    // A sliced load could not read the file to its end (the reason): the editor is empty.
    void LoadFailed(const QString &reason);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    // Cut, copy and drag hand out the selected characters exactly (no-break spaces stay).
    QMimeData *createMimeDataFromSelection() const override;

private:
    class FileReader;
    struct SliceLoad;
    // A slice is a fixed amount of work: at most this many bytes and lines of the file (or one
    // line, when a line is longer), whatever the clock says, so that no slice runs long on a
    // busy machine. From the event loop, slices follow each other while the turn has taken
    // less than the budget (at least one), then the window answers; a command that waits for
    // the end of the load takes a longer turn.
    static constexpr qsizetype SliceBytes = 256 * 1024;
    static constexpr int SliceLines = 4096;
    static constexpr int SliceBudgetMs = 20;
    static constexpr int WaitBudgetMs = 150;
    // Appends slices of what has arrived for about budgetMs (at least one); false when nothing
    // could be appended.
    bool loadSlices(int budgetMs);
    // Appends the next slice of what has arrived; false when nothing could be appended.
    bool loadSlice();
    void endLoad();
    void failLoad();
    void stopLoad();
    int loadedLength() const { return document()->characterCount() - 1; }
    void onUndoCommandAdded();
    void applyOverwrite();
    void applySelectionPalette(bool focused);
    QString urlAt(int pos) const;
    bool isMenuKey(const QKeyEvent *e) const;
    bool hookAccepts(const QMimeData *data, QPoint pos);

    int m_pendingKind = utUnknown;
    // The kind of every undo step (oldest first) and of every redo step (next one last).
    std::vector<int> m_undoKinds;
    std::vector<int> m_redoKinds;
    QPointer<QMenu> m_popupMenu;
    int m_undoLimit = 100;
    bool m_wantTabs = true;
    bool m_wantReturns = true;
    bool m_hideSelection = true;
    bool m_showHint = false;
    bool m_plainText = true;
    TScrollStyle m_scrollBars = ssBoth;
    QString m_hint;
    QList<QKeySequence> m_menuKeys;
    TextFile::LineBreak m_breaks = TextFile::LineBreak::CrLf;
    bool m_dropIsOurs = false;
    QPoint m_pressPos;
    std::unique_ptr<SliceLoad> m_load;
    QString m_loadError;
    QTimer m_loadTimer;
};
