#include "ftplinereader.h"

#include <cstring>

void FtpLineReader::append(const char *bytes, qsizetype count)
{
    if (m_overflow || count <= 0)
        return;
    // Drop what was taken before the buffer grows: the partial line moves to the front
    // once, and only after a line before it has been taken.
    if (m_start > 0) {
        const qsizetype rest = m_buffer.size() - m_start;
        m_moved += rest;
        m_buffer.remove(0, m_start);
        m_scan -= m_start;
        m_start = 0;
    }
    m_buffer.append(bytes, count);
}

bool FtpLineReader::next(QByteArray &line)
{
    const char *data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    // A CR at the end of the searched part may be followed by the LF that just came.
    qsizetype pos = qMax(m_start, m_scan);
    while (pos < size) {
        const void *hit = std::memchr(data + pos, '\n', size_t(size - pos));
        if (!hit) {
            m_searched += size - pos;
            break;
        }
        const qsizetype lf = static_cast<const char *>(hit) - data;
        m_searched += lf + 1 - pos;
        if (lf > m_start && data[lf - 1] == '\r') {
            line = QByteArray(data + m_start, lf - 1 - m_start);
            m_start = lf + 1;
            m_scan = m_start;
            if (line.size() > m_maxLine) {
                m_overflow = true;
                m_overflowSize = line.size();
                m_buffer.clear();
                m_start = m_scan = 0;
                return false;
            }
            return true;
        }
        pos = lf + 1; // a bare LF is part of the line
    }
    m_scan = size;
    if (size - m_start > m_maxLine + 1) {
        m_overflow = true;
        m_overflowSize = size - m_start;
        m_buffer.clear();
        m_start = m_scan = 0;
    }
    return false;
}

void FtpLineReader::clear()
{
    m_buffer.clear();
    m_start = m_scan = 0;
    m_overflow = false;
    m_overflowSize = 0;
    m_searched = m_moved = 0;
}
