/*
 * Reads the INI definition files of per-tag dialogs and works on the tag text those dialogs edit.
 * load reads the dialog size, caption and template, cuts each numbered control line with
 * parseControlLine, and claims each control's names so that none is invalid or repeats another,
 * the host dialog's own names included. Other helpers split a template into head, attributes and
 * tail, take the attribute text from a selected tag, parse attributes into name, value and written
 * span, and look up a control's prefill through the name attributeNameOf derives. definitionFile
 * keeps a tag name from a document inside the HTML folder, and RelativeLink turns an absolute file
 * name into a link relative to a base.
 */
#include "tagdefinition.h"

#include "appdir.h"
#include "exception.h"
#include "sysutils.h"
#include "tinifile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace TagDefinition {

Kind kindOf(const QString &typeWord)
{
    static const struct {
        const char *word;
        Kind kind;
    } kinds[] = {
        {"LABEL", Kind::Label},         {"BEVEL", Kind::Bevel},       {"EDIT", Kind::Edit},
        {"COMBOBOX", Kind::ComboBox},   {"MEMO", Kind::Memo},         {"COLORGRID", Kind::ColorGrid},
        {"CHECKBOX", Kind::CheckBox},   {"FILENAME", Kind::FileName}, {"PICTURENAME", Kind::PictureName},
        {"FONTCOMBO", Kind::FontCombo}, {"IMAGE", Kind::Image},       {"BARVAPANEL", Kind::BarvaPanel},
    };
    // The type word is upper-cased once and compared with the table; an unlisted word gives
    // Unknown, and load skips that line.
    const QString upper = typeWord.toUpper();
    for (const auto &k : kinds) {
        if (upper == QLatin1String(k.word))
            return k.kind;
    }
    return Kind::Unknown;
}

namespace {

// The text before the next "|" (all of it when there is none, leaving the line empty).
QString cutField(QString &rest, bool &found)
{
    const int bar = rest.indexOf(u'|');
    found = bar >= 0;
    if (!found) {
        // A field without its "|" reads as empty, like the platform's cutting.
        return QString();
    }
    const QString field = rest.left(bar);
    // rest keeps only what follows the bar, so successive calls walk the fields in order.
    rest = rest.mid(bar + 1);
    return field;
}

int sizeField(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return StrToInt(text);
}

} // namespace

ControlLine parseControlLine(const QString &line)
{
    ControlLine c;
    QString rest = line;
    bool found = false;
    // Fields are cut in the fixed order type, name, text, top, left.
    c.type = cutField(rest, found);
    c.kind = kindOf(c.type);
    c.name = cutField(rest, found);
    c.text = cutField(rest, found);
    const QString top = cutField(rest, found);
    const QString left = cutField(rest, found);
    c.top = StrToInt(top);
    c.left = StrToInt(left);
    if (!found)
        return c; // unreachable: a missing left field failed above
    // rest now holds "height|width" or a single number; for example, "EDIT|xsrc|Source|10|20|300"
    // leaves "300", so width is 300 and height stays 0.
    const int bar = rest.indexOf(u'|');
    if (bar < 0) {
        // One number after the left field is the width, not the height.
        c.width = sizeField(rest);
    } else {
        c.height = sizeField(rest.left(bar));
        c.width = sizeField(rest.mid(bar + 1));
    }
    return c;
}

bool isValidIdent(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
        const bool digit = u >= u'0' && u <= u'9';
        // A digit is refused only in first place: "a1" passes, while "1a" fails at i = 0.
        if (!(letter || (i > 0 && digit)))
            return false;
    }
    return true;
}

