#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTreeWidget;
class QWidget;
class TRxRichEdit;

// Aliases in the documents: Ctrl+J after a word replaces the word with the text of the alias
// of that name; for any other word the chooser list `lv_1` opens at the caret and inserts the
// alias picked there. The chooser lists the sections of "alias.dat" and is reloaded by
// LoadAliases (at start and whenever the settings dialog closes).
class TAliases : public QObject
{
    Q_OBJECT
public:
    struct Context {
        std::function<TRxRichEdit *()> activeEditor;
        std::function<QString()> aliasFile;
    };

    // The chooser is created hidden as a child of `area` (the window over whose document
    // area it opens).
    TAliases(Context context, QWidget *area, QObject *parent = nullptr);

    void LoadAliases();
    // The key-down hook of the document editors: Ctrl+J (exactly Ctrl) expands an alias and
    // swallows the key; every other key is left alone.
    void editvzor2KeyDown(TRxRichEdit *editor, int &key, Qt::KeyboardModifiers shift);
    void lv_1DblClick();
    void lv_1KeyUp(int key);

    QTreeWidget *lv_1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeChooser(TRxRichEdit *editor);
    void hideChooser(TRxRichEdit *editor);
    Context m_context;
    QWidget *m_area = nullptr;
};
