// Our speller engine module: the sixteen entry points of spellengineapi.h over Hunspell.
//
// Text arrives in the 8-bit code page of the main dictionary's language and is decoded one
// byte per character, so every position we report is a position in the caller's buffer.
// Words go to Hunspell in the dictionary's own encoding; suggestions come back in the code
// page, and those it cannot hold are dropped.
//
// Words: letters and digits, with an apostrophe or a hyphen inside joining the parts
// ("don't", "Rakousko-Uhersko" go whole). A check reports only the first problem:
// ignore-always and user dictionary words pass, a change-always word gives status 2 and a
// change-once word status 3 (each with its replacement in the suggestion buffer), a word
// the dictionaries do not know status 1. Option bits 0-3 are honoured; the others ask for
// grammar checks this engine does not make.

#include "codepage.h"
#include "dictcodec.h"
#include "langs.h"
#include "spellengineapi.h"
#include "userdict.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <hunspell/hunspell.hxx>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

struct MainDict {
    std::unique_ptr<Hunspell> hunspell;
    DictCodec codec;
    int codePage = SystemCodePage;
    SplLid lid = 0;
};

struct Engine {
    uint32_t options = 0;
    SplSeparators separators{};
    std::map<SplMdr, MainDict> mainDicts;
    SplMdr nextMdr = 1;
    std::map<SplUdr, UserDict> userDicts;
    SplUdr nextUdr = 1;
    UserDict ignoreAlways;
    QList<QPair<QString, QString>> changeOnce;
    QList<QPair<QString, QString>> changeAlways;
    // Suggestions of the last SPL_CMD_SUGGEST, in the code page, handed out in batches.
    QList<QByteArray> pending;
    qsizetype nextPending = 0;
};

// A speller may open its engine on a worker thread while another engine checks on the
// window's thread: the table of engines is shared and locked; each engine itself is used by
// one thread at a time (its owner's).
std::mutex g_enginesLock;
std::map<SplId, std::unique_ptr<Engine>> g_engines;
SplId g_nextId = 1;

constexpr SplSec fail(int major, int minor) { return static_cast<SplSec>(major) | SPL_MINOR(minor); }

Engine *engineOf(SplId id)
{
    const std::lock_guard lock(g_enginesLock);
    const auto it = g_engines.find(id);
    return it == g_engines.end() ? nullptr : it->second.get();
}

// Runs an entry point's body; nothing may be thrown across the C interface.
template<typename F>
SplSec guarded(F &&body)
{
    try {
        return body();
    } catch (const std::bad_alloc &) {
        return fail(SPL_ERR_NO_MEMORY, SPL_MINOR_NONE);
    } catch (...) {
        return fail(SPL_ERR_MODULE, SPL_MINOR_NONE);
    }
}

QString affixPathOf(const QString &dicPath)
{
    if (dicPath.endsWith(QLatin1String(".dic"), Qt::CaseInsensitive))
        return dicPath.left(dicPath.size() - 4) + QStringLiteral(".aff");
    return dicPath + QStringLiteral(".aff");
}

bool readable(const QString &path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isReadable();
}

QPair<QString, QString> *findChange(QList<QPair<QString, QString>> &list, const QString &word)
{
    for (auto &pair : list) {
        if (pair.first == word)
            return &pair;
    }
    return nullptr;
}

