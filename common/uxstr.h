#pragma once

#include <QString>

// Small string routines shared by the editor and its tools. Strings are the documents'
// 8-bit text (one character per windows-1250 byte); positions count from 1.
// Word numbers and counts are 8-bit and the scan position 16-bit, so the word routines
// serve strings of up to 65,535 characters; FindWordBounds reports 8-bit positions, so it
// and CutWordN serve strings of up to 255 characters. Callers keep within these limits.

// A set of delimiter characters. Every caller passes the blank alone.
class TCharSet
{
public:
    TCharSet(std::initializer_list<char16_t> members) : m_members(QString::fromUtf16(members.begin(), qsizetype(members.size()))) {}
    bool contains(QChar c) const { return m_members.contains(c); }

private:
    QString m_members;
};

// Upper-cases one letter: the Czech and Slovak accented letters of windows-1250 by their
// table, a to z by clearing bit 5; anything else (upper-case letters, digits, other accented
// letters such as "ą") stays as it is.
QChar UpperCaseCharCz(QChar c);

// Removes leading (trailing) characters of code 0 to 32; characters of code 128 and above,
// the no-break space included, are never removed.
QString TrimLeading(const QString &s);
QString TrimTrailing(const QString &s);
// TrimTrailing, then TrimLeading.
QString TrimBoth(const QString &s);

// A word is a maximal run of characters outside the delimiter set; runs of delimiters of
// any length separate words and yield no empty words. Words count from 1.
quint8 CountWords(const QString &s, const TCharSet &wordDelims);
// The N-th word, or the empty string (N = 0 or beyond the count).
QString GetWordN(quint8 n, const QString &s, const TCharSet &wordDelims);
// First and last position of the N-th word; both 0 when there is none.
void FindWordBounds(quint8 n, const QString &s, const TCharSet &wordDelims, quint8 &first, quint8 &last);
// Returns the N-th word and deletes it from s (the delimiters around it stay). When there
// is no such word, s stays as it was and the result is empty.
QString CutWordN(quint8 n, QString &s, const TCharSet &wordDelims);
