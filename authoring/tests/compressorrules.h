#pragma once

// The compressor's passes written the plain way, as the rules state them: one position
// walks the text, and each replacement or deletion rewrites the text in place before the
// walk goes on. Quadratic in the worst case, but short and easy to check against the
// rules; the tests compare the compressor's single-sweep passes with it byte for byte.
// The simple tags come in two forms: the plain eight replacements, and the same with each
// tag's nesting kept, as the compressor does it.
// Options as letters: A AllReturns, R Returns, S Spaces, T SimpleTags, C Center, W Webbots
// (InvCommas changes no byte and has no letter here).

#include "htmlcompressor.h"

#include <QByteArray>
#include <QString>

namespace CompressorRules {

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

inline bool matchesAt(const QByteArray &text, qsizetype p, const QByteArray &pattern)
{
    if (p < 0 || p + pattern.size() > text.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (lower(text[p + i]) != pattern[i])
            return false;
    }
    return true;
}

inline qsizetype findClosing(const QByteArray &text, qsizetype from, const QByteArray &closing)
{
    for (qsizetype p = from; p + closing.size() <= text.size(); ++p) {
        if (matchesAt(text, p, closing))
            return p;
    }
    return -1;
}

inline void replacePattern(QByteArray &t, const QByteArray &P, const QByteArray &R, bool protectPreTextarea,
                           bool protectScript, bool webbots)
{
    const QByteArray blocks[3][2] = {{"<textarea", "</textarea>"}, {"<pre", "</pre>"}, {"<script", "</script>"}};
    const bool crPass = P.startsWith('\r');
    qsizetype p = 0;
    while (p < t.size()) {
        for (bool skipped = true; skipped;) {
            skipped = false;
            for (int b = 0; b < 3; ++b) {
                if ((b < 2 && !protectPreTextarea) || (b == 2 && !protectScript))
                    continue;
                if (!matchesAt(t, p, blocks[b][0]))
                    continue;
                const qsizetype q = findClosing(t, p, blocks[b][1]);
                if (q < 0)
                    return;
                p = q + blocks[b][1].size();
                skipped = true;
            }
        }
        if (p >= t.size())
            return;
        if (matchesAt(t, p, P)) {
            if (!R.isEmpty()) {
                t.replace(p, P.size(), R);
                continue;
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
            const qsizetype q = t.indexOf('>', p);
            if (q < 0)
                return;
            if (webbots && matchesAt(t, p, "<!--webbot")) {
                t.remove(p, q - p + 1);
                continue;
            }
            p = q;
        }
        ++p;
    }
}

inline void replaceTagPair(QByteArray &t, const QByteArray &opening, const QByteArray &openingReplacement,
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

inline bool isTagBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The simple tags with their nesting kept: a bare opening tag is replaced; a closing tag
// (blanks allowed before its ">") closes the innermost open tag of its name and is replaced
// when that one was; a closing tag that closes nothing, and any tag inside a comment, is
// replaced when bare. Script blocks are passed over.
inline void replaceSimpleTagsNested(QByteArray &t)
{
    static const QByteArray names[4] = {"strong", "em", "strike", "blockquote"};
    static const QByteArray shortNames[4] = {"b", "i", "s", "ul"};
    QList<bool> open[4];
    qsizetype commentEnd = -1;
    qsizetype p = 0;
    while (p < t.size()) {
        if (matchesAt(t, p, "<script")) {
            const qsizetype q = findClosing(t, p, "</script>");
            if (q < 0)
                return;
            p = q + 9;
            continue;
        }
        if (matchesAt(t, p, "<!--")) {
            const qsizetype q = t.indexOf("-->", p + 2);
            commentEnd = q < 0 ? t.size() : q + 3;
        }
        const bool inComment = p < commentEnd;
        for (int k = 0; k < 4; ++k) {
            const QByteArray &n = names[k];
            if (matchesAt(t, p, "<" + n + ">")) {
                if (!inComment)
                    open[k].append(true);
                t.replace(p, n.size() + 2, "<" + shortNames[k] + ">");
                break;
            }
            if (matchesAt(t, p, "<" + n) && p + n.size() + 1 < t.size()
                && (isTagBlank(t[p + n.size() + 1]) || t[p + n.size() + 1] == '/')) {
                if (!inComment)
                    open[k].append(false);
                break;
            }
            if (matchesAt(t, p, "</" + n)) {
                qsizetype gt = p + n.size() + 2;
                while (gt < t.size() && isTagBlank(t[gt]))
                    ++gt;
                if (gt >= t.size() || t[gt] != '>')
                    continue;
                bool replace = gt == p + n.size() + 2;
                if (!inComment && !open[k].isEmpty())
                    replace = open[k].takeLast();
                if (replace)
                    t.replace(p, gt + 1 - p, "</" + shortNames[k] + ">");
                break;
            }
        }
        ++p;
    }
}

// The compressor's options from the same letters (and I for InvCommas).
inline THTMLCompressor::Options options(const QString &letters)
{
    THTMLCompressor::Options o;
    o.allReturns = letters.contains(u'A');
    o.returns = letters.contains(u'R');
    o.spaces = letters.contains(u'S');
    o.simpleTags = letters.contains(u'T');
    o.center = letters.contains(u'C');
    o.webbots = letters.contains(u'W');
    o.invCommas = letters.contains(u'I');
    return o;
}

// `nestedSimpleTags`: the simple tags keep their nesting (as the compressor does); without
// it, the plain eight replacements, which give the same bytes on a page whose simple tags
// are all bare.
inline QByteArray compress(QByteArray t, const QString &options, bool nestedSimpleTags = false)
{
    const bool all = options.contains(u'A'), returns = options.contains(u'R'), webbots = options.contains(u'W');
    if (all || returns) {
        replacePattern(t, "\r\r", "\r", true, false, webbots);
        replacePattern(t, "\n\n", "\n", true, false, webbots);
    }
    if (all) {
        replacePattern(t, "\r\n", {}, true, true, webbots);
        replacePattern(t, "\r", {}, true, true, webbots);
        replacePattern(t, "\n", {}, true, true, webbots);
    }
    if (options.contains(u'S')) {
        replacePattern(t, "  ", " ", true, true, webbots);
        replacePattern(t, " >", ">", true, true, webbots);
    }
    if (options.contains(u'T') && nestedSimpleTags) {
        replaceSimpleTagsNested(t);
    } else if (options.contains(u'T')) {
        static const char *const pairs[][2] = {
            {"<strong>", "<b>"}, {"</strong>", "</b>"}, {"<em>", "<i>"},         {"</em>", "</i>"},
            {"<strike>", "<s>"}, {"</strike>", "</s>"}, {"<blockquote>", "<ul>"}, {"</blockquote>", "</ul>"},
        };
        for (const auto &pr : pairs)
            replacePattern(t, pr[0], pr[1], false, true, webbots);
    }
    if (options.contains(u'C')) {
        replaceTagPair(t, "<p align=center>", "<center>", "</p>", "</center>");
        replaceTagPair(t, "<p align=\"center\">", "<center>", "</p>", "</center>");
    }
    return t;
}

} // namespace CompressorRules