void setChange(QList<QPair<QString, QString>> &list, const QString &word, const QString &replacement)
{
    if (auto *pair = findChange(list, word))
        pair->second = replacement;
    else
        list.append({word, replacement});
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

bool isRomanNumeral(const QString &word)
{
    // Upper case only: "mix" or "civil" are words, not numbers.
    static const QRegularExpression roman(
        QStringLiteral("^M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"));
    for (QChar c : word) {
        if (!QStringView(u"IVXLCDM").contains(c))
            return false;
    }
    return !word.isEmpty() && roman.match(word).hasMatch();
}

class Checker
{
public:
    Checker(Engine &engine, const SplInput &input) : m_engine(engine), m_input(input) {}

    // The main dictionaries and user dictionaries the request names; false for an id the
    // engine does not know.
    bool resolve()
    {
        for (int i = 0; i < m_input.mainDictCount; ++i) {
            const auto it = m_engine.mainDicts.find(m_input.mainDicts[i]);
            if (it == m_engine.mainDicts.end())
                return false;
            m_main.push_back(&it->second);
        }
        for (int i = 0; i < m_input.userDictCount; ++i) {
            const SplUdr id = m_input.userDicts[i];
            if (id == SPL_UDR_IGNORE_ALWAYS)
                continue; // always consulted
            const auto it = m_engine.userDicts.find(id);
            if (it == m_engine.userDicts.end())
                return false;
            m_user.push_back(&it->second);
        }
        return true;
    }

    int codePage() const { return m_main.empty() ? SystemCodePage : m_main.front()->codePage; }

    // One word part without joiners: known to a dictionary or passed by an option.
    // dotAfter: a "." follows in the text, so an abbreviation listed with its dot
    // ("např.", "atd.") is known too.
    bool knownPart(const QString &part, bool dotAfter = false) const
    {
        bool digits = false;
        bool allDigits = true;
        bool lower = false;
        for (QChar c : part) {
            if (c.isDigit())
                digits = true;
            else
                allDigits = false;
            if (c.isLower())
                lower = true;
        }
        if (allDigits)
            return true;
        if (digits && (m_engine.options & SPL_OPT_IGNORE_MIXED_DIGITS))
            return true;
        if (!lower && (m_engine.options & SPL_OPT_IGNORE_ALL_CAPS))
            return true;
        if ((m_engine.options & SPL_OPT_IGNORE_ROMAN_NUMERALS) && isRomanNumeral(part))
            return true;
        if (m_engine.ignoreAlways.contains(part))
            return true;
        for (const UserDict *u : m_user) {
            if (u->contains(part))
                return true;
        }
        std::string encoded;
        for (const MainDict *m : m_main) {
            if (m->codec.encode(part, encoded) && m->hunspell->spell(encoded))
                return true;
        }
        if (dotAfter) {
            for (const MainDict *m : m_main) {
                if (m->codec.encode(part + u'.', encoded) && m->hunspell->spell(encoded))
                    return true;
            }
        }
        return false;
    }

    // Status of one word; replacement filled for statuses 2 and 3.
    int checkWord(const QString &word, bool dotAfter, QString &replacement)
    {
        if (m_engine.ignoreAlways.contains(word))
            return SPL_STATUS_NO_ERRORS;
        if (const auto *pair = findChange(m_engine.changeAlways, word)) {
            replacement = pair->second;
            return SPL_STATUS_CHANGE_ALWAYS;
        }
        if (const auto *pair = findChange(m_engine.changeOnce, word)) {
            replacement = pair->second;
            return SPL_STATUS_CHANGE_ONCE;
        }
        if (knownPart(word, dotAfter))
            return SPL_STATUS_NO_ERRORS;
        // A compound Hunspell does not know whole passes when each part is known.
        if (word.size() > 1 && (word.contains(u'-'))) {
            const QStringList parts = word.split(u'-', Qt::SkipEmptyParts);
            bool all = parts.size() > 1;
            for (qsizetype k = 0; k < parts.size(); ++k)
                all = all && knownPart(parts[k], dotAfter && k == parts.size() - 1);
            if (all)
                return SPL_STATUS_NO_ERRORS;
        }
        return SPL_STATUS_UNKNOWN_WORD;
    }

    void verify(SplReturn &result)
    {
        const QString text = CodePage::decode(QByteArray(m_input.text, m_input.textLength), codePage());
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            if (!isWordChar(text[i])) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            for (;;) {
                while (i < n && isWordChar(text[i]))
                    ++i;
                if (i + 1 < n && isJoiner(text[i]) && isWordChar(text[i + 1])) {
                    ++i;
                    continue;
                }
                break;
            }
            QString replacement;
            const bool dotAfter = i < n && text[i] == u'.';
            const int status = checkWord(text.mid(start, i - start), dotAfter, replacement);
            if (status != SPL_STATUS_NO_ERRORS) {
                result.status = static_cast<uint16_t>(status);
                result.errorStart = static_cast<uint16_t>(start);
                result.errorLength = static_cast<uint16_t>(i - start);
                if (!replacement.isEmpty())
                    putStrings(result, {CodePage::encode(replacement, codePage())});
                return;
            }
        }
    }

    QList<QByteArray> suggest() const
    {
        const QString word = CodePage::decode(QByteArray(m_input.text, m_input.textLength), codePage());
        QList<QByteArray> out;
        std::string encoded;
        for (const MainDict *m : m_main) {
            if (!m->codec.encode(word, encoded))
                continue;
            for (const std::string &s : m->hunspell->suggest(encoded)) {
                const QString suggestion = m->codec.decode(s);
                if (!CodePage::canEncode(suggestion, codePage()))
                    continue; // the caller's text could not hold it
                const QByteArray bytes = CodePage::encode(suggestion, codePage());
                if (!out.contains(bytes))
                    out.append(bytes);
            }
        }
        return out;
    }

    // Writes strings into the suggestion buffer as far as they fit, each NUL-terminated,
    // ending with an empty string. Returns how many were written.
    static qsizetype putStrings(SplReturn &result, const QList<QByteArray> &strings, qsizetype from = 0)
    {
        const int size = result.suggestionBufferSize;
        if (!result.suggestions || size <= 0)
            return 0;
        int used = 0;
        qsizetype count = 0;
        for (qsizetype k = from; k < strings.size(); ++k) {
            const QByteArray &s = strings[k];
            if (used + s.size() + 2 > size)
                break;
            std::memcpy(result.suggestions + used, s.constData(), static_cast<size_t>(s.size()));
            used += static_cast<int>(s.size());
            result.suggestions[used++] = '\0';
            ++count;
        }
        result.suggestions[used] = '\0';
        result.suggestionCount = static_cast<uint16_t>(count);
        result.suggestionBytesUsed = static_cast<uint16_t>(used + 1);
        return count;
    }

private:
    Engine &m_engine;
    const SplInput &m_input;
    std::vector<const MainDict *> m_main;
    std::vector<const UserDict *> m_user;
};

