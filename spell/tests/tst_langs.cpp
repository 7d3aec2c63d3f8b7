// The language table: code pages, font character sets, names and abbreviations.

#include "langs.h"

#include <QLocale>
#include <QSet>
#include <QtTest>

class tst_Langs : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a language id with the code page and font character set expected for it. The
    // last two rows show that an id naming no known language, and zero, get the same pair as
    // Czech.
    void codePageAndCharset_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<int>("charset");
        QTest::newRow("Czech") << 1029 << 1250 << 238;
        QTest::newRow("US English") << 1033 << 1252 << 0;
        QTest::newRow("British English") << 2057 << 1252 << 0;
        QTest::newRow("Russian") << 1049 << 1251 << 204;
        // Serbian Cyrillic and Serbian Latin share a primary language but differ in sublanguage,
        // and the rows expect a different code page and character set for each.
        QTest::newRow("Serbian Cyrillic") << 0x0C1A << 1251 << 204;
        QTest::newRow("Serbian Latin") << 0x081A << 1250 << 238;
        QTest::newRow("Greek") << 0x0408 << 1253 << 161;
        QTest::newRow("Turkish") << 0x041F << 1254 << 162;
        QTest::newRow("Hebrew") << 0x040D << 1255 << 177;
        QTest::newRow("Arabic") << 0x0401 << 1256 << 178;
        QTest::newRow("Estonian") << 0x0425 << 1257 << 186;
        QTest::newRow("Vietnamese") << 0x042A << 1258 << 163;
        // 0x0005 carries only the primary part of the Czech id, with sublanguage zero, and still
        // maps like 1029.
        QTest::newRow("Czech alone") << 0x0005 << 1250 << 238;
        QTest::newRow("names no language") << 0x7C05 << 1250 << 238;
        QTest::newRow("zero") << 0 << 1250 << 238;
    }

    void codePageAndCharset()
    {
        QFETCH(int, language);
        QFETCH(int, codePage);
        QFETCH(int, charset);
        QCOMPARE(GetLanguageCodePage(static_cast<TLanguage>(language)), codePage);
        QCOMPARE(GetLanguageCharset(static_cast<TLanguage>(language)), charset);
    }

    // An empty name and abbreviation mean an unknown id. hasCountry says whether GetCountryName
    // returns text, which the rows expect only when a sublanguage is given.
    void namesAndAbbreviations_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<bool>("hasCountry");
        QTest::newRow("Czech") << 1029 << QStringLiteral("čeština") << QStringLiteral("CSY") << true;
        QTest::newRow("Czech alone") << 0x0005 << QStringLiteral("čeština") << QStringLiteral("CSY") << false;
        QTest::newRow("English alone") << 0x0009 << QStringLiteral("English") << QStringLiteral("ENU") << false;
        // The expected British English name comes from QLocale at run time, so this row follows
        // the platform's locale data.
        QTest::newRow("British English") << 2057 << QLocale(QStringLiteral("en_GB")).nativeLanguageName()
                                         << QStringLiteral("ENG") << true;
        QTest::newRow("unknown") << 0x7C05 << QString() << QString() << false;
    }

    void namesAndAbbreviations()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, abbreviation);
        QFETCH(bool, hasCountry);
        QCOMPARE(GetLanguageName(static_cast<TLanguage>(language)), name);
        QCOMPARE(GetLanguageAbbreviation(static_cast<TLanguage>(language)), abbreviation);
        QCOMPARE(!GetCountryName(static_cast<TLanguage>(language)).isEmpty(), hasCountry);
    }

    // Both underscore and dash separate the parts of a locale name, and an encoding suffix after a
    // dot is ignored. An unknown or empty name yields zero.
    void localeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::newRow("dictionary name") << QStringLiteral("cs_CZ") << 1029;
        QTest::newRow("with dash") << QStringLiteral("en-GB") << 2057;
        QTest::newRow("system locale form") << QStringLiteral("sk_SK.UTF-8") << 1051;
        // es_ES matches two table entries, and the lookup is expected to return 0x0C0A.
        QTest::newRow("preferred of two") << QStringLiteral("es_ES") << 0x0C0A;
        QTest::newRow("unknown") << QStringLiteral("xx_YY") << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void localeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QCOMPARE(static_cast<int>(LanguageFromLocaleName(name)), language);
    }

    void tableIsConsistent()
    {
        // The language menu walks sublanguages 1, 2, ... until one is unknown: no gaps.
        QSet<TLanguage> seen;
        for (const LanguageInfo &info : KnownLanguages()) {
            QVERIFY2(!seen.contains(info.Language), info.LocaleName);
            seen.insert(info.Language);
            // The sublanguage is the id shifted right by ten bits. For example, 1029 (0x0405)
            // gives 1 and 2057 (0x0809) gives 2.
            const int sub = info.Language >> 10;
            QVERIFY2(sub >= 1, info.LocaleName);
            // Subtracting 0x400 lowers the sublanguage by one, so 2057 requires 1033 (0x0409) to
            // be in the table too.
            if (sub > 1)
                QVERIFY2(FindLanguage(static_cast<TLanguage>(info.Language - 0x400)), info.LocaleName);
            // Every abbreviation must be exactly three characters.
            QCOMPARE(QString::fromLatin1(info.Abbreviation).size(), 3);
            // QLocale returns the C language for a name it cannot parse, so this rejects table
            // locale names that QLocale does not know.
            QVERIFY2(QLocale(QLatin1String(info.LocaleName)).language() != QLocale::C, info.LocaleName);
        }
    }
};

QTEST_MAIN(tst_Langs)
#include "tst_langs.moc"
