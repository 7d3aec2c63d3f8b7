#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace Lumo {

// The About box: name and version, the maker and contact links, and on a second tab the
// information file of the current interface language when the program folder holds one.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    void OKButtonClick();
    void lblHlavniClick();
    void lblEmailClick();
    void lblHomepageClick();

    // The interface language code the language menu stored for this program ("CSY" when none).
    static QString LanguageCode();
    // program folder + "orvn_" + code + ".txt"
    static QString InfoFileName(const QString &code);

    QPushButton *OKButton = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *lblHlavni = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblHomepage = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void FormCreate();
};

} // namespace Lumo
