// A scripted speller engine for tests: it knows no language, only the rules of the script
// that stands in place of the main dictionary (the "Dictionary" path). Text and words are
// taken as raw bytes. Script lines, fields separated by tabs, "#" starts a comment:
//
//   error   <status>  <text>  [<replacement>]   a check finds <text> (a byte substring) and
//                                              reports <status> there, with the replacement
//                                              for statuses 2 and 3
//   suggest <word>    <a|b|c>  <d|e> ...       suggestions for <word>, one field per batch
//   fail    <entry point>  <status word>       that entry point returns the status word
//   log     <path>                             every call is appended to this file, one line
//   gate    <path>                             SPL_CMD_SUGGEST waits until this file exists
//                                              (10 s at most), as a slow engine would
//
// A check reports the earliest match in the buffer. Words added to the ignore-always list
// or to a user dictionary no longer match; a word added to the change-always list is
// reported with status 2 and its replacement, to the change-once list with status 3.
// Built once more without SpellCloseUdr to stand for a module that lacks an entry point.

#include "spellengineapi.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QList>
#include <QMap>

#include <cstring>

namespace {

struct Rule {
    int status = 0;
    QByteArray text;
    QByteArray replacement;
};

struct Fake {
    QList<Rule> errors;
    QMap<QByteArray, QList<QList<QByteArray>>> suggestions;
    QMap<QByteArray, uint32_t> failures;
    QByteArray logPath;
    QByteArray gatePath;
    QList<QByteArray> passed;                 // ignore-always and user dictionary words
    QList<QPair<QByteArray, QByteArray>> once, always;
    QList<QList<QByteArray>> pendingBatches;  // of the last SPL_CMD_SUGGEST
    int nextBatch = 0;
    bool open = false;
};

Fake g_fake;

// Calls before the script names the log (SpellInit, SpellOptions) wait for it.
QList<QByteArray> g_early;

void log(const QByteArray &line)
{
    if (g_fake.logPath.isEmpty()) {
        g_early.append(line);
        return;
    }
    QFile f(QString::fromLocal8Bit(g_fake.logPath));
    if (f.open(QIODevice::Append)) {
        for (const QByteArray &early : std::as_const(g_early))
            f.write(early + '\n');
        f.write(line + '\n');
    }
    g_early.clear();
}

uint32_t failure(const char *entry)
{
    return g_fake.failures.value(entry, 0);
}

void putStrings(SplReturn *r, const QList<QByteArray> &strings)
{
    int used = 0;
    r->suggestionCount = 0;
    for (const QByteArray &s : strings) {
        if (used + s.size() + 2 > r->suggestionBufferSize)
            break;
        std::memcpy(r->suggestions + used, s.constData(), static_cast<size_t>(s.size()));
        used += static_cast<int>(s.size());
        r->suggestions[used++] = '\0';
        ++r->suggestionCount;
    }
    r->suggestions[used] = '\0';
    r->suggestionBytesUsed = static_cast<uint16_t>(used + 1);
}

bool readScript(const QByteArray &path)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Fake fresh;
    for (QByteArray line : f.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split('\t');
        if (f[0] == "error" && f.size() >= 3)
            fresh.errors.append({f[1].toInt(), f[2], f.value(3)});
        else if (f[0] == "suggest" && f.size() >= 2) {
            QList<QList<QByteArray>> batches;
            for (int i = 2; i < f.size(); ++i)
                batches.append(f[i].split('|'));
            fresh.suggestions.insert(f[1], batches);
        } else if (f[0] == "fail" && f.size() >= 3)
            fresh.failures.insert(f[1], f[2].toUInt());
        else if (f[0] == "log" && f.size() >= 2)
            fresh.logPath = f[1];
        else if (f[0] == "gate" && f.size() >= 2)
            fresh.gatePath = f[1];
    }
    fresh.open = true;
    g_fake = fresh;
    return true;
}

} // namespace

