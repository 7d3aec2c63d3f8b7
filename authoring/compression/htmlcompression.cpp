#include "htmlcompression.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Every pass is one sweep over the text in place: a read position walks it and everything
// before the write position is final. The sweep jumps with vector searches from one byte
// that can matter to the next (the first byte of the pattern, and "<" where a protected
// block or a tag can begin) and keeps what lies between in one piece (moved, once the text
// has shrunk; left where it is before the pass's first change), so a pass costs a few
// searches per tag or break, never a move of the rest of the text at each change.
//
// The rules walk the text one position at a time and, after a replacement, look at the
// same position again. The sweeps give the same bytes because of the shapes of the
// patterns: a doubled byte collapses to one (the run goes in one step), a deleted break
// leaves the position at what followed it, and every other replacement (">" for " >", the
// simple tags, the centre pair) cannot begin a match, a block or a tag anywhere but at its
// own first byte, which was just looked at.

namespace {

using std::string_view;

constexpr char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// Whether the bytes at `s` equal the lower-case `pattern`, ASCII letters in any case; the
// match must lie wholly before `end`.
inline bool matchesAt(const char *s, const char *end, string_view pattern)
{
    if (end - s < std::ptrdiff_t(pattern.size()))
        return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (lower(s[i]) != pattern[i])
            return false;
    }
    return true;
}

inline const char *find(const char *from, const char *end, char c)
{
    return from < end ? static_cast<const char *>(std::memchr(from, c, size_t(end - from))) : nullptr;
}

// The first place at or after `from` where `closing` (lower case, beginning with "<")
// matches, or nullptr.
const char *SkipToClosingTag(const char *from, const char *end, string_view closing)
{
    for (const char *s = from; (s = find(s, end, '<')); ++s) {
        if (matchesAt(s, end, closing))
            return s;
    }
    return nullptr;
}

// One pass over a text, in place: the read position walks the text and the write position
// follows it; what lies before the write position is final. The output is never longer
// than the input at any point of a pass (every replacement that grows, the centre pair's
// closing tag, follows a shrinking one of the same pass), so the write position never
// passes the read position and never changes a byte not yet read. Until the first change
// both are the same and nothing is copied.
struct Text {
    char *data;
    size_t size;
};

class Sweep
{
public:
    explicit Sweep(Text &text)
        : p(text.data), end(p + text.size), m_text(&text), m_begin(text.data), m_o(m_begin)
    {
    }
    ~Sweep() { m_text->size = size_t(m_o - m_begin); }
    Sweep(const Sweep &) = delete;
    Sweep &operator=(const Sweep &) = delete;

    // Keeps the text up to `q` unchanged.
    void copyTo(const char *q)
    {
        if (m_o != p)
            std::memmove(m_o, p, size_t(q - p));
        m_o += q - p;
        p = q;
    }
    void copyRest() { copyTo(end); }
    void put(char c) { *m_o++ = c; }
    void put(string_view text)
    {
        std::memcpy(m_o, text.data(), text.size());
        m_o += text.size();
    }
    // The last byte written, the one before the read position in the text being changed.
    bool hasBefore() const { return m_o > m_begin; }
    char before() const { return m_o[-1]; }

    const char *p;
    const char *const end;

private:
    Text *m_text;
    char *m_begin;
    char *m_o;
};

// Where a tag that matters to a pass may begin: the first place at or after `from` whose
// next three bytes may equal one of `prefixes` (lower case, each beginning with "<"; ASCII
// letters in any case), or `end`. It may stop where none begins (bytes are compared with the
// case bit set, and near the end every "<" stops it) but never passes one, so a pass that
// stops only here meets every block and pattern it would meet stopping at every "<".
struct Prefixes {
    char c[8][3];
    int n = 0;
    void add(string_view p)
    {
        std::memcpy(c[n++], p.data(), 3);
    }
};

const char *findPrefix(const char *from, const char *end, const Prefixes &px)
{
#ifdef __SSE2__
    const __m128i lt = _mm_set1_epi8('<'), caseBit = _mm_set1_epi8(0x20);
    __m128i second[8], third[8];
    for (int i = 0; i < px.n; ++i) {
        second[i] = _mm_set1_epi8(px.c[i][1]);
        third[i] = _mm_set1_epi8(px.c[i][2]);
    }
    while (end - from >= 18) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        int m = _mm_movemask_epi8(_mm_cmpeq_epi8(v0, lt));
        if (m) {
            const __m128i v1 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 1)), caseBit);
            const __m128i v2 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 2)), caseBit);
            __m128i any = _mm_setzero_si128();
            for (int i = 0; i < px.n; ++i) {
                any = _mm_or_si128(any, _mm_and_si128(_mm_cmpeq_epi8(v1, second[i]), _mm_cmpeq_epi8(v2, third[i])));
            }
            m &= _mm_movemask_epi8(any);
            if (m)
                return from + __builtin_ctz(unsigned(m));
        }
        from += 16;
    }
