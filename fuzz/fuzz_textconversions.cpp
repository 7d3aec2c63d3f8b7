// The text conversions of the "&HTML" menu over any document text.
#include "fuzzsupport.h"
#include "textconversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No line from SplitLines may keep a CR or LF.
    const QStringList lines = TextConversions::SplitLines(Fuzz::text(data, size));
    for (const QString &line : lines)
        Fuzz::require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    const QStringList stripped = TextConversions::RemoveTags(lines);
    // RemoveTags yields exactly one line for each input line.
    Fuzz::require(stripped.size() == lines.size());
    for (const QString &line : stripped)
        TextConversions::RemoveTagsFromLine(line);
    // TextToHtml runs with both option sets, with and without a header and footer; the output is
    // not checked.
    TextConversions::TextToHtml(lines, QStringLiteral("TRUE"), true, QStringLiteral("<html>\r\n"), QStringLiteral("</html>\r\n"));
    TextConversions::TextToHtml(lines, QStringLiteral("FALSE"), false, QString(), QString());
    TextConversions::TextToTable(lines, QStringLiteral("\t"), QStringLiteral("FALSE"));
    // Joining the lines and splitting them again must give back the same list.
    Fuzz::require(TextConversions::SplitLines(TextConversions::JoinLines(lines)) == lines);
    return 0;
}