extern "C" {

SPL_EXPORT SplSec SpellVer(uint16_t *version, uint16_t *engine, uint16_t *type)
{
    *version = 1;
    *engine = 99;
    *type = 0;
    return 0;
}

SPL_EXPORT SplSec SpellInit(SplId *id, const SplSeparators *separators)
{
    *id = 7;
    g_early.clear();
    g_fake.logPath.clear();
    log("SpellInit " + QByteArray::number(separators ? separators->hardHyphen : 0));
    return failure("SpellInit");
}

SPL_EXPORT SplSec SpellOptions(SplId, uint32_t options)
{
    log("SpellOptions " + QByteArray::number(options));
    return failure("SpellOptions");
}

SPL_EXPORT SplSec SpellOpenMdr(SplId, const char *mainPath, const char *, int, int, SplLid lid, SplMainDict *mainDict)
{
    if (!readScript(mainPath))
        return SPL_ERR_MAIN_DICT_IO;
    log("SpellOpenMdr " + QByteArray::number(lid) + ' ' + mainPath);
    mainDict->lid = lid;
    mainDict->mdr = 1;
    return failure("SpellOpenMdr");
}

SPL_EXPORT SplSec SpellOpenUdr(SplId, const char *path, int create, uint16_t property, SplUdr *udr, int *readOnly)
{
    log("SpellOpenUdr " + QByteArray(path) + ' ' + QByteArray::number(create) + ' ' + QByteArray::number(property));
    *udr = 1;
    *readOnly = 0;
    return failure("SpellOpenUdr");
}

SPL_EXPORT SplSec SpellCheck(SplId, uint16_t command, const SplInput *input, SplReturn *r)
{
    if (const uint32_t f = failure("SpellCheck"))
        return f;
    if (command == SPL_CMD_SUGGEST || command == SPL_CMD_SUGGEST_MORE) {
        if (command == SPL_CMD_SUGGEST) {
            const QByteArray word(input->text, input->textLength);
            if (!g_fake.gatePath.isEmpty()) {
                QElapsedTimer waited;
                waited.start();
                while (!QFile::exists(QString::fromLocal8Bit(g_fake.gatePath)) && waited.elapsed() < 10000)
                    QThread::msleep(5);
            }
            log("SpellCheck suggest " + word);
            g_fake.pendingBatches = g_fake.suggestions.value(word);
            g_fake.nextBatch = 0;
        }
        if (g_fake.nextBatch >= g_fake.pendingBatches.size()) {
            putStrings(r, {});
            r->status = SPL_STATUS_NO_MORE_SUGGESTIONS;
        } else {
            putStrings(r, g_fake.pendingBatches[g_fake.nextBatch++]);
            r->status = SPL_STATUS_NO_ERRORS;
        }
        return 0;
    }
    const QByteArray text(input->text, input->textLength);
    log("SpellCheck " + QByteArray::number(command) + ' ' + QByteArray::number(input->state) + ' ' + text);
    r->status = 0;
    r->errorStart = r->errorLength = 0;
    putStrings(r, {});
    qsizetype best = -1;
    Rule found;
    const auto consider = [&](const Rule &rule) {
        if (rule.text.isEmpty() || g_fake.passed.contains(rule.text))
            return;
        const qsizetype at = text.indexOf(rule.text);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            found = rule;
        }
    };
    for (const auto &[word, repl] : g_fake.always)
        consider({SPL_STATUS_CHANGE_ALWAYS, word, repl});
    for (const auto &[word, repl] : g_fake.once)
        consider({SPL_STATUS_CHANGE_ONCE, word, repl});
    for (const Rule &rule : g_fake.errors)
        consider(rule);
    if (best >= 0) {
        r->status = static_cast<uint16_t>(found.status);
        r->errorStart = static_cast<uint16_t>(best);
        r->errorLength = static_cast<uint16_t>(found.text.size());
        if (!found.replacement.isEmpty())
            putStrings(r, {found.replacement});
    }
    return 0;
}

SPL_EXPORT SplSec SpellTerminate(SplId, int force)
{
    log("SpellTerminate " + QByteArray::number(force));
    g_fake.open = false;
    return failure("SpellTerminate");
}

SPL_EXPORT SplSec SpellVerifyMdr(const char *, SplLid lid, SplLid *found)
{
    *found = lid;
    return 0;
}

SPL_EXPORT SplSec SpellAddUdr(SplId, SplUdr udr, const char *word)
{
    log("SpellAddUdr " + QByteArray::number(udr) + ' ' + word);
    g_fake.passed.append(word);
    return failure("SpellAddUdr");
}

SPL_EXPORT SplSec SpellAddChangeUdr(SplId, SplUdr udr, const char *word, const char *replacement)
{
    log("SpellAddChangeUdr " + QByteArray::number(udr) + ' ' + word + ' ' + replacement);
    (udr == SPL_UDR_CHANGE_ONCE ? g_fake.once : g_fake.always).append(qMakePair(QByteArray(word), QByteArray(replacement)));
    return failure("SpellAddChangeUdr");
}

SPL_EXPORT SplSec SpellDelUdr(SplId, SplUdr, const char *word)
{
    g_fake.passed.removeAll(word);
    return 0;
}

SPL_EXPORT SplSec SpellClearUdr(SplId, SplUdr)
{
    return 0;
}

SPL_EXPORT SplSec SpellGetSizeUdr(SplId, SplUdr, uint16_t *count)
{
    *count = static_cast<uint16_t>(g_fake.passed.size());
    return 0;
}

SPL_EXPORT SplSec SpellGetListUdr(SplId, SplUdr, uint16_t first, SplReturn *r)
{
    putStrings(r, g_fake.passed.mid(first));
    return 0;
}

SPL_EXPORT SplSec SpellCloseMdr(SplId, SplMainDict *)
{
    log("SpellCloseMdr");
    return failure("SpellCloseMdr");
}

#ifndef FAKE_WITHOUT_CLOSE_UDR
SPL_EXPORT SplSec SpellCloseUdr(SplId, SplUdr, int force)
{
    log("SpellCloseUdr " + QByteArray::number(force));
    return failure("SpellCloseUdr");
}
#endif

} // extern "C"
