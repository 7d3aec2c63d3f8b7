/*
 * Builds the form-result dialog: two read-only one-line fields, a list, and a single button, laid
 * out in a grid. Each label has its field as its buddy, so the label's access key moves focus to
 * that field.
 */
#include "tsubmitform.h"

#include "guarded.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TSubmitForm::TSubmitForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SubmitForm"));
    setWindowTitle(tr("Výsledek formuláře"));
    setMinimumSize(360, 280);

    ActionText = new QLineEdit(this);
    ActionText->setObjectName(QStringLiteral("ActionText"));
    ActionText->setReadOnly(true);
    MethodText = new QLineEdit(this);
    MethodText->setObjectName(QStringLiteral("MethodText"));
    MethodText->setReadOnly(true);
    ResultBox = new QListWidget(this);
    ResultBox->setObjectName(QStringLiteral("ResultBox"));
    Button1 = new QPushButton(tr("&Storno"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter presses this button and closes the dialog.
    Button1->setDefault(true);

    auto *grid = new QGridLayout(this);
    auto addLabel = [this, grid](const QString &text, QWidget *buddy, int row) {
        auto *label = new QLabel(text, this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
    };
    addLabel(tr("Akce:"), ActionText, 0);
    grid->addWidget(ActionText, 0, 1);
    addLabel(tr("Metoda:"), MethodText, 1);
    grid->addWidget(MethodText, 1, 1);
    addLabel(tr("Výsledek:"), ResultBox, 2);
    grid->addWidget(ResultBox, 2, 1);
    // Only the list row grows when the dialog is resized.
    grid->setRowStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    // The button row spans both columns; the stretch pushes the button to the right edge.
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TSubmitForm::Button1Click));
}

void TSubmitForm::Button1Click()
{
    close();
}
