#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

// Documents on disk: 8-bit windows-1250 text with CR LF, LF or CR line breaks. In memory a
// document's text holds "\n" alone for every break (one position per break), so the
// editor's positions and the text's indexes agree.
namespace TextFile {

enum class LineBreak { CrLf, Lf, Cr };

struct Decoded {
    QString text;             // breaks as "\n"
    LineBreak breaks = LineBreak::CrLf;
};

// Line breaks counted while decoding, so that a file decoded in parts gets the same
// line-break style as one decoded whole.
struct BreakCount {
    qsizetype crlf = 0, loneCr = 0, loneLf = 0;
    LineBreak style() const
    {
        if (crlf == 0 && loneLf > 0 && loneCr == 0)
            return LineBreak::Lf;
        if (crlf == 0 && loneCr > 0 && loneLf == 0)
            return LineBreak::Cr;
        return LineBreak::CrLf;
    }
};

// Decodes one part of a file and adds its breaks to `count`. A part must not end between
// the CR and the LF of a CR LF pair (the pair would count as two breaks). The text's breaks
// are "\n", or with `keepBreaks` as they stand in the bytes (for a caller that hands the
// text to the editor, which takes "\r\n" and a lone "\r" as one break each, as decode does).
QString decodePart(QByteArrayView bytes, BreakCount &count, int codePage = 1250, bool keepBreaks = false);

// Bytes of a file to text. A file whose breaks are all LF alone (and that has at least one)
// keeps LF for writing back, one whose breaks are all CR alone keeps CR; any other file
// (CR LF, mixed, or no break at all) is written back with CR LF. A lone CR counts as one
// break, as the editor shows it.
Decoded decode(const QByteArray &bytes, int codePage = 1250);

// Text (breaks as "\n"; "\r\n" and a lone "\r" are taken as one break each) to bytes with
// the given breaks. A character outside the code page is written as "?".
QByteArray encode(QStringView text, LineBreak breaks, int codePage = 1250);

// Turns "\r\n" and lone "\r" into "\n".
QString normalizeBreaks(const QString &text);

// Opens a file for reading (not a folder). False with a reason when it cannot be opened.
bool openForReading(QFile &file, const QString &fileName, QString *errorText = nullptr);

// Reads a whole file's bytes. False with a reason when it cannot be read; `out` is then
// untouched.
bool readBytes(const QString &fileName, QByteArray &out, QString *errorText = nullptr);

// Reads a whole file. False with a reason when it cannot be read; `out` is then untouched.
bool readFile(const QString &fileName, Decoded &out, QString *errorText = nullptr, int codePage = 1250);

// Writes bytes safely (writeFileSafely): false with a reason on any failure, and a failed
// write never leaves a damaged file.
bool writeBytes(const QString &fileName, const QByteArray &bytes, QString *errorText = nullptr);

} // namespace TextFile
