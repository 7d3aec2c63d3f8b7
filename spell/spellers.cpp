/*
 * Drives a speller engine module loaded with dlopen through the C entry points of
 * spellengineapi.h, for one language. Construction reads the language's engine and dictionary
 * paths from the registry and leaves the speller disabled when no key exists; Open then loads the
 * module, binds all sixteen entry points and opens the main and custom dictionaries, and any
 * failure there unloads the module and disables the speller. Checks reuse one input and one return
 * record set up by openEngine, with text converted to the language's 8-bit code page, and each
 * status with a nonzero major code becomes an ESpellError. A disabled speller reports no errors,
 * no suggestions and empty words, and ignores additions.
 */
#include "spellers.h"

#include "codepage.h"
#include "proofingtools.h"
#include "spellres.h"
#include "tregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cctype>

#include <dlfcn.h>

namespace {

// Size of the shared suggestion buffer announced to the engine for checks; GetChangeWord reads
// replacements from it.
constexpr int kSuggestionBufferSize = 1024;
constexpr int kRatingBufferSize = 255;
// Largest length or position that fits the interface's 16-bit fields.
constexpr int kMaxBuffer = 0xFFFF;

// Walks a suggestion buffer: NUL-terminated strings ending at an empty one, never past
// the buffer's size even when the engine forgot the terminators.
template<typename F>
void forEachString(const char *buffer, int size, F &&f)
{
    // Example: "ab\0c\0\0" with size 6 calls f with ("ab", 2) and ("c", 1), then stops at the
    // empty string; when no terminator lies within size, the last string ends at size and the walk
    // ends.
    int i = 0;
    while (i < size && buffer[i] != '\0') {
        int end = i;
        while (end < size && buffer[end] != '\0')
            ++end;
        f(buffer + i, end - i);
        i = end + 1;
    }
}

// Where a text longer than the engine's 16-bit length is cut: after the last byte that
// cannot belong to a word (an ASCII blank or punctuation) in the first kMaxBuffer bytes,
// so that no word is split; at kMaxBuffer when there is none in its second half.
int pieceLength(const char *text, int len)
{
    // Scans back from kMaxBuffer to just above half of it, and the piece ends right after the byte
    // found; apostrophe, hyphen and bytes from 0x80 up, which can be letters in the 8-bit code
    // pages, count as word bytes. Example: when the last blank in the first 65535 bytes is at
    // index 40000, the piece is 40001 bytes.
    if (len <= kMaxBuffer)
        return len;
    for (int i = kMaxBuffer; i > kMaxBuffer / 2; --i) {
        const auto c = static_cast<unsigned char>(text[i - 1]);
        if (c < 0x80 && c != '\'' && c != '-' && !std::isalnum(c))
            return i;
    }
    return kMaxBuffer;
}

} // namespace

void CheckSpellError(std::uint32_t result)
{
    // Only the major code decides; a result carrying just a minor code, such as a word refused for
    // its length, does not throw.
    const int code = static_cast<int>(result & 0xFFFF);
    if (code != 0)
        throw ESpellError(SpellRes::ErrorNumber(code));
}

// Delegates to the deferring constructor, then opens at once; an exception from Open leaves the
// construction unfinished and reaches the caller.
TCSAPISpeller::TCSAPISpeller(TLanguage Language, TSpellOptions Options, TSpellCheckerLink *Checker)
    : TCSAPISpeller(Language, Options, Checker, DeferOpen{})
{
    Open();
}

// Leaves the engine unloaded so that Open can run later; readRegistry sets m_disabled to false
// only when it finds a key for the language.
TCSAPISpeller::TCSAPISpeller(TLanguage Language, TSpellOptions Options, TSpellCheckerLink *Checker, DeferOpen)
    : TAbstractSpeller(Language, Options, Checker)
{
    // Handed to the engine once by SpellInit in openEngine, so they must be set before Open.
    m_separators.ignore = 0x00;
    m_separators.hardHyphen = 0x2D;
    m_separators.softHyphen = 0x1F;
    m_separators.nonBreakHyphen = 0x1E;
    m_separators.emDash = 0x97;
    m_separators.enDash = 0x96;
    m_separators.ellipsis = 0x85;
    m_separators.lineBreak[0] = 0x0B;
    m_separators.lineBreak[1] = 0x0A;
    m_separators.paragraph[0] = 0x0D;
    m_separators.paragraph[1] = 0x0A;
    // Text is converted with the speller's own language's code page, even when readRegistry falls
    // back to the primary language's key.
    m_codePage = GetLanguageCodePage(Language);

    readRegistry();
}