#endif
    for (; (from = find(from, end, '<')); ++from) {
        if (end - from < 3)
            return from;
        for (int i = 0; i < px.n; ++i) {
            if ((from[1] | 0x20) == px.c[i][1] && (from[2] | 0x20) == px.c[i][2])
                return from;
        }
    }
    return end;
}

// The first `c` at or after `from` that is followed by `next1` or `next2` (or ends the
// text): where a pass whose pattern is such a pair may change something. `end` when there
// is none.
const char *findPair(const char *from, const char *end, char c, char next1, char next2)
{
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(c), n1 = _mm_set1_epi8(next1), n2 = _mm_set1_epi8(next2);
    while (end - from >= 17) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 1));
        const int m = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(v0, first),
                                                      _mm_or_si128(_mm_cmpeq_epi8(v1, n1), _mm_cmpeq_epi8(v1, n2))));
        if (m)
            return from + __builtin_ctz(unsigned(m));
        from += 16;
    }
#endif
    for (; (from = find(from, end, c)); ++from) {
        if (end - from < 2 || from[1] == next1 || from[1] == next2)
            return from;
    }
    return end;
}

// The next place at or after a position that only moves forward where a pass must stop: a
// byte equal to `first` (unless it is 0; with `followers`, only one followed by one of them) or a possible beginning of one of `prefixes`. Each
// kind's next place is kept until the position passes it, so every byte is searched at most
// once for each kind.
class NextStop
{
public:
    NextStop(const char *end, char first, string_view followers, const Prefixes &prefixes)
        : m_end(end), m_first(first), m_followers(followers), m_prefixes(prefixes)
    {
    }
    const char *operator()(const char *p)
    {
        if (m_first && m_nextFirst < p) {
            const char *q = m_followers.empty() ? find(p, m_end, m_first)
                                                : findPair(p, m_end, m_first, m_followers.front(), m_followers.back());
            m_nextFirst = q ? q : m_end;
        }
        if (m_prefixes.n && m_nextPrefix < p)
            m_nextPrefix = findPrefix(p, m_end, m_prefixes);
        return std::min(m_nextFirst, m_nextPrefix);
    }

private:
    const char *m_end;
    char m_first;
    string_view m_followers;
    Prefixes m_prefixes;
    const char *m_nextFirst = m_first ? nullptr : m_end;
    const char *m_nextPrefix = m_prefixes.n ? nullptr : m_end;
};

enum Protect : unsigned { NoBlocks = 0, PreTextarea = 1, Script = 2, AllBlocks = 3 };

// Passes over the protected blocks that begin at the read position, copying them as they
// are; tried in the order textarea, pre, script, again and again while one applies, so that
// no match begins inside a block. False when a block never closes: the rest of the text
// then stays as it is and the pass ends.
bool skipBlocks(Sweep &s, unsigned protect)
{
    static constexpr struct {
        string_view open, close;
        unsigned kind;
    } blocks[] = {{"<textarea", "</textarea>", PreTextarea}, {"<pre", "</pre>", PreTextarea}, {"<script", "</script>", Script}};
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const auto &b : blocks) {
            if (!(protect & b.kind) || !matchesAt(s.p, s.end, b.open))
                continue;
            const char *q = SkipToClosingTag(s.p, s.end, b.close);
            if (!q) {
                s.copyRest();
                return false;
            }
            s.copyTo(q + b.close.size());
            skipped = true;
        }
    }
    return true;
}

// What a pattern pass does at a byte equal to its pattern's first byte (a callable taking
// the sweep): true when it replaced or deleted something there (the sweep then looks again
// at the new read position), false to go on as for any other byte.