void clearResult(SplReturn &result)
{
    result.errorStart = result.errorLength = result.status = 0;
    result.suggestionCount = result.suggestionBytesUsed = 0;
    if (result.suggestions && result.suggestionBufferSize > 0)
        result.suggestions[0] = '\0';
}

// The next batch of pending suggestions: status 0 with at least one, or status 8 with an
// empty list when all have been handed out.
void nextBatch(Engine &engine, SplReturn &result)
{
    // A suggestion too long for the buffer is skipped, so the batches always move on.
    while (engine.nextPending < engine.pending.size()) {
        const qsizetype n = Checker::putStrings(result, engine.pending, engine.nextPending);
        if (n > 0) {
            engine.nextPending += n;
            result.status = SPL_STATUS_NO_ERRORS;
            return;
        }
        ++engine.nextPending;
    }
    clearResult(result);
    result.status = SPL_STATUS_NO_MORE_SUGGESTIONS;
}

QString wordArg(const Engine &engine, const char *word)
{
    const int codePage = engine.mainDicts.empty() ? SystemCodePage : engine.mainDicts.begin()->second.codePage;
    return word ? CodePage::decode(QByteArray(word), codePage) : QString();
}

void teachHunspell(Engine &engine, const QString &word)
{
    if (!(engine.options & SPL_OPT_SUGGEST_FROM_USER_DICT))
        return;
    std::string encoded;
    for (auto &[id, m] : engine.mainDicts) {
        if (m.codec.encode(word, encoded))
            m.hunspell->add(encoded);
    }
}

SplSec checkEntry(const QString &word)
{
    if (word.isEmpty() || word.contains(u'\n') || word.contains(u'\r'))
        return SPL_MINOR(SPL_MINOR_INVALID_ENTRY);
    if (word.size() > SPL_MAX_WORD)
        return SPL_MINOR(SPL_MINOR_ENTRY_TOO_LONG);
    return SPL_OK;
}

} // namespace

extern "C" {

SPL_EXPORT SplSec SpellVer(uint16_t *version, uint16_t *engine, uint16_t *type)
{
    if (version)
        *version = 0x0100;
    if (engine)
        *engine = 1;
    if (type)
        *type = 0;
    return SPL_OK;
}

SPL_EXPORT SplSec SpellInit(SplId *id, const SplSeparators *separators)
{
    return guarded([&]() -> SplSec {
        if (!id)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        auto engine = std::make_unique<Engine>();
        if (separators)
            engine->separators = *separators;
        const std::lock_guard lock(g_enginesLock);
        *id = g_nextId++;
        g_engines[*id] = std::move(engine);
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellOptions(SplId id, uint32_t options)
{
    Engine *engine = engineOf(id);
    if (!engine)
        return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
    engine->options = options;
    return SPL_OK;
}

SPL_EXPORT SplSec SpellCheck(SplId id, uint16_t command, const SplInput *input, SplReturn *result)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (!result || (command != SPL_CMD_SUGGEST_MORE && (!input || (!input->text && input->textLength))))
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_COMMAND);
        if (command == SPL_CMD_SUGGEST_MORE) {
            nextBatch(*engine, *result);
            return SPL_OK;
        }
        Checker checker(*engine, *input);
        if (!checker.resolve())
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_MDR);
        clearResult(*result);
        switch (command) {
        case SPL_CMD_VERIFY_WORD:
        case SPL_CMD_VERIFY_BUFFER:
            checker.verify(*result);
            return SPL_OK;
        case SPL_CMD_SUGGEST:
            engine->pending = checker.suggest();
            engine->nextPending = 0;
            nextBatch(*engine, *result);
            return SPL_OK;
        default:
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_COMMAND);
        }
    });
}

