/*
 * Runs data-driven Qt tests of the shared helper routines: Czech upper-casing of one character,
 * trimming, word lookup in a delimiter set, appending a path slash, conversion between TColor
 * values, HTML hex codes and colour names, random file names, product versions, the program folder
 * and the not-implemented message box. Each _data slot fills a table of rows, and its partner slot
 * fetches one row per run and compares the routine's result, so a new case needs only a new row.
 * The word tests all use kBlank as their delimiter set. The message box test swaps in an answerer
 * that records each request instead of showing a dialog.
 */
#include "exception.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "qmproc.h"
#include "testenv.h"
#include "uxstr.h"

#include <QRegularExpression>
#include <QTest>

// Registers TColor with the meta-type system so that QTest::addColumn and QFETCH can carry it in
// the colour tables below.
Q_DECLARE_METATYPE(TColor)

namespace {
// The one delimiter set used by every word test, so words are split on plain blanks only.
const TCharSet kBlank{u' '};
}

class tst_SharedRoutines : public QObject
{
    Q_OBJECT
private slots:
    void upperCaseCharCz_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Each pair is an input and its expected result. The rows cover letters with háček or
        // acute that change case, plain ASCII, and a letter already in upper case. Letters with an
        // ogonek, sharp s, a digit and punctuation must come back unchanged.
        const char16_t *pairs[][2] = {{u"ř", u"Ř"}, {u"ŕ", u"Ŕ"}, {u"ž", u"Ž"}, {u"ť", u"Ť"}, {u"ľ", u"Ľ"},
                                      {u"ü", u"Ü"}, {u"x", u"X"}, {u"a", u"A"}, {u"Ř", u"Ř"}, {u"ą", u"ą"},
                                      {u"ę", u"ę"}, {u"7", u"7"}, {u"[", u"["}, {u"ß", u"ß"}};
        // Each row is named after its input letter, encoded as UTF-8 because newRow takes a char
        // pointer.
        for (const auto &p : pairs)
            QTest::newRow(QString::fromUtf16(p[0]).toUtf8()) << QString::fromUtf16(p[0]) << QString::fromUtf16(p[1]);
    }
    void upperCaseCharCz()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Only the first character is passed, and the result is wrapped back into a QString to
        // compare with the one-letter expected text.
        QCOMPARE(QString(UpperCaseCharCz(in[0])), out);
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("trailing");
        QTest::addColumn<QString>("both");
        // Tab, carriage return, line feed and blank are all trimmed, while the inner blank between
        // a and b is kept.
        QTest::newRow("controls around") << "\t \r\na b\t \n" << "a b\t \n" << "\t \r\na b" << "a b";
        QTest::newRow("only blanks") << "    " << "" << "" << "";
        QTest::newRow("empty") << "" << "" << "" << "";
        // None of the three routines may treat U+00A0 as blank, so the text comes back unchanged.
        QTest::newRow("no-break space stays") << QString::fromUtf16(u"\u00A0x\u00A0") << QString::fromUtf16(u"\u00A0x\u00A0")
                                              << QString::fromUtf16(u"\u00A0x\u00A0") << QString::fromUtf16(u"\u00A0x\u00A0");
    }
    void trimming()
    {
        QFETCH(QString, in);
        QFETCH(QString, leading);
        QFETCH(QString, trailing);
        QFETCH(QString, both);
        QCOMPARE(TrimLeading(in), leading);
        QCOMPARE(TrimTrailing(in), trailing);
        QCOMPARE(TrimBoth(in), both);
    }

    void words_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("afterCut");
        // Positions are 1-based. The blanks are at 1, 2, 4, 5, 8 and 10, so a is at 3, bb spans 6
        // to 7 and c is at 9.
        const QString s = "  a  bb c ";
        // Cutting removes only the word's own characters: taking bb out of the ten-character text
        // keeps the blanks on both sides, which leaves eight characters with three blanks after a.
        QTest::newRow("second word") << s << 2 << 3 << "bb" << 6 << 7 << "  a   c ";
        QTest::newRow("first word") << s << 1 << 3 << "a" << 3 << 3 << "    bb c ";
        QTest::newRow("last word") << s << 3 << 3 << "c" << 9 << 9 << "  a  bb  ";
        // A word number of 0, or one past the count, yields an empty word and bounds of 0 and 0,
        // and leaves the text untouched.
        QTest::newRow("word zero") << s << 0 << 3 << "" << 0 << 0 << s;
        QTest::newRow("beyond the count") << s << 4 << 3 << "" << 0 << 0 << s;
        QTest::newRow("empty string") << "" << 1 << 0 << "" << 0 << 0 << "";
        QTest::newRow("only delimiters") << "   " << 1 << 0 << "" << 0 << 0 << "   ";
        // With no delimiter the whole text is word 1, spanning 1 to 5, and cutting it leaves an
        // empty string.
        QTest::newRow("no delimiters") << "slovo" << 1 << 1 << "slovo" << 1 << 5 << "";
    }
    void words()
    {
        QFETCH(QString, s);
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(QString, word);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, afterCut);
        QCOMPARE(int(CountWords(s, kBlank)), count);
        QCOMPARE(GetWordN(quint8(n), s, kBlank), word);
        // Preset to 99 so the test proves that FindWordBounds writes 0 for a missing word rather
        // than leaving the outputs as they were.
        quint8 gotFirst = 99, gotLast = 99;
        FindWordBounds(quint8(n), s, kBlank, gotFirst, gotLast);
        QCOMPARE(int(gotFirst), first);
        QCOMPARE(int(gotLast), last);
        // CutWordN changes this copy in place and returns the removed word.
        QString cut = s;
        QCOMPARE(CutWordN(quint8(n), cut, kBlank), word);
        QCOMPARE(cut, afterCut);
    }

    void wordsAtTheirLimits()
    {
        // 300 words: the count is 8-bit and wraps, as the callers' limits allow for.
        QString many;
        for (int i = 0; i < 300; ++i)
            many += QStringLiteral("w%1 ").arg(i);
        // The words run from w0 to w299, and 300 modulo 256 gives 44.
        QCOMPARE(int(CountWords(many, kBlank)), 300 - 256);
        // Counting from 1, word 255 is w254, so numbering up to the 8-bit maximum still works.
        QCOMPARE(GetWordN(255, many, kBlank), QStringLiteral("w254"));
        // Text past 65,535 characters is not scanned (and nothing breaks).
        const QString huge = QString(70000, QLatin1Char('x'));
        // A single unbroken run of x is one word, however long it is.
        QCOMPARE(int(CountWords(huge, kBlank)), 1);
    }

    void addBackslash_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << "";
        // A text that already ends in a slash, root included, gets none added, and an empty input
        // stays empty rather than becoming root.
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("folder") << "a" << "a/";
        QTest::newRow("folder with slash") << "a/" << "a/";
        // Only the forward slash counts as a separator, so a trailing backslash still gets a slash
        // after it.
        QTest::newRow("backslash is ordinary") << "a\\" << "a\\/";
        QTest::newRow("drive-like") << "C:" << "C:/";
    }
    void addBackslash()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(AddBackslash(in), out);
    }

    void colorToHTML_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("html");
        // TColor keeps red in the low byte and blue in the third byte. 0xFF0201 has red 01, green
        // 02 and blue FF, which HTML order writes as #0102FF.
        QTest::newRow("red 1 green 2 blue 255") << TColor(0xFF0201) << "#0102FF";
        QTest::newRow("clNavy") << Colors::clNavy << "#000080";
        QTest::newRow("clRed") << Colors::clRed << "#FF0000";
        // The top byte FF is dropped, and the low byte 0F is red, so the code is #0F0000.
        QTest::newRow("high byte ignored") << TColor(0xFF00000F) << "#0F0000";
    }
    void colorToHTML()
    {
        QFETCH(TColor, color);
        QFETCH(QString, html);
        QCOMPARE(ColorToHTML(color), html);
    }

    void htmlToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QString>("error");
        // This is the reverse of ColorToHTML: the first pair FF becomes the low byte, so #FF8000
        // gives 0x0080FF. Hex letters may be of either case.
        QTest::newRow("upper hex") << "#FF8000" << TColor(0x0080FF) << "";
        QTest::newRow("lower hex") << "#ff8000" << TColor(0x0080FF) << "";
        // As the rows show, the digits are read in pairs. Here they are 12, 34 and a lone 5,
        // giving red 12, green 34 and blue 05.
        QTest::newRow("five digits") << "#12345" << TColor(0x053412) << "";
        QTest::newRow("extra digits ignored") << "#0000FFAB" << TColor(0xFF0000) << "";
        QTest::newRow("name") << "Navy" << Colors::clNavy << "";
        QTest::newRow("name any case") << "white" << Colors::clWhite << "";
        // A text without a leading hash is looked up as a colour name with cl in front, so an
        // empty text fails as 'cl'. A missing or bad pair fails with the pair's text after a
        // dollar sign.
        QTest::newRow("empty") << "" << TColor(0) << "'cl' is not a valid integer value";
        QTest::newRow("hash alone") << "#" << TColor(0) << "'$' is not a valid integer value";
        QTest::newRow("short") << "#12" << TColor(0) << "'$' is not a valid integer value";
        QTest::newRow("not hex") << "#GG0000" << TColor(0) << "'$GG' is not a valid integer value";
        QTest::newRow("unknown name") << "Blurple" << TColor(0) << "'clBlurple' is not a valid integer value";
    }
    void htmlToColor()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(TColor, color);
        QString raised;
        TColor got = 0;
        // Conversion failures surface as EConvertError. Only its message is kept, so each row
        // checks the exact error text and, when there is no error, the value.
        try {
            got = HTMLToColor(text);
        } catch (const EConvertError &e) {
            raised = e.Message;
        }
        QCOMPARE(raised, error);
        // On failure got stays 0 and is not compared.
        if (error.isEmpty())
            QCOMPARE(got, color);
    }

    void colorNameToHTML_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("html");
        QTest::newRow("name, option FALSE") << "clRed" << "FALSE" << "Red";
        // Only the exact text TRUE turns a name into a hex code. True or FALSE gives the name with
        // its cl prefix dropped.
        QTest::newRow("name, option TRUE") << "clRed" << "TRUE" << "#FF0000";
        QTest::newRow("name, option True") << "clRed" << "True" << "Red";
        QTest::newRow("system colour name") << "clBtnFace" << "FALSE" << "BtnFace";
        // A dollar number is always written as a hex code in HTML byte order, whatever the option.
        QTest::newRow("number") << "$00FF8000" << "FALSE" << "#0080FF";
        QTest::newRow("number, option TRUE") << "$00FF8000" << "TRUE" << "#0080FF";
        QTest::newRow("name, option TRUE, any case") << "CLAQUA" << "TRUE" << "#00FFFF";
        // Only lower-case cl is dropped as a prefix, so CLAQUA is not kept as a name and comes out
        // as its hex code even with FALSE.
        QTest::newRow("upper-case CL is no prefix") << "CLAQUA" << "FALSE" << "#00FFFF";
    }
    void colorNameToHTML()
    {
        QFETCH(QString, text);
        QFETCH(QString, option);
        QFETCH(QString, html);
        QCOMPARE(ColorNameToHTML(text, option), html);
    }

    void colorNameToHTMLRaisesForNoColour()
    {
        // An empty text and an unknown name have no colour, so the routine raises instead of
        // returning a text.
        QVERIFY_THROWS_EXCEPTION(EConvertError, ColorNameToHTML("", "FALSE"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, ColorNameToHTML("Blurple", "TRUE"));
    }

    void randomNames()
    {
        // Names are digits only and never start with 0 or 2. The htm name has eight digits and the
        // plain name has ten.
        const QRegularExpression htm("^[13-9][0-9]{7}\\.htm$");
        const QRegularExpression ten("^[13-9][0-9]{9}$");
        // 500 draws make it likely that any digit outside the allowed ranges would show up at
        // least once.
        for (int i = 0; i < 500; ++i) {
            const QString h = RandomHtmName();
            QVERIFY2(htm.match(h).hasMatch(), qPrintable(h));
            const QString n = RandomName();
            QVERIFY2(ten.match(n).hasMatch(), qPrintable(n));
        }
    }

    void productVersionOfTheBuiltPrograms()
    {
        // Both built programs, found in the build's program folder, must report product version
        // 1.0.
        QCOMPARE(GetProductVersionOf(TestEnv::buildAppDir() + "orvane"), QStringLiteral("1.0"));
        QCOMPARE(GetProductVersionOf(TestEnv::buildAppDir() + "orvlumo"), QStringLiteral("1.0"));
        // A file without a version block (this test program) has none.
        QCOMPARE(GetProductVersion(), QString());
    }

    void appDirAndNotImplemented()
    {
        TestEnv env;
        QCOMPARE(GetAppDir(), env.appDir());
        QList<MsgBox::Request> shown;
        // The answerer stands in for the dialog: it records each request and answers OK, so
        // ShowNotImplemented returns at once.
        MsgBox::setAnswerer([&shown](const MsgBox::Request &r) {
            shown.append(r);
            return MsgBox::mrOk;
        });
        ShowNotImplemented();
        // Reset before the checks, because a failing QCOMPARE returns from the slot and would
        // leave an answerer holding a reference to the local list.
        MsgBox::setAnswerer(nullptr);
        QCOMPARE(shown.size(), 1);
        // The exact Czech text, the caption and a single OK button are all checked.
        QCOMPARE(shown[0].text, QStringLiteral("Funkce zatím není implementována."));
        QCOMPARE(shown[0].caption, QStringLiteral("Chyba"));
        QCOMPARE(shown[0].buttons, int(MsgBox::mbOK));
    }
};

QTEST_MAIN(tst_SharedRoutines)
#include "tst_sharedroutines.moc"
