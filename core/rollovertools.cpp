/*
 * Builds the rollover command object from callbacks into the main window and binds two actions on
 * the DHTML tag page's tool bar to its handlers. The callbacks read the window's state each time
 * they run, so option changes made after installation are seen.
 */
#include "rollovertools.h"

#include "guarded.h"
#include "mainroutines.h"
#include "tagtools.h"
#include "tdeferredtoolbar.h"
#include "tmainform.h"
#include "trollovercommands.h"

#include <QCoreApplication>

void InstallRollover(TMainForm *form)
{
    TRolloverCommands::Context ctx;
    ctx.window = form;
    ctx.activeEditor = [form] { return form->ActiveEditor(); };
    ctx.upperTags = [form] { return MarkupFlag(form->Options().UpperTags); };
    ctx.linkSlash = [form] { return form->Options().LinkSlash; };
    ctx.appDir = [] { return GetAppDir(); };
    ctx.filePanelFolder = [form] { return FilePanelFolder(form); };
    ctx.randomName = [] { return RandomName(); };
    // The commands are made even when the page has no bar, and they keep their object name.
    auto *commands = new TRolloverCommands(ctx, form);
    commands->setObjectName(QStringLiteral("RolloverCommands"));

    // The same bar is returned that TagPageBar would give any other caller for this page.
    TDeferredToolBar *bar = TagPageBar(form, "tabDHTML");
    if (!bar)
        return;
    const struct {
        const char *name;
        const char *hint;
        void (TRolloverCommands::*handler)();
    } buttons[] = {
        {"ToolButton10", QT_TRANSLATE_NOOP("TMainForm", "Script pro dynamický obrázek"), &TRolloverCommands::ToolButton10Click},
        {"ToolButton13", QT_TRANSLATE_NOOP("TMainForm", "Dynamický obrázek"), &TRolloverCommands::ToolButton13Click},
    };
    for (const auto &b : buttons) {
        const QString hint = QCoreApplication::translate("TMainForm", b.hint);
        QAction *a = bar->addAction(hint);
        a->setObjectName(QString::fromLatin1(b.name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        // The button itself carries the name too (once the page is shown and the button made),
        // so it is found as the user sees it.
        bar->NameButtonAfterAction(a);
        // Because commands is the connection's context object, the connection ends when the
        // commands are destroyed.
        QObject::connect(a, &QAction::triggered, commands, Guarded(commands, b.handler));
    }
}
