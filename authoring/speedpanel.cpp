/*
 * Turns "*.spd" template files into plain values. templateFiles lists them in page order,
 * pageCaption names each page, and parse reads the header and the group and entry lines into a
 * Page. When an entry is used, action decides what its text does, and insertion builds the
 * replacement text and the caret offset for an Insert.
 */
#include "speedpanel.h"

#include "codepage.h"
#include "uxstr.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace SpeedPanel {

QString pageCaption(const QString &fileName)
{
    // Example: "10a.b.spd" loses "10", is cut at the first dot to "a" and upper-cased to "A".
    QString caption = fileName.mid(2);
    const int dot = caption.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        caption.truncate(dot);
    if (!caption.isEmpty() && caption.at(0) >= QLatin1Char('a') && caption.at(0) <= QLatin1Char('z'))
        caption[0] = caption.at(0).toUpper();
    return caption;
}

QStringList templateFiles(const QString &folder)
{
    // Every entry of the name, not only regular files: one that cannot be read is reported.
    QStringList files = QDir(folder).entryList({QStringLiteral("*.spd")},
                                               QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return files;
}

bool parse(const QByteArray &bytes, Page &page, QString *error)
{
    // The page is reset first, so after a header error the caller holds an empty page with both
    // images at zero.
    page = Page();
    QStringList lines = CodePage::decode(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final line break ends the last line; it starts no empty group.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QString header = lines.isEmpty() ? QString() : lines.first();
    const int eq = header.indexOf(QLatin1Char('='));
    const int bar = header.indexOf(QLatin1Char('|'));
    bool okGroup = false;
    bool okEntry = false;
    // The "|" must follow the "=": "x=3|5" gives 3 and 5, while "x|y=3" fails.
    if (eq >= 0 && bar > eq) {
        page.groupImage = header.mid(eq + 1, bar - eq - 1).trimmed().toInt(&okGroup);
        page.entryImage = header.mid(bar + 1).trimmed().toInt(&okEntry);
    }
    if (!okGroup || !okEntry) {
        if (error)
            *error = QCoreApplication::translate("SpeedPanel", "Chybná hlavička (očekává se text=číslo|číslo).");
        return false;
    }

    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        Node node;
        // Any line that does not start with a TAB is a group, an empty line included, which
        // becomes a group with an empty caption.
        if (line.startsWith(QLatin1Char('\t'))) {
            const int tab = line.indexOf(QLatin1Char('\t'), 1);
            if (tab < 0) {
                node.text = line.mid(1);
            } else {
                // Example: "\tHead\t<h1>^</h1>" gives caption "Head" and text "<h1>^</h1>".
                node.caption = line.mid(1, tab - 1);
                node.text = line.mid(tab + 1);
            }
        } else {
            node.group = true;
            node.caption = TrimBoth(line);
        }
        page.nodes.append(node);
    }
    return true;
}

Action action(const QString &text)
{
    Action a;
    // "@!" is looked for first, so a text holding both markers runs through the shell even when
    // "@@" comes earlier; whatever precedes the marker is dropped.
    int at = text.indexOf(QLatin1String("@!"));
    if (at >= 0) {
        a.kind = Action::Shell;
        a.target = text.mid(at + 2);
        return a;
    }
    at = text.indexOf(QLatin1String("@@"));
    if (at >= 0) {
        a.kind = Action::OpenDocument;
        a.target = text.mid(at + 2);
        return a;
    }
    const int caret = text.indexOf(QLatin1Char('^'));
    a.prefix = caret >= 0 ? text.left(caret) : text;
    a.suffix = caret >= 0 ? text.mid(caret + 1) : QString();
    return a;
}

Insertion insertion(const QString &prefix, const QString &suffix, const QString &selected)
{
    Insertion ins;
    ins.text = prefix + selected + suffix;
    if (ins.text.contains(QLatin1Char('\t'))) {
        ins.text.replace(QLatin1Char('\t'), QLatin1String("\r\n"));
        ins.leaveSelected = true;
        return ins;
    }
    // The editor counts a line break as one position, whatever its spelling.
    QString counted = prefix;
    counted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Example: prefix "<p>\r\n" has 5 characters but counts as 4, so the caret lands right where
    // the selected text starts.
    ins.caretOffset = counted.size();
    return ins;
}

} // namespace SpeedPanel
