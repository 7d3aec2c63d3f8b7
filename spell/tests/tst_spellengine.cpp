// The speller over our engine module with the real Czech and English dictionaries, loaded
// with dlopen as the programs load it, in a freshly seeded registry.

#include "childprocess.h"
#include "spelltestutil.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace SpellTest;

// Runs the speller against the real engine module and the installed dictionaries. Before each
// test, init builds a fresh TestEnv and seeds the registry through RegisterProofingTools, and
// cleanup destroys that environment, so every test starts with only the seeded keys and an empty
// config folder. Each test builds its own TCSAPISpeller through the speller helper and runs text
// through the check helper. It then reads results back with GetMisspelledWord, GetSuggestions or
// GetChangeWord, which describe the last reported error and so must follow a check. If
// initTestCase fails because the engine or the cs_CZ or en_US dictionary is missing, no test runs.
class tst_SpellEngine : public QObject
{
    Q_OBJECT

private:
    // Created anew in init and destroyed in cleanup, so no registry key or custom dictionary file
    // survives from one test to the next.
    std::unique_ptr<TestEnv> m_env;

    // The checker is handed through as is; with a null one, as in addToCustomDict, the speller's
    // custom dictionary is DefaultCustomDictionaryPath().
    std::unique_ptr<TCSAPISpeller> speller(TLanguage language, TSpellCheckerLink *checker = nullptr)
    {
        return std::make_unique<TCSAPISpeller>(language, kProgramOptions, checker);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(realEngine()), qPrintable(realEngine()));
        for (const char *dic : {"cs_CZ", "en_US"})
            QVERIFY2(QFileInfo::exists(DefaultDictionaryDir() + QStringLiteral("/%1.dic").arg(QLatin1String(dic))), dic);
    }

    void init()
    {
        // The registry seeding below writes into this environment, so it has to be valid before
        // anything else runs.
        m_env = std::make_unique<TestEnv>(false);
        QVERIFY(m_env->isValid());
        // Seeding returns the languages it newly registered; the rows below need both the Czech
        // key (1029) and the English key (1033).
        const QList<TLanguage> added = RegisterProofingTools(realEngine());
        QVERIFY(added.contains(1029) && added.contains(1033));
    }

    void cleanup() { m_env.reset(); }

    void checkText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");      // the misspelled word, where the text shows it
        QTest::addColumn<QString>("suggestion"); // one that must be offered ...
        QTest::addColumn<bool>("first");         // ... in first place

        // Rows expecting status 0 have no error and need no word or suggestion, because checkText
        // returns right after comparing the status.
        QTest::newRow("accents") << 1029 << QStringLiteral("příliš žluťoučký kůň") << 0 << QString() << QString() << false;
        QTest::newRow("hyphenated compound") << 1029 << QStringLiteral("Rakousko-Uhersko") << 0 << QString() << QString() << false;
        QTest::newRow("abbreviations with their dot") << 1029 << QStringLiteral("např. ovoce, zelenina atd. Viz str. 5")
                                                      << 0 << QString() << QString() << false;
        // Without the dot the abbreviation is an unknown word, reported at position 0 with length
        // 4.
        QTest::newRow("abbreviation needs its dot") << 1029 << QStringLiteral("např ovoce") << 1 << QStringLiteral("např")
                                                    << QString() << false;
        QTest::newRow("all caps") << 1029 << QStringLiteral("HTML") << 0 << QString() << QString() << false;
        QTest::newRow("roman numeral") << 1029 << QStringLiteral("Ludvík XIV") << 0 << QString() << QString() << false;
        QTest::newRow("mixed digits") << 1029 << QStringLiteral("model X3b z roku 2024") << 0 << QString() << QString() << false;
        // Suggestion rows only require the word to be among those offered, unless first is true.
        QTest::newRow("no accents") << 1029 << QStringLiteral("prilis") << 1 << QStringLiteral("prilis") << QStringLiteral("příliš") << false;
        QTest::newRow("lower-case name") << 1029 << QStringLiteral("praha") << 1 << QStringLiteral("praha") << QStringLiteral("Praha") << false;
        QTest::newRow("english typo") << 1033 << QStringLiteral("teh") << 1 << QStringLiteral("teh") << QStringLiteral("the") << true;
        QTest::newRow("english apostrophe") << 1033 << QStringLiteral("I don't know") << 0 << QString() << QString() << false;
        // The expected position comes from indexOf, so each error word appears once in its text:
        // here "Žluťoučký kůň úpěl " is 19 units, so pos 19 and len 6.
        QTest::newRow("mid-sentence") << 1029 << QStringLiteral("Žluťoučký kůň úpěl prilis ďábelské ódy.") << 1
                                      << QStringLiteral("prilis") << QString() << false;
        // "→" is one UTF-16 unit and "😀" two: three "?" in all, so positions stay; "€" is a
        // windows-1250 byte (0x80) and no "?".
        QTest::newRow("after unmappable") << 1029 << QStringLiteral("Stojí 5 € →😀 a kůň je prilis drahý.") << 1
                                          << QStringLiteral("prilis") << QString() << false;
        // An error with accented letters: "Ten kůň je " puts it at 11, and it is 9 units long,
        // both counted in text units and not in bytes.
        QTest::newRow("accented error") << 1029 << QStringLiteral("Ten kůň je žlutoučký.") << 1
                                        << QStringLiteral("žlutoučký") << QString() << false;
    }

    void checkText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(QString, suggestion);
        QFETCH(bool, first);

        auto sp = speller(static_cast<TLanguage>(language));
        // A disabled speller reports no errors, which would let the zero-status rows pass without
        // anything being checked.
        QVERIFY(!sp->Disabled());
        // Neither -1 is a valid result, so outputs left unset show up in the comparisons.
        int pos = -1, len = -1;
        QCOMPARE(static_cast<int>(check(*sp, text, pos, len)), status);
        if (status == 0)
            return;
        // Positions and lengths are in UTF-16 units of the text, the same units that indexOf and
        // size count.
        QCOMPARE(pos, static_cast<int>(text.indexOf(error)));
        QCOMPARE(len, static_cast<int>(error.size()));
        QCOMPARE(sp->GetMisspelledWord(), error);
        if (!suggestion.isEmpty()) {
            // In rows where first is true, a "stale" entry left at the front would fail the
            // first-place comparison, so those rows also show that the list is not just appended
            // to.
            QStringList list{QStringLiteral("stale")};
            sp->GetSuggestions(error, list);
            QVERIFY2(list.contains(suggestion), qPrintable(list.join(u',')));
            if (first)
                QCOMPARE(list.first(), suggestion);
        }
    }

    void unmappableCharactersKeepPositions()
    {
        // Nine UTF-16 units of text; because the byte count equals that length, byte offsets from
        // the engine can serve as text positions.
        const QString text = QStringLiteral("5 € →😀 x");
        const QByteArray bytes = CodePage::encode(text, GetLanguageCodePage(1029));
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(bytes.count('?'), 3);
        QVERIFY(bytes.contains('\x80'));
    }

    void textLongerThan16Bits()
    {
        // Lengths travel as 16 bits: an error beyond 65535 must still be found, in place.
        QString text;
        // The loop adds whole words of 4 units each, so it stops at exactly 70000 units (17500
        // copies), past 65535; the error starts right there.
        while (text.size() < 70000)
            text += QStringLiteral("kůň ");
        const int at = static_cast<int>(text.size());
        text += QStringLiteral("prilis kůň");
        auto sp = speller(1029);
        int pos = 0, len = 0;
        // The overload with pos and len fills them in; the one without them is used where only the
        // status matters.
        QCOMPARE(check(*sp, text, pos, len), srUnknownWord);
        QCOMPARE(pos, at);
        QCOMPARE(len, 6);
        // The text before the error is clean on its own, so the error found above comes from the
        // appended word and not from the length.
        QCOMPARE(check(*sp, text.left(at)), srNoErrors);
    }

    void ignoreAll()
    {
        auto sp = speller(1029);
        // The text fails before IgnoreAll, so the later result is due to the ignore list.
        QCOMPARE(check(*sp, QStringLiteral("Orvanoun je prilis")), srUnknownWord);
        sp->IgnoreAll(QStringLiteral("Orvanoun"));
        int pos = 0, len = 0;
        // The ignored word is now passed over, and the check stops at the next unknown word,
        // "prilis", at 12 (8 + 1 + 2 + 1).
        QCOMPARE(check(*sp, QStringLiteral("Orvanoun je prilis"), pos, len), srUnknownWord);
        QCOMPARE(pos, 12);
        // The list belongs to the speller: a new one does not know the word.
        QCOMPARE(check(*speller(1029), QStringLiteral("Orvanoun")), srUnknownWord);
    }

    void changeLists_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<int>("status");
        // Change-once and change-always entries give different statuses, 3 and 2, with the same
        // position and replacement.
        QTest::newRow("change once") << false << 3;
        QTest::newRow("change always") << true << 2;
    }

    void changeLists()
    {
        QFETCH(bool, always);
        QFETCH(int, status);
        auto sp = speller(1029);
        // Both lists map "prilis" to the same replacement; the choice of list decides only the
        // status below.
        if (always)
            sp->AddChangeAlways(QStringLiteral("prilis"), QStringLiteral("příliš"));
        else
            sp->AddChangeOnce(QStringLiteral("prilis"), QStringLiteral("příliš"));
        int pos = 0, len = 0;
        QCOMPARE(static_cast<int>(check(*sp, QStringLiteral("kůň je prilis drahý"), pos, len)), status);
        // "kůň je " is 7 units long, and the error "prilis" is 6.
        QCOMPARE(pos, 7);
        QCOMPARE(len, 6);
        QCOMPARE(sp->GetChangeWord(), QStringLiteral("příliš"));
        // The next error is a plain one and carries no replacement.
        QCOMPARE(check(*sp, QStringLiteral("praha")), srUnknownWord);
        // GetChangeWord follows the latest reported error, so a plain unknown word leaves it
        // empty.
        QCOMPARE(sp->GetChangeWord(), QString());
    }

    void addToCustomDict()
    {
        // The default path lies inside the test's config folder, so the test writes no file
        // anywhere else.
        const QString custom = DefaultCustomDictionaryPath();
        QVERIFY(custom.startsWith(m_env->configDir()));
        {
            auto sp = speller(1029);
            QCOMPARE(sp->CustomDictionaryPath(), custom);
            QCOMPARE(check(*sp, QStringLiteral("žbluňkovat")), srUnknownWord);
            sp->AddToCustomDict(QStringLiteral("žbluňkovat"));
            QCOMPARE(check(*sp, QStringLiteral("žbluňkovat")), srNoErrors);
            QCOMPARE(check(*sp, QStringLiteral("Žbluňkovat")), srNoErrors); // at a sentence start
            // Suggestions take the user's words too (spoSuggestFromUserDict).
            QStringList list;
            sp->GetSuggestions(QStringLiteral("žbluňkobat"), list);
            QVERIFY2(list.contains(QStringLiteral("žbluňkovat")), qPrintable(list.join(u',')));
            // A word too long to store is refused without an error and stays unknown.
            const QString longWord(65, u'x');
            // 65 units is one more than the longest word the dialog tests treat as storable; the
            // call returns without throwing.
            sp->AddToCustomDict(longWord);
            QCOMPARE(check(*sp, longWord), srUnknownWord);
        }
        // Read after the speller is gone: the file holds only the accepted word, one per line with
        // a line break after it.
        QCOMPARE(TestEnv::readFile(custom), QStringLiteral("žbluňkovat\n").toUtf8());
        // Another speller, also of another language sharing the file, knows it from the file.
        QCOMPARE(check(*speller(1029), QStringLiteral("žbluňkovat")), srNoErrors);
        auto en = speller(1033);
        // The English speller appends to the file the Czech one wrote, so both languages share one
        // list.
        en->AddToCustomDict(QStringLiteral("Orvane"));
        QCOMPARE(TestEnv::readFile(custom), QStringLiteral("žbluňkovat\nOrvane\n").toUtf8());
    }

    void customDictThatCannotBeCreated()
    {
        // A path below a regular file cannot be created, root or not.
        const QString blocker = TestEnv::writeFile(m_env->root() + QStringLiteral("/blocker"), "x");
        // The checker's CustomDict takes the place of the default path, so the speller is pointed
        // at a file that cannot exist.
        FakeChecker checker;
        checker.CustomDict = blocker + QStringLiteral("/CUSTOM.DIC");
        auto sp = speller(1029, &checker);
        QCOMPARE(sp->CustomDictionaryPath(), checker.CustomDict);
        // The speller still builds and checks; only writing the file fails.
        QCOMPARE(check(*sp, QStringLiteral("kůň je prilis drahý")), srUnknownWord);
        // The failed write is reported as an engine error; the word lives on in memory.
        QString message;
        try {
            sp->AddToCustomDict(QStringLiteral("prilis"));
        } catch (const ESpellError &e) {
            message = e.Message;
        }
        QCOMPARE(message, QStringLiteral("Chyba číslo 4"));
        QCOMPARE(check(*sp, QStringLiteral("kůň je prilis drahý")), srNoErrors);
        // The failed write leaves the blocker a regular file with its single byte.
        QVERIFY(QFileInfo(blocker).isFile());
        QCOMPARE(TestEnv::readFile(blocker), QByteArray("x"));
        // A new speller over the same path reads nothing from it and does not know the word.
        QCOMPARE(check(*speller(1029, &checker), QStringLiteral("prilis")), srUnknownWord);
    }

    void twoProcessesAddWords()
    {
        // Both programs adding words to the one custom dictionary at the same time: every
        // word of both is in the file afterwards.
        const QString custom = DefaultCustomDictionaryPath();
        // Made-up words of letters only ("prvnixaa", "prvnixab", ...).
        const auto word = [](const QString &prefix, int i) {
            // Three base-26 letters from i. For i = 299: 299/676 = 0 gives 'a', 299/26 % 26 = 11
            // gives 'l', and 299 % 26 = 13 gives 'n', so the word is "druhyxaln".
            return prefix + QChar(u'a' + i / 676) + QChar(u'a' + i / 26 % 26) + QChar(u'a' + i % 26);
        };
        // Returns one job per prefix; the inner lambda copies prefix and word because it runs
        // after adder has returned.
        const auto adder = [this, word](const QString &prefix) {
            return [this, word, prefix] {
                auto sp = speller(1029);
                for (int i = 0; i < 300; ++i)
                    sp->AddToCustomDict(word(prefix, i));
                return 0;
            };
        };
        // Both children run at once; wait returns each one's exit code, and 0 is what the job
        // returns after its 300 additions.
        const pid_t a = ChildProcess::start(adder(QStringLiteral("prvnix")));
        const pid_t b = ChildProcess::start(adder(QStringLiteral("druhyx")));
        QCOMPARE(ChildProcess::wait(a), 0);
        QCOMPARE(ChildProcess::wait(b), 0);
        const QList<QByteArray> words = TestEnv::readFile(custom).split('\n');
        // 300 words from each child, one per line.
        QCOMPARE(words.size(), 601); // and the empty rest after the last line break
        for (const char *prefix : {"prvnix", "druhyx"})
            for (int i = 0; i < 300; ++i)
                QVERIFY2(words.contains(word(QLatin1String(prefix), i).toUtf8()), prefix);
        // A speller built afterwards reads the merged file, here the last word of the second
        // child, "druhyxaln".
        QCOMPARE(check(*speller(1029), word(QStringLiteral("druhyx"), 299)), srNoErrors);
    }

    void dictionaryInItsOwnEncoding()
    {
        // The fixture's affix file says SET ISO8859-2: words must reach Hunspell in it.
        const QString dir = m_env->root() + QStringLiteral("/dict/");
        // Copies the fixture pair into the test's own folder; writeKey then points the 1029 key at
        // the copy, with the real engine.
        QDir().mkpath(dir);
        QVERIFY(QFile::copy(TestEnv::testData(QStringLiteral("tiny_cs.dic")), dir + QStringLiteral("tiny_cs.dic")));
        QVERIFY(QFile::copy(TestEnv::testData(QStringLiteral("tiny_cs.aff")), dir + QStringLiteral("tiny_cs.aff")));
        writeKey(1029, realEngine(), dir + QStringLiteral("tiny_cs.dic"));
        auto sp = speller(1029);
        QCOMPARE(check(*sp, QStringLiteral("Příliš žluťoučký kůň, Prahe")), srNoErrors);
        QCOMPARE(check(*sp, QStringLiteral("kun")), srUnknownWord);
        QStringList list;
        sp->GetSuggestions(QStringLiteral("kun"), list);
        // Exactly one suggestion, and it comes back as text with its accents.
        QCOMPARE(list, QStringList{QStringLiteral("kůň")});
    }
};

QTEST_MAIN(tst_SpellEngine)
#include "tst_spellengine.moc"
