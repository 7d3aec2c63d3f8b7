#pragma once

/*
 * The calling interface between the speller (TCSAPISpeller) and a speller engine module.
 * An engine is a shared library loaded at run time with dlopen; it exports the sixteen
 * entry points below with C linkage. This header is the one contract both sides compile
 * against: the engine over Hunspell (spell/engine), the scripted test engine and the
 * speller itself.
 *
 * Conventions:
 * - Every entry point returns a status word: the low 16 bits are the major code (0 = done),
 *   the high 16 bits a minor code that says more. A result whose major code is 0 counts as
 *   success even when a minor code is set (for example a word the engine refused to store).
 * - Words and text travel in the 8-bit code page of the main dictionary's language
 *   (windows-1250 for Czech, windows-1252 for English); one byte is one character, so
 *   positions in the buffer are character positions of the caller's text.
 * - File names travel as local 8-bit (UTF-8) path names.
 * - Lengths and positions are 16-bit: a buffer holds at most 65535 bytes.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t SplSec;   /* status word: major code | (minor code << 16) */
typedef uint32_t SplId;    /* one engine instance (SpellInit) */
typedef uint32_t SplMdr;   /* an open main dictionary */
typedef uint16_t SplUdr;   /* an open user dictionary or one of the built-in lists */
typedef uint16_t SplLid;   /* Windows language identifier, e.g. 1029 Czech */

/* Major codes (low 16 bits). */
enum {
    SPL_OK = 0,
    SPL_ERR_NO_MEMORY = 1,
    SPL_ERR_MODULE = 2,        /* bad call: unknown id, dictionary or command */
    SPL_ERR_MAIN_DICT_IO = 3,  /* main dictionary (or its affix file) cannot be read */
    SPL_ERR_USER_DICT_IO = 4   /* user dictionary cannot be read or written */
};

/* Minor codes (high 16 bits; shift left by 16 before or-ing into a status word). */
enum {
    SPL_MINOR_NONE = 0,
    SPL_MINOR_INVALID_ID = 1,
    SPL_MINOR_INVALID_MDR = 2,
    SPL_MINOR_INVALID_UDR = 3,
    SPL_MINOR_INVALID_COMMAND = 4,
    SPL_MINOR_FILE_READ = 5,
    SPL_MINOR_FILE_WRITE = 6,     /* a change could not be written: kept in memory only */
    SPL_MINOR_ENTRY_TOO_LONG = 7, /* word longer than SPL_MAX_WORD characters, not stored */
    SPL_MINOR_INVALID_ENTRY = 8,  /* empty word, or a list that takes no such entry */
    SPL_MINOR_ENCODING = 9        /* dictionary encoding not supported */
};

#define SPL_MINOR(m) ((SplSec)(m) << 16)
#define SPL_MAJOR_OF(sec) ((sec) & 0xFFFFu)
#define SPL_MINOR_OF(sec) (((sec) >> 16) & 0xFFFFu)

/* Longest word a user dictionary stores, in characters. */
#define SPL_MAX_WORD 64

/* Commands of SpellCheck. */
enum {
    SPL_CMD_VERIFY_WORD = 1,
    SPL_CMD_VERIFY_BUFFER = 2,
    SPL_CMD_SUGGEST = 3,       /* first batch of suggestions for the input word */
    SPL_CMD_SUGGEST_MORE = 4   /* next batch of the same word */
};

/* Spell states of the input record. */
enum {
    SPL_STATE_NONE = 0,
    SPL_STATE_CONTINUE = 1,       /* the text continues a sentence */
    SPL_STATE_START_SENTENCE = 2  /* the text starts a sentence */
};

/* Built-in lists, usable wherever a user dictionary id is expected. */
enum {
    SPL_UDR_CHANGE_ONCE = 0xFFFC,
    SPL_UDR_CHANGE_ALWAYS = 0xFFFD,
    SPL_UDR_IGNORE_ALWAYS = 0xFFFE
};

/* Status of a check (SplReturn.status). */
enum {
    SPL_STATUS_NO_ERRORS = 0,
    SPL_STATUS_UNKNOWN_WORD = 1,
    SPL_STATUS_CHANGE_ALWAYS = 2,   /* replacement in the suggestion buffer */
    SPL_STATUS_CHANGE_ONCE = 3,     /* replacement in the suggestion buffer */
    SPL_STATUS_BAD_HYPHENATION = 4,
    SPL_STATUS_CAPITALIZATION = 5,
    SPL_STATUS_ABBREVIATION = 6,
    SPL_STATUS_HYPHEN_CHANGES_SPELLING = 7,
    SPL_STATUS_NO_MORE_SUGGESTIONS = 8,
    SPL_STATUS_MORE_INFO_THAN_BUFFER = 9,
    SPL_STATUS_SENTENCE_CAPITAL = 10,
    SPL_STATUS_REPEATED_WORD = 11,
    SPL_STATUS_EXTRA_SPACES = 12,
    SPL_STATUS_MISSING_SPACE = 13,
    SPL_STATUS_INITIAL_NUMERAL = 14
};

