#pragma once

#include <QObject>

#include <functional>

class QWidget;
class TRxRichEdit;

// The two commands of the "DHTML" tool page: the rollover script into the document's head,
// and a rollover image from the dialog "Rollover obrázek". Both write into the active editor
// by replacing its selection, each insertion one undo step.
class TRolloverCommands : public QObject
{
    Q_OBJECT
public:
    struct Context {
        QWidget *window = nullptr;
        std::function<TRxRichEdit *()> activeEditor;
        // The tag-case option ("TRUE" upper-cases) and the link-slash option ("/" or "\").
        std::function<QString()> upperTags;
        std::function<QString()> linkSlash;
        // The program folder (ending in "/") and the file panel's folder (ending in "/").
        std::function<QString()> appDir;
        std::function<QString()> filePanelFolder;
        // Ten random digits, drawn once per rollover.
        std::function<QString()> randomName;
    };

    explicit TRolloverCommands(Context context, QObject *parent = nullptr);

    // Dialogs created in this run (also the cancelled ones): they number the default names.
    int FRolloverCount = 0;

    // "Script pro dynamický obrázek": the script file before the first "</head>", or at the
    // caret when there is none; the caret ends before the script. A script file that cannot
    // be read is reported and the document stays as it was.
    void ToolButton10Click();
    // "Dynamický obrázek": the dialog, then the linked picture in place of the selection and,
    // when asked for, its preload call in the body tag. The last insertion stays selected.
    void ToolButton13Click();

private:
    TRxRichEdit *editor() const;

    Context m_context;
};
