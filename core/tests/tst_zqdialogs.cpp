// Size, place and confirmation rules of the open and save dialogs.
#include "testenv.h"
#include "tzqdialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

class TstZqDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so a hook set by one test cannot catch the next test's
    // dialog.
    void cleanup() { TZqFileDialog::SetShowHook(nullptr); }
    void dialogRect_data();
    void dialogRect();
    void shownDialog();
    void closeQueryKeepsDialogOpen();
    void listViewGetsFocusAndFirstEntry();
};

void TstZqDialogs::dialogRect_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("rect");
    // Auto size takes five sixths of the width and three quarters of the height, rounded up: 1024
    // x 5/6 = 853.3 gives 854, and 768 x 3/4 = 576. The rectangle is centred across, (1024 - 854)
    // / 2 = 85, and sits a third of the spare height down, (768 - 576) / 3 = 64. The fixed 420 x
    // 270 gives (1024 - 420) / 2 = 302 and (768 - 270) / 3 = 166.
    QTest::newRow("auto 1024x768") << true << QSize(1024, 768) << QRect(85, 64, 854, 576);
    QTest::newRow("fixed defaults") << false << QSize(1024, 768) << QRect(302, 166, 420, 270);
    QTest::newRow("auto 1920x1080") << true << QSize(1920, 1080) << QRect(160, 90, 1600, 810);
}

void TstZqDialogs::dialogRect()
{
    QFETCH(bool, autoSize);
    QFETCH(QSize, screen);
    QFETCH(QRect, rect);
    TZqOpenDialog d;
    d.AutoSize = autoSize;
    QCOMPARE(d.DialogRect(screen), rect);
    // Only the fixed case has known defaults for Width and Height.
    if (!autoSize) {
        QCOMPARE(d.Width(), 420);
        QCOMPARE(d.Height(), 270);
    }
}

void TstZqDialogs::shownDialog()
{
    TestEnv env(false);
    TZqSaveDialog d;
    d.AutoSize = true;
    d.InitialDir = env.root();
    d.DefBtnCaption = QStringLiteral("Vložit");
    d.ActiveStyle = TZqFileDialog::asReport;
    QRect seen;
    QFileDialog::ViewMode mode = QFileDialog::List;
    QString ok;
    // The hook gets the real QFileDialog once it is shown. It reads the dialog's state, then
    // rejects it, so Execute returns false without any input.
    TZqFileDialog::SetShowHook([&](QFileDialog *dlg) {
        seen = dlg->geometry();
        mode = dlg->viewMode();
        ok = dlg->labelText(QFileDialog::Accept);
        dlg->reject();
    });
    QVERIFY(!d.Execute());
    // Five sixths and three quarters of the offscreen screen's 800 x 800 pixels, rounded up.
    QCOMPARE(seen.size(), QSize(667, 600));
    // asReport shows as the detail view, and DefBtnCaption becomes the accept button's label.
    QCOMPARE(mode, QFileDialog::Detail);
    QCOMPARE(ok, QStringLiteral("Vložit"));
}

void TstZqDialogs::closeQueryKeepsDialogOpen()
{
    TestEnv env(false);
    const QString file = TestEnv::writeFile(env.root() + QStringLiteral("/a.txt"), "x");
    TZqOpenDialog d;
    d.InitialDir = env.root();
    int asked = 0;
    // Refuses the first close and allows the second, so asked ends at 2.
    d.OnCloseQuery = [&](TZqFileDialog *sender, bool &canClose) {
        QCOMPARE(sender, &d);
        canClose = ++asked > 1;
    };
    bool stillOpen = false;
    TZqFileDialog::SetShowHook([&](QFileDialog *dlg) {
        dlg->selectFile(file);
        // A direct call runs accept inside the hook. This lets the visibility read that follows
        // see the result of the refused close.
        QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
        stillOpen = dlg->isVisible();
        QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
    });
    QVERIFY(d.Execute());
    QVERIFY(stillOpen);
    QCOMPARE(asked, 2);
    QCOMPARE(d.FileName, file);
}

void TstZqDialogs::listViewGetsFocusAndFirstEntry()
{
    TestEnv env(false);
    const QString folder = env.root() + QStringLiteral("/dopisy");
    // b.txt is written first, so the expected selection, a.txt, is the first by name and not the
    // first file made.
    TestEnv::writeFile(folder + QStringLiteral("/b.txt"), "b");
    const QString first = TestEnv::writeFile(folder + QStringLiteral("/a.txt"), "a");
    TZqOpenDialog d;
    d.InitialDir = folder;
    d.Filter = QStringLiteral("Textové soubory (*.txt)|*.txt");
    // Asks for the file list, not the name box, to hold the focus when the dialog opens.
    d.ActiveControl = TZqFileDialog::acListView;
    QString focused;
    QStringList selected;
    TZqFileDialog::SetShowHook([&](QFileDialog *dlg) {
        // The folder is listed in the background: the focus and the Space key follow it.
        // A busy machine may take seconds to list it; the wait ends as soon as both are there.
        QTest::qWaitFor([dlg] {
            const QWidget *f = QApplication::focusWidget();
            return QFileInfo(dlg->selectedFiles().value(0)).isFile() && f
                && (f->objectName() == QLatin1String("listView") || f->objectName() == QLatin1String("treeView"));
        }, 30000);
        if (QWidget *f = QApplication::focusWidget())
            focused = f->objectName();
        selected = dlg->selectedFiles();
        // Accepts only one real file and rejects otherwise, so the dialog always closes and
        // Execute returns.
        if (selected.size() == 1 && QFileInfo(selected.first()).isFile())
            QMetaObject::invokeMethod(dlg, "accept", Qt::DirectConnection);
        else
            dlg->reject();
    });
    d.Execute();
    // The file list in the view the dialog shows (list or details).
    QVERIFY2(focused == QLatin1String("listView") || focused == QLatin1String("treeView"), qPrintable(focused));
    QCOMPARE(selected, QStringList{first});
    QCOMPARE(d.FileName, first);
}

QTEST_MAIN(TstZqDialogs)
#include "tst_zqdialogs.moc"
