#pragma once

// Helpers shared by the spell tests: the engine modules, registry keys and a stand-in for
// the spell checker that owns a speller.

#include "codepage.h"
#include "proofingtools.h"
#include "spellers.h"
#include "testenv.h"
#include "tregistry.h"

#include <QFile>
#include <QList>
#include <QPair>

namespace SpellTest {

// The real engine module as the build put it into the program folder.
inline QString realEngine()
{
    return TestEnv::buildAppDir() + SpellEngineModuleName();
}

inline QString fakeEngine()
{
    return QStringLiteral(ORVANE_FAKE_SPELL_ENGINE);
}

inline QString partialEngine()
{
    return QStringLiteral(ORVANE_PARTIAL_SPELL_ENGINE);
}

inline const TSpellOptions kProgramOptions{spoSuggestFromUserDict, spoIgnoreAllCaps, spoIgnoreMixedDigits,
                                           spoIgnoreRomanNumerals};

inline void writeKey(TLanguage language, const QString &engine, const QString &dictionary)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    reg.OpenKey(ProofingSpellingKey(language), true);
    reg.WriteString(QStringLiteral("Engine"), engine);
    reg.WriteString(QStringLiteral("Dictionary"), dictionary);
}

inline QString readValue(const QString &key, const QString &name)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    return reg.OpenKey(key, false) ? reg.ReadString(name) : QStringLiteral("<no key>");
}

// A script for the fake engine in the test's folder; returns its path.
inline QString writeScript(const TestEnv &env, const QByteArray &script)
{
    return TestEnv::writeFile(env.root() + QStringLiteral("/fake.script"),
                              "log\t" + QFile::encodeName(env.root() + QStringLiteral("/fake.log")) + "\n" + script);
}

inline QList<QByteArray> fakeLog(const TestEnv &env)
{
    QList<QByteArray> lines = TestEnv::readFile(env.root() + QStringLiteral("/fake.log")).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Checks text given as Unicode the way the spell checker does: in the code page of the
// speller's language.
inline TSpellReturnCode check(TAbstractSpeller &speller, const QString &text, int &pos, int &len)
{
    const QByteArray bytes = CodePage::encode(text, GetLanguageCodePage(speller.Language));
    return speller.CheckText(bytes.constData(), static_cast<int>(bytes.size()), pos, len);
}

inline TSpellReturnCode check(TAbstractSpeller &speller, const QString &text)
{
    int pos = 0, len = 0;
    return check(speller, text, pos, len);
}

// The owning checker as a speller sees it.
class FakeChecker : public TSpellCheckerLink
{
public:
    QString CustomDict;
    QList<QPair<TLanguage, QString>> GetDictionaryCalls;

    QString GetCustomDict() const override { return CustomDict; }
    void DoGetDictionary(TLanguage Language, const QString &Dict) override { GetDictionaryCalls.append({Language, Dict}); }
};

} // namespace SpellTest