void TCSAPISpeller::Open()
{
    // Does nothing for a speller disabled by readRegistry or by an earlier failed Open; loadEngine
    // cleans up after itself before throwing, and the catch undoes any partly opened engine before
    // rethrowing.
    if (m_disabled)
        return;
    loadEngine();
    try {
        openEngine();
    } catch (...) {
        releaseEngine();
        m_disabled = true;
        throw;
    }
}

void TCSAPISpeller::readRegistry()
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(ProofingSpellingKey(Language), false)) {
        // A variant of a language falls back to its primary language's default country
        // (2057 British English uses the 1033 key); the speller keeps its own language.
        const TLanguage primary = static_cast<TLanguage>((Language & 0x3FF) + 0x400);
        // Whichever key opened supplies the engine and dictionary values; when neither exists the
        // speller stays disabled.
        if (!reg.OpenKey(ProofingSpellingKey(primary), false))
            return; // disabled: no engine for this language
    }
    m_disabled = false;
    m_enginePath = reg.ReadString(QStringLiteral("Engine"));
    m_mainDictPath = reg.ReadString(QStringLiteral("Dictionary"));
    reg.CloseKey();

    // The custom dictionary path comes, in order, from the checker link, then the registry value
    // "1", then CUSTOM.DIC beside the main dictionary; DoGetDictionary is called with the path
    // found so far, before that last fallback.
    bool customKeyOpen = false;
    m_customDictPath = Checker ? Checker->GetCustomDict() : QString();
    if (m_customDictPath.isEmpty()) {
        try {
            // Opening with create set can throw when the registry cannot be written; the fallback
            // path is then used without being stored.
            customKeyOpen = reg.OpenKey(ProofingCustomDictionariesKey(), true);
        } catch (const Exception &) {
            customKeyOpen = false; // the store cannot be written: use the default unstored
        }
        if (customKeyOpen)
            m_customDictPath = reg.ReadString(QStringLiteral("1"));
    }
    if (Checker)
        Checker->DoGetDictionary(Language, m_customDictPath);
    if (m_customDictPath.isEmpty()) {
        // Beside the main dictionary, as a folder with its trailing separator (none when
        // the main dictionary path has no folder).
        const int slash = m_mainDictPath.lastIndexOf(QLatin1Char('/'));
        // Example: "/usr/share/hunspell/cs_CZ.dic" gives "/usr/share/hunspell/CUSTOM.DIC"; a path
        // with no '/' gives -1 + 1 = 0 characters, so just "CUSTOM.DIC".
        m_customDictPath = m_mainDictPath.left(slash + 1) + QStringLiteral("CUSTOM.DIC");
        // Stored only when the custom key opened, so later runs find the same path in the
        // registry.
        if (customKeyOpen) {
            try {
                reg.WriteString(QStringLiteral("1"), m_customDictPath);
            } catch (const Exception &e) {
                qWarning() << "custom dictionary path not stored:" << e.Message;
            }
        }
    }
}

