// The new-page wizard in the main window: File "&Nový..." (Ctrl+N), "Nová &stránka"
// (Ctrl+Shift+N) and the first button of the "Základní" tool page.
#include "tmainform.h"

#include "guarded.h"
#include "tfrmbody.h"

#include <QCoreApplication>
#include <QToolBar>

namespace {

// Holds the new-from-template option off while the wizard's document is made, and gives
// the remembered value back however that ends.
class TemplateOff
{
public:
    explicit TemplateOff(bool &option) : m_option(option), m_saved(option) { m_option = false; }
    ~TemplateOff() { m_option = m_saved; }
    TemplateOff(const TemplateOff &) = delete;
    TemplateOff &operator=(const TemplateOff &) = delete;

private:
    bool &m_option;
    bool m_saved;
};

} // namespace

void TMainForm::Novstrnka1Click()
{
    TfrmBODY::Context ctx;
    ctx.upperTags = MarkupFlag(m_options.UpperTags);
    ctx.hexColors = MarkupFlag(m_options.HexColors);
    ctx.newDocument = [this]() -> TRxRichEdit * {
        const TemplateOff off(m_options.NewFromTemplate);
        mmNewClick();
        return ActiveEditor();
    };
    TfrmBODY wizard(ctx, this);
    wizard.exec();
}

// The wizard's button leads the "Základní" tool page, before the tag buttons.
void InstallNewPageButton(TMainForm *form)
{
    auto *bar = form->PageHTML() ? form->PageHTML()->findChild<QToolBar *>(QStringLiteral("tb_tabZakladni")) : nullptr;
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
