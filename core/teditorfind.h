#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TRxRichEdit;

// The find and replace dialogs that belong to one document editor. They are created on
// first use, stay modeless beside the editor and remember the editor's last search, which
// "find again" repeats. A search that finds nothing raises the editor's TextNotFound event.
// Free of the main window, so any editor of either program can have them.
class TEditorFind : public QObject
{
    Q_OBJECT
public:
    // The editor's find state, created when first asked for.
    static TEditorFind *of(TRxRichEdit *editor);
    // The dialogs go with the editor.
    ~TEditorFind() override;

    // Opens the find (replace) dialog; a non-empty selection becomes the search text, the
    // replacement stays as it was.
    void ShowFind();
    void ShowReplace();
    // Repeats the last search. False when there was none or its text is empty.
    bool HasSearch() const;
    bool FindAgain();

    // The dialogs once created (tests).
    QDialog *FindDialog() const { return m_find; }
    QDialog *ReplaceDialog() const { return m_replace; }

    // One search of the dialogs: from the selection on (back with `backward`).
    bool FindNext(const QString &text, int options);
    // Replaces the selection when it is a match of `text`, then finds the next match.
    bool Replace(const QString &text, const QString &replacement, int options);
    // Replaces every match from the start of the text as one step; the number replaced.
    int ReplaceAll(const QString &text, const QString &replacement, int options);

private:
    explicit TEditorFind(TRxRichEdit *editor);
    struct Fields;
    QDialog *build(bool replace);
    // The parts of build(), in the order the controls are made (the order keys reach them).
    Fields buildFields(QDialog *d, QVBoxLayout *left, bool replace);
    QVBoxLayout *buildButtons(QDialog *d, const Fields &fields, bool replace);
    void takeSelection(QDialog *dialog);

    TRxRichEdit *m_editor;
    QPointer<QDialog> m_find;
    QPointer<QDialog> m_replace;
    QString m_lastText;
    int m_lastOptions = 0;
};
