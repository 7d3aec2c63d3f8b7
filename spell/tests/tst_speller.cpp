// Building a speller from the registry, seeding the registry at start, and how the speller
// drives an engine (through the scripted engine where the real one cannot show it).

#include "spelltestutil.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace SpellTest;

// Tests how TCSAPISpeller is built from registry keys. init gives each test a fresh TestEnv
// without seeding, so a test sees only the keys it writes with writeKey or RegisterProofingTools.
// Tests that need to see how the engine is driven use fakeEngine with a script from writeScript,
// which sets the engine's answers, and read back the logged calls with fakeLog. The other tests
// use the real engine over a copied tiny dictionary. Engine failures surface as ESpellError,
// caught either around a single call or, for failures inside the constructor, by buildError.
class tst_Speller : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test, so the registry keys and files written by one test are gone for the
    // next.
    std::unique_ptr<TestEnv> m_env;

    // Copy results are not checked. With withAffix false, the missing affix file is exactly the
    // case buildFailures needs. Returns the .dic path for writeKey.
    QString copyTinyDictionary(bool withAffix)
    {
        const QString dir = m_env->root() + QStringLiteral("/dict/");
        QDir().mkpath(dir);
        QFile::copy(TestEnv::testData(QStringLiteral("tiny_cs.dic")), dir + QStringLiteral("tiny_cs.dic"));
        if (withAffix)
            QFile::copy(TestEnv::testData(QStringLiteral("tiny_cs.aff")), dir + QStringLiteral("tiny_cs.aff"));
        return dir + QStringLiteral("tiny_cs.dic");
    }

    // Builds and at once destroys a speller. Returns the error message, or "<no error>" when
    // building succeeds; no expected message is that text.
    QString buildError(TLanguage language, TSpellCheckerLink *checker = nullptr)
    {
        try {
            TCSAPISpeller sp(language, kProgramOptions, checker);
        } catch (const ESpellError &e) {
            return e.Message;
        }
        return QStringLiteral("<no error>");
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>(false);
        QVERIFY(m_env->isValid());
    }

    void cleanup() { m_env.reset(); }

    void seedingAddsMissingKeysOnly()
    {
        // A key already present for 1033 and pointing elsewhere must survive seeding.
        writeKey(1033, QStringLiteral("/opt/other/engine.so"), QStringLiteral("/opt/other/en.dic"));
        // Without a folder argument, seeding takes the default dictionary folder, as the cs_CZ
        // path below shows.
        const QList<TLanguage> added = RegisterProofingTools(realEngine());
        QVERIFY(added.contains(1029));
        QVERIFY(!added.contains(1033));
        QCOMPARE(readValue(ProofingSpellingKey(1029), QStringLiteral("Engine")), realEngine());
        QCOMPARE(readValue(ProofingSpellingKey(1029), QStringLiteral("Dictionary")),
                 QStringLiteral("/usr/share/hunspell/cs_CZ.dic"));
        QCOMPARE(readValue(ProofingSpellingKey(1033), QStringLiteral("Engine")), QStringLiteral("/opt/other/engine.so"));
        // Seeding also sets value "1" of the custom dictionaries key to a file in the config
        // folder, and that file's folder must exist.
        const QString custom = readValue(ProofingCustomDictionariesKey(), QStringLiteral("1"));
        QCOMPARE(custom, m_env->configDir() + QStringLiteral("orvane/CUSTOM.DIC"));
        QVERIFY(QFileInfo(QFileInfo(custom).path()).isDir());

        // A second start changes nothing, a user's own custom dictionary value included.
        TRegistry reg(HKEY_LOCAL_MACHINE);
        reg.OpenKey(ProofingCustomDictionariesKey(), false);
        reg.WriteString(QStringLiteral("1"), QStringLiteral("/home/u/my.dic"));
        // Nothing is missing, so the second run registers no language and returns an empty list.
        QCOMPARE(RegisterProofingTools(realEngine()), QList<TLanguage>());
        QCOMPARE(readValue(ProofingCustomDictionariesKey(), QStringLiteral("1")), QStringLiteral("/home/u/my.dic"));
    }

    void seedingTakesUsableDictionariesOnly()
    {
        // Known language with both files, known language without its affix file, unknown
        // language, and a language whose text we cannot convert (Russian, 1251).
        const QString dir = m_env->root() + QStringLiteral("/hunspell/");
        // All files get the same minimal content, so only the files present and the language
        // itself decide what is taken.
        for (const char *f : {"sk_SK.dic", "sk_SK.aff", "en_GB.dic", "xx_YY.dic", "xx_YY.aff", "ru_RU.dic", "ru_RU.aff"})
            TestEnv::writeFile(dir + QLatin1String(f), "1\nslovo\n");
        // Passing a folder replaces the default one; of the four languages only sk_SK is
        // registered, as 1051.
        QCOMPARE(RegisterProofingTools(realEngine(), dir), QList<TLanguage>{1051});
        QCOMPARE(readValue(ProofingSpellingKey(1051), QStringLiteral("Dictionary")), dir + QStringLiteral("sk_SK.dic"));
    }

    void primaryLanguageFallback()
    {
        // Only 1033 is installed: 2057 uses its engine and dictionary, and the engine is
        // opened with 2057.
        const QString script = writeScript(*m_env, "");
        // Only 1033 gets a key; the empty script gives the fake engine no answers to make.
        writeKey(1033, fakeEngine(), script);
        TCSAPISpeller sp(2057, kProgramOptions, nullptr);
        QVERIFY(!sp.Disabled());
        // The speller keeps the requested language, not the one whose key it used.
        QCOMPARE(sp.Language, TLanguage(2057));
        QCOMPARE(sp.EnginePath(), fakeEngine());
        // The log shows the engine opened for 2057 with 1033's dictionary path; on failure the
        // whole log is printed.
        QVERIFY2(fakeLog(*m_env).contains("SpellOpenMdr 2057 " + QFile::encodeName(script)),
                 fakeLog(*m_env).join('|').constData());
    }

    void engineCallsFromBuildToRelease()
    {
        // The script makes the fake engine answer checks with an error on "foo".
        const QString script = writeScript(*m_env, "error\t1\tfoo\n");
        writeKey(1029, fakeEngine(), script);
        FakeChecker checker;
        checker.CustomDict = m_env->root() + QStringLiteral("/my.dic");
        {
            TCSAPISpeller sp(1029, kProgramOptions, &checker);
            int pos = 0, len = 0;
            // CheckText begins a new text and CheckTextContinued goes on with it; the lengths
            // passed are byte counts.
            QCOMPARE(sp.CheckText("a foo b", 7, pos, len), srUnknownWord);
            QCOMPARE(sp.CheckTextContinued("foo", 3, pos, len), srUnknownWord);
        }
        const QByteArray custom = QFile::encodeName(checker.CustomDict);
        // The exact order: at build the engine is initialised, options are set, and the main and
        // then the user dictionary are opened; at destruction both are closed and the engine is
        // terminated.
        const QList<QByteArray> expected = {
            "SpellInit 45",
            "SpellOptions 15",
            "SpellOpenMdr 1029 " + QFile::encodeName(script),
            "SpellOpenUdr " + custom + " 1 65534",
            "SpellCheck 2 2 a foo b", // verify a buffer, starts a sentence
            "SpellCheck 2 1 foo",     // continues one
            "SpellCloseMdr",
            "SpellCloseUdr 1",
            "SpellTerminate 1",
        };
        QCOMPARE(fakeLog(*m_env), expected);
    }

    void customDictionaryPath()
    {
        // Real engine over the tiny dictionary copy, so the engine can create a custom dictionary
        // file beside it.
        writeKey(1029, realEngine(), copyTinyDictionary(true));
        const QString dictDir = m_env->root() + QStringLiteral("/dict/");

        // The checker's CustomDict wins; the registry is neither read nor written for it.
        FakeChecker checker;
        checker.CustomDict = m_env->root() + QStringLiteral("/mine.dic");
        {
            TCSAPISpeller sp(1029, kProgramOptions, &checker);
            QCOMPARE(sp.CustomDictionaryPath(), checker.CustomDict);
        }
        QVERIFY(!TRegistry(HKEY_LOCAL_MACHINE).KeyExists(ProofingCustomDictionariesKey()));
        // The checker is asked once, with the language and the path it supplied.
        QCOMPARE(checker.GetDictionaryCalls, (QList<QPair<TLanguage, QString>>{{1029, checker.CustomDict}}));

        // An empty value "1": beside the main dictionary, and stored. The dictionary is a
        // copy in the test's folder, so the engine creates the file there.
        TRegistry reg(HKEY_LOCAL_MACHINE);
        reg.OpenKey(ProofingCustomDictionariesKey(), true);
        // An existing but empty value is treated as if no path were set.
        reg.WriteString(QStringLiteral("1"), QString());
        FakeChecker noCustom;
        {
            TCSAPISpeller sp(1029, kProgramOptions, &noCustom);
            // The default is CUSTOM.DIC in the main dictionary's folder.
            QCOMPARE(sp.CustomDictionaryPath(), dictDir + QStringLiteral("CUSTOM.DIC"));
        }
        // The checker has no custom dictionary of its own, so it is asked with an empty path.
        QCOMPARE(noCustom.GetDictionaryCalls, (QList<QPair<TLanguage, QString>>{{1029, QString()}}));
        // The chosen path is written back into the key.
        QCOMPARE(readValue(ProofingCustomDictionariesKey(), QStringLiteral("1")), dictDir + QStringLiteral("CUSTOM.DIC"));
        QVERIFY(QFileInfo::exists(dictDir + QStringLiteral("CUSTOM.DIC")));
    }

    void buildFailures_data()
    {
        QTest::addColumn<QString>("engine"); // "" = a missing module in the test's folder
        QTest::addColumn<bool>("affix");
        QTest::addColumn<QString>("message"); // %1 = the engine path

        QTest::newRow("missing module") << QString() << true << QStringLiteral("Nelze načíst knihovnu pro kontrolu pravopisu %1");
        QTest::newRow("missing entry point") << partialEngine() << true << QStringLiteral("Nelze načíst knihovnu pro kontrolu pravopisu %1");
        QTest::newRow("missing affix file") << realEngine() << false << QStringLiteral("Chyba číslo 3");
    }

    void buildFailures()
    {
        QFETCH(QString, engine);
        QFETCH(bool, affix);
        QFETCH(QString, message);
        // An empty engine column stands for a path in the test's folder where no file exists.
        if (engine.isEmpty())
            engine = m_env->root() + QStringLiteral("/nothere.so");
        writeKey(1029, engine, copyTinyDictionary(affix));
        // Load failures name the engine path; the missing affix file comes back from the real
        // engine as error 3.
        QCOMPARE(buildError(1029), message.contains(QLatin1String("%1")) ? message.arg(engine) : message);
    }

    void engineErrorsRaise()
    {
        // The script makes every SpellCheck return error 7.
        writeKey(1029, fakeEngine(), writeScript(*m_env, "fail\tSpellCheck\t7\n"));
        TCSAPISpeller sp(1029, kProgramOptions, nullptr);
        int pos = 0, len = 0;
        QString message;
        try {
            // The error is thrown out of CheckText rather than returned as a status.
            sp.CheckText("x", 1, pos, len);
        } catch (const ESpellError &e) {
            message = e.Message;
        }
        QCOMPARE(message, QStringLiteral("Chyba číslo 7"));

        // An engine that fails to open ends the building the same way.
        writeKey(1029, fakeEngine(), writeScript(*m_env, "fail\tSpellOpenUdr\t4\n"));
        // A failing SpellOpenUdr during construction throws out of the constructor, which is why
        // buildError catches it.
        QCOMPARE(buildError(1029), QStringLiteral("Chyba číslo 4"));
    }

    void checkSpellError_data()
    {
        QTest::addColumn<quint32>("result");
        QTest::addColumn<QString>("message");
        // CheckSpellError throws only when the low 16 bits are nonzero, and uses those bits as the
        // number: 0x00050003 gives 3, 0x00070000 gives nothing, and 0xFFFFFFFF gives 65535.
        QTest::newRow("success") << 0u << QString();
        QTest::newRow("minor code only") << 0x00070000u << QString();
        QTest::newRow("major with minor") << 0x00050003u << QStringLiteral("Chyba číslo 3");
        QTest::newRow("largest") << 0xFFFFFFFFu << QStringLiteral("Chyba číslo 65535");
    }

    void checkSpellError()
    {
        QFETCH(quint32, result);
        QFETCH(QString, message);
        QString raised;
        try {
            CheckSpellError(result);
        } catch (const ESpellError &e) {
            raised = e.Message;
        }
        // An empty string means nothing was thrown.
        QCOMPARE(raised, message);
    }

    void disabledWithoutKey()
    {
        FakeChecker checker;
        // No writeKey here, so there is no key for 1029.
        TCSAPISpeller sp(1029, kProgramOptions, &checker);
        QVERIFY(sp.Disabled());
        // A disabled speller never asks the checker for a custom dictionary.
        QVERIFY(checker.GetDictionaryCalls.isEmpty());
        int pos = -1, len = -1;
        QCOMPARE(sp.CheckText("prilis", 6, pos, len), srNoErrors);
        // pos and len are set to 0 even though nothing is checked.
        QCOMPARE(pos, 0);
        QCOMPARE(len, 0);
        QStringList list{QStringLiteral("stale")};
        // The list is emptied, not left as it was.
        sp.GetSuggestions(QStringLiteral("prilis"), list);
        QVERIFY(list.isEmpty());
        // Adding does nothing, and it does not create the custom dictionaries key either.
        sp.AddToCustomDict(QStringLiteral("prilis"));
        QCOMPARE(sp.GetChangeWord(), QString());
        QCOMPARE(sp.GetMisspelledWord(), QString());
        QVERIFY(!TRegistry(HKEY_LOCAL_MACHINE).KeyExists(ProofingCustomDictionariesKey()));
    }

    void suggestionsInBatches()
    {
        // Three batches; a repeat and a repeat in other case appear once, in first order.
        writeKey(1029, fakeEngine(), writeScript(*m_env, "suggest\tzzz\tabc|def\tABC|ghi\tdef|jkl|Ghi\n"));
        TCSAPISpeller sp(1029, kProgramOptions, nullptr);
        QStringList list;
        sp.GetSuggestions(QStringLiteral("zzz"), list);
        // From abc|def, ABC|ghi and def|jkl|Ghi, the entries "ABC", the second "def" and "Ghi"
        // drop out, leaving four.
        QCOMPARE(list, (QStringList{"abc", "def", "ghi", "jkl"}));
        // A word the script has no suggestions for empties the list that the earlier call filled.
        sp.GetSuggestions(QStringLiteral("none"), list);
        QVERIFY(list.isEmpty());
    }

    void changeWordAndMisspelledWord()
    {
        // Bytes in the language's code page come back as text: 0xF8 0xED is "ří" in 1250.
        writeKey(1029, fakeEngine(), writeScript(*m_env, "error\t3\tp\xF8\xEDlis\tp\xF8\xEDli\x9A\n"));
        TCSAPISpeller sp(1029, kProgramOptions, nullptr);
        int pos = 0, len = 0;
        // The text is passed as code-page bytes; pos 3 and len 6 count those bytes, one per
        // character here.
        QCOMPARE(sp.CheckText("je p\xF8\xEDlis drah\xFD", 16, pos, len), srChangeOnce);
        QCOMPARE(pos, 3);
        QCOMPARE(len, 6);
        QCOMPARE(sp.GetMisspelledWord(), QStringLiteral("přílis"));
        QCOMPARE(sp.GetChangeWord(), QStringLiteral("příliš"));
    }
};

QTEST_MAIN(tst_Speller)
#include "tst_speller.moc"
