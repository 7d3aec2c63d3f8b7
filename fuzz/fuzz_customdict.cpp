// The custom dictionary file, read and written by our speller engine module (loaded with
// dlopen as the speller loads it): any file opens, its words are listed and checked, and a
// word added is in the file afterwards.
#include "fuzzsupport.h"
#include "spellengineapi.h"

#include <dlfcn.h>

#include <cstring>

namespace {

// Holds the functions resolved from the engine module, plus the engine id and main dictionary
// handle that every later call passes back. It is kept as a static, so it lives across all inputs.
struct Engine {
    PSpellInit init = nullptr;
    PSpellOptions options = nullptr;
    PSpellTerminate terminate = nullptr;
    PSpellOpenMdr openMdr = nullptr;
    PSpellOpenUdr openUdr = nullptr;
    PSpellCloseUdr closeUdr = nullptr;
    PSpellAddUdr addUdr = nullptr;
    PSpellGetSizeUdr sizeUdr = nullptr;
    PSpellGetListUdr listUdr = nullptr;
    PSpellCheck check = nullptr;
    SplId id = 0;
    SplMainDict main{};

    // Looks up one exported symbol and casts it to the field's pointer type; a missing export
    // aborts before any input is tried.
    template<typename T>
    static void bind(void *module, const char *name, T &fn)
    {
        fn = reinterpret_cast<T>(::dlsym(module, name));
        Fuzz::require(fn != nullptr);
    }

    Engine()
    {
        // RTLD_NOW resolves the module's symbols at load, so an unresolved dependency fails here
        // rather than during an input. No dlclose follows, so the bound pointers stay usable for
        // the whole process.
        void *module = ::dlopen(ORVANE_FUZZ_ENGINE, RTLD_NOW | RTLD_LOCAL);
        Fuzz::require(module != nullptr);
        bind(module, "SpellInit", init);
        bind(module, "SpellOptions", options);
        bind(module, "SpellTerminate", terminate);
        bind(module, "SpellOpenMdr", openMdr);
        bind(module, "SpellOpenUdr", openUdr);
        bind(module, "SpellCloseUdr", closeUdr);
        bind(module, "SpellAddUdr", addUdr);
        bind(module, "SpellGetSizeUdr", sizeUdr);
        bind(module, "SpellGetListUdr", listUdr);
        bind(module, "SpellCheck", check);
        start();
    }

    // Creates an engine instance and opens the main dictionary into main. It runs from the
    // constructor and again after terminate, and must leave id and main ready for openUdr and
    // check.
    void start()
    {
        const SplSeparators separators{0, '-', 0x1F, 0x1E, 0x97, 0x96, 0x85, {0x0B, 0x0A}, {0x0D, 0x0A}};
        Fuzz::require(init(&id, &separators) == SPL_OK);
        options(id, SPL_OPT_SUGGEST_FROM_USER_DICT);
        Fuzz::require(openMdr(id, "/usr/share/hunspell/cs_CZ.dic", nullptr, 0, 1, 1029, &main) == SPL_OK);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Being static, the module is loaded and started only on the first input; later inputs reuse
    // its id.
    static Engine engine;
    const QString path = Fuzz::writeFile(QStringLiteral("CUSTOM.DIC"), Fuzz::bytes(data, size));
    const QByteArray name = QFile::encodeName(path);
    SplUdr udr = 0;
    int readOnly = 0;
    // A failed open gets one retry on a fresh instance; a second failure aborts, so opening any
    // file at all is a required property.
    if (engine.openUdr(engine.id, name.constData(), 1, SPL_UDR_IGNORE_ALWAYS, &udr, &readOnly) != SPL_OK) {
        // Ids run out after 65532 dictionaries: a fresh engine instance.
        engine.terminate(engine.id, 1);
        engine.start();
        Fuzz::require(engine.openUdr(engine.id, name.constData(), 1, SPL_UDR_IGNORE_ALWAYS, &udr, &readOnly) == SPL_OK);
    }
    uint16_t count = 0;
    Fuzz::require(engine.sizeUdr(engine.id, udr, &count) == SPL_OK);
    // The sizes passed are those of the buffers themselves. The results of listUdr and of this
    // first check are not examined, only that the calls return.
    char buffer[1024];
    uint8_t ratings[255];
    SplReturn result{};
    result.suggestions = buffer;
    result.suggestionBufferSize = sizeof buffer;
    result.ratings = ratings;
    result.ratingBufferSize = sizeof ratings;
    engine.listUdr(engine.id, udr, 0, &result);

    // The input as a text to check against the dictionary.
    const QByteArray text = Fuzz::bytes(data, qMin<size_t>(size, 4096));
    const SplUdr udrs[1] = {udr};
    SplInput input{uint16_t(text.size()), 1, 1, SPL_STATE_START_SENTENCE, text.constData(), &engine.main.mdr, udrs};
    engine.check(engine.id, SPL_CMD_VERIFY_BUFFER, &input, &result);

    // A word added reaches the file and is known from then on.
    const char *word = "žbluňkovat";
    // The engine gets the word in code page 1250, yet the file is searched for the word's UTF-8
    // bytes as a whole line, so the check requires the module to write it that way.
    const QByteArray encoded = CodePage::encode(QString::fromUtf8(word), 1250);
    Fuzz::require(engine.addUdr(engine.id, udr, encoded.constData()) == SPL_OK);
    QFile file(path);
    Fuzz::require(file.open(QIODevice::ReadOnly));
    Fuzz::require(file.readAll().split('\n').contains(QByteArray(word)));
    SplInput one{uint16_t(encoded.size()), 1, 1, SPL_STATE_CONTINUE, encoded.constData(), &engine.main.mdr, udrs};
    Fuzz::require(engine.check(engine.id, SPL_CMD_VERIFY_BUFFER, &one, &result) == SPL_OK);
    // SPL_OK alone is not enough: the status must also report no errors, so the word just added
    // must be accepted through this handle.
    Fuzz::require(result.status == SPL_STATUS_NO_ERRORS);
    Fuzz::require(engine.closeUdr(engine.id, udr, 1) == SPL_OK);
    return 0;
}
