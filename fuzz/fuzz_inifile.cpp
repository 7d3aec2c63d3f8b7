// The INI reader (orvane.ini, project and server files, tag definitions, the tag list): any
// file reads without failing, and a write changes only the key written.
#include "fuzzsupport.h"
#include "tinifile.h"

#include <QHash>

namespace {

QHash<QString, QStringList> everything(const TIniFile &ini)
{
    QHash<QString, QStringList> all;
    for (const QString &section : ini.ReadSections()) {
        if (all.contains(section.toCaseFolded()))
            continue;
        all.insert(section.toCaseFolded(), ini.ReadSectionValues(section));
        for (const QString &key : ini.ReadSection(section)) {
            ini.ReadInteger(section, key, 0);
            ini.ReadStringRaw(section, key, QString());
        }
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeFile(QStringLiteral("fuzz.ini"), Fuzz::bytes(data, size));
    TIniFile ini(path);
    QHash<QString, QStringList> before = everything(ini);

    const QString section = QStringLiteral("FuzzSection");
    ini.WriteString(section, QStringLiteral("FuzzKey"), QStringLiteral("hodnota"));
    Fuzz::require(ini.ReadString(section, QStringLiteral("fuzzkey"), QString()) == QStringLiteral("hodnota"));

    // Read back from the file by a fresh reader: everything else is as it was.
    QHash<QString, QStringList> after;
    {
        TIniFile again(path);
        after = everything(again);
        Fuzz::require(again.ReadString(section, QStringLiteral("FUZZKEY"), QString()) == QStringLiteral("hodnota"));
    }
    before.remove(section.toCaseFolded());
    after.remove(section.toCaseFolded());
    Fuzz::require(before == after);

    ini.DeleteKey(section, QStringLiteral("FuzzKey"));
    Fuzz::require(!ini.ValueExists(section, QStringLiteral("FuzzKey")));
    ini.EraseSection(section);
    Fuzz::require(!ini.SectionExists(section));
    return 0;
}
