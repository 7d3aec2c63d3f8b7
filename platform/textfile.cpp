/*
 * Converts between a file's 8-bit bytes and editor text whose breaks are "\n" alone. Reading runs
 * readFile → readBytes → openForReading, then decode, which counts the breaks through decodePart
 * into a BreakCount and picks the style to write back. encode turns text back into bytes with that
 * style, and writeBytes hands them to writeFileSafely. Several decodePart calls may share one
 * BreakCount so that a file read in parts gets one style.
 */
#include "textfile.h"

#include "codepage.h"
#include "safewrite.h"

#include <QFile>
#include <QFileInfo>

namespace TextFile {

QString decodePart(QByteArrayView bytes, BreakCount &count, int codePage, bool keepBreaks)
{
    // Scan the bytes once: count CR LF pairs, lone CRs and lone LFs.
    qsizetype crlf = 0, loneCr = 0, loneLf = 0;
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    // A CR followed by LF counts once and skips the LF: "a\r\nb\rc\n" gives crlf 1, loneCr 1,
    // loneLf 1.
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\r') {
            if (i + 1 < n && p[i + 1] == '\n') {
                ++crlf;
                ++i;
            } else {
                ++loneCr;
            }
        } else if (p[i] == '\n') {
            ++loneLf;
        }
    }
    count.crlf += crlf;
    count.loneCr += loneCr;
    count.loneLf += loneLf;
    QString text = CodePage::decode(QByteArray::fromRawData(p, n), codePage);
    // With only lone LFs the decoded text already holds "\n" alone, so the second pass is skipped.
    if (!keepBreaks && (crlf > 0 || loneCr > 0))
        text = normalizeBreaks(text);
    return text;
}

Decoded decode(const QByteArray &bytes, int codePage)
{
    Decoded d;
    BreakCount count;
    d.text = decodePart(bytes, count, codePage);
    d.breaks = count.style();
    return d;
}

QString normalizeBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    const qsizetype n = text.size();
    // The result is never longer than the input, because each CR LF shrinks to one "\n". The
    // buffer of n characters is then trimmed: "a\r\nb" has n = 4 and ends with o = 3.
    QString out(n, Qt::Uninitialized);
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r') {
            d[o++] = u'\n';
            if (i + 1 < n && s[i + 1] == u'\n')
                ++i;
        } else {
            d[o++] = s[i];
        }
    }
    out.truncate(o);
    return out;
}

QByteArray encode(QStringView text, LineBreak breaks, int codePage)
{
    QByteArray bytes = CodePage::encode(text, codePage);
    // The code pages map CR and LF to themselves, so the breaks can be fixed on the bytes.
    if (breaks != LineBreak::CrLf) {
        // One byte per break: LF or CR alone.
        const char one = breaks == LineBreak::Lf ? '\n' : '\r';
        // The bytes are rebuilt only when they hold the other break byte. For Lf, bytes without
        // any CR are already right.
        if (bytes.contains(one == '\n' ? '\r' : '\n')) {
            QByteArray out;
            out.reserve(bytes.size());
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                if (bytes[i] == '\r') {
                    out.append(one);
                    if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                        ++i;
                } else if (bytes[i] == '\n') {
                    out.append(one);
                } else {
                    out.append(bytes[i]);
                }
            }
            bytes = std::move(out);
        }
        return bytes;
    }
    // Each LF without a CR before it grows by one byte. "a\nb" gives extra 1 and becomes "a\r\nb";
    // the reserve is only a size hint.
    qsizetype extra = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            ++extra;
    // Bytes with no LF lacking a CR and no CR at all, such as text without any break, need no
    // change.
    if (extra == 0 && !bytes.contains('\r'))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size() + extra);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            out.append("\r\n", 2);
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out.append("\r\n", 2);
        } else {
            out.append(c);
        }
    }
    return out;
}

bool openForReading(QFile &file, const QString &fileName, QString *errorText)
{
    // A folder is refused before opening, with a message of its own.
    if (QFileInfo(fileName).isDir()) {
        if (errorText)
            *errorText = QStringLiteral("Is a directory");
        return false;
    }
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

bool readBytes(const QString &fileName, QByteArray &out, QString *errorText)
{
    QFile f;
    if (!openForReading(f, fileName, errorText))
        return false;
    QByteArray bytes = f.readAll();
    // A read that fails partway leaves `out` as it was.
    if (f.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = f.errorString();
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool readFile(const QString &fileName, Decoded &out, QString *errorText, int codePage)
{
    QByteArray bytes;
    if (!readBytes(fileName, bytes, errorText))
        return false;
    out = decode(bytes, codePage);
    return true;
}

bool writeBytes(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    return writeFileSafely(fileName, bytes, errorText);
}

} // namespace TextFile
