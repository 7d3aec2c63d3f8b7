#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QTreeWidget;
class TMainForm;
class TRxRichEdit;
class TTabSheet;
class TfrmNahradAll;

// The editing commands of the main window: the Edit menu, its tool-bar buttons and hidden
// keys, the quick-find box, text statistics, extended replace and charset conversion. Every
// command works on the active editor and changes text through the editor's selection, so the
// change is undoable and marks the document modified.
class TEditCommands : public QObject
{
    Q_OBJECT
public:
    explicit TEditCommands(TMainForm *form);

    // The editing commands of a main window, installed once (later calls return the same).
    static TEditCommands *install(TMainForm *form);

    void mmEditClick();
    void mmUndoClick();
    void mmRedoClick();
    void mmCutClick();
    void mmCopyClick();
    void mmPasteClick();
    void mmFindClick();
    void mmFindAgainClick();
    void mmReplaceClick();
    // Raises EConvertError for a value that is not a whole number.
    void GotoItem1Click();
    void UpperItem1Click();
    void LowerItem1Click();
    void InvertItem1Click();
    void mmODSADBLOKClick();
    void mmDELODSADBLOKClick();
    void mmDELRADEKClick();
    void mmOPAKClick();
    void DateTimeItem1Click();
    void mmSelectAllClick();
    void WrapItem1Click();
    void Statistika1Click() { ShowTextStatistics(); }
    void ShowTextStatistics();
    void edtQuickFindKeyDown();
    void editvzor2TextNotFound(const QString &text);
    void editvzor2URLClick(const QString &url);

    // Extended replace.
    void mmREPLMULTIClick();
    void ReplaceInAllDocuments();
    void ResultTreeClick();
    void Zavt1Click();
    // The replace step on one editor: true when its text changed.
    bool ReplaceInEditor(TRxRichEdit *editor);

    // Charset conversion.
    void KonverzeItem1Click();

    TfrmNahradAll *frmNahradAll = nullptr;
    // The tab index of each result node, in node order.
    QStringList StrHolder1;

    // Go to line asks through this (tests answer it); false when cancelled.
    static bool (*InputQuery)(QWidget *parent, const QString &caption, const QString &prompt, QString &value);

private:
    void replaceSelectionCase(QString (*change)(const QString &));
    QTreeWidget *resultTree() const;

    TMainForm *m_form;
};

// Installs the editing commands of the main window (called from its creation).
void InstallEditCommands(TMainForm *form);