SPL_EXPORT SplSec SpellTerminate(SplId id, int /*force*/)
{
    return guarded([&]() -> SplSec {
        std::unique_ptr<Engine> gone;
        {
            const std::lock_guard lock(g_enginesLock);
            const auto it = g_engines.find(id);
            if (it == g_engines.end())
                return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
            gone = std::move(it->second);
            g_engines.erase(it);
        }
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellVerifyMdr(const char *mainPath, SplLid lid, SplLid *lidFound)
{
    return guarded([&]() -> SplSec {
        const QString path = mainPath ? QFile::decodeName(mainPath) : QString();
        if (!readable(path) || !readable(affixPathOf(path)))
            return fail(SPL_ERR_MAIN_DICT_IO, SPL_MINOR_FILE_READ);
        if (lidFound) {
            const TLanguage named = LanguageFromLocaleName(QFileInfo(path).completeBaseName());
            *lidFound = named ? named : lid;
        }
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellOpenMdr(SplId id, const char *mainPath, const char * /*exclusionPath*/,
                               int /*createExclusion*/, int /*cache*/, SplLid lid, SplMainDict *mainDict)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine || !mainDict)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        const QString dic = mainPath ? QFile::decodeName(mainPath) : QString();
        const QString aff = affixPathOf(dic);
        // Hunspell opens a missing file without complaint and then knows no word at all.
        if (!readable(dic) || !readable(aff))
            return fail(SPL_ERR_MAIN_DICT_IO, SPL_MINOR_FILE_READ);
        MainDict m;
        m.hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        auto codec = DictCodec::forEncoding(m.hunspell->get_dict_encoding());
        if (!codec)
            return fail(SPL_ERR_MAIN_DICT_IO, SPL_MINOR_ENCODING);
        m.codec = *codec;
        m.lid = lid;
        m.codePage = CodePage::isSupported(GetLanguageCodePage(lid)) ? GetLanguageCodePage(lid) : SystemCodePage;
        const SplMdr mdr = engine->nextMdr++;
        MainDict &stored = engine->mainDicts[mdr] = std::move(m);
        // Words the user already added are suggested too when the options ask for it.
        if (engine->options & SPL_OPT_SUGGEST_FROM_USER_DICT) {
            std::string encoded;
            for (const auto &[udr, u] : engine->userDicts) {
                for (const QString &w : u.words()) {
                    if (stored.codec.encode(w, encoded))
                        stored.hunspell->add(encoded);
                }
            }
        }
        mainDict->lid = lid;
        mainDict->exclusion = 0;
        mainDict->mdr = mdr;
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellOpenUdr(SplId id, const char *path, int create, uint16_t /*property*/, SplUdr *udr,
                               int *readOnly)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine || !udr)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (engine->nextUdr >= SPL_UDR_CHANGE_ONCE)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        UserDict dict;
        if (!dict.open(path ? QFile::decodeName(path) : QString(), create != 0))
            return fail(SPL_ERR_USER_DICT_IO, SPL_MINOR_FILE_READ);
        const SplUdr newId = engine->nextUdr++;
        for (const QString &w : dict.words())
            teachHunspell(*engine, w);
        if (readOnly)
            *readOnly = dict.readOnly() ? 1 : 0;
        engine->userDicts[newId] = std::move(dict);
        *udr = newId;
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellAddUdr(SplId id, SplUdr udr, const char *word)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        const QString w = wordArg(*engine, word);
        if (udr == SPL_UDR_IGNORE_ALWAYS) {
            if (const SplSec sec = checkEntry(w))
                return sec;
            engine->ignoreAlways.add(w);
            return SPL_OK;
        }
        const auto it = engine->userDicts.find(udr);
        if (it == engine->userDicts.end())
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        // A word the list refuses is reported in the minor code only: nothing is wrong
        // with the engine, the word just stays unknown.
        if (const SplSec sec = checkEntry(w))
            return sec;
        // A file that cannot be written leaves the word in memory, where it still passes for
        // the life of the dictionary; the failure is the caller's to report. A file the
        // dictionary would not read was reported when it was opened (read-only) and is never
        // written: the word lives in memory, as the opener was told.
        const bool written = it->second.add(w);
        teachHunspell(*engine, w);
        if (!written && !it->second.readOnly())
            return fail(SPL_ERR_USER_DICT_IO, SPL_MINOR_FILE_WRITE);
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellAddChangeUdr(SplId id, SplUdr udr, const char *word, const char *replacement)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (udr != SPL_UDR_CHANGE_ONCE && udr != SPL_UDR_CHANGE_ALWAYS)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        const QString w = wordArg(*engine, word);
        if (w.isEmpty())
            return SPL_MINOR(SPL_MINOR_INVALID_ENTRY);
        setChange(udr == SPL_UDR_CHANGE_ONCE ? engine->changeOnce : engine->changeAlways, w,
                  wordArg(*engine, replacement));
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellDelUdr(SplId id, SplUdr udr, const char *word)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        const QString w = wordArg(*engine, word);
        const auto dropPair = [&](QList<QPair<QString, QString>> &list) {
            list.removeIf([&](const auto &pair) { return pair.first == w; });
        };
        if (udr == SPL_UDR_IGNORE_ALWAYS)
            engine->ignoreAlways.remove(w);
        else if (udr == SPL_UDR_CHANGE_ONCE)
            dropPair(engine->changeOnce);
        else if (udr == SPL_UDR_CHANGE_ALWAYS)
            dropPair(engine->changeAlways);
        else if (auto it = engine->userDicts.find(udr); it != engine->userDicts.end()) {
            // Hunspell keeps a taught word until the dictionary closes.
            if (!it->second.remove(w))
                return fail(SPL_ERR_USER_DICT_IO, SPL_MINOR_FILE_WRITE);
        } else
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellClearUdr(SplId id, SplUdr udr)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (udr == SPL_UDR_IGNORE_ALWAYS)
            engine->ignoreAlways.clear();
        else if (udr == SPL_UDR_CHANGE_ONCE)
            engine->changeOnce.clear();
        else if (udr == SPL_UDR_CHANGE_ALWAYS)
            engine->changeAlways.clear();
        else if (auto it = engine->userDicts.find(udr); it != engine->userDicts.end()) {
            if (!it->second.clear())
                return fail(SPL_ERR_USER_DICT_IO, SPL_MINOR_FILE_WRITE);
        } else
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        return SPL_OK;
    });
}

namespace {

// The words of a list, in the engine's code page.
bool listWords(Engine &engine, SplUdr udr, QStringList &out)
{
    if (udr == SPL_UDR_IGNORE_ALWAYS) {
        out = engine.ignoreAlways.words();
    } else if (udr == SPL_UDR_CHANGE_ONCE || udr == SPL_UDR_CHANGE_ALWAYS) {
        for (const auto &pair : udr == SPL_UDR_CHANGE_ONCE ? engine.changeOnce : engine.changeAlways)
            out.append(pair.first);
    } else if (auto it = engine.userDicts.find(udr); it != engine.userDicts.end()) {
        out = it->second.words();
    } else {
        return false;
    }
    return true;
}

} // namespace

SPL_EXPORT SplSec SpellGetSizeUdr(SplId id, SplUdr udr, uint16_t *count)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        QStringList words;
        if (!engine || !count)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (!listWords(*engine, udr, words))
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        *count = static_cast<uint16_t>(qMin<qsizetype>(words.size(), 0xFFFF));
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellGetListUdr(SplId id, SplUdr udr, uint16_t first, SplReturn *result)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        QStringList words;
        if (!engine || !result)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (!listWords(*engine, udr, words))
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        const int codePage = engine->mainDicts.empty() ? SystemCodePage : engine->mainDicts.begin()->second.codePage;
        QList<QByteArray> bytes;
        for (qsizetype k = first; k < words.size(); ++k)
            bytes.append(CodePage::encode(words[k], codePage));
        clearResult(*result);
        const qsizetype n = Checker::putStrings(*result, bytes);
        result->status = n < bytes.size() ? SPL_STATUS_MORE_INFO_THAN_BUFFER : SPL_STATUS_NO_ERRORS;
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellCloseMdr(SplId id, SplMainDict *mainDict)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine || !mainDict)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (engine->mainDicts.erase(mainDict->mdr) == 0)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_MDR);
        return SPL_OK;
    });
}

SPL_EXPORT SplSec SpellCloseUdr(SplId id, SplUdr udr, int /*force*/)
{
    return guarded([&]() -> SplSec {
        Engine *engine = engineOf(id);
        if (!engine)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_ID);
        if (engine->userDicts.erase(udr) == 0)
            return fail(SPL_ERR_MODULE, SPL_MINOR_INVALID_UDR);
        return SPL_OK;
    });
}

} // extern "C"
