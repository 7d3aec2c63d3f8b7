#pragma once

#include "colortable.h"
#include "tagmarkup.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QMimeData;
class QWidget;
class TRxRichEdit;
class TfrmSEZNAMTAGU;

// The tag commands of the main window: fixed markup from the tag tool buttons and the
// "&HTML" menu, the generic tag command over the list of all tags, the colour panels,
// files dropped from the file panel, the per-tag dialogs and F4. Every command writes into
// the active editor by replacing its selection as one undo step and places the caret as
// the command says.
class TTagCommands : public QObject
{
    Q_OBJECT
public:
    struct Context {
        QWidget *window = nullptr;
        std::function<TRxRichEdit *()> activeEditor;
        std::function<TagMarkup::TagOptions()> options;
        // The program folder (ending in "/").
        std::function<QString()> appDir;
        // The file panel's folder (ending in "/") and its file list lstSoubory.
        std::function<QString()> filePanelFolder;
        std::function<QAbstractItemView *()> fileList;
    };

    explicit TTagCommands(Context context, QObject *parent = nullptr);
    ~TTagCommands() override;

    QString TagCase(const QString &s) const;
    TfrmSEZNAMTAGU *list() const { return m_list; }

    // Handlers; `x` is the argument the component's name gives (its fifth character on).
    void btn_BClick(const QString &x);
    void btn_H1Click(const QString &x);
    void btn_VetsiClick();
    void btn_MensiClick();
    void btn_BRClick();
    void btn_NBSPClick();
    void btn_PClick();
    void btn_CENTERClick();
    void btn_definiceClick();
    void btn_ASP1Click(QChar digit);
    void btn_SUBMITClick(const QString &x);
    void pnlBlackClick3(TColor color);
    void Panel1Click();
    void VlozitHTML(const QString &text);
    void Seznamtag1Click();
    void mmEDITHTMLClick();
    void EditTagDialog(const QString &fileName, bool editMode);

    // Drops onto a document editor: only a drag that the file panel's list started is taken
    // (the data of the drag it is running); text drags keep the editor's own behaviour.
    bool editvzor2DragOver(const QMimeData *data) const;
    void editvzor2DragDrop(TRxRichEdit *editor);

private:
    // Replaces the selection and places the caret as the insertion says.
    static void apply(TRxRichEdit *editor, const TagMarkup::Insertion &ins);
    TagMarkup::TagOptions options() const;
    QString appDir() const;

    Context m_context;
    TfrmSEZNAMTAGU *m_list = nullptr;
    TColor m_lastColor = Colors::clBlack;
};
