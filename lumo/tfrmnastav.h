#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QKeySequenceEdit;
class QLineEdit;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TFormStorage;
class TRxRichEdit;

namespace Lumo {
class TMainForm;

// The settings dialog: launchers for the program, the template font and colours, and the
// user tags (four index-parallel lists stored in the registry whenever the dialog closes).
class TfrmNASTAV : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNASTAV(TMainForm *mainForm);

    void cmbColorChange();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void lstZNACKYClick();
    void Edit1Change();
    void HotKey2Exit();
    void showKeyOwner();
    void memoSTARTChange();
    void memoENDChange();
    void RxSpeedButton1Click();
    void RxSpeedButton2Click();
    void btnOKClick();
    void btnSTORNOClick();

    // A shortcut to `target`: `linkPath` must end in ".lnk" (any letter case); the desktop
    // launcher is written beside it under the same base name with ".desktop" in its place.
    // False with the reason shown when it cannot.
    bool MakeLink(const QString &target, const QString &arguments, const QString &linkPath,
                  const QString &description);

    QTabWidget *PageControl1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QListWidget *lstTextBarva = nullptr;
    QComboBox *cmbColor = nullptr;
    TRxRichEdit *edit_vzor = nullptr;
    QListWidget *lstZNACKY = nullptr;
    QToolButton *RxSpeedButton1 = nullptr, *RxSpeedButton2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QKeySequenceEdit *HotKey2 = nullptr;
    // Names the command that keeps the chosen key (the user tag then gets none).
    QLabel *lblKeyTaken = nullptr;
    QPlainTextEdit *memoSTART = nullptr, *memoEND = nullptr;
    QPushButton *btnOK = nullptr, *btnSTORNO = nullptr;
    QStringList StrHOTKEYS, StrSTART, StrEND;
    TFormStorage *FormStorage1 = nullptr;

    // The folder of a shell-folder value ("SendTo", "Desktop"); when the registry names none:
    // the user's applications folder for "SendTo", the desktop folder for "Desktop".
    static QString ShellFolder(const QString &valueName);
    static QString LauncherText(const QString &target, const QString &arguments, const QString &name,
                                const QString &description);

    // The sixteen standard colours, black to white, with their Czech names.
    static QList<QPair<QString, QColor>> StandardColors();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The constructor's parts, in the order the controls are made (the order keys reach them).
    void buildGeneralPage();
    void buildFontsPage();
    void buildTagsPage();
    QDialogButtonBox *buildButtons();
    void connectHandlers();
    void bindStorage();
    void FormCreate();
    // The fields take the highlighted entry's name, shortcut and texts.
    void loadSelected();
    int selected() const;
    void setColorBox(const QColor &color);
    void setEditsEnabled(bool enabled);

    TMainForm *m_main;
    bool m_loading = false;
};

} // namespace Lumo
