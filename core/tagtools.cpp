/*
 * Installs the HTML tag commands. It creates one TTagCommands object tied to the main window
 * through callbacks, then goes through kSubmenus in order. For each page it adds every kCommands
 * row of that page as a tool button on the page's bar and as an item in a new submenu of the HTML
 * menu. Each button and item calls run, which picks the handler from the row and takes its
 * argument from the component's name. The shortcuts made along the way are collected and given to
 * editvzor2 together with its drag hooks, and the colour panels of the colour strip are made here
 * too.
 */
#include "tagtools.h"

#include "guarded.h"
#include "mainroutines.h"
#include "tdeferredtoolbar.h"
#include "tcolorgrid.h"
#include "tfilepanel.h"
#include "tmainform.h"
#include "trxrichedit.h"
#include "ttagcommands.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>

namespace {

// Chooses which TTagCommands method run calls for a row.
enum class Handler { Generic, Pair, Bigger, Smaller, Br, Nbsp, P, Center, Definition, Asp, Input };

// One tag command: tool button and/or menu item. The argument comes from the name.
struct TagCommand {
    // Rows are matched to kSubmenus pages by string content (qstrcmp), not by pointer.
    const char *page;      // tool page object name; nullptr: menu only
    // For buttons, run takes the argument from this name unless arg is set.
    const char *button;    // tool button name ("btn_B"), or nullptr
    const char *label;     // text on the button
    const char *hint;      // button hint
    // For menu items, run takes the argument from this name unless arg is set.
    const char *item;      // menu item name, or nullptr
    const char *caption;   // menu caption
    // Parsed by QKeySequence from text; nullptr leaves the item without a key.
    const char *shortcut;  // menu shortcut
    Handler handler;
    // Needed where the item name does not hold the tag: "Font1" cut from its fifth character would
    // give "1".
    const char *arg;       // argument where the name gives none (the "&Fonty" items)
    // Puts a separator before the button, but never as the bar's first action. Menus get no
    // separator from it.
    bool separatorBefore = false;
};

// T only marks the texts for translation; tr translates them when the actions are made, in the
// same "TagTools" context.
#define T(s) QT_TRANSLATE_NOOP("TagTools", s)
// clang-format off
const TagCommand kCommands[] = {
    // "Základní"
    {"tabZakladni", "btn_B", "B", T("Tučný text"), "itm_B", T("Tučný text"), "Ctrl+B", Handler::Generic, nullptr},
    {"tabZakladni", "btn_I", "I", T("Kurzíva"), "itm_I", T("Kurzíva"), "Ctrl+I", Handler::Generic, nullptr},
    {"tabZakladni", "btn_U", "U", T("Podtržený text"), "itm_U", T("Podtržený text"), "Ctrl+U", Handler::Generic, nullptr},
    {"tabZakladni", "btn_P", "P", T("Odstavec"), "itm_P", T("Odstavec"), "Ctrl+Shift+P", Handler::P, nullptr, true},
    {"tabZakladni", "btn_BR", "BR", T("Zalomení řádku"), "itm_BR", T("Zalomení řádku"), "Ctrl+Return", Handler::Br, nullptr},
    {"tabZakladni", "btn_NBSP", "&&nbsp;", T("Nedělitelná mezera"), "itm_NBSP", T("Nedělitelná mezera"), "Ctrl+Shift+Space", Handler::Nbsp, nullptr},
    {"tabZakladni", "btn_A", "A", T("Odkaz"), "itm_A", T("Odkaz"), "Ctrl+Shift+A", Handler::Generic, nullptr, true},
    {"tabZakladni", "btn_IMG", "IMG", T("Obrázek"), "itm_IMG", T("Obrázek"), "Ctrl+Shift+I", Handler::Generic, nullptr},
    {"tabZakladni", "btn_HR", "HR", T("Vodorovná čára"), "itm_HR", T("Vodorovná čára"), "Ctrl+Shift+H", Handler::Generic, nullptr},
    {"tabZakladni", "btn_CENTER", "CENTER", T("Centrovat"), "itm_CENTER", T("Centrovat"), nullptr, Handler::Center, nullptr, true},
    {"tabZakladni", "btn_COMMENT", "<!-- -->", T("Komentář"), "itm_COMMENT", T("Komentář"), "Ctrl+Shift+K", Handler::Generic, nullptr},
    // "Fonty"
    {"tabFonty", "btn_FONT", "FONT", T("Font"), "Font1", T("Font"), nullptr, Handler::Generic, "FONT"},
    {"tabFonty", "btn_Vetsi", "+1", T("Zvětšit"), "Z", T("Zvětšit"), nullptr, Handler::Bigger, nullptr},
    {"tabFonty", "btn_Mensi", "-1", T("Zmenšit"), "Zmenit1", T("Zmenšit"), nullptr, Handler::Smaller, nullptr},
    {"tabFonty", "btn_PRE", "PRE", T("Neformátovaný text"), "Neformtovantext1", T("Neformátovaný text"), nullptr, Handler::Generic, "PRE", true},
    {"tabFonty", "btn_SUB", "SUB", T("Subscript"), "Subscript1", T("Subscript"), nullptr, Handler::Generic, "SUB"},
    {"tabFonty", "btn_SUP", "SUP", T("Superscript"), "Superscript1", T("Superscript"), nullptr, Handler::Generic, "SUP"},
    {"tabFonty", "btn_BIG", "BIG", T("Velký text"), "Velktext1", T("Velký text"), nullptr, Handler::Generic, "BIG"},
    {"tabFonty", "btn_SMALL", "SMALL", T("Malý text"), "Maltext1", T("Malý text"), nullptr, Handler::Generic, "SMALL"},
    {"tabFonty", "btn_H1", "H1", T("Header 1"), "itm_H1", T("Header 1"), "Ctrl+Shift+1", Handler::Pair, nullptr, true},
    {"tabFonty", "btn_H2", "H2", T("Header 2"), "itm_H2", T("Header 2"), "Ctrl+Shift+2", Handler::Pair, nullptr},
    {"tabFonty", "btn_H3", "H3", T("Header 3"), "itm_H3", T("Header 3"), "Ctrl+Shift+3", Handler::Pair, nullptr},
    {"tabFonty", "btn_H4", "H4", T("Header 4"), "itm_H4", T("Header 4"), "Ctrl+Shift+4", Handler::Pair, nullptr},
    {"tabFonty", "btn_H5", "H5", T("Header 5"), "itm_H5", T("Header 5"), "Ctrl+Shift+5", Handler::Pair, nullptr},
    {"tabFonty", "btn_H6", "H6", T("Header 6"), "itm_H6", T("Header 6"), "Ctrl+Shift+6", Handler::Pair, nullptr},
    // "Tabulky"
    {"tabTabulky", "btn_TABLE", "TABLE", T("Tabulka"), "itm_TABLE", T("Tabulka"), nullptr, Handler::Pair, nullptr, true},
    {"tabTabulky", "btn_TR", "TR", T("Řádek tabulky"), "itm_TR", T("Řádek tabulky"), nullptr, Handler::Pair, nullptr},
    {"tabTabulky", "btn_TD", "TD", T("Buňka tabulky"), "itm_TD", T("Buňka tabulky"), nullptr, Handler::Pair, nullptr},
    {"tabTabulky", "btn_CAPTION", "CAPTION", T("Nadpis tabulky"), "itm_CAPTION", T("Nadpis tabulky"), nullptr, Handler::Pair, nullptr},
    // "Formuláře"
    {"tabFormulare", "btn_FORM", "FORM", T("Formulář"), "itm_FORM", T("Formulář"), nullptr, Handler::Generic, nullptr},
    {"tabFormulare", "btn_SUBMIT", "SUBMIT", T("Tlačítko SUBMIT"), "itm_SUBMIT", T("Tlačítko SUBMIT"), nullptr, Handler::Input, nullptr, true},
    {"tabFormulare", "btn_RESET", "RESET", T("Tlačítko RESET"), "itm_RESET", T("Tlačítko RESET"), nullptr, Handler::Input, nullptr},
    {"tabFormulare", "btn_TEXT", "TEXT", T("Vstupní pole pro text"), "itm_TEXT", T("Vstupní pole pro text"), nullptr, Handler::Input, nullptr, true},
    {"tabFormulare", "btn_PASSWORD", "PASSWORD", T("Vstupni pole pro heslo"), "itm_PASSWORD", T("Vstupní pole pro heslo"), nullptr, Handler::Input, nullptr},
    {"tabFormulare", "btn_TEXTAREA", "TEXTAREA", T("Textová oblast"), "itm_TEXTAREA", T("Textová oblast"), nullptr, Handler::Generic, nullptr},
    {"tabFormulare", "btn_RADIO", "RADIO", T("Volba z několika možností"), "itm_RADIO", T("Volba z několika možností"), nullptr, Handler::Input, nullptr, true},
    {"tabFormulare", "btn_CHECKBOX", "CHECKBOX", T("Zaškrtávací políčko"), "itm_CHECKBOX", T("Zaškrtávací políčko"), nullptr, Handler::Input, nullptr},
    // "Seznamy"
    {"tabSeznamy", "btn_UL", "UL", T("Nečíslovaný seznam"), "itm_UL", T("Nečíslovaný seznam"), nullptr, Handler::Generic, nullptr, true},
    {"tabSeznamy", "btn_OL", "OL", T("Číslovaný seznam"), "itm_OL", T("Číslovaný seznam"), nullptr, Handler::Generic, nullptr},
    {"tabSeznamy", "btn_LI", "LI", T("Položka seznamu"), "itm_LI", T("Položka seznamu"), nullptr, Handler::Generic, nullptr},
    {"tabSeznamy", "btn_definice", "DL", T("Seznam definic"), "Seznamdefinic1", T("Seznam definic"), nullptr, Handler::Definition, nullptr},
    {"tabSeznamy", "btn_DT", "DT", T("Název definice"), "itm_DT", T("Název definice"), nullptr, Handler::Generic, nullptr},
    {"tabSeznamy", "btn_DD", "DD", T("Text definice"), "itm_DD", T("Text definice"), nullptr, Handler::Generic, nullptr},
    {"tabSeznamy", "btn_MENU", "MENU", T("Menu"), "itm_MENU", T("Menu"), nullptr, Handler::Generic, nullptr},
    // "Rámy"
    {"tabRamy", "btn_FRAMESET", "FRAMESET", T("Sestava rámů"), "itm_FRAMESET", T("Sestava rámu"), nullptr, Handler::Generic, nullptr},
    {"tabRamy", "btn_FRAME", "FRAME", T("Rám"), "itm_FRAME", T("Rám"), nullptr, Handler::Generic, nullptr},
    {"tabRamy", "btn_NOFRAMES", "NOFRAMES", T("Bez rámů"), "itm_NOFRAMES", T("Bez rámů"), nullptr, Handler::Generic, nullptr},
    // "ASP"
    {"tabASP", "btn_ASP1", "<%  %>", T("<%  %>"), "itm_ASP1", T("<%  %>"), nullptr, Handler::Asp, nullptr},
    {"tabASP", "btn_ASP2", "<%=  %>", T("<%=  %>"), "itm_ASP2", T("<%=  %>"), nullptr, Handler::Asp, nullptr},
    {"tabASP", "btn_ASP3", "<% If  %>", T("<% If  %>"), "itm_ASP3", T("<% If  %>"), nullptr, Handler::Asp, nullptr},
    {"tabASP", "btn_ASP4", "<% Else  %>", T("<% Else  %>"), "itm_ASP4", T("<% Else  %>"), nullptr, Handler::Asp, nullptr},
    {"tabASP", "btn_ASP5", "<% End If %>", T("<% End If %>"), "itm_ASP5", T("<% End If %>"), nullptr, Handler::Asp, nullptr},
};
// clang-format on

// The "&HTML" submenus, in the order of the pages.
const struct {
    // The page ties the submenu to the rows and tool bar of the same page.
    const char *page;
    const char *name;
    const char *caption;
} kSubmenus[] = {
    {"tabZakladni", "Zkladn1", T("&Základní")}, {"tabFonty", "Fonty1", T("&Fonty")},       {"tabTabulky", "Tabulky1", T("&Tabulky")},
    {"tabFormulare", "Formule1", T("F&ormuláře")}, {"tabSeznamy", "Seznamy1", T("S&eznamy")}, {"tabRamy", "Rmy1", T("&Rámy")},
    {"tabASP", "ASP1", T("&ASP")},
};

// Sixteen colour panels, placed in this order at the left of the colour strip.
const struct {
    const char *name;
    TColor color;
} kPanels[] = {
    {"pnlBlack", Colors::clBlack}, {"pnlMaroon", Colors::clMaroon}, {"pnlGreen", Colors::clGreen},   {"pnlOlive", Colors::clOlive},
    {"pnlNavy", Colors::clNavy},   {"pnlPurple", Colors::clPurple}, {"pnlTeal", Colors::clTeal},     {"pnlGray", Colors::clGray},
    {"pnlSilver", Colors::clSilver}, {"pnlRed", Colors::clRed},     {"pnlLime", Colors::clLime},     {"pnlYellow", Colors::clYellow},
    {"pnlBlue", Colors::clBlue},   {"pnlFuchsia", Colors::clFuchsia}, {"pnlAqua", Colors::clAqua}, {"pnlWhite", Colors::clWhite},
};
#undef T

QString tr(const char *s)
{
    return QCoreApplication::translate("TagTools", s);
}

// The same row can be reached from its button and its item, and both pass their own name, which
// gives the same argument.
void run(TTagCommands *c, const TagCommand &cmd, const QString &componentName)
{
    // The argument is the name from its fifth character ("btn_H1" and "itm_H1" give "H1").
    const QString x = cmd.arg ? QString::fromLatin1(cmd.arg) : componentName.mid(4);
    switch (cmd.handler) {
    // Generic rows pass x, for example "B" from "btn_B", or "FONT" from arg for "Font1".
    case Handler::Generic: c->btn_BClick(x); break;
    case Handler::Pair: c->btn_H1Click(x); break;
    case Handler::Bigger: c->btn_VetsiClick(); break;
    case Handler::Smaller: c->btn_MensiClick(); break;
    case Handler::Br: c->btn_BRClick(); break;
    case Handler::Nbsp: c->btn_NBSPClick(); break;
    case Handler::P: c->btn_PClick(); break;
    case Handler::Center: c->btn_CENTERClick(); break;
    case Handler::Definition: c->btn_definiceClick(); break;
    // ASP rows pass the eighth character, the digit of "btn_ASP3" or "itm_ASP3"; a shorter name
    // passes a null QChar.
    case Handler::Asp: c->btn_ASP1Click(componentName.size() > 7 ? componentName.at(7) : QChar()); break;
    // Input rows pass the type from the name: "btn_TEXT" gives "TEXT".
    case Handler::Input: c->btn_SUBMITClick(x); break;
    }
}

} // namespace

