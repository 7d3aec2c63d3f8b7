// Lines of a remote folder listing, for every server type.
#include "ftplistparser.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::text(data, size);
    // Lines split only on CRLF, so a lone CR or LF stays inside a line for the parsers to meet.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int type = 0; type < FtpServerTypeCount; ++type) {
        // kept is shared by all lines of one server type and starts empty for the next type, so
        // state carried between lines is exercised per type.
        QString kept;
        for (const QString &line : lines) {
            QString name, fileSize, date;
            bool isFolder = false;
            if (ParseListLine(TFTPServerType(type), line, name, fileSize, date, isFolder, kept))
                Fuzz::require(!name.isEmpty());
        }
    }
    // size % 12 - 1 spans -1 to 10, so negative indexes are tried too: size 12 gives -1, size 5
    // gives 4.
    GetField(text, int(size % 12) - 1);
    ExtractUnixName(text);
    return 0;
}
