/*
 * Builds the registry paths below \Software\orvlumo and reads or writes single string values
 * there, each call opening its own TRegistry on HKEY_CURRENT_USER.
 */
#include "lumosettings.h"

#include "tregistry.h"

namespace LumoSettings {

QString ProgramBaseName()
{
    return QStringLiteral("orvlumo");
}

QString Key(const QString &sub)
{
    return QStringLiteral("\\Software\\") + ProgramBaseName() + QLatin1Char('\\') + sub;
}

QString OptionsKey()
{
    return Key(QStringLiteral("Options"));
}

QString ListItem(const QString &list, int n)
{
    TRegistry reg(HKEY_CURRENT_USER);
    // Example: list "StrEND_Strings" and n 2 read value "Item2" of key
    // "\Software\orvlumo\Options.StrEND_Strings"; a key that cannot be opened gives an empty
    // string.
    if (!reg.OpenKey(OptionsKey() + QLatin1Char('.') + list, true))
        return QString();
    return reg.ReadString(QStringLiteral("Item%1").arg(n));
}

QString ReadStartDir()
{
    TRegistry reg(HKEY_CURRENT_USER);
    if (!reg.OpenKey(OptionsKey(), true))
        return QString();
    return reg.ReadString(QStringLiteral("StartDir"));
}

void WriteStartDir(const QString &dir)
{
    TRegistry reg(HKEY_CURRENT_USER);
    if (reg.OpenKey(OptionsKey(), true))
        reg.WriteString(QStringLiteral("StartDir"), dir);
}

} // namespace LumoSettings
