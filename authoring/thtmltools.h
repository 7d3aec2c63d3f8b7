#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TRxRichEdit;

// The text conversions of the "&HTML" menu and the HTML compressor command. Every
// conversion writes into the active editor by replacing its selection (or its whole text) in
// one undoable step.
class THtmlTools : public QObject
{
    Q_OBJECT
public:
    struct Context {
        QWidget *window = nullptr;
        std::function<TRxRichEdit *()> activeEditor;
        std::function<QString()> upperTags;    // the tag-case option ("TRUE" upper-cases)
        std::function<QString()> indentText;   // the indent step
        std::function<QString()> templateHead; // each line followed by CR LF
        std::function<QString()> templateFoot;
        std::function<QString()> iniFileName;  // the configuration file
        std::function<void(const QString &)> openFile;
        std::function<void(const QString &, bool ask)> reloadFile;
        std::function<void(const QString &)> addRecentFile;
    };

    explicit THtmlTools(Context context, QObject *parent = nullptr);

    // Removes every HTML tag from the active document ("O&dstranit HTML značky"); also the
    // hidden "Zvýraznit HTML značky".
    void delHTMLItem1Click();
    void SyntaxHTMLScan() { delHTMLItem1Click(); }
    // Plain text to HTML lines: the selection, or the whole text framed by the page template.
    void KonvHTMLItem1Click();
    // The selected lines as the rows of a table.
    void mmKONVTEXTTABLEClick();
    // The "&HTML" menu opens: the table conversion needs a selection, the compressor a
    // document saved under a name.
    void HTMLItem1Click(QAction *mmKONVTEXTTABLE, QAction *mmKOMPRESE);
    // "Úprava HTML kódu": compresses the active document's file on disk, over it or beside it
    // as "<name>.comp", and can then put non-breaking spaces after one-letter words in the
    // editor.
    void mmKOMPRESEClick();

private:
    static void replaceAll(TRxRichEdit *editor, const QString &text);
    Context m_context;
};
