#pragma once

#include <QByteArray>

// Assembles CR LF terminated lines (FTP replies, listing lines) from chunks of any size.
// Linear in what arrives: every byte is searched for the line end once and moved at most
// once, however the chunks cut the lines. A line longer than the limit is not kept: once
// the text after the last line end passes it, overflowed() holds, the text is dropped and
// nothing more is taken (the caller ends the operation). The caller takes the lines with
// next() until it returns false after every append(), so the buffer holds at most the
// limit and one chunk.
class FtpLineReader
{
public:
    // Far above any real reply or listing line (a path of the longest kind, a name of
    // 255 characters in any encoding): only a broken or hostile peer sends more.
    static constexpr qsizetype DefaultMaxLine = 1024 * 1024;

    explicit FtpLineReader(qsizetype maxLine = DefaultMaxLine) : m_maxLine(maxLine) {}

    // Adds received bytes (ignored once overflowed).
    void append(const char *bytes, qsizetype count);
    void append(const QByteArray &bytes) { append(bytes.constData(), bytes.size()); }
    // Takes the next complete line without its CR LF; false when no complete line waits.
    bool next(QByteArray &line);
    // The text after the last CR LF passed the limit without a line end.
    bool overflowed() const { return m_overflow; }
    // Bytes of the line that overflowed, as far as they came (0 before an overflow).
    qsizetype overflowSize() const { return m_overflowSize; }
    // Bytes after the last complete line taken (the partial line).
    qsizetype pending() const { return m_buffer.size() - m_start; }
    void clear();

    // Bytes examined in the search for line ends and bytes moved to compact the buffer,
    // since construction or clear(); tests use them to show the work is linear.
    qint64 bytesSearched() const { return m_searched; }
    qint64 bytesMoved() const { return m_moved; }

private:
    qsizetype m_maxLine;
    QByteArray m_buffer;
    qsizetype m_start = 0; // first byte not yet taken
    qsizetype m_scan = 0;  // first byte not yet searched for a line end
    bool m_overflow = false;
    qsizetype m_overflowSize = 0;
    qint64 m_searched = 0;
    qint64 m_moved = 0;
};
