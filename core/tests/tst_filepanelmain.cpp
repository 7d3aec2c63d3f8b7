// The file panel inside the main window: its start with the stored open folder, opening the
// selected files as documents, following the active document, and the side panel's buttons.

#include "apptestmain.h"
#include "core/tests/orvanesession.h"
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

    std::unique_ptr<OrvaneSession> m_session;
    QString m_web; // the fixture folder, canonical
    QString m_other;
    QList<MsgBox::Request> m_boxes;
    TMainForm *m_form = nullptr;

    TFilePanel *panel() const { return m_form->FilePanel(); }

    // The rect of a listed file's row.
    QRect rowOf(const QString &name) const
    {
        QTreeWidget *list = panel()->lstSoubory;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == name)
                return list->visualItemRect(list->topLevelItem(i));
        return {};
    }

    // Selects the named files as the user does: a click on the first, Ctrl+clicks on the rest.
    void select(const QStringList &wanted)
    {
        QTreeWidget *list = panel()->lstSoubory;
        for (int i = 0; i < wanted.size(); ++i)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              rowOf(wanted[i]).center());
    }

private slots:
    void init()
    {
        m_session = std::make_unique<OrvaneSession>();
        QVERIFY(m_session->env().isValid());
        const QString root = QDir(m_session->env().root()).canonicalPath();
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
        m_session->writeIni(ini);
        m_boxes.clear();
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            m_boxes << r;
            return MsgBox::mrOk;
        });
        // A later run: its start document is an empty untitled one.
        m_form = m_session->start();
        QVERIFY(m_form);
    }
    void cleanup()
    {
        m_session.reset();
        m_form = nullptr;
        MsgBox::setAnswerer(nullptr);
        QDir::setCurrent(QDir::tempPath());
    }

    void startsInOpenFolderWithFirstMask()
    {
        QCOMPARE(m_form->tabSoubory()->Control(), static_cast<QWidget *>(panel()));
        QCOMPARE(panel()->Label1, m_form->Label1());
        QCOMPARE(m_form->Label1()->text(), QString("*.htm"));
        QCOMPARE(panel()->Folder(), m_web);
        QCOMPARE(QDir::currentPath(), m_web);
        QCOMPARE(names(panel()->lstSoubory), (QStringList{"index.htm", "kontakt.htm", "o-nas.htm"}));
        QVERIFY(m_boxes.isEmpty());
    }

    // Three selected files give three tabs, in list order, and the caption names the last.
    void openingThreeSelectedFiles()
    {
        QCOMPARE(m_form->PageControl1()->PageCount(), 1);
        QStringList recent;
        const auto toMainWindow = panel()->AddRecentFile;
        panel()->AddRecentFile = [&](const QString &path) {
            recent << path;
            toMainWindow(path);
        };
        select({"o-nas.htm", "index.htm", "kontakt.htm"});
        QCOMPARE(m_session->focused(), panel()->lstSoubory);
        m_session->key(Qt::Key_Return);

        QCOMPARE(m_form->PageControl1()->PageCount(), 4);
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << m_form->PageControl1()->Pages(i)->Caption();
        QCOMPARE(captions, (QStringList{u"Bez názvu1"_qs, "index.htm", "kontakt.htm", "o-nas.htm"}));
        QCOMPARE(m_form->ActiveEditor()->Text(), QString("<html>o nas</html>\n"));
        const QString d = m_web + "/";
        QCOMPARE(recent, (QStringList{d + "index.htm", d + "kontakt.htm", d + "o-nas.htm"}));
        QCOMPARE(m_form->RecentMenu()->Strings(), (QStringList{d + "o-nas.htm", d + "kontakt.htm", d + "index.htm"}));
        QCOMPARE(m_form->windowTitle(), "Orvane - " + d + "o-nas.htm");
        QCOMPARE(m_form->pgMAIN()->ActivePage(), m_form->tabHTML());
        QVERIFY(m_boxes.isEmpty());
    }

    // A listed file that is gone by the time it is opened: reported, no tab, and the caption
    // keeps naming the document that is open.
    void fileGoneBeforeOpening()
    {
        select({"o-nas.htm", "index.htm"});
        QVERIFY(QFile::remove(m_web + "/o-nas.htm"));
        // A double click on a selected row opens the selection, the row keeping it.
        QTest::mouseDClick(panel()->lstSoubory->viewport(), Qt::LeftButton, Qt::NoModifier, rowOf("index.htm").center());
        OrvaneSession::settle();

        QCOMPARE(m_form->PageControl1()->PageCount(), 2);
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
        QCOMPARE(m_form->Label1()->text(), QString("*.css"));
        QCOMPARE(names(panel()->lstSoubory), QStringList{"styl.css"});
    }

    // The user's choice of mask: Label1, the listing and both file dialogs follow.
    void changingMask()
    {
        TestEnv::writeFile(m_web + "/poznamky.txt", "p\r\n");
        TFilterComboBox *box = panel()->FilterCombo1;
        const int txt = box->findData("*.txt");
        QVERIFY(txt > box->currentIndex());
        // Chosen with the keyboard in the box.
        QTest::mouseClick(box, Qt::LeftButton);
        OrvaneSession::closePopups();
        box->setFocus();
        while (box->currentIndex() < txt)
            m_session->key(Qt::Key_Down);
        QCOMPARE(box->currentIndex(), txt);
        QCOMPARE(m_form->Label1()->text(), QString("*.txt"));
        QCOMPARE(names(panel()->lstSoubory), QStringList{"poznamky.txt"});
        QCOMPARE(m_form->OpenDialog1()->FilterIndex, txt + 1);
        QCOMPARE(m_form->SaveDialog1()->FilterIndex, txt + 1);
    }

    void followsActiveDocument()
    {
        m_form->OpenFile(m_other + "/jinde.txt");
        QCOMPARE(panel()->Folder(), m_other);
        QCOMPARE(QDir::currentPath(), m_other);
        // Listed with the mask of Label1, which the folder change keeps.
        QVERIFY(names(panel()->lstSoubory).isEmpty());
        QCOMPARE(m_form->Label1()->text(), QString("*.htm"));
    }

    void sidePanelButtons()
    {
        QAction *filerItem = m_form->Command("FilerItem");
        QAction *panelButton = m_form->Command("PanelButton");
        QVERIFY(!m_form->pnlLevy()->isHidden());
        // The menu item ticks itself before its handler runs; the panel still hides.
        QVERIFY(m_session->chooseMenuItem(filerItem));
        QVERIFY(m_form->pnlLevy()->isHidden());
        QVERIFY(!filerItem->isChecked());
        QVERIFY(!panelButton->isChecked());
        QVERIFY(m_session->putOnToolBar({QStringLiteral("PanelButton")}));
        QVERIFY(m_session->clickTool(QStringLiteral("PanelButton")));
        QVERIFY(!m_form->pnlLevy()->isHidden());
        QVERIFY(filerItem->isChecked());
        QVERIFY(panelButton->isChecked());
        QTest::mouseClick(m_form->RxSpeedButton1(), Qt::LeftButton);
        QVERIFY(m_form->pnlLevy()->isHidden());
        QVERIFY(!filerItem->isChecked());

        QCOMPARE(m_form->tblFiler()->TabPosition(), TPageControl::tpBottom);
        QVERIFY(m_session->chooseMenuItem(filerItem)); // the panel back, for its buttons
        QTest::mouseClick(m_form->RxSpeedButton2(), Qt::LeftButton);
        QCOMPARE(m_form->tblFiler()->TabPosition(), TPageControl::tpTop);
        QTest::mouseClick(m_form->RxSpeedButton2(), Qt::LeftButton);
        QCOMPARE(m_form->tblFiler()->TabPosition(), TPageControl::tpBottom);
        QVERIFY(m_form->tblFiler()->MultiLine());
        QTest::mouseClick(m_form->RxSpeedButton4(), Qt::LeftButton);
        QVERIFY(!m_form->tblFiler()->MultiLine());
    }
};

ORVANE_TEST_MAIN(tst_FilePanelMain)
#include "tst_filepanelmain.moc"
