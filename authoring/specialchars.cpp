#include "specialchars.h"

#include "codepage.h"
#include "storedfile.h"
#include "textconversions.h"

namespace SpecialChars {

QList<Entry> Parse(const QByteArray &bytes)
{
    QList<Entry> entries;
    // Only a break ends a line: an empty line is one between two breaks (or a file that
    // ends in a lone break, which ends the reading anyway).
    const QStringList lines = TextConversions::SplitLines(CodePage::decode(bytes));
    for (const QString &line : lines) {
        if (line.isEmpty())
            break;
        const qsizetype tab = line.indexOf(u'\t');
        entries.append({line.left(1), tab >= 0 ? line.mid(tab + 1) : line});
    }
    return entries;
}

QList<Entry> Load(const QString &fileName, QString *refusal)
{
    QByteArray bytes;
    const StoredFile::Result read = StoredFile::Read(fileName, StoredFile::kSmallBound, bytes);
    if (refusal)
        *refusal = StoredFile::RefusalText(fileName, read);
    return read.read() ? Parse(bytes) : QList<Entry>();
}

} // namespace SpecialChars