// The walk every pattern pass shares. A pass whose pattern begins with CR never looks inside
// a tag: at a "<" it copies the tag up to its ">" (a tag without one ends the pass), and with
// `webbots` a tag beginning "<!--webbot" is deleted whole. `prefixes` holds the beginnings of
// the pass's own pattern when it begins with "<"; `followers`, when not empty, the bytes
// that must follow `first` for the pass to change anything there.
template<class Match>
void patternPass(Text &text, char first, string_view followers, unsigned protect,
                 bool webbots, Match &&match, const Prefixes &patternPrefixes = {})
{
    const bool crPass = first == '\r';
    Prefixes stops = patternPrefixes;
    if (protect & PreTextarea) {
        stops.add("<pr");
        stops.add("<te");
    }
    if (protect & Script)
        stops.add("<sc");
    if (crPass && webbots)
        stops.add("<!-");
    Sweep s(text);
    NextStop next(s.end, first == '<' ? 0 : first, followers, stops);
    for (;;) {
        const char *t = next(s.p);
        if (crPass && t != s.end) {
            // The tags between the read position and `t` carry nothing the pass changes, so
            // they are copied whole; `t` lies inside one when a "<" follows the last ">"
            // before it (a tag ends at its first ">"). The pass then goes on after that tag.
            const char *gt = static_cast<const char *>(memrchr(s.p, '>', size_t(t - s.p)));
            if (find(gt ? gt + 1 : s.p, t, '<')) {
                gt = find(t, s.end, '>');
                if (!gt) {
                    s.copyRest();
                    return;
                }
                s.copyTo(gt + 1);
                continue;
            }
        }
        s.copyTo(t);
        if (s.p == s.end)
            return;
        if (protect && *s.p == '<') {
            if (!skipBlocks(s, protect) || s.p == s.end)
                return;
        }
        if (*s.p == first && match(s))
            continue;
        if (crPass && *s.p == '<') {
            const char *gt = find(s.p, s.end, '>');
            if (!gt) {
                s.copyRest();
                return;
            }
            if (webbots && matchesAt(s.p, s.end, "<!--webbot"))
                s.p = gt + 1; // deleted; what followed it is looked at next
            else
                s.copyTo(gt + 1);
            continue;
        }
        s.put(*s.p++);
    }
}

// A run of two or more of the same byte becomes one.
template<char c>
bool collapseRun(Sweep &s)
{
    if (s.end - s.p < 2 || s.p[1] != c)
        return false;
    const char *q = s.p + 2;
    while (q < s.end && *q == c)
        ++q;
    s.put(c);
    s.p = q;
    return true;
}

// A break pattern is deleted only where it touches a tag or a blank: the byte before it is
// ">" or a blank, or the byte after it is "<", a blank, CR or LF.
template<char c0, char c1 = 0>
bool deleteBreak(Sweep &s)
{
    const std::ptrdiff_t length = c1 ? 2 : 1;
    if (c1 && (s.end - s.p < 2 || s.p[1] != c1))
        return false;
    const char *after = s.p + length;
    const bool beforeOk = s.hasBefore() && (s.before() == '>' || s.before() == ' ');
    const bool afterOk = after < s.end && (*after == '<' || *after == ' ' || *after == '\r' || *after == '\n');
    if (!beforeOk && !afterOk)
        return false;
    s.p = after;
    return true;
}

// Runs of blanks become one blank, and a blank (or run) right before ">" goes: the two space
// passes in one walk. Neither changes a block's tags, so both see the same blocks.
bool collapseBlanks(Sweep &s)
{
    const char *q = s.p + 1;
    while (q < s.end && *q == ' ')
        ++q;
    if (q < s.end && *q == '>') {
        s.put('>');
        s.p = q + 1;
        return true;
    }
    if (q - s.p < 2)
        return false;
    s.put(' ');
    s.p = q;
    return true;
}

// The simple tags in one walk: a bare opening tag ("<em>", any letter case) becomes its short
// form ("<i>"); a closing tag becomes the short form only where it closes such a replaced
// tag, so that "<em class=x>...</em>" keeps both its tags and the page renders as before.
// Each of the four names keeps a stack of its open tags (replaced or kept); a closing tag
// ("</em>", also "</em >" with blanks, tabs or breaks before the ">") closes the innermost
// one. A closing tag that closes no open tag, and every tag inside a comment, is treated as
// before: a bare one is replaced, one with blanks stays. So a page whose simple tags are all
// bare comes out exactly as with the plain eight replacements. Each pattern and replacement
// is a whole tag with its only "<" at the start, so no replacement makes or breaks another
// pattern or a script block's tags, and one walk gives what eight would.
class SimpleTagPass
{
public:
    bool operator()(Sweep &s)
    {
        const char *p = s.p;
        if (matchesAt(p, s.end, "<!--")) {
            // A comment runs to the first "-->" after its "<!" ("<!-->" is an empty one), or
            // to the end of the text.
            const char *close = find(p + 2, s.end, '-');
            while (close && !matchesAt(close, s.end, "-->"))
                close = find(close + 1, s.end, '-');
            m_commentEnd = close ? close + 3 : s.end;
            return false;
        }
        const bool closing = s.end - p > 1 && p[1] == '/';
        const char *name = p + (closing ? 2 : 1);
        for (int k = 0; k < 4; ++k) {
            const Tag &t = tags[k];
            if (!matchesAt(name, s.end, t.name))
                continue;
            const char *after = name + t.name.size();
            if (after == s.end)
                return false;
            const bool inComment = p < m_commentEnd;
            if (!closing) {
                if (*after == '>') {
                    if (!inComment)
                        m_open[k].push_back(true);
                    s.put(t.opening);
                    s.p = after + 1;
                    return true;
                }
                if (isBlank(*after) || *after == '/') {
                    if (!inComment)
                        m_open[k].push_back(false);
                }
                return false;
            }
            const char *gt = after;
            while (gt < s.end && isBlank(*gt))
                ++gt;
            if (gt == s.end || *gt != '>')
                return false;
            bool replace = gt == after; // a stray bare closing tag, as before
            if (!inComment && !m_open[k].empty()) {
                replace = m_open[k].back();
                m_open[k].pop_back();
            }
            if (!replace)
                return false;
            s.put(t.closing);
            s.p = gt + 1;
            return true;
        }
        return false;
    }