/* Option bits of SpellOptions (bit n is option n). */
enum {
    SPL_OPT_SUGGEST_FROM_USER_DICT = 1u << 0,
    SPL_OPT_IGNORE_ALL_CAPS = 1u << 1,
    SPL_OPT_IGNORE_MIXED_DIGITS = 1u << 2,
    SPL_OPT_IGNORE_ROMAN_NUMERALS = 1u << 3
};

/* Special characters of the caller's text, handed over once by SpellInit (11 bytes). */
typedef struct SplSeparators {
    uint8_t ignore;          /* 0x00 */
    uint8_t hardHyphen;      /* '-' */
    uint8_t softHyphen;      /* 0x1F */
    uint8_t nonBreakHyphen;  /* 0x1E */
    uint8_t emDash;          /* 0x97 */
    uint8_t enDash;          /* 0x96 */
    uint8_t ellipsis;        /* 0x85 */
    uint8_t lineBreak[2];    /* 0x0B 0x0A */
    uint8_t paragraph[2];    /* 0x0D 0x0A */
} SplSeparators;

/* An open main dictionary, filled by SpellOpenMdr. */
typedef struct SplMainDict {
    SplLid lid;       /* the language the dictionary was opened with */
    SplUdr exclusion; /* exclusion dictionary, 0 when none */
    SplMdr mdr;
} SplMainDict;

/* A check request. */
typedef struct SplInput {
    uint16_t textLength;      /* bytes of text (no NUL needed) */
    uint16_t mainDictCount;
    uint16_t userDictCount;
    uint16_t state;           /* SPL_STATE_* */
    const char *text;
    const SplMdr *mainDicts;  /* mainDictCount ids */
    const SplUdr *userDicts;  /* userDictCount ids */
} SplInput;

/* A check result. The caller owns both buffers and announces their sizes. The suggestion
 * buffer holds NUL-terminated strings ending with an empty string. */
typedef struct SplReturn {
    uint16_t errorStart;       /* relative to the input text */
    uint16_t errorLength;
    uint16_t status;           /* SPL_STATUS_* */
    uint16_t suggestionCount;
    uint16_t suggestionBytesUsed;
    uint16_t suggestionBufferSize;
    char *suggestions;
    uint8_t *ratings;          /* one rating per suggestion, may be unused */
    uint16_t ratingBufferSize;
} SplReturn;

/* The sixteen entry points. */
typedef SplSec (*PSpellVer)(uint16_t *version, uint16_t *engine, uint16_t *type);
typedef SplSec (*PSpellInit)(SplId *id, const SplSeparators *separators);
typedef SplSec (*PSpellOptions)(SplId id, uint32_t options);
typedef SplSec (*PSpellCheck)(SplId id, uint16_t command, const SplInput *input, SplReturn *result);
typedef SplSec (*PSpellTerminate)(SplId id, int force);
typedef SplSec (*PSpellVerifyMdr)(const char *mainPath, SplLid lid, SplLid *lidFound);
typedef SplSec (*PSpellOpenMdr)(SplId id, const char *mainPath, const char *exclusionPath,
                                int createExclusion, int cache, SplLid lid, SplMainDict *mainDict);
typedef SplSec (*PSpellOpenUdr)(SplId id, const char *path, int create, uint16_t property,
                                SplUdr *udr, int *readOnly);
typedef SplSec (*PSpellAddUdr)(SplId id, SplUdr udr, const char *word);
typedef SplSec (*PSpellAddChangeUdr)(SplId id, SplUdr udr, const char *word, const char *replacement);
typedef SplSec (*PSpellDelUdr)(SplId id, SplUdr udr, const char *word);
typedef SplSec (*PSpellClearUdr)(SplId id, SplUdr udr);
typedef SplSec (*PSpellGetSizeUdr)(SplId id, SplUdr udr, uint16_t *count);
/* Fills result's suggestion buffer with the list's words from index first on. */
typedef SplSec (*PSpellGetListUdr)(SplId id, SplUdr udr, uint16_t first, SplReturn *result);
typedef SplSec (*PSpellCloseMdr)(SplId id, SplMainDict *mainDict);
typedef SplSec (*PSpellCloseUdr)(SplId id, SplUdr udr, int force);

/* For engine sources: marks an entry point as exported from a module built with hidden
 * visibility. */
#define SPL_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
}
#endif
