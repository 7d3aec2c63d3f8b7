#include "settingslogic.h"

#include "exception.h"
#include "sysutils.h"
#include "textconversions.h"
#include "tregistry.h"

#include <QCoreApplication>

QString MemoTextOf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

QString IndentStepText(int choice, const QString &blanks)
{
    return IndentStep(choice, choice == 0 ? 0 : StrToInt(blanks));
}

QString BuildMaskFilter(const QStringList &names, const QStringList &masks)
{
    QStringList parts;
    const qsizetype n = qMin(names.size(), masks.size());
    for (qsizetype i = 0; i < n; ++i)
        parts << names[i] + QLatin1Char('|') + masks[i];
    return parts.join(QLatin1Char('|'));
}

int IndexAfterDelete(int deleted, int count)
{
    if (count <= 0)
        return -1;
    return qBound(0, deleted - 1, count - 1);
}

QString StripBrowserQuotes(const QString &text)
{
    if (!text.startsWith(QLatin1Char('"')))
        return text;
    // Only a closing quote that is there goes: a path whose closing quote was left out keeps
    // its last character.
    QString path = text.mid(1);
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    return path;
}

TSettingsOptions ComputeSettingsOptions(const TSettingsInput &in, const OrvaneOptions &current)
{
    TSettingsOptions out;
    // The only step that can fail goes first, so a refused OK leaves the window untouched.
    const QString indentText = IndentStepText(in.indentChoice, in.indentBlanks);
    out.Options = in.options;
    out.Options.IndentText = indentText;
    out.Options.OpenFolder = current.OpenFolder;
    out.FTemplateHead = TextConversions::JoinLines(in.headLines);
    out.FTemplateFoot = TextConversions::JoinLines(in.footLines);
    out.Filter = BuildMaskFilter(in.filterNames, in.filterMasks);
    out.IndentCaption = in.autoIndent ? QStringLiteral("1") : QStringLiteral("0");
    return out;
}

QList<TAssociationRecord> AssociationRecords(const QString &ext, const QString &program, bool associate)
{
    const QString type = ext + QStringLiteral("file");
    const QString path = associate ? program : QString();
    return {
        {QLatin1Char('.') + ext, type},
        {type, ext.toUpper() + QStringLiteral(" soubor")},
        {type + QStringLiteral("\\DefaultIcon"), path},
        {type + QStringLiteral("\\shell\\open\\command"),
         QLatin1Char('"') + path + QStringLiteral("\" \"%1\"")},
    };
}

void WriteAssociationRecords(const QList<TAssociationRecord> &records)
{
    for (const TAssociationRecord &r : records) {
        TRegistry reg(HKEY_CLASSES_ROOT);
        // An empty extension would make the root itself the key; a key that cannot be made
        // must not leave its value to whatever key was open before.
        if (r.key.isEmpty() || r.key.startsWith(QLatin1Char('\\')) || !reg.OpenKey(QLatin1Char('\\') + r.key, true))
            throw ERegistryException(
                QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(r.key));
        reg.WriteString(QString(), r.value);
    }
}
