#include "htmlcompressor.h"

#include "safewrite.h"

#include <QFile>

namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// Whether the bytes at `p` equal the lower-case `pattern`, ASCII letters in any case; the
// match must lie wholly inside the text.
bool matchesAt(const QByteArray &text, qsizetype p, const QByteArray &pattern)
{
    if (p < 0 || p + pattern.size() > text.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (lower(text[p + i]) != pattern[i])
            return false;
    }
    return true;
}

// The first position at or after `from` where `closing` matches, or -1.
qsizetype SkipToClosingTag(const QByteArray &text, qsizetype from, const QByteArray &closing)
{
    for (qsizetype p = from; p + closing.size() <= text.size(); ++p) {
        if (matchesAt(text, p, closing))
            return p;
    }
    return -1;
}

struct Block {
    QByteArray open;
    QByteArray close;
};

} // namespace

THTMLCompressor::THTMLCompressor(QObject *owner)
    : QObject(owner)
{
}

bool THTMLCompressor::LoadFromFile(const QString &fileName)
{
    CompressedSize = 0;
    Compressed = false;
    // Nothing of an earlier text may survive a failed load: it would be saved under the
    // new name.
    Buffer.clear();
    Size = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        return false;
    Buffer = bytes;
    Size = int(bytes.size());
    return true;
}

void THTMLCompressor::Compress()
{
    if (Size == 0 || Compressed)
        return;
    Options o;
    o.simpleTags = SimpleTags;
    o.center = Center;
    o.invCommas = InvCommas;
    o.spaces = Spaces;
    o.returns = Returns;
    o.allReturns = AllReturns;
    o.webbots = Webbots;
    Buffer = CompressText(Buffer.left(Size), o);
    CompressedSize = int(Buffer.size());
    Compressed = true;
}

bool THTMLCompressor::SaveToFile(const QString &fileName, QString *errorText) const
{
    if (Buffer.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("no text");
        return false;
    }
    return writeFileSafely(fileName, Compressed ? Buffer.left(CompressedSize) : Buffer, errorText);
}

QByteArray THTMLCompressor::CompressText(QByteArray t, const Options &o)
{
    const QByteArray cr("\r"), lf("\n");
    if (o.invCommas)
        ScanAttributeQuotes(t);
    if (o.allReturns || o.returns) {
        ReplacePattern(t, "\r\r", cr, true, false, o.webbots);
        ReplacePattern(t, "\n\n", lf, true, false, o.webbots);
    }
    if (o.allReturns) {
        ReplacePattern(t, "\r\n", {}, true, true, o.webbots);
        ReplacePattern(t, cr, {}, true, true, o.webbots);
        ReplacePattern(t, lf, {}, true, true, o.webbots);
    }
    if (o.spaces) {
        ReplacePattern(t, "  ", " ", true, true, o.webbots);
        ReplacePattern(t, " >", ">", true, true, o.webbots);
    }
    if (o.simpleTags) {
        static const char *const pairs[][2] = {
            {"<strong>", "<b>"},      {"</strong>", "</b>"},      {"<em>", "<i>"},   {"</em>", "</i>"},
            {"<strike>", "<s>"},      {"</strike>", "</s>"},      {"<blockquote>", "<ul>"},
            {"</blockquote>", "</ul>"},
        };
        for (const auto &pr : pairs)
            ReplacePattern(t, pr[0], pr[1], false, true, o.webbots);
    }
    if (o.center) {
        ReplaceTagPair(t, "<p align=center>", "<center>", "</p>", "</center>");
        ReplaceTagPair(t, "<p align=\"center\">", "<center>", "</p>", "</center>");
    }
    return t;
}

