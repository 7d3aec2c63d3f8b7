/*
 * Installs the HTML tools, the special characters panel and the alias chooser into the main
 * window. Each object is found again by its object name on a later call, so a repeated call reuses
 * it instead of creating a second one. The tools and the chooser reach the window only through
 * lambdas that ask it at call time, so the active editor and the options are always those of the
 * moment a tool runs. The two creation steps at the end are the window's entry points. The
 * settings dialog's closing runs InstallAliases again. The panel handlers do nothing until
 * InstallSpecialChars has run.
 */
#include "htmltools.h"

#include "aliasfile.h"
#include "appdir.h"
#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "taliases.h"
#include "taliaspage.h"
#include "tfrmnastaveni.h"
#include "tpagecontrol.h"
#include "thtmltools.h"
#include "tmainform.h"
#include "tmrumanager.h"
#include "tspecialchars.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>

THtmlTools *InstallHtmlTools(TMainForm *form)
{
    // The object name is the lookup key: a second call returns the first instance and does not
    // connect the menu handler again, so it runs once per opening of the menu.
    if (auto *existing = form->findChild<THtmlTools *>(QStringLiteral("HtmlTools")))
        return existing;
    THtmlTools::Context c;
    c.window = form;
    c.activeEditor = [form] { return form->ActiveEditor(); };
    c.upperTags = [form] { return MarkupFlag(form->Options().UpperTags); };
    c.indentText = [form] { return form->Options().IndentText; };
    c.templateHead = [form] { return form->FTemplateHead(); };
    c.templateFoot = [form] { return form->FTemplateFoot(); };
    c.iniFileName = [] { return TMainForm::INIFileName(); };
    c.openFile = [form](const QString &f) { form->OpenFile(f); };
    c.reloadFile = [form](const QString &f, bool ask) { form->ReloadFile(f, ask); };
    c.addRecentFile = [form](const QString &f) { form->AddRecentFile(f); };
    auto *tools = new THtmlTools(c, form);
    tools->setObjectName(QStringLiteral("HtmlTools"));

    if (QMenu *html = form->Menu(QStringLiteral("HTMLItem1"))) {
        // The two commands are looked up at each opening of the menu, not once at install.
        QObject::connect(html, &QMenu::aboutToShow, tools, Guarded([form, tools] {
            tools->HTMLItem1Click(form->Command(QStringLiteral("mmKONVTEXTTABLE")),
                                  form->Command(QStringLiteral("mmKOMPRESE")));
        }));
    }
    return tools;
}

TSpecialChars *InstallSpecialChars(TMainForm *form)
{
    auto *sc = form->findChild<TSpecialChars *>(QStringLiteral("SpecialChars"));
    if (!sc) {
        sc = new TSpecialChars(form->scrbSPEC(), [form] { return form->ActiveEditor(); }, form);
        sc->setObjectName(QStringLiteral("SpecialChars"));
        QAction *item = form->Command(QStringLiteral("itemSPEC"));
        QAction *button = form->Command(QStringLiteral("specButton"));
        // Made checkable so that it can mirror the item's check mark.
        if (button)
            button->setCheckable(true);
        if (item) {
            // The menu item's own check mark is the state; the button follows it, also when
            // the stored state is restored at start.
            QObject::connect(item, &QAction::toggled, sc, Guarded([button](bool on) {
                if (button)
                    button->setChecked(on);
            }));
        }
    }
    // Runs on every call, the first and any repeated one alike; a non-empty refusal text is shown
    // as an error.
    const QString refusal = sc->LoadSpecialChars(AppDir::findNoCase(GetAppDir(), QStringLiteral("special.dat")));
    if (!refusal.isEmpty())
        MsgBox::error(refusal, form);
    return sc;
}

TAliases *InstallAliases(TMainForm *form)
{
    auto *aliases = form->findChild<TAliases *>(QStringLiteral("Aliases"));
    if (!aliases) {
        // The chooser is a two-column list; it takes the place of the window's plain one.
        delete form->lv_1();
        form->Setlv_1(nullptr);
        TAliases::Context c;
        c.activeEditor = [form] { return form->ActiveEditor(); };
        c.aliasFile = [] { return AliasFile::FileName(GetAppDir()); };
        aliases = new TAliases(c, form, form);
        aliases->setObjectName(QStringLiteral("Aliases"));
        if (form->editvzor2()) {
            // Document editors copy the template editor's key hook when they are created.
            QPointer<TAliases> guard(aliases);
            auto previous = form->editvzor2()->OnKeyDown;
            form->editvzor2()->OnKeyDown = [guard, previous](TRxRichEdit *sender, int &key, Qt::KeyboardModifiers shift) {
                if (guard)
                    guard->editvzor2KeyDown(sender, key, shift);
                // The chooser sets the key to 0 when it uses it, so the previous hook only sees
                // keys the chooser left alone.
                if (key != 0 && previous)
                    previous(sender, key, shift);
            };
        }
    }
    aliases->LoadAliases();

    // The settings dialog's page "Aliasy"; closing the dialog in any way reloads the chooser,
    // so aliases added or deleted there take effect for Ctrl+J.
    QPointer<TMainForm> owner(form);
    // The static hook is replaced on every call, not chained. Only a dialog with more than eleven
    // pages gets the alias page, placed at index 11.
    TfrmNastaveni::AliasPageHook = [owner](TfrmNastaveni *dlg) {
        if (dlg->Pages.size() <= 11)
            return;
        auto *page = new TAliasPage([] { return AliasFile::FileName(GetAppDir()); });
        dlg->Pages[11]->SetControl(page);
        // The dialog is the connection's context, so the connection ends with the dialog.
        // Reinstalling finds the existing chooser, reloads it and sets the hook again.
        QObject::connect(dlg, &QDialog::finished, dlg, Guarded([owner] {
            if (owner)
                InstallAliases(owner);
        }));
    };
    return aliases;
}

namespace {

// Null until InstallSpecialChars has run, which makes both handlers below do nothing.
TSpecialChars *specialChars(TMainForm *form)
{
    return form->findChild<TSpecialChars *>(QStringLiteral("SpecialChars"));
}

} // namespace

void itemSPECClick(TMainForm *form)
{
    if (TSpecialChars *sc = specialChars(form)) {
        QAction *item = form->Command(QStringLiteral("itemSPEC"));
        // Choosing the item has just turned its check mark: the panel follows it.
        sc->itemSPECClick(item, form->Command(QStringLiteral("specButton")), item && item->isChecked());
    }
}

void specButtonClick(TMainForm *form)
{
    // The new state is the opposite of the panel's visibility: a shown panel gives false (hide); a
    // hidden or absent panel gives true (show).
    if (TSpecialChars *sc = specialChars(form))
        sc->itemSPECClick(form->Command(QStringLiteral("itemSPEC")), form->Command(QStringLiteral("specButton")),
                          !(form->scrbSPEC() && !form->scrbSPEC()->isHidden()));
}

void LoadSpecialCharsStep(TMainForm *form)
{
    // The conversions and the compressor are put in place first, then the panel.
    InstallHtmlTools(form);
    InstallSpecialChars(form);
}

void LoadAliasesStep(TMainForm *form)
{
    InstallAliases(form);
    // Checked here and not in InstallAliases, so reloads caused by closing the settings dialog
    // report nothing.
    const QString refusal = AliasFile::RefusalText(AliasFile::FileName(GetAppDir()));
    if (!refusal.isEmpty())
        MsgBox::error(refusal, form);
}
