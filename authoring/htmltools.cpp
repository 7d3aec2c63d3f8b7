/*
 * Wires the HTML tools into the main window. A Context of lambdas reads the form's fields and
 * calls its methods at the moment a tool runs, so later option changes are seen. The tools object
 * is parented to the form, and the named commands and the HTML menu's opening are connected to its
 * handlers.
 */
#include "htmltools.h"

#include "thtmltools.h"
#include "tmainform.h"
#include "tmrumanager.h"

#include <QAction>
#include <QMenu>

THtmlTools *InstallHtmlTools(TMainForm *form)
{
    THtmlTools::Context c;
    c.window = form;
    c.activeEditor = [form] { return form->ActiveEditor(); };
    c.upperTags = [form] { return form->FUpperTags; };
    c.indentText = [form] { return form->FIndentText; };
    c.templateHead = [form] { return form->FTemplateHead; };
    c.templateFoot = [form] { return form->FTemplateFoot; };
    c.iniFileName = [] { return TMainForm::INIFileName(); };
    c.openFile = [form](const QString &f) { form->OpenFile(f); };
    c.reloadFile = [form](const QString &f, bool ask) { form->ReloadFile(f, ask); };
    c.addRecentFile = [form](const QString &f) {
        if (form->RecentMenu)
            form->RecentMenu->Add(f);
    };
    auto *tools = new THtmlTools(c, form);
    tools->setObjectName(QStringLiteral("HtmlTools"));

    // A command the form does not know is skipped without a connection, so a missing menu or
    // speed-bar item leaves the others working.
    auto bind = [form, tools](const char *name, void (THtmlTools::*handler)()) {
        if (QAction *a = form->Command(QLatin1String(name)))
            QObject::connect(a, &QAction::triggered, tools, handler);
    };
    // Each menu item and its speed-bar twin share one handler.
    bind("delHTMLItem1", &THtmlTools::delHTMLItem1Click);
    bind("SpeedItem8", &THtmlTools::delHTMLItem1Click);
    bind("ZvraznitHTML1", &THtmlTools::SyntaxHTMLScan);
    bind("KonvHTMLItem1", &THtmlTools::KonvHTMLItem1Click);
    bind("SpeedItem10", &THtmlTools::KonvHTMLItem1Click);
    bind("mmKONVTEXTTABLE", &THtmlTools::mmKONVTEXTTABLEClick);
    bind("KonvTabButton", &THtmlTools::mmKONVTEXTTABLEClick);
    bind("mmKOMPRESE", &THtmlTools::mmKOMPRESEClick);
    if (QMenu *html = form->Menu(QStringLiteral("HTMLItem1"))) {
        // Each opening of the menu looks the two commands up again and passes them to
        // HTMLItem1Click.
        QObject::connect(html, &QMenu::aboutToShow, tools, [form, tools] {
            tools->HTMLItem1Click(form->Command(QStringLiteral("mmKONVTEXTTABLE")),
                                  form->Command(QStringLiteral("mmKOMPRESE")));
        });
    }
    return tools;
}
