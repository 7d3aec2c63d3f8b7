#pragma once

#include "exception.h"
#include "langs.h"
#include "spellengineapi.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

// The error type of the spell checking. It travels to the application object like every
// Exception, so one that nobody catches reaches the "Chyba" box.
class ESpellError : public Exception
{
public:
    using Exception::Exception;
};

// Options of a speller, in bit order: option n is bit n of the engine's option word.
enum TSpellOption {
    spoSuggestFromUserDict,
    spoIgnoreAllCaps,
    spoIgnoreMixedDigits,
    spoIgnoreRomanNumerals,
    spoFindUncappedSentences,
    spoFindMissingSpaces,
    spoFindRepeatWord,
    spoFindExtraSpaces,
    spoFindSpacesBeforePunc,
    spoFindSpacesAfterPunc,
    spoRateSuggestions,
    spoFindInitialNumerals,
};

// A set of TSpellOption, held as the engine's 16-bit option word.
class TSpellOptions
{
public:
    constexpr TSpellOptions() = default;
    constexpr TSpellOptions(std::initializer_list<TSpellOption> options)
    {
        for (TSpellOption o : options)
            m_bits |= bit(o);
    }
    static constexpr TSpellOptions fromWord(std::uint16_t word)
    {
        TSpellOptions s;
        s.m_bits = word & 0x0FFF;
        return s;
    }
    constexpr std::uint16_t toWord() const { return m_bits; }
    constexpr bool contains(TSpellOption o) const { return (m_bits & bit(o)) != 0; }
    constexpr void include(TSpellOption o) { m_bits |= bit(o); }
    constexpr void exclude(TSpellOption o) { m_bits &= static_cast<std::uint16_t>(~bit(o)); }
    constexpr bool operator==(const TSpellOptions &) const = default;

private:
    static constexpr std::uint16_t bit(TSpellOption o) { return static_cast<std::uint16_t>(1u << o); }
    std::uint16_t m_bits = 0;
};

// The status of a check as the engine reports it. Values without a name (7, 9, above 14)
// can occur and are kept as they come.
enum TSpellReturnCode : int {
    srNoErrors = 0,
    srUnknownWord = 1,
    srChangeAlways = 2,
    srChangeOnce = 3,
    srBadHyphenation = 4,
    srCapitalization = 5,
    srAbbreviation = 6,
    srNoMoreSuggestions = 8,
    srSentenceCapital = 10,
    srRepeatedWord = 11,
    srExtraSpaces = 12,
    srMissingSpace = 13,
    srInitialNumeral = 14,
};

// Raises ESpellError "Chyba číslo <n>" when the low 16 bits of an engine result are not 0.
void CheckSpellError(std::uint32_t result);

// What a speller asks of the checker that owns it while the speller is built: the
// checker's CustomDict and its OnGetDictionary event. The spell checker component derives
// from it; a speller may also be built without a checker (nullptr).
class TSpellCheckerLink
{
public:
    virtual ~TSpellCheckerLink() = default;
    // The CustomDict property: a custom dictionary path for every speller, or empty.
    virtual QString GetCustomDict() const = 0;
    // Fires OnGetDictionary, when assigned, with the custom dictionary path found so far.
    // The handler gets the path by value: it cannot change it.
    virtual void DoGetDictionary(TLanguage Language, const QString &Dict) = 0;
};

// A speller checks text of one language. The text of a check is 8-bit text in the code
// page of the speller's language (GetLanguageCodePage); positions and lengths are in
// bytes of that text, which are characters of the caller's text.
class TAbstractSpeller
{
public:
    TAbstractSpeller(TLanguage Language, TSpellOptions Options, TSpellCheckerLink *Checker)
        : Language(Language), Options(Options), Checker(Checker)
    {
    }
    virtual ~TAbstractSpeller() = default;
    TAbstractSpeller(const TAbstractSpeller &) = delete;
    TAbstractSpeller &operator=(const TAbstractSpeller &) = delete;

    TLanguage Language;
    TSpellOptions Options;
    TSpellCheckerLink *Checker;

    // Checks text that starts a sentence. For a status other than srNoErrors, ErrorPos and
    // ErrorLen give the problem relative to Text.
    virtual TSpellReturnCode CheckText(const char *Text, int Len, int &ErrorPos, int &ErrorLen) = 0;
    // The same for text that continues a sentence.
    virtual TSpellReturnCode CheckTextContinued(const char *Text, int Len, int &ErrorPos, int &ErrorLen) = 0;
    virtual void AddChangeOnce(const QString &Word, const QString &Replacement) = 0;
    virtual void AddChangeAlways(const QString &Word, const QString &Replacement) = 0;
    virtual void AddToCustomDict(const QString &Word) = 0;
    virtual void IgnoreAll(const QString &Word) = 0;
    // Empties List, then fills it with the suggestions for Word, each once (case ignored).
    virtual void GetSuggestions(const QString &Word, QStringList &List) = 0;
    // The replacement that the last check delivered with srChangeAlways or srChangeOnce.
    virtual QString GetChangeWord() = 0;
    // The text of the last error the check found.
    virtual QString GetMisspelledWord() = 0;
};

