// The main window's side of the table, select and list wizards: their menu items, the
// wizard buttons on the tag pages' tool bars, and the run that puts the built block into
// the active document.

#include "tablewizards.h"

#include "exception.h"
#include "guarded.h"
#include "msgbox.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "twizardforms.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

#include <functional>

namespace {

// Runs the wizard modally; on OK builds the block and inserts it. A block that cannot be
// built (a bad option count) shows the conversion error and keeps the wizard open.
template <class Form>
void runWizard(TMainForm *form, const std::function<QString(const Form &)> &build)
{
    TRxRichEdit *editor = form->ActiveEditor();
    if (!editor)
        return;
    Form dlg(form);
    for (;;) {
        if (dlg.exec() != QDialog::Accepted)
            return;
        try {
            InsertWizardBlock(form->ActiveEditor(), build(dlg));
            return;
        } catch (const Exception &e) {
            MsgBox::error(e.Message, &dlg);
        }
    }
}

void openSelect(TMainForm *form)
{
    runWizard<TfrmSELECT>(form, [form](const TfrmSELECT &d) {
        return WizardMarkup::BuildSelectMarkup(d.Params(MarkupFlag(form->Options().UpperTags)));
    });
}

// A wizard button on a tag page's tool bar, first or last.
void addButton(TMainForm *form, const char *bar, const char *name, const QString &hint, bool first,
               std::function<void()> handler)
{
    auto *tb = form->findChild<QToolBar *>(QString::fromLatin1(bar));
    if (!tb)
        return;
    auto *a = new QAction(hint, tb);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    QObject::connect(a, &QAction::triggered, form, Guarded(std::move(handler)));
    QAction *before = first && !tb->actions().isEmpty() ? tb->actions().constFirst() : nullptr;
    tb->insertAction(before, a);
    if (before)
        tb->insertSeparator(before);
}

} // namespace

void Novtabulka1Click(TMainForm *form)
{
    runWizard<TfrmTable>(form, [form](const TfrmTable &d) {
        const OrvaneOptions &o = form->Options();
        return WizardMarkup::BuildTableMarkup(d.Params(MarkupFlag(o.UpperTags), MarkupFlag(o.HexColors), o.IndentText));
    });
}

void btn_NovySeznamClick(TMainForm *form)
{
    runWizard<TfrmSeznam>(form, [form](const TfrmSeznam &d) {
        return WizardMarkup::BuildListMarkup(d.Params(MarkupFlag(form->Options().UpperTags)));
    });
}

void InstallTableWizards(TMainForm *form)
{
    auto table = [form] { Novtabulka1Click(form); };
    auto select = [form] { openSelect(form); };
    auto list = [form] { btn_NovySeznamClick(form); };
    addButton(form, "tb_tabTabulky", "btn_QuickTable", QCoreApplication::translate("TMainForm", "Nová tabulka"), true,
              table);
    addButton(form, "tb_tabFormulare", "btn_SELECT", QCoreApplication::translate("TMainForm", "Výběr"), false, select);
    addButton(form, "tb_tabSeznamy", "btn_NovySeznam", QCoreApplication::translate("TMainForm", "Nový seznam"), true,
              list);
    if (auto *menu = form->findChild<QMenu *>(QStringLiteral("Formule1"))) {
        auto *a = menu->addAction(QCoreApplication::translate("TMainForm", "Výběr"));
        a->setObjectName(QStringLiteral("itm_SELECT"));
        QObject::connect(a, &QAction::triggered, form, Guarded(select));
    }
}
