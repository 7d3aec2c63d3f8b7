#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// "Výsledek formuláře": what a form of the previewed page would send, its action, its method
// and one "name=value" line per field. Shown modally and released when it closes.
class TSubmitForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSubmitForm(QWidget *parent = nullptr);

    QLineEdit *ActionText;
    QLineEdit *MethodText;
    QListWidget *ResultBox;
    QPushButton *Button1;

    void Button1Click();
};
