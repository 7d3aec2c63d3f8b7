#pragma once

// Checks of the interface language of a started program: the language value it reads at
// start, texts that no translation covered, Czech left under English, repeated access keys,
// the toolkit's texts of the open dialog, and screenshots for scripts/screenshots.sh.
// Header-only.

#include "tregistry.h"
#include "tzqdialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace LanguageChecks {

// Installed before the program starts, so it is asked after every module and catalogue: it
// records each text that none of them translated, in the program's own contexts (the
// toolkit's contexts start with "Q").
class MissedTexts : public QTranslator
{
public:
    MissedTexts() { QCoreApplication::installTranslator(this); }
    ~MissedTexts() override { QCoreApplication::removeTranslator(this); }
    QStringList missed;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString entry = QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(source);
        if (!entry.startsWith(QLatin1Char('Q')) && !missed.contains(entry))
            const_cast<MissedTexts *>(this)->missed << entry;
        return QString();
    }
};

inline void writeLanguage(const QString &programFile, const QString &code)
{
    TRegistry reg(HKEY_CURRENT_USER);
    QVERIFY(reg.OpenKey(QStringLiteral("Software\\Borland\\Locales"), true));
    reg.WriteString(programFile, code);
}

inline QString readLanguage(const QString &programFile)
{
    TRegistry reg(HKEY_CURRENT_USER);
    return reg.OpenKeyReadOnly(QStringLiteral("Software\\Borland\\Locales")) ? reg.ReadString(programFile)
                                                                             : QStringLiteral("<no key>");
}

// With ORVANE_SCREENSHOTS naming a folder (scripts/screenshots.sh), the window as shown is
// saved there as <name>.png.
inline void screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOTS");
    if (dir.isEmpty() || name.isEmpty())
        return;
    QTest::qWait(200);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The toolkit's texts of the open dialog that `open` shows (the user's Ctrl+O).
struct FileDialogTexts {
    QString lookIn, cancel;
};

inline FileDialogTexts openDialogTexts(const std::function<void()> &open, const QString &shot)
{
    FileDialogTexts t;
    TZqFileDialog::SetShowHook([&t, shot](QFileDialog *dlg) {
        screenshot(dlg, shot);
        if (auto *label = dlg->findChild<QLabel *>(QStringLiteral("lookInLabel")))
            t.lookIn = label->text();
        if (auto *box = dlg->findChild<QDialogButtonBox *>())
            if (QPushButton *b = box->button(QDialogButtonBox::Cancel))
                t.cancel = b->text();
        dlg->reject();
    });
    open();
    TZqFileDialog::SetShowHook(nullptr);
    return t;
}

// The access key of a caption ("Uložit &jako..." gives 'j'), or a null character.
inline QChar accessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// Access keys used twice among the visible items of one menu.
inline QStringList repeatedAccessKeys(const QString &title, const QList<QAction *> &actions)
{
    QStringList repeated;
    QHash<QChar, QString> seen;
    for (QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = a->text();
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            repeated << title + QStringLiteral(": ") + seen.value(key) + QStringLiteral(" / ") + text;
        seen.insert(key, text);
    }
    return repeated;
}

// Whether a caption is written in title case, as desktop English programs write menu items
// and buttons ("Save As...", "Add to the Send To Folder"): every word begins with a capital
// letter, short joining words inside the caption excepted. Words that do not begin with a
// letter ("(#9)", "<P", "1") are taken as written.
inline bool titleCase(const QString &caption)
{
    static const QStringList joining = {QStringLiteral("a"),   QStringLiteral("an"),   QStringLiteral("the"),
                                        QStringLiteral("and"), QStringLiteral("or"),   QStringLiteral("nor"),
                                        QStringLiteral("but"), QStringLiteral("of"),   QStringLiteral("to"),
                                        QStringLiteral("in"),  QStringLiteral("on"),   QStringLiteral("at"),
                                        QStringLiteral("by"),  QStringLiteral("for"),  QStringLiteral("as"),
                                        QStringLiteral("from"), QStringLiteral("with"), QStringLiteral("into"),
                                        QStringLiteral("per"), QStringLiteral("via")};
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (!word.at(0).isLetter() || word.at(0).isUpper())
            continue;
        if (i > 0 && joining.contains(word))
            continue;
        return false;
    }
    return true;
}

// Texts of the window, its controls and its commands that hold a Czech letter. A placeholder
// that the program replaces ("^čas^" in the date mask) is a word the user types, not text.
// The controls inside `fromData` (panels built from the shipped data files, which stay Czech)
// are left out.
inline QStringList czechTexts(QWidget *window, const QList<QWidget *> &fromData = {})
{
    static const QRegularExpression czech(QStringLiteral("[ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ]"));
    static const QRegularExpression placeholder(QStringLiteral("\\^[^^\\s]+\\^"));
    QStringList found;
    auto look = [&](QObject *o, const QString &text) {
        if (QString(text).remove(placeholder).contains(czech))
            found << o->objectName() + QStringLiteral(": ") + text;
    };
    look(window, window->windowTitle());
    auto inData = [&fromData](const QWidget *w) {
        for (const QWidget *panel : fromData)
            if (panel == w || panel->isAncestorOf(w))
                return true;
        return false;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (inData(w))
            continue;
        look(w, w->toolTip());
        // A label hidden for good carries a setting (the date mask with its "^čas^"
        // placeholder), not a text the user reads.
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->isHidden())
            look(w, l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            look(w, b->text());
        if (auto *m = qobject_cast<QMenu *>(w))
            look(w, m->title());
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                look(w, t->tabText(i) + QLatin1Char(' ') + t->tabToolTip(i));
        if (auto *g = qobject_cast<QGroupBox *>(w))
            look(w, g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w))
            look(w, e->placeholderText());
        // The choices a box offers; what the user types into an editable one is his.
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                look(w, c->itemText(i));
    }
    for (QAction *a : window->findChildren<QAction *>())
        look(a, a->text() + QLatin1Char(' ') + a->toolTip() + QLatin1Char(' ') + a->statusTip());
    return found;
}

// The descriptions of a file-type filter text "description|mask|description|mask...".
inline QStringList filterDescriptions(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts.at(i);
    return out;
}

// The entries of a file-type list (`entries`) that are built-in entries of a language other than
// the running one: `everyLanguage` holds the built-in entries of every language, `current`
// those of the running language.
inline QStringList foreignFilterEntries(const QStringList &entries, const QStringList &everyLanguage,
                                        const QStringList &current)
{
    QStringList foreign;
    for (const QString &entry : entries)
        if (everyLanguage.contains(entry) && !current.contains(entry))
            foreign << entry;
    return foreign;
}

// The file-type entries of the file dialog that `open` shows (the user's Ctrl+O).
inline QStringList openDialogFileTypes(const std::function<void()> &open)
{
    QStringList types;
    TZqFileDialog::SetShowHook([&types](QFileDialog *dlg) {
        if (auto *box = dlg->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < box->count(); ++i)
                types << box->itemText(i);
        dlg->reject();
    });
    open();
    TZqFileDialog::SetShowHook(nullptr);
    return types;
}

inline QString listed(const QString &title, const QStringList &entries)
{
    return QStringLiteral("\n") + title + QStringLiteral(":\n  ") + entries.join(QStringLiteral("\n  "));
}

} // namespace LanguageChecks