// No file panel, or an empty folder, gives an empty text. Otherwise a "/" is added when missing:
// "/home/x" becomes "/home/x/".
QString FilePanelFolder(TMainForm *form)
{
    QString f = form->FilePanel() ? form->FilePanel()->Folder() : QString();
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    return f;
}

TDeferredToolBar *TagPageBar(TMainForm *form, const char *page)
{
    // Without the HTML page or a sheet of that name, the result is nullptr and the caller adds no
    // buttons.
    QWidget *sheet = form->PageHTML() ? form->PageHTML()->findChild<QWidget *>(QString::fromLatin1(page)) : nullptr;
    if (!sheet)
        return nullptr;
    const QString barName = QStringLiteral("tb_") + QString::fromLatin1(page);
    // An existing bar is reused, so repeated calls for a page, such as InstallRollover's for
    // "tabDHTML", share one bar.
    if (auto *bar = sheet->findChild<TDeferredToolBar *>(barName))
        return bar;
    auto *bar = new TDeferredToolBar(sheet);
    bar->setObjectName(barName);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A sheet without a box layout gets a horizontal one with no margins.
    auto *lay = qobject_cast<QBoxLayout *>(sheet->layout());
    if (!lay) {
        lay = new QHBoxLayout(sheet);
        lay->setContentsMargins(0, 0, 0, 0);
    }
    lay->addWidget(bar);
    return bar;
}

