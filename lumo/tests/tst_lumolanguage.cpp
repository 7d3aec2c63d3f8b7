// The companion editor's language menu is built from the translation modules beside it.
#include "lumomainform.h"
#include "testenv.h"

#include <QMenu>
#include <QtTest>

class TestLumoLanguage : public QObject
{
    Q_OBJECT
private slots:
    void withoutModulesTheMenuIsDisabled()
    {
        TestEnv env;
        Lumo::TMainForm f;
        f.show();
        QVERIFY(f.mmLANGUAGE);
        // No module ships beside the test program: the item offers nothing to choose.
        QVERIFY(!f.mmLANGUAGE->menuAction()->isEnabled());
    }
};

QTEST_MAIN(TestLumoLanguage)
#include "tst_lumolanguage.moc"