Definition load(const QString &fileName)
{
    Definition d;
    TIniFile ini(fileName, StoredFile::kSmallBound);
    const QString global = QStringLiteral("Global");
    // These defaults apply when a key is absent, matching the Definition's own defaults.
    d.height = ini.ReadInteger(global, QStringLiteral("Height"), 200);
    d.width = ini.ReadInteger(global, QStringLiteral("Width"), 260);
    d.tagName = ini.ReadString(global, QStringLiteral("Tagname"), QString());
    d.syntax = ini.ReadString(global, QStringLiteral("Syntaxe"), QString());

    // The set holds upper-cased names, so a control named btnok collides with the host's btnOK.
    QSet<QString> used;
    for (const char *host : kHostNames)
        used.insert(QString::fromLatin1(host).toUpper());
    auto claim = [&used](const QString &name) {
        // A control without a name, such as a plain label, claims nothing.
        if (name.isEmpty())
            return;
        if (!isValidIdent(name))
            throw Exception(QCoreApplication::translate("TagDefinition", "'%1' is not a valid component name").arg(name));
        if (used.contains(name.toUpper()))
            throw Exception(QCoreApplication::translate("TagDefinition", "A component named %1 already exists").arg(name));
        used.insert(name.toUpper());
    };

    // Keys are read from Objekt1 upward, and the first empty or missing key ends the list, so a
    // gap hides every later line.
    for (int n = 1;; ++n) {
        const QString line = ini.ReadString(QStringLiteral("OBJEKTY"), QStringLiteral("Objekt") + QString::number(n), QString());
        if (line.isEmpty())
            break;
        const ControlLine c = parseControlLine(line);
        // Lines of an unknown kind are dropped before their names are claimed.
        if (c.kind == Kind::Unknown)
            continue;
        if (c.kind == Kind::Image) {
            // A picture inside its grey scroll box: two names.
            claim(c.name.isEmpty() ? QString() : QStringLiteral("pnl") + c.name);
        }
        // For an image named xpic, both pnlxpic and xpic are claimed, in that order.
        claim(c.name);
        d.controls.append(c);
    }
    return d;
}

bool isSafeTagName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // No dot, slash or backslash is allowed, so neither ".." nor a folder separator can
        // appear.
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'!' || u == u'_'
            || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

QString definitionFile(const QString &appDir, const QString &tagName)
{
    if (!isSafeTagName(tagName))
        return QString();
    const QString path = AppDir::findNoCase(appDir, QStringLiteral("HTML/") + tagName + QStringLiteral(".TAG"));
    const QFileInfo info(path);
    // Directories, hidden or unreadable entries and names starting with "." are all rejected.
    if (!info.exists() || !info.isFile() || info.isHidden() || !info.isReadable() || info.fileName().startsWith(u'.'))
        return QString();
    return path;
}

Template splitTemplate(const QString &syntax)
{
    Template t;
    // Example: <IMG SRC="xsrc"> gives head "<IMG " and attributes SRC="xsrc"; a tail exists only
    // when the template holds "</".
    const int blank = syntax.indexOf(u' ');
    const int gt = syntax.indexOf(u'>');
    if (blank >= 0) {
        t.head = syntax.left(blank + 1);
        // A ">" before the first blank leaves the attributes empty.
        if (gt > blank)
            t.attributes = syntax.mid(blank + 1, gt - blank - 1);
    } else if (gt >= 0) {
        t.attributes = syntax.left(gt);
    }
    const int tail = syntax.indexOf(QLatin1String("</"));
    if (tail >= 0)
        t.tail = syntax.mid(tail);
    return t;
}

QString existingAttributes(const QString &selection)
{
    const int blank = selection.indexOf(u' ');
    if (blank < 0)
        return QString();
    const int gt = selection.indexOf(u'>', blank + 1);
    if (gt < 0)
        return QStringLiteral(" ");
    // Example: <IMG SRC="a.gif">text gives SRC="a.gif" followed by one blank.
    return selection.mid(blank + 1, gt - blank - 1) + u' ';
}

namespace {
bool isBlank(QChar c)
{
    // Every code point up to the space counts as a blank, so tabs, CR and LF also separate
    // attributes.
    return c.unicode() <= u' ';
}
} // namespace

