#pragma once

// Custom dictionaries as users have them, for the spelling tests of both programs: each holds
// "kvrdlíkův", which the Czech dictionary lacks, so a document of kDocument stops the check
// only at kNewWord when the file was read right; "Přidat" then must leave the file as it was
// plus that word in the file's own form and line ending.

#include "codepage.h"
#include "testenv.h"

#include <QTest>

namespace CustomDictFixtures {

inline QString newWord() { return QStringLiteral("brmlaťák"); }
// The document, as orvlumo and orvane save it (windows-1250, CR LF).
inline QByteArray document() { return CodePage::encode(QStringLiteral("Dnes kvrdlíkův a brmlaťák.\r\n"), 1250); }

// Where start-up points the custom dictionary of a fresh run.
inline QString dictionaryPath(const TestEnv &env) { return env.configDir() + QStringLiteral("orvane/CUSTOM.DIC"); }

// Columns: dictionary (the file before), expected (the file after "Přidat").
inline void addRows()
{
    QTest::addColumn<QByteArray>("dictionary");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray cp1250 = CodePage::encode(QStringLiteral("kvrdlíkův\r\nžluťoučkýš\r\n"), 1250);
    QTest::newRow("windows-1250, CR LF (edited in orvlumo)")
        << cp1250 << cp1250 + CodePage::encode(newWord(), 1250) + "\r\n";
    // Bytes that are no UTF-8 and no word: kept as they are.
    const QByteArray invalid = QByteArray("kvrdl\xedk\xf9v\n\x81\x98\xff\xc0\xaf\n\n  mezera \n");
    QTest::newRow("invalid bytes, LF") << invalid << invalid + CodePage::encode(newWord(), 1250) + "\n";
    const QByteArray utf8 = QStringLiteral("kvrdlíkův\r\nžluťoučkýš").toUtf8();
    QTest::newRow("UTF-8, CR LF, no last line break") << utf8 << utf8 + "\r\n" + newWord().toUtf8() + "\r\n";
}

} // namespace CustomDictFixtures
