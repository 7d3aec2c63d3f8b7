// The new-page wizard in the main window: File "&Nový..." (Ctrl+N), "Nová &stránka"
// (Ctrl+Shift+N) and the first button of the "Základní" tool page.
#include "tmainform.h"

#include "guarded.h"
#include "tfrmbody.h"

#include <QCoreApplication>
#include <QToolBar>

namespace {

// Holds the new-from-template option at "FALSE" while the wizard's document is made, and
// gives the remembered value back however that ends.
class TemplateOff
{
public:
    TemplateOff() : m_saved(NewFromTemplate) { NewFromTemplate = QStringLiteral("FALSE"); }
    ~TemplateOff() { NewFromTemplate = m_saved; }
    TemplateOff(const TemplateOff &) = delete;
    TemplateOff &operator=(const TemplateOff &) = delete;

private:
    QString m_saved;
};

} // namespace

void TMainForm::Novstrnka1Click()
{
    TfrmBODY::Context ctx;
    ctx.upperTags = FUpperTags;
    ctx.hexColors = FHexColors;
    ctx.newDocument = [this]() -> TRxRichEdit * {
        const TemplateOff off;
        mmNewClick();
        return ActiveEditor();
    };
    TfrmBODY wizard(ctx, this);
    wizard.exec();
}

// The wizard's button leads the "Základní" tool page, before the tag buttons.
void InstallNewPageButton(TMainForm *form)
{
    auto *bar = form->PageHTML ? form->PageHTML->findChild<QToolBar *>(QStringLiteral("tb_tabZakladni")) : nullptr;
    if (!bar)
        return;
    const QString hint = QCoreApplication::translate("TMainForm", "Nová stránka");
    auto *a = new QAction(hint, bar);
    a->setObjectName(QStringLiteral("ToolButton1"));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    QObject::connect(a, &QAction::triggered, form, Guarded(form, &TMainForm::Novstrnka1Click));
    QAction *first = bar->actions().value(0);
    bar->insertAction(first, a);
    if (first)
        bar->insertSeparator(first);
}