QList<Attribute> parseAttributes(const QString &text)
{
    QList<Attribute> out;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        if (i >= n)
            break;
        const int start = i;
        Attribute a;
        if (text.at(i) == u'"') {
            // A stray quoted text: one word of its own.
            const int close = text.indexOf(u'"', i + 1);
            i = close < 0 ? n : close + 1;
            a.name = text.mid(start, i - start);
            a.text = a.name;
            out.append(a);
            continue;
        }
        // A name runs up to the first blank or "=".
        while (i < n && !isBlank(text.at(i)) && text.at(i) != u'=')
            ++i;
        a.name = text.mid(start, i - start);
        // Looking ahead past blanks lets ALT = "x" pair with its value; without a following "=", i
        // stays at the name's end.
        int j = i;
        while (j < n && isBlank(text.at(j)))
            ++j;
        if (j < n && text.at(j) == u'=') {
            a.hasValue = true;
            j++;
            while (j < n && isBlank(text.at(j)))
                ++j;
            if (j < n && text.at(j) == u'"') {
                const int close = text.indexOf(u'"', j + 1);
                if (close < 0) {
                    a.value = text.mid(j + 1);
                    j = n;
                } else {
                    a.value = text.mid(j + 1, close - j - 1);
                    j = close + 1;
                }
            } else {
                // An unquoted value ends at the next blank and may itself hold "=".
                const int from = j;
                while (j < n && !isBlank(text.at(j)))
                    ++j;
                a.value = text.mid(from, j - from);
            }
            i = j;
        }
        // The span reaches from the name to the end of its value, quotes and inner blanks
        // included: for ALT = "a b" the name is ALT, the value is a b and the text is the whole
        // span.
        a.text = text.mid(start, i - start);
        out.append(a);
    }
    return out;
}

QString GetAttributeValue(const QString &attributes, const QString &name)
{
    if (name.isEmpty())
        return QString();
    QString wanted = name;
    // Placeholder-derived names use "_", while documents use "-".
    wanted.replace(u'_', u'-');
    for (const Attribute &a : parseAttributes(attributes)) {
        if (a.name.compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // A bare attribute such as CHECKED yields its own name.
        QString v = a.hasValue ? a.value : a.name;
        v.remove(u'"');
        v.remove(u'\r');
        // Only the first matching attribute counts.
        return v;
    }
    return QString();
}

QString attributeNameOf(const ControlLine &control)
{
    if (control.kind == Kind::CheckBox)
        return control.name;
    QString n = control.name;
    if (control.kind == Kind::BarvaPanel && n.startsWith(u'_'))
        n = n.mid(1);
    // Example: a control named xsrc reads src, and a colour panel named _xcolor reads color.
    return n.mid(1);
}

QString RelativeLink(const QString &base, const QString &fileName, const QString &linkSlash)
{
    // A relative name or a URL is already a link: changing it again would never settle.
    if (!fileName.startsWith(u'/') || !base.startsWith(u'/'))
        return fileName;
    // Example: base /site/docs/page.html and file /site/img/a.gif give the folders [site, docs]
    // and [site, img].
    QStringList baseDirs = base.left(base.lastIndexOf(u'/')).split(u'/', Qt::SkipEmptyParts);
    const int slash = int(fileName.lastIndexOf(u'/'));
    QStringList fileDirs = fileName.left(slash).split(u'/', Qt::SkipEmptyParts);
    // The shared leading folders are dropped, leaving [docs] and [img].
    while (!baseDirs.isEmpty() && !fileDirs.isEmpty() && baseDirs.first() == fileDirs.first()) {
        baseDirs.removeFirst();
        fileDirs.removeFirst();
    }
    QString result;
    // One "../" for each base folder that is left, then the file's remaining folders, giving
    // ../img/a.gif.
    for (int i = 0; i < baseDirs.size(); ++i)
        result += QStringLiteral("../");
    for (const QString &d : fileDirs)
        result += d + u'/';
    result += fileName.mid(slash + 1);
    if (linkSlash == QLatin1String("\\"))
        result.replace(u'/', u'\\');
    return result;
}

} // namespace TagDefinition