// The speller over an engine module found in the registry: HKEY_LOCAL_MACHINE
// "\SOFTWARE\Microsoft\Shared Tools\Proofing Tools\Spelling\<language>\Normal" names the
// module ("Engine") and the main dictionary ("Dictionary"). Without a key for the language
// or its primary language the speller is disabled: every check passes and nothing is
// reported. Building raises ESpellError when the module cannot be loaded or the engine
// refuses to open; such a speller does not exist afterwards.
class TCSAPISpeller : public TAbstractSpeller
{
public:
    TCSAPISpeller(TLanguage Language, TSpellOptions Options, TSpellCheckerLink *Checker);
    // Built in two steps, so that the long one can run away from the window's thread: the
    // constructor reads the registry and asks the checker (on the checker's thread), Open()
    // loads the module and opens the engine and its dictionaries. Open() touches neither the
    // checker nor any other speller, so it may run on another thread while the others check;
    // the speller is not used until it returns. It raises as the one-step constructor does,
    // and the speller is disabled then.
    struct DeferOpen {
    };
    TCSAPISpeller(TLanguage Language, TSpellOptions Options, TSpellCheckerLink *Checker, DeferOpen);
    void Open();
    // Releasing never raises: an engine error or a module that cannot be unloaded is only
    // logged, since a destructor has nobody to report to.
    ~TCSAPISpeller() override;

    TSpellReturnCode CheckText(const char *Text, int Len, int &ErrorPos, int &ErrorLen) override;
    TSpellReturnCode CheckTextContinued(const char *Text, int Len, int &ErrorPos, int &ErrorLen) override;
    void AddChangeOnce(const QString &Word, const QString &Replacement) override;
    void AddChangeAlways(const QString &Word, const QString &Replacement) override;
    void AddToCustomDict(const QString &Word) override;
    void IgnoreAll(const QString &Word) override;
    void GetSuggestions(const QString &Word, QStringList &List) override;
    QString GetChangeWord() override;
    QString GetMisspelledWord() override;

    bool Disabled() const { return m_disabled; }
    QString EnginePath() const { return m_enginePath; }
    QString MainDictionaryPath() const { return m_mainDictPath; }
    QString CustomDictionaryPath() const { return m_customDictPath; }
    // Why the custom dictionary file is not used (not a regular file, too large, not
    // readable): it is then left as it is. Empty when it is used.
    QString CustomDictNotice() const { return m_customDictNotice; }

private:
    struct EntryPoints {
        PSpellVer SpellVer = nullptr;
        PSpellInit SpellInit = nullptr;
        PSpellOptions SpellOptions = nullptr;
        PSpellCheck SpellCheck = nullptr;
        PSpellTerminate SpellTerminate = nullptr;
        PSpellVerifyMdr SpellVerifyMdr = nullptr;
        PSpellOpenMdr SpellOpenMdr = nullptr;
        PSpellOpenUdr SpellOpenUdr = nullptr;
        PSpellAddUdr SpellAddUdr = nullptr;
        PSpellAddChangeUdr SpellAddChangeUdr = nullptr;
        PSpellDelUdr SpellDelUdr = nullptr;
        PSpellClearUdr SpellClearUdr = nullptr;
        PSpellGetSizeUdr SpellGetSizeUdr = nullptr;
        PSpellGetListUdr SpellGetListUdr = nullptr;
        PSpellCloseMdr SpellCloseMdr = nullptr;
        PSpellCloseUdr SpellCloseUdr = nullptr;
    };

    void readRegistry();
    void loadEngine();
    void openEngine();
    void releaseEngine() noexcept;
    TSpellReturnCode check(const char *Text, int Len, int &ErrorPos, int &ErrorLen, std::uint16_t state);
    QByteArray toEngine(const QString &text) const;
    QString fromEngine(const char *bytes, int maxLen) const;

    bool m_disabled = true;
    void *m_library = nullptr;
    QString m_enginePath;
    QString m_mainDictPath;
    QString m_customDictPath;
    QString m_customDictNotice;
    QString m_misspelledWord;
    std::uint16_t m_optionWord = 0;
    EntryPoints m_entry;
    SplId m_spellerId = 0;
    bool m_initialised = false;
    SplSeparators m_separators{};
    SplMainDict m_mainDict{};
    bool m_mainDictOpen = false;
    SplUdr m_customDictId = 0;
    bool m_customDictOpen = false;
    SplInput m_input{};
    SplReturn m_return{};
    std::vector<char> m_suggestionBuffer;
    std::vector<std::uint8_t> m_ratingBuffer;
    int m_codePage = SystemCodePage;
};
