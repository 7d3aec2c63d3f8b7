// The file panel inside the main window: its start with the stored open folder, opening the
// selected files as documents, following the active document, and the side panel's buttons.

#include "msgbox.h"
#include "testenv.h"
#include "tfilepanel.h"
#include "tmainform.h"
#include "tmrumanager.h"
#include "tzqdialogs.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QStringList names(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

} // namespace

class tst_FilePanelMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    QString m_web; // the fixture folder, canonical
    QString m_other;
    QList<MsgBox::Request> m_boxes;
    std::unique_ptr<TMainForm> m_form;

    TFilePanel *panel() const { return m_form->FilePanel; }

    void select(const QStringList &wanted)
    {
        QTreeWidget *list = panel()->lstSoubory;
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (wanted.contains(list->topLevelItem(i)->text(0)))
                list->topLevelItem(i)->setSelected(true);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->isValid());
        const QString root = QDir(m_env->root()).canonicalPath();
        m_web = root + "/web";
        m_other = root + "/other";
        TestEnv::writeFile(m_web + "/index.htm", "<html>index</html>\r\n");
        TestEnv::writeFile(m_web + "/kontakt.htm", "<html>kontakt</html>\r\n");
        TestEnv::writeFile(m_web + "/o-nas.htm", "<html>o nas</html>\r\n");
        TestEnv::writeFile(m_web + "/styl.css", "p {}\r\n");
        TestEnv::writeFile(m_other + "/jinde.txt", "jinde\r\n");
        // The settings dialog's open folder is where the panel starts.
        QVERIFY(QDir::setCurrent(m_other));
        QByteArray ini = "[Options]\r\nedtOpenSlozka_Text=" + m_web.toUtf8() + "\r\n";
        if (QByteArray(QTest::currentTestFunction()) == "storedMaskList")
            ini += "[Global]\r\nFilterCombo1_Filter=Styly (*.css)|*.css|HTM soubory (*.htm)|*.htm\r\n";
        TestEnv::writeFile(m_env->appDir() + "orvane.ini", ini);
        m_boxes.clear();
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            m_boxes << r;
            return MsgBox::mrOk;
        });
        m_form = std::make_unique<TMainForm>(QStringList{"unused-argument-so-no-start-document"});
        m_form->show();
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        m_form.reset();
        MsgBox::setAnswerer(nullptr);
        QDir::setCurrent(QDir::tempPath());
        m_env.reset();
    }

    void startsInOpenFolderWithFirstMask()
    {
        QCOMPARE(m_form->tabSoubory->Control(), static_cast<QWidget *>(panel()));
        QCOMPARE(panel()->Label1, m_form->Label1);
        QCOMPARE(m_form->Label1->text(), QString("*.htm"));
        QCOMPARE(panel()->Folder(), m_web);
        QCOMPARE(QDir::currentPath(), m_web);
        QCOMPARE(names(panel()->lstSoubory), (QStringList{"index.htm", "kontakt.htm", "o-nas.htm"}));
        QVERIFY(m_boxes.isEmpty());
    }

    // Three selected files give three tabs, in list order, and the caption names the last.
    void openingThreeSelectedFiles()
    {
        QCOMPARE(m_form->PageControl1->PageCount(), 0);
        QStringList recent;
        const auto toMainWindow = panel()->AddRecentFile;
        panel()->AddRecentFile = [&](const QString &path) {
            recent << path;
            toMainWindow(path);
        };
        select({"o-nas.htm", "index.htm", "kontakt.htm"});
        QTest::keyClick(panel()->lstSoubory, Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(m_form->PageControl1->PageCount(), 3);
        QStringList captions;
        for (int i = 0; i < 3; ++i)
            captions << m_form->PageControl1->Pages(i)->Caption();
        QCOMPARE(captions, (QStringList{"index.htm", "kontakt.htm", "o-nas.htm"}));
        QCOMPARE(m_form->ActiveEditor()->Text(), QString("<html>o nas</html>\n"));
        const QString d = m_web + "/";
        QCOMPARE(recent, (QStringList{d + "index.htm", d + "kontakt.htm", d + "o-nas.htm"}));
        QCOMPARE(m_form->RecentMenu->Strings(), (QStringList{d + "o-nas.htm", d + "kontakt.htm", d + "index.htm"}));
        QCOMPARE(m_form->windowTitle(), "Orvane - " + d + "o-nas.htm");
        QCOMPARE(m_form->pgMAIN->ActivePage(), m_form->tabHTML);
        QVERIFY(m_boxes.isEmpty());
    }

    // A listed file that is gone by the time it is opened: reported, no tab, and the caption
    // keeps naming the document that is open.
    void fileGoneBeforeOpening()
    {
        select({"index.htm", "o-nas.htm"});
        QVERIFY(QFile::remove(m_web + "/o-nas.htm"));
        emit panel()->lstSoubory->itemDoubleClicked(panel()->lstSoubory->topLevelItem(0), 0);
        QCoreApplication::processEvents();

        QCOMPARE(m_form->PageControl1->PageCount(), 1);
        QCOMPARE(m_form->windowTitle(), "Orvane - " + m_web + "/index.htm");
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().text.contains(m_web + "/o-nas.htm"));
    }

    // The mask list kept in the configuration file replaces the built-in one when the window
    // is shown; the panel lists with its first mask.
    void storedMaskList()
    {
        QCOMPARE(panel()->FilterCombo1->count(), 2);
        QCOMPARE(panel()->FilterCombo1->currentText(), QString("Styly (*.css)"));
        QCOMPARE(m_form->Label1->text(), QString("*.css"));
        QCOMPARE(names(panel()->lstSoubory), QStringList{"styl.css"});
    }

    // The user's choice of mask: Label1, the listing and both file dialogs follow.
    void changingMask()
    {
        TestEnv::writeFile(m_web + "/poznamky.txt", "p\r\n");
        TFilterComboBox *box = panel()->FilterCombo1;
        const int txt = box->findData("*.txt");
        box->setCurrentIndex(txt);
        emit box->activated(txt);
        QCOMPARE(m_form->Label1->text(), QString("*.txt"));
        QCOMPARE(names(panel()->lstSoubory), QStringList{"poznamky.txt"});
        QCOMPARE(m_form->OpenDialog1->FilterIndex, txt + 1);
        QCOMPARE(m_form->SaveDialog1->FilterIndex, txt + 1);
    }

    void followsActiveDocument()
    {
        m_form->OpenFile(m_other + "/jinde.txt");
        QCOMPARE(panel()->Folder(), m_other);
        QCOMPARE(QDir::currentPath(), m_other);
        // Listed with the mask of Label1, which the folder change keeps.
        QVERIFY(names(panel()->lstSoubory).isEmpty());
        QCOMPARE(m_form->Label1->text(), QString("*.htm"));
    }

    void sidePanelButtons()
    {
        QAction *filerItem = m_form->Command("FilerItem");
        QAction *panelButton = m_form->Command("PanelButton");
        QVERIFY(!m_form->pnlLevy->isHidden());
        // The menu item ticks itself before its handler runs; the panel still hides.
        filerItem->trigger();
        QVERIFY(m_form->pnlLevy->isHidden());
        QVERIFY(!filerItem->isChecked());
        QVERIFY(!panelButton->isChecked());
        panelButton->trigger();
        QVERIFY(!m_form->pnlLevy->isHidden());
        QVERIFY(filerItem->isChecked());
        QVERIFY(panelButton->isChecked());
        m_form->RxSpeedButton1->click();
        QVERIFY(m_form->pnlLevy->isHidden());
        QVERIFY(!filerItem->isChecked());

        QCOMPARE(m_form->tblFiler->TabPosition(), TPageControl::tpBottom);
        m_form->RxSpeedButton2->click();
        QCOMPARE(m_form->tblFiler->TabPosition(), TPageControl::tpTop);
        m_form->RxSpeedButton2->click();
        QCOMPARE(m_form->tblFiler->TabPosition(), TPageControl::tpBottom);
        QVERIFY(m_form->tblFiler->MultiLine());
        m_form->RxSpeedButton4->click();
        QVERIFY(!m_form->tblFiler->MultiLine());
    }
};

QTEST_MAIN(tst_FilePanelMain)
#include "tst_filepanelmain.moc"
