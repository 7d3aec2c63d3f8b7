// The "Soubory" page as a user meets it: a real folder listed with the chosen mask, the mask
// box, the folder list moving the process's current folder, opening the selected files and
// dragging them out.

#include "msgbox.h"
#include "testenv.h"
#include "tfilepanel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QAction>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList column(const QTreeWidget *list, int c)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(c);
    return texts;
}

} // namespace

class tst_FilePanelWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder; // canonical path of the fixture folder
    QString m_startFolder;
    QList<MsgBox::Request> m_boxes;

private slots:
    void initTestCase()
    {
        m_startFolder = QDir::currentPath();
        QVERIFY(m_dir.isValid());
        m_folder = QDir(m_dir.path()).canonicalPath();
        const QString d = m_folder + "/";
        TestEnv::writeFile(d + "c.htm", QByteArray(2048, 'c'));
        TestEnv::writeFile(d + "B.htm", QByteArray(2047, 'b'));
        TestEnv::writeFile(d + "a.htm", "a");
        TestEnv::writeFile(d + "zed.htm", "");
        TestEnv::writeFile(d + QString::fromUtf8("čaj.htm"), "<p>čaj</p>");
        TestEnv::writeFile(d + ".skryty.htm", "h");
        TestEnv::writeFile(d + "notes.txt", "t");
        QVERIFY(QDir(d).mkdir("sub.htm"));
        QVERIFY(QDir(d).mkdir("web"));
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            m_boxes << r;
            return MsgBox::mrOk;
        });
    }
    void cleanupTestCase()
    {
        MsgBox::setAnswerer(nullptr);
        QDir::setCurrent(m_startFolder);
    }
    void init() { m_boxes.clear(); }

    void listsFolderWithMask()
    {
        TFilePanel panel;
        QString error;
        QVERIFY2(panel.Start(m_folder, &error), qPrintable(error));
        QCOMPARE(panel.Label1->text(), QString("*.htm"));
        QCOMPARE(panel.Folder(), m_folder);
        QCOMPARE(QDir::currentPath(), m_folder);
        QCOMPARE(panel.DriveComboBox1->Drive(), RootOfFolder(FileSystemRoots(), m_folder));

        QCOMPARE(column(panel.lstSoubory, 0),
                 (QStringList{".skryty.htm", "a.htm", "B.htm", "c.htm", "zed.htm", QString::fromUtf8("čaj.htm")}));
        QCOMPARE(column(panel.lstSoubory, 1), (QStringList{"1 KB", "1 KB", "1 KB", "2 KB", "0 KB", "1 KB"}));
        QCOMPARE(panel.lstSoubory->headerItem()->text(0), QString::fromUtf8("Název"));
        QCOMPARE(panel.lstSoubory->headerItem()->text(3), QString::fromUtf8("Změněno"));
        const QTreeWidgetItem *a = panel.lstSoubory->topLevelItem(1);
        QVERIFY(!a->text(2).isEmpty()); // the type name of an HTML file
        QCOMPARE(a->text(3), FormatFileTime(QFileInfo(m_folder + "/a.htm").lastModified()));
    }

    void changingMaskRefills()
    {
        TFilePanel panel;
        QVERIFY(panel.Start(m_folder));
        QList<int> dialogIndexes;
        panel.SetDialogFilterIndex = [&](int index) { dialogIndexes << index; };

        const int txt = panel.FilterCombo1->findData("*.txt");
        QCOMPARE(txt, 4);
        panel.FilterCombo1->setCurrentIndex(txt);
        emit panel.FilterCombo1->activated(txt); // as the user's choice reports it
        QCOMPARE(panel.Label1->text(), QString("*.txt"));
        QCOMPARE(dialogIndexes, QList<int>{5});
        QCOMPARE(column(panel.lstSoubory, 0), QStringList{"notes.txt"});

        // A new filter from the program selects its first entry but keeps the mask and list.
        panel.FilterCombo1->SetFilter("Obrázky (*.png)|*.png|HTML|*.htm;*.html");
        QCOMPARE(panel.FilterCombo1->count(), 2);
        QCOMPARE(panel.FilterCombo1->Mask(), QString("*.png"));
        QCOMPARE(panel.Label1->text(), QString("*.txt"));
        QCOMPARE(dialogIndexes.size(), 1);
        QCOMPARE(panel.lstSoubory->topLevelItemCount(), 1);
    }

    // Three selected files open in list order; each goes to the recent files; a file that
    // cannot be opened does not take the caption.
    void openingSelectedFiles()
    {
        QWidget window;
        auto *panel = new TFilePanel(nullptr, &window);
        QVERIFY(panel->Start(m_folder));
        QStringList opened, recent;
        int editorPageShown = 0;
        panel->ShowEditorPage = [&] { ++editorPageShown; };
        panel->OpenDocument = [&](const QString &path) {
            if (path.endsWith("zed.htm"))
                return false; // as a file that cannot be read
            opened << path;
            // Opening moves the panel to the document's folder, as the main window does.
            panel->SetFolder(QFileInfo(path).path());
            return true;
        };
        panel->AddRecentFile = [&](const QString &path) { recent << path; };
        panel->SetCaption = [&](const QString &path) { window.setWindowTitle("Orvane - " + path); };
        window.setWindowTitle("Orvane - ");

        QTreeWidget *list = panel->lstSoubory;
        // Selected from the bottom up; opened in list order.
        for (int row : {4, 3, 1})
            list->topLevelItem(row)->setSelected(true);
        QTest::keyClick(list, Qt::Key_Return);

        const QString d = m_folder + "/";
        QCOMPARE(editorPageShown, 1);
        QCOMPARE(opened, (QStringList{d + "a.htm", d + "c.htm"}));
        QCOMPARE(recent, (QStringList{d + "a.htm", d + "c.htm", d + "zed.htm"}));
        QCOMPARE(window.windowTitle(), "Orvane - " + d + "c.htm");

        // Return stays with the list when a window command owns the key.
        QAction enter(&window);
        enter.setShortcut(Qt::Key_Return);
        window.addAction(&enter);
        QSignalSpy enterSpy(&enter, &QAction::triggered);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        opened.clear();
        list->clearSelection();
        list->topLevelItem(1)->setSelected(true);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened, QStringList{d + "a.htm"});
        QCOMPARE(enterSpy.count(), 0);

        // Double-click opens the same way.
        opened.clear();
        list->clearSelection();
        list->topLevelItem(0)->setSelected(true);
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        QCOMPARE(opened, QStringList{d + ".skryty.htm"});
        QCOMPARE(window.windowTitle(), "Orvane - " + d + ".skryty.htm");
    }

    void dragCarriesFileUrlsAndText()
    {
        TFilePanel panel;
        QVERIFY(panel.Start(m_folder));
        QTreeWidget *list = panel.lstSoubory;
        const QModelIndexList indexes{list->model()->index(3, 0), list->model()->index(1, 0)};
        std::unique_ptr<QMimeData> data(list->model()->mimeData(indexes));
        QVERIFY(data);
        const QString d = m_folder + "/";
        QCOMPARE(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(d + "a.htm"), QUrl::fromLocalFile(d + "c.htm")}));
        QCOMPARE(data->text(), d + "a.htm\n" + d + "c.htm");
        QVERIFY(list->dragEnabled());
    }

    void folderListMovesCurrentFolder()
    {
        TFilePanel panel;
        QVERIFY(panel.Start(m_folder));
        TDirectoryListBox *dirs = panel.DirectoryListBox1;
        const auto rowOf = [dirs](const QString &path) {
            for (int i = 0; i < dirs->count(); ++i)
                if (dirs->item(i)->data(Qt::UserRole).toString() == path)
                    return i;
            return -1;
        };
        QCOMPARE(dirs->item(dirs->currentRow())->data(Qt::UserRole).toString(), m_folder);
        QVERIFY(rowOf(m_folder + "/sub.htm") > dirs->currentRow());

        // Into a subfolder: the process follows and the list is refilled there.
        TestEnv::writeFile(m_folder + "/web/index.htm", "i");
        emit dirs->itemActivated(dirs->item(rowOf(m_folder + "/web")));
        QCOMPARE(panel.Folder(), m_folder + "/web");
        QCOMPARE(QDir::currentPath(), m_folder + "/web");
        QCOMPARE(column(panel.lstSoubory, 0), QStringList{"index.htm"});

        // Back up through an ancestor entry.
        emit dirs->itemActivated(dirs->item(rowOf(m_folder)));
        QCOMPARE(QDir::currentPath(), m_folder);
        QCOMPARE(panel.lstSoubory->topLevelItemCount(), 6);

        // A folder that went away after the list was read: reported, nothing changes.
        QVERIFY(QDir(m_folder).mkdir("gone"));
        dirs->Update();
        const int gone = rowOf(m_folder + "/gone");
        QVERIFY(gone >= 0);
        QVERIFY(QDir(m_folder).rmdir("gone"));
        emit dirs->itemActivated(dirs->item(gone));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().icon, MsgBox::Icon::Error);
        QVERIFY(m_boxes.first().text.contains(m_folder + "/gone"));
        QCOMPARE(panel.Folder(), m_folder);
        QCOMPARE(QDir::currentPath(), m_folder);
        QCOMPARE(rowOf(m_folder + "/gone"), -1);
        QCOMPARE(panel.lstSoubory->topLevelItemCount(), 6);

        // The same from the program: false with the reason, and the folder stays.
        QString error;
        QVERIFY(!panel.SetFolder(m_folder + "/a.htm", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir::currentPath(), m_folder);
    }
};

QTEST_MAIN(tst_FilePanelWidget)
#include "tst_filepanelwidget.moc"