    static Prefixes stops()
    {
        Prefixes px;
        for (const string_view p : {"<st", "<em", "<bl", "</s", "</e", "</b", "<!-"})
            px.add(p);
        return px;
    }

private:
    struct Tag {
        string_view name, opening, closing;
    };
    static constexpr Tag tags[] = {
        {"strong", "<b>", "</b>"}, {"em", "<i>", "</i>"}, {"strike", "<s>", "</s>"}, {"blockquote", "<ul>", "</ul>"}};

    // The bytes that may stand between a tag's name and its ">".
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

    std::vector<bool> m_open[4]; // per name, innermost last: whether that opening tag was replaced
    const char *m_commentEnd = nullptr;
};

// Pairs each opening pattern with the next "</p>" after it and replaces both; a "</p>" met
// while an opening is expected stays. No block is protected.
void ReplaceTagPair(Text &text, string_view opening)
{
    static constexpr string_view closing = "</p>";
    Sweep s(text);
    Prefixes stops;
    stops.add(opening.substr(0, 3));
    stops.add(closing.substr(0, 3));
    bool expectClosing = false;
    for (;;) {
        s.copyTo(findPrefix(s.p, s.end, stops));
        if (s.p == s.end)
            return;
        if (!expectClosing && matchesAt(s.p, s.end, opening)) {
            s.put("<center>");
            s.p += opening.size();
            expectClosing = true;
        } else if (expectClosing && matchesAt(s.p, s.end, closing)) {
            s.put("</center>");
            s.p += closing.size();
            expectClosing = false;
        } else {
            s.put(*s.p++);
        }
    }
}

} // namespace

size_t CompressHtmlInPlace(char *data, size_t size, const HtmlCompressionOptions &o)
{
    if (o.invCommas)
        ScanHtmlAttributeQuotes(data, size);
    Text t{data, size};
    const auto pass = [&](char first, string_view followers, unsigned protect, auto &&match,
                          const Prefixes &prefixes = {}) {
        patternPass(t, first, followers, protect, o.webbots, match, prefixes);
    };
    if (o.allReturns || o.returns) {
        pass('\r', "\r", PreTextarea, collapseRun<'\r'>);
        pass('\n', "\n", PreTextarea, collapseRun<'\n'>);
    }
    if (o.allReturns) {
        pass('\r', "\n", AllBlocks, deleteBreak<'\r', '\n'>);
        pass('\r', {}, AllBlocks, deleteBreak<'\r'>);
        pass('\n', {}, AllBlocks, deleteBreak<'\n'>);
    }
    if (o.spaces)
        pass(' ', " >", AllBlocks, collapseBlanks);
    if (o.simpleTags)
        pass('<', {}, Script, SimpleTagPass(), SimpleTagPass::stops());
    if (o.center) {
        ReplaceTagPair(t, "<p align=center>");
        ReplaceTagPair(t, "<p align=\"center\">");
    }
    return t.size;
}

HtmlQuoteCount ScanHtmlAttributeQuotes(const char *text, size_t size)
{
    HtmlQuoteCount count;
    const char *p = text;
    const char *const end = p + size;
    while ((p = find(p, end, '<'))) {
        if (matchesAt(p, end, "<script")) {
            const char *q = SkipToClosingTag(p, end, "</script");
            if (!q)
                break;
            p = q + 8;
            continue;
        }
        if (p + 1 < end && p[1] == '!') {
            ++p;
            continue;
        }
        const char *gt = find(p, end, '>');
        if (!gt)
            break;
        // A tag with an apostrophe is left alone: its quotes cannot be told apart safely.
        if (!find(p, gt, '\'')) {
            const string_view tag(p, size_t(gt - p));
            for (size_t i = tag.find("=\""); i != string_view::npos; i = tag.find("=\"", i + 1)) {
                const size_t close = tag.find('"', i + 2);
                if (close == string_view::npos)
                    break;
                if (tag.substr(i + 2, close - i - 2).find(' ') != string_view::npos)
                    ++count.withBlank;
                else
                    ++count.withoutBlank;
                i = close;
            }
        }
        p = gt + 1;
    }
    return count;
}
