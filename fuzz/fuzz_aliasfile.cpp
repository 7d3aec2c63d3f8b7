// The alias file "alias.dat".
#include "aliasfile.h"
#include "fuzzsupport.h"

// The bytes become the alias file in the private folder; each required property that fails aborts
// the run, while the other calls are run only to see that they return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeFile(QStringLiteral("alias.dat"), Fuzz::bytes(data, size));
    const QStringList sections = AliasFile::SectionNames(path);
    // Only the first 64 sections are read, split and rebuilt, which bounds the work one input can
    // cost; their results are not checked.
    for (const QString &section : sections.mid(0, 64)) {
        AliasFile::SectionText(path, section);
        const AliasFile::Entry entry = AliasFile::SplitSectionName(section);
        AliasFile::SectionName(entry.alias, entry.description);
    }
    // A new alias appended reads back; deleting it leaves the others.
    QString error;
    Fuzz::require(AliasFile::AppendAlias(path, QStringLiteral("fuzzalias"), QStringLiteral("popis"),
                                         {QStringLiteral("řádek jedna"), QStringLiteral("dvě")}, &error));
    const QString name = AliasFile::SectionName(QStringLiteral("fuzzalias"), QStringLiteral("popis"));
    const QStringList after = AliasFile::SectionNames(path);
    Fuzz::require(after.contains(name));
    // The lines are compared only when the input had no section of that name in any letter case;
    // with such a duplicate, the lookup by name need not reach the appended section.
    if (!sections.contains(name, Qt::CaseInsensitive))
        Fuzz::require(AliasFile::SectionLines(path, name) == (QStringList{QStringLiteral("řádek jedna"), QStringLiteral("dvě")}));
    // Edited in place and deleted by its position (the last section), the others untouched.
    const int last = int(after.size()) - 1;
    // The appended section must be listed last, so index last addresses it: for example, an input
    // with 3 sections gives 4 names after the append and last = 3.
    Fuzz::require(after.value(last) == name);
    Fuzz::require(AliasFile::ReplaceSection(path, last, name, QStringLiteral("fuzzalias"), QStringLiteral("jiný"),
                                            {QStringLiteral("tři")}, &error));
    const QString edited = AliasFile::SectionName(QStringLiteral("fuzzalias"), QStringLiteral("jiný"));
    // The edit must change only the last name, leaving the list equal to the original sections
    // plus the edited name.
    Fuzz::require(AliasFile::SectionNames(path) == sections + QStringList{edited});
    Fuzz::require(AliasFile::DeleteSection(path, last, edited, &error));
    // After deletion by position and name, the list must equal the original list again.
    Fuzz::require(AliasFile::SectionNames(path) == sections);
    return 0;
}
