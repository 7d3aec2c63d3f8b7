// Lists kept as a count and numbered keys: at most the stored items are read, whatever the
// count says, and nothing stored is lost.
#include "storedlist.h"

#include <QMap>
#include <QTest>

// Tests ReadStoredList, which gathers the numbered items under a prefix, and StoredListCount,
// which turns a stored Count value into a length.
class tst_StoredList : public QObject
{
    Q_OBJECT
private slots:
    void readsTheStoredItems_data()
    {
        // Each stored entry is written as key=value and split into a name list and a value map
        // before the read.
        QTest::addColumn<QStringList>("stored"); // "key=value"
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("first");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("items");
        const QStringList two = {"Count=2", "Item0=a", "Item1=b"};
        QTest::newRow("as written") << two << "Item" << 0 << qint64(2) << QStringList{"a", "b"};
        // A count far beyond the stored keys still gives only the two stored items.
        QTest::newRow("damaged count") << two << "Item" << 0 << qint64(2000000000) << QStringList{"a", "b"};
        QTest::newRow("count below the stored items") << two << "Item" << 0 << qint64(1) << QStringList{"a"};
        // A count of zero reads nothing, even though items are stored.
        QTest::newRow("no count") << two << "Item" << 0 << qint64(0) << QStringList{};
        // The keys match the prefix without regard to case; the missing Item1 and Item2 read as
        // empty strings, and nothing is produced for the indexes after ITEM3 up to the count of
        // 100.
        QTest::newRow("gap reads empty, trailing empties drop")
            << QStringList{"item0=a", "ITEM3=d"} << "Item" << 0 << qint64(100) << QStringList{"a", "", "", "d"};
        // An item stored with an empty value is kept, unlike the empty gaps after the last stored
        // item.
        QTest::newRow("stored empty item stays") << QStringList{"Item0=a", "Item1="} << "Item" << 0 << qint64(5)
                                                 << QStringList{"a", ""};
        // Numbering starts at 1 here; Count and BtnWidth share the section but are not items.
        QTest::newRow("tool-bar numbering from 1")
            << QStringList{"Count=99999", "Button1=x,3,3", "Button2=y,27,3", "BtnWidth=24"} << "Button" << 1
            << qint64(99999) << QStringList{"x,3,3", "y,27,3"};
        // Only an index written as plain decimal digits right after the prefix is an item.
        QTest::newRow("other spellings are other keys")
            << QStringList{"Item0=a", "Item01=b", "Item+2=c", "Items=d", "Item=e"} << "Item" << 0 << qint64(10)
            << QStringList{"a"};
        // The one far-off key is still read, but the huge gap before it is not filled with empty
        // strings.
        QTest::newRow("a key far beyond the others keeps the items, not the gap")
            << QStringList{"Item0=a", "Item1=b", "Item1999999999=z"} << "Item" << 0 << qint64(2000000000)
            << QStringList{"a", "b", "z"};
    }
    void readsTheStoredItems()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, prefix);
        QFETCH(int, first);
        QFETCH(qint64, count);
        QFETCH(QStringList, items);
        QMap<QString, QString> values;
        QStringList names;
        // section(0, 0) takes the text before the first '='; section(1) takes everything after it,
        // so a value may itself contain '='.
        for (const QString &pair : stored) {
            names << pair.section(QLatin1Char('='), 0, 0);
            values.insert(names.last(), pair.section(QLatin1Char('='), 1));
        }
        QStringList asked;
        // The lookup callback logs every key it is asked for, so the loop below can check those
        // keys against the stored names.
        const QStringList read = ReadStoredList(names, prefix, first, count, [&](const QString &key) {
            asked << key;
            return values.value(key);
        });
        QCOMPARE(read, items);
        // Only stored keys are looked up.
        for (const QString &key : asked)
            QVERIFY2(names.contains(key), qPrintable(key));
    }

    // A count that gives no length a writer left is "every item stored".
    void countThatIsNoLengthReadsWhatIsStored_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<qint64>("length");
        QTest::newRow("as written") << "2" << qint64(2);
        QTest::newRow("empty list") << "0" << qint64(0);
        // A leading $ marks a hexadecimal count, so $10 is 16.
        QTest::newRow("hexadecimal") << "$10" << qint64(16);
        QTest::newRow("largest int") << "2147483647" << qint64(2147483647);
        QTest::newRow("missing") << QString() << kAllStored;
        QTest::newRow("empty value") << "" << kAllStored;
        // A missing, empty, negative, non-numeric or out-of-int count is treated as no length,
        // which means every stored item is read.
        QTest::newRow("negative") << "-1" << kAllStored;
        QTest::newRow("no number") << "abc" << kAllStored;
        QTest::newRow("beyond an int") << "2147483648" << kAllStored;
        QTest::newRow("far beyond") << "99999999999999" << kAllStored;
    }
    void countThatIsNoLengthReadsWhatIsStored()
    {
        QFETCH(QString, count);
        QFETCH(qint64, length);
        QCOMPARE(StoredListCount(count), length);
    }
};

QTEST_GUILESS_MAIN(tst_StoredList)
#include "tst_storedlist.moc"