void TCSAPISpeller::loadEngine()
{
    // Unloads any partly bound module, disables the speller and throws, so every loading failure
    // ends in the same state.
    const auto fail = [this]() {
        if (m_library)
            dlclose(m_library);
        m_library = nullptr;
        m_disabled = true;
        throw ESpellError(SpellRes::CannotLoadLibrary(m_enginePath));
    };
    if (m_enginePath.isEmpty())
        fail(); // dlopen("") would hand back the program itself
    // RTLD_NOW resolves the module's own dependencies at load, so a missing one fails here rather
    // than in a later call; RTLD_LOCAL keeps its symbols out of other modules' lookups.
    m_library = dlopen(QFile::encodeName(m_enginePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
        fail();
    const auto bind = [this](const char *name) {
        // Clears any earlier error before each lookup.
        dlerror();
        return dlsym(m_library, name);
    };
    bool complete = true;
    // Every entry point is looked up even after a missing one, and loading fails once at the end;
    // a null result counts as not exported.
    const auto take = [&](auto &slot, const char *name) {
        void *p = bind(name);
        complete = complete && p != nullptr;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(p);
    };
    take(m_entry.SpellVer, "SpellVer");
    take(m_entry.SpellInit, "SpellInit");
    take(m_entry.SpellOptions, "SpellOptions");
    take(m_entry.SpellCheck, "SpellCheck");
    take(m_entry.SpellTerminate, "SpellTerminate");
    take(m_entry.SpellVerifyMdr, "SpellVerifyMdr");
    take(m_entry.SpellOpenMdr, "SpellOpenMdr");
    take(m_entry.SpellOpenUdr, "SpellOpenUdr");
    take(m_entry.SpellAddUdr, "SpellAddUdr");
    take(m_entry.SpellAddChangeUdr, "SpellAddChangeUdr");
    take(m_entry.SpellDelUdr, "SpellDelUdr");
    take(m_entry.SpellClearUdr, "SpellClearUdr");
    take(m_entry.SpellGetSizeUdr, "SpellGetSizeUdr");
    take(m_entry.SpellGetListUdr, "SpellGetListUdr");
    take(m_entry.SpellCloseMdr, "SpellCloseMdr");
    take(m_entry.SpellCloseUdr, "SpellCloseUdr");
    if (!complete)
        fail();
}

void TCSAPISpeller::openEngine()
{
    // Each step's flag is set right after that step succeeds, so when a later call throws,
    // releaseEngine undoes exactly the steps that were done.
    m_disabled = false;
    m_optionWord = Options.toWord();

    CheckSpellError(m_entry.SpellInit(&m_spellerId, &m_separators));
    m_initialised = true;
    CheckSpellError(m_entry.SpellOptions(m_spellerId, m_optionWord));
    const QByteArray mainPath = QFile::encodeName(m_mainDictPath);
    // No exclusion dictionary, creation off, caching on, in the speller's own language.
    CheckSpellError(m_entry.SpellOpenMdr(m_spellerId, mainPath.constData(), nullptr, 0, 1, Language, &m_mainDict));
    m_mainDictOpen = true;
    const QByteArray customPath = QFile::encodeName(m_customDictPath);
    int readOnly = 0; // the engine keeps a dictionary it cannot write in memory
    // Create is set, so a missing custom dictionary file is made rather than failing.
    CheckSpellError(m_entry.SpellOpenUdr(m_spellerId, customPath.constData(), 1, SPL_UDR_IGNORE_ALWAYS,
                                         &m_customDictId, &readOnly));
    m_customDictOpen = true;
    // The engine leaves a file it would not read untouched; the user should know why added
    // words do not stay.
    if (readOnly)
        m_customDictNotice = SpellRes::CustomDictNotUsed(m_customDictPath);

    // The shared records point into these buffers and at m_mainDict.mdr and m_customDictId, so
    // those members must stay in place and keep their size while checks run.
    m_suggestionBuffer.assign(kSuggestionBufferSize, '\0');
    m_ratingBuffer.assign(kRatingBufferSize, 0);
    m_input.mainDictCount = 1;
    m_input.userDictCount = 1;
    m_input.mainDicts = &m_mainDict.mdr;
    m_input.userDicts = &m_customDictId;
    m_return.suggestionBufferSize = kSuggestionBufferSize;
    m_return.suggestions = m_suggestionBuffer.data();
    m_return.ratings = m_ratingBuffer.data();
    m_return.ratingBufferSize = kRatingBufferSize;
}

void TCSAPISpeller::releaseEngine() noexcept
{
    // Failures while closing become warnings instead of exceptions, since this runs from the
    // destructor and from Open's catch.
    const auto report = [](std::uint32_t result) {
        if ((result & 0xFFFF) != 0)
            qWarning().noquote() << SpellRes::ErrorNumber(static_cast<int>(result & 0xFFFF));
    };
    if (m_library) {
        // Closes in reverse order of opening, dictionaries, then the engine instance, then the
        // module, each only when its step had succeeded, all with force set.
        if (m_mainDictOpen)
            report(m_entry.SpellCloseMdr(m_spellerId, &m_mainDict));
        if (m_customDictOpen)
            report(m_entry.SpellCloseUdr(m_spellerId, m_customDictId, 1));
        if (m_initialised)
            report(m_entry.SpellTerminate(m_spellerId, 1));
        if (dlclose(m_library) != 0)
            qWarning().noquote() << SpellRes::ErrorUnloading(m_enginePath);
    }
    m_library = nullptr;
    m_mainDictOpen = m_customDictOpen = m_initialised = false;
}

TCSAPISpeller::~TCSAPISpeller()
{
    // A disabled speller has either released its engine already or never loaded one.
    if (!m_disabled)
        releaseEngine();
}

QByteArray TCSAPISpeller::toEngine(const QString &text) const
{
    return CodePage::encode(text, m_codePage);
}

QString TCSAPISpeller::fromEngine(const char *bytes, int maxLen) const
{
    // Stops at the first NUL or at maxLen, so an unterminated engine string is read no further
    // than its buffer.
    int n = 0;
    while (n < maxLen && bytes[n] != '\0')
        ++n;
    return CodePage::decode(QByteArray(bytes, n), m_codePage);
}

TSpellReturnCode TCSAPISpeller::check(const char *Text, int Len, int &ErrorPos, int &ErrorLen, std::uint16_t state)
{
    ErrorPos = 0;
    ErrorLen = 0;
    // A disabled speller, a length of zero or less, or a null text reports no errors at position 0
    // with length 0.
    if (m_disabled || Len <= 0 || !Text)
        return srNoErrors;
    // Lengths and positions travel as 16 bits: a longer text goes in pieces cut between
    // words, the later pieces continuing the sentence.
    int offset = 0;
    while (offset < Len) {
        // Example: a 100000-byte text whose last blank within the first 65535 bytes is at index
        // 65000 is checked as 65001 bytes, then as 34999 bytes in the continuing state.
        const int piece = pieceLength(Text + offset, Len - offset);
        m_input.textLength = static_cast<std::uint16_t>(piece);
        m_input.state = state;
        m_input.text = Text + offset;
        // The return record and the suggestion buffer are reused between calls and cleared first,
        // so a clean result does not carry over the previous error or replacement.
        m_return.errorStart = m_return.errorLength = m_return.status = 0;
        m_return.suggestionCount = m_return.suggestionBytesUsed = 0;
        m_suggestionBuffer[0] = '\0';
        CheckSpellError(m_entry.SpellCheck(m_spellerId, SPL_CMD_VERIFY_BUFFER, &m_input, &m_return));
        // Only the low byte of the engine's status is taken as the return code.
        const auto status = static_cast<TSpellReturnCode>(m_return.status & 0xFF);
        if (status != srNoErrors) {
            // The engine's position is relative to the piece, so offset is added; start and length
            // are clamped to Len, so a position reported past the text cannot read beyond it.
            ErrorPos = offset + m_return.errorStart;
            ErrorLen = m_return.errorLength;
            const int start = qMin(ErrorPos, Len);
            m_misspelledWord = fromEngine(Text + start, qMin(ErrorLen, Len - start));
            return status;
        }
        offset += piece;
        // Later pieces continue the sentence the first one began.
        state = SPL_STATE_CONTINUE;
    }
    return srNoErrors;
}

TSpellReturnCode TCSAPISpeller::CheckText(const char *Text, int Len, int &ErrorPos, int &ErrorLen)
{
    return check(Text, Len, ErrorPos, ErrorLen, SPL_STATE_START_SENTENCE);
}

TSpellReturnCode TCSAPISpeller::CheckTextContinued(const char *Text, int Len, int &ErrorPos, int &ErrorLen)
{
    return check(Text, Len, ErrorPos, ErrorLen, SPL_STATE_CONTINUE);
}

void TCSAPISpeller::AddChangeOnce(const QString &Word, const QString &Replacement)
{
    if (m_disabled)
        return;
    // Both strings are converted to the language's code page; the temporary byte arrays live until
    // the call returns.
    CheckSpellError(m_entry.SpellAddChangeUdr(m_spellerId, SPL_UDR_CHANGE_ONCE, toEngine(Word).constData(),
                                              toEngine(Replacement).constData()));
}

void TCSAPISpeller::AddChangeAlways(const QString &Word, const QString &Replacement)
{
    if (m_disabled)
        return;
    CheckSpellError(m_entry.SpellAddChangeUdr(m_spellerId, SPL_UDR_CHANGE_ALWAYS, toEngine(Word).constData(),
                                              toEngine(Replacement).constData()));
}

void TCSAPISpeller::AddToCustomDict(const QString &Word)
{
    if (m_disabled)
        return;
    // Only a major code throws, so a word the engine keeps in memory because it could not write
    // the file, reported by a minor code, passes silently.
    CheckSpellError(m_entry.SpellAddUdr(m_spellerId, m_customDictId, toEngine(Word).constData()));
}

void TCSAPISpeller::IgnoreAll(const QString &Word)
{
    if (m_disabled)
        return;
    // Goes to the engine's built-in ignore-always list rather than the custom dictionary.
    CheckSpellError(m_entry.SpellAddUdr(m_spellerId, SPL_UDR_IGNORE_ALWAYS, toEngine(Word).constData()));
}

void TCSAPISpeller::GetSuggestions(const QString &Word, QStringList &List)
{
    List.clear();
    if (m_disabled)
        return;
    // Cut to 65535 bytes so its length fits textLength.
    const QByteArray word = toEngine(Word).left(kMaxBuffer);
    // Uses its own records rather than the shared ones, so the last check's replacement and
    // position survive a suggestion request; one byte less than the buffer is announced so its
    // last byte stays NUL.
    std::vector<char> suggestions(2048, '\0');
    std::vector<std::uint8_t> ratings(256, 0);
    SplInput input{};
    input.textLength = static_cast<std::uint16_t>(word.size());
    input.mainDictCount = 1;
    input.userDictCount = 1;
    input.state = SPL_STATE_NONE;
    input.text = word.constData();
    input.mainDicts = &m_mainDict.mdr;
    input.userDicts = &m_customDictId;
    SplReturn result{};
    result.suggestionBufferSize = 2047;
    result.suggestions = suggestions.data();
    result.ratings = ratings.data();
    result.ratingBufferSize = 255;

    std::uint16_t command = SPL_CMD_SUGGEST;
    // An engine that never says "no more" must not hang the caller: a batch that brings
    // no string ends the list as well.
    for (int round = 0; round < 1000; ++round) {
        suggestions[0] = '\0';
        result.status = 0;
        CheckSpellError(m_entry.SpellCheck(m_spellerId, command, &input, &result));
        // The first batch is asked with SPL_CMD_SUGGEST and later ones with SPL_CMD_SUGGEST_MORE;
        // the no-more-suggestions status ends the list, and 1000 rounds bound it as well.
        if ((result.status & 0xFF) == srNoMoreSuggestions)
            break;
        bool any = false;
        forEachString(suggestions.data(), 2047, [&](const char *s, int n) {
            any = true;
            const QString text = CodePage::decode(QByteArray(s, n), m_codePage);
            // Duplicates are dropped ignoring case, and the spelling that came first is kept.
            if (!List.contains(text, Qt::CaseInsensitive))
                List.append(text);
        });
        if (!any)
            break;
        command = SPL_CMD_SUGGEST_MORE;
    }
}

QString TCSAPISpeller::GetChangeWord()
{
    if (m_disabled)
        return QString();
    // The replacement that a change-once or change-always status left in the shared buffer by the
    // last check; after a clean check it is empty, since check clears the buffer.
    return fromEngine(m_suggestionBuffer.data(), kSuggestionBufferSize);
}

QString TCSAPISpeller::GetMisspelledWord()
{
    if (m_disabled)
        return QString();
    // Set by check only when it finds an error, so it keeps the last error's word even after a
    // later clean check.
    return m_misspelledWord;
}
