#pragma once

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TAliasPage;

// The alias dialogs ("Alias"): name, description and text of one alias. Tform2 adds a new
// alias; Teform2 is prefilled from the alias selected on the page and replaces it.
class TAliasForm : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *Edit1 = nullptr; // "Alias:"
    QLineEdit *Edit2 = nullptr; // "Popis:"
    QPlainTextEdit *Memo1 = nullptr; // "Text:"
    QPushButton *Button1 = nullptr;  // "O&K"
    QPushButton *Button2 = nullptr;  // "Storno"

protected:
    TAliasForm(TAliasPage *page, QWidget *parent);
    void Button2Click() { reject(); }
    TAliasPage *m_page;
};

class Tform2 : public TAliasForm
{
    Q_OBJECT
public:
    Tform2(TAliasPage *page, QWidget *parent = nullptr);
    void Button1Click();
};

class Teform2 : public TAliasForm
{
    Q_OBJECT
public:
    Teform2(TAliasPage *page, QWidget *parent = nullptr);
    void Button1Click();

private:
    void FormCreate();
    int m_index = -1;
};

// The page "Aliasy" of the settings dialog: the aliases of "alias.dat" with their text, and
// the commands that add, edit and delete them. The list and StrAlias (the section names) stay
// index-parallel. Whoever closes the settings dialog reloads the main window's chooser.
class TAliasPage : public QWidget
{
    Q_OBJECT
public:
    // `aliasFile` gives the path of "alias.dat".
    explicit TAliasPage(std::function<QString()> aliasFile, QWidget *parent = nullptr);

    // Fills StrAlias and the list from the file (run when the settings dialog is created).
    void LoadList();
    void lv_1Click();
    void Button4Click();
    void btnEDITClick();
    void Button5Click();

    QString aliasFile() const { return m_aliasFile(); }
    // The entry and section name that the dialogs add; `replace` >= 0 changes that entry in
    // place instead (an edited alias keeps its place, as in the file).
    void addEntry(const QString &alias, const QString &description, int replace = -1);
    void showAliasText(int index);

    QLabel *Label10 = nullptr; // "Šablony:"
    QTreeWidget *lv_1 = nullptr;
    QLabel *Label11 = nullptr; // "Text:"
    QPlainTextEdit *Memo5 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *btnEDIT = nullptr;
    QPushButton *Button5 = nullptr;
    QStringList StrAlias;

private:
    std::function<QString()> m_aliasFile;
};