TTagCommands *InstallTagCommands(TMainForm *form)
{
    TTagCommands::Context ctx;
    ctx.window = form;
    ctx.activeEditor = [form] { return form->ActiveEditor(); };
    // The options are rebuilt at each call, so commands always see the window's current settings.
    ctx.options = [form] {
        TagMarkup::TagOptions o;
        const OrvaneOptions &options = form->Options();
        o.upperTags = MarkupFlag(options.UpperTags);
        o.useCenterTag = MarkupFlag(options.UseCenterTag);
        o.closeParagraphs = MarkupFlag(options.CloseParagraphs);
        o.hexColors = MarkupFlag(options.HexColors);
        o.alignTagKind = options.AlignTagKind;
        o.linkSlash = options.LinkSlash;
        return o;
    };
    ctx.appDir = [] { return GetAppDir(); };
    ctx.filePanelFolder = [form] { return FilePanelFolder(form); };
    // Without a file panel there is no list, and nullptr is returned.
    ctx.fileList = [form]() -> QAbstractItemView * { return form->FilePanel() ? form->FilePanel()->lstSoubory : nullptr; };
    auto *c = new TTagCommands(ctx, form);
    c->setObjectName(QStringLiteral("TagCommands"));

    // Tool pages and the "&HTML" submenus.
    QMenu *html = form->Menu(QStringLiteral("HTMLItem1"));
    // Submenus go in front of the "Pomocnci1" submenu; with none, before stays null and insertMenu
    // appends them.
    QAction *before = nullptr;
    if (QMenu *helpers = form->Menu(QStringLiteral("Pomocnci1")))
        before = helpers->menuAction();
    // Shortcuts gathered here end up in editvzor2's menu keys.
    QList<QKeySequence> keys;
    for (const auto &sub : kSubmenus) {
        QMenu *menu = nullptr;
        // Without the HTML menu no submenus are made, but the tool buttons still are.
        if (html) {
            menu = new QMenu(tr(sub.caption), html);
            menu->setObjectName(QString::fromLatin1(sub.name));
            html->insertMenu(before, menu);
        }
        QToolBar *bar = TagPageBar(form, sub.page);
        for (const TagCommand &cmd : kCommands) {
            // Rows are filtered by page, so their order in kCommands is the order of buttons and
            // items.
            if (qstrcmp(cmd.page, sub.page) != 0)
                continue;
            if (bar && cmd.button) {
                if (cmd.separatorBefore && !bar->actions().isEmpty())
                    bar->addSeparator();
                // Labels are UTF-8; "&&nbsp;" shows a single "&" on the button.
                auto *a = bar->addAction(QString::fromUtf8(cmd.label));
                a->setObjectName(QString::fromLatin1(cmd.button));
                a->setToolTip(tr(cmd.hint));
                a->setStatusTip(tr(cmd.hint));
                const QString name = QString::fromLatin1(cmd.button);
                // cmd is captured by reference, which holds because kCommands lives for the whole
                // run; the name is captured by value.
                QObject::connect(a, &QAction::triggered, c, Guarded([c, &cmd, name] { run(c, cmd, name); }));
            }
            if (menu && cmd.item) {
                auto *a = menu->addAction(tr(cmd.caption));
                a->setObjectName(QString::fromLatin1(cmd.item));
                if (cmd.shortcut) {
                    a->setShortcut(QKeySequence(QString::fromLatin1(cmd.shortcut)));
                    // The key is taken back from the action, so the list holds what QKeySequence
                    // parsed.
                    keys.append(a->shortcut());
                }
                const QString name = QString::fromLatin1(cmd.item);
                QObject::connect(a, &QAction::triggered, c, Guarded([c, &cmd, name] { run(c, cmd, name); }));
            }
        }
    }
    if (html) {
        auto *list = new QAction(QCoreApplication::translate("TagTools", "&Seznam HTML značek"), html);
        list->setObjectName(QStringLiteral("Seznamtag1"));
        list->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        keys.append(list->shortcut());
        // The tag list item goes after the submenus and before "Pomocnci1".
        html->insertAction(before, list);
        // The separator "N12" is added only when "Pomocnci1" exists to separate it from.
        if (before)
            html->insertSeparator(before)->setObjectName(QStringLiteral("N12"));
        QObject::connect(list, &QAction::triggered, c, Guarded(c, &TTagCommands::Seznamtag1Click));
    }

    // F4 in the menu every document tab carries.
    if (QMenu *page = form->Menu(QStringLiteral("pmActivePage"))) {
        auto *edit = new QAction(QCoreApplication::translate("TagTools", "Upravit HTML značku..."), page);
        edit->setObjectName(QStringLiteral("mmEDITHTML"));
        edit->setShortcut(QKeySequence(Qt::Key_F4));
        edit->setShortcutContext(Qt::WindowShortcut);
        keys.append(edit->shortcut());
        // value(0) is null for an empty menu, so the item is then appended instead of put first.
        page->insertAction(page->actions().value(0), edit);
        // Adding the action to the window makes F4 work as a window shortcut while the menu is
        // closed.
        form->addAction(edit); // the key works without the menu being open
        QObject::connect(edit, &QAction::triggered, c, Guarded(c, &TTagCommands::mmEDITHTMLClick));
    }

    // The colour panels and the "..." panel, at the left of the colour strip.
    if (form->pnlBarvy()) {
        // Without a box layout the panels are still made, but they are not placed in the strip.
        auto *lay = qobject_cast<QBoxLayout *>(form->pnlBarvy()->layout());
        // at advances after each panel, so the panels keep kPanels order and "..." comes right
        // after the last one.
        int at = 0;
        for (const auto &p : kPanels) {
            auto *panel = new TColorPanel(form->pnlBarvy());
            panel->setObjectName(QString::fromLatin1(p.name));
            panel->SetCaption(QString());
            panel->SetColor(p.color);
            panel->setFixedSize(16, 16);
            // The colour is copied into the lambda, since p is only valid during the loop.
            const TColor color = p.color;
            QObject::connect(panel, &TColorPanel::Click, c, Guarded([c, color] { c->pnlBlackClick3(color); }));
            if (lay)
                lay->insertWidget(at++, panel);
        }
        // The wider silver "..." panel calls Panel1Click instead of a fixed colour.
        auto *more = new TColorPanel(form->pnlBarvy());
        more->setObjectName(QStringLiteral("Panel1"));
        more->SetColor(Colors::clSilver);
        more->setFixedSize(24, 16);
        QObject::connect(more, &TColorPanel::Click, c, Guarded(c, &TTagCommands::Panel1Click));
        if (lay)
            lay->insertWidget(at, more);
    }

    // Drops from the file panel onto documents: new editors copy these hooks.
    if (form->editvzor2()) {
        // Whether a drag is accepted is left to editvzor2DragOver for the data being dragged.
        form->editvzor2()->OnDragOver = [c](TRxRichEdit *, const QMimeData *data, QPoint, bool &accept) { accept = c->editvzor2DragOver(data); };
        form->editvzor2()->OnDragDrop = [c](TRxRichEdit *sender, const QMimeData *, QPoint) { c->editvzor2DragDrop(sender); };
        // The collected shortcuts are added to the keys editvzor2 already has.
        form->editvzor2()->SetMenuKeys(form->editvzor2()->MenuKeys() + keys);
    }
    return c;
}