void THTMLCompressor::ReplacePattern(QByteArray &t, const QByteArray &P, const QByteArray &R, bool protectPreTextarea,
                                     bool protectScript, bool webbots)
{
    const Block blocks[] = {{"<textarea", "</textarea>"}, {"<pre", "</pre>"}, {"<script", "</script>"}};
    const bool crPass = P.startsWith('\r');
    qsizetype p = 0;
    while (p < t.size()) {
        // Protected blocks: pass over them whole. The tests repeat until none applies, so
        // blocks that follow each other directly are all passed over and no match ever
        // starts inside one. An unclosed block ends the pass.
        for (bool skipped = true; skipped;) {
            skipped = false;
            for (int b = 0; b < 3; ++b) {
                if ((b < 2 && !protectPreTextarea) || (b == 2 && !protectScript))
                    continue;
                if (!matchesAt(t, p, blocks[b].open))
                    continue;
                const qsizetype q = SkipToClosingTag(t, p, blocks[b].close);
                if (q < 0)
                    return;
                p = q + blocks[b].close.size();
                skipped = true;
            }
        }
        if (p >= t.size())
            return;
        if (matchesAt(t, p, P)) {
            if (!R.isEmpty()) {
                t.replace(p, P.size(), R);
                continue; // a run collapses completely
            }
            const qsizetype after = p + P.size();
            const bool beforeOk = p > 0 && (t[p - 1] == '>' || t[p - 1] == ' ');
            const bool afterOk = after < t.size()
                                 && (t[after] == '<' || t[after] == ' ' || t[after] == '\r' || t[after] == '\n');
            if (beforeOk || afterOk) {
                t.remove(p, P.size());
                continue;
            }
        }
        if (crPass && t[p] == '<') {
            if (webbots && matchesAt(t, p, "<!--webbot")) {
                const qsizetype q = t.indexOf('>', p);
                if (q < 0)
                    return;
                t.remove(p, q - p + 1);
                continue; // what followed the tag is examined from here
            }
            const qsizetype q = t.indexOf('>', p);
            if (q < 0)
                return; // a tag that never closes ends the pass
            p = q;
        }
        ++p;
    }
}

void THTMLCompressor::ReplaceTagPair(QByteArray &t, const QByteArray &opening, const QByteArray &openingReplacement,
                                     const QByteArray &closing, const QByteArray &closingReplacement)
{
    bool expectClosing = false;
    for (qsizetype p = 0; p < t.size(); ++p) {
        if (!expectClosing && matchesAt(t, p, opening)) {
            t.replace(p, opening.size(), openingReplacement);
            expectClosing = true;
        } else if (expectClosing && matchesAt(t, p, closing)) {
            t.replace(p, closing.size(), closingReplacement);
            expectClosing = false;
        }
    }
}

THTMLCompressor::QuoteCount THTMLCompressor::ScanAttributeQuotes(const QByteArray &t)
{
    QuoteCount count;
    qsizetype p = 0;
    while (p < t.size()) {
        if (matchesAt(t, p, "<script")) {
            const qsizetype q = SkipToClosingTag(t, p, "</script");
            if (q < 0)
                break;
            p = q + 8;
            continue;
        }
        if (t[p] != '<' || (p + 1 < t.size() && t[p + 1] == '!')) {
            ++p;
            continue;
        }
        const qsizetype end = t.indexOf('>', p);
        if (end < 0)
            break;
        const QByteArray tag = t.mid(p, end - p);
        if (!tag.contains('\'')) {
            for (qsizetype i = tag.indexOf("=\""); i >= 0; i = tag.indexOf("=\"", i + 1)) {
                const qsizetype close = tag.indexOf('"', i + 2);
                if (close < 0)
                    break;
                if (tag.mid(i + 2, close - i - 2).contains(' '))
                    ++count.withBlank;
                else
                    ++count.withoutBlank;
                i = close;
            }
        }
        p = end + 1;
    }
    return count;
}

QString AddNonBreakingSpaces(const QString &text, const QString &letters)
{
    QString result = text;
    for (const QChar c : letters) {
        const QString word = QStringLiteral(" ") + c + u' ';
        result.replace(word, QStringLiteral(" ") + c + QStringLiteral("&nbsp;"));
    }
    return result;
}
