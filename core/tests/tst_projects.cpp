// Project files and the "Projekty" page: the file format, the list of projects, creating,
// renaming and deleting projects, adding, removing, opening and linking documents.

#include "exception.h"
#include "msgbox.h"
#include "projectfile.h"
#include "testenv.h"
#include "tfrmnewproj.h"
#include "tfrmtagedit.h"
#include "tprojectpanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

// Each test gets a fresh TestEnv and a fresh TProjectPanel from init(). The panel's callbacks and
// every message box are routed into the three lists below, so a test can compare what the panel
// opened, inserted or reported.
class tst_Projects : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TProjectPanel> m_panel;
    // The PROJEKT folder below the program folder, ending in a slash so that project() can append
    // a name directly: project("web") gives m_folder + "web.ovp".
    QString m_folder;
    // Paths handed to OpenDocument, in call order.
    QStringList m_opened;
    // Texts handed to InsertText, in call order.
    QStringList m_inserted;
    // The text of every message box the panel shows; each box is answered with OK, so none blocks
    // a test.
    QStringList m_errors;

    QString project(const QString &name) const { return m_folder + name + ".ovp"; }
    QByteArray bytes(const QString &name) const { return TestEnv::readFile(project(name)); }

    // The labels of treeLISTPROJ in the order shown. Tests compare them with ordered lists, so a
    // rename that keeps an entry's place shows up as {"site", "other"}.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < m_panel->treeLISTPROJ->topLevelItemCount(); ++i)
            names << m_panel->treeLISTPROJ->topLevelItem(i)->text(0);
        return names;
    }

    // Exact label match, first hit, or nullptr when none. Some callers dereference the result
    // directly, so the name must be listed.
    QTreeWidgetItem *node(const QString &name) const
    {
        const auto found = m_panel->treeLISTPROJ->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Setting the current item alone does not load a project (see
    // listIsSavedIntoTheLoadedProject). The click handler is what fills treePROJECTS and
    // lstPROJECTS from the file.
    void click(const QString &name)
    {
        QTreeWidgetItem *n = node(name);
        QVERIFY(n);
        m_panel->treeLISTPROJ->setCurrentItem(n);
        m_panel->treeLISTPROJClick();
    }

    // Only the documents whose labels are in names end up selected. Labels that are not listed are
    // ignored.
    void select(const QStringList &names)
    {
        m_panel->lstPROJECTS->clearSelection();
        for (int i = 0; i < m_panel->lstPROJECTS->topLevelItemCount(); ++i)
            if (names.contains(m_panel->lstPROJECTS->topLevelItem(i)->text(0)))
                m_panel->lstPROJECTS->topLevelItem(i)->setSelected(true);
    }

    // A new project through the dialog, confirmed with "&Vytvořit" or cancelled.
    void newProject(const QString &name, const QString &root, bool confirm = true)
    {
        // This replaces showing the dialog. The lambda copies name, root and confirm because the
        // panel keeps it after newProject returns.
        m_panel->ExecNewProject = [=](TfrmNEWPROJ *d) {
            d->Edit1->setText(name);
            d->DirectoryEdit1->setText(root);
            confirm ? d->btnINSERTClick() : d->btnSTORNOClick();
        };
        m_panel->pp_1Click();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QVERIFY(m_env->isValid());
        m_folder = m_env->appDir() + "PROJEKT/";
        QDir().mkpath(m_folder);
        m_opened.clear();
        m_inserted.clear();
        m_errors.clear();
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            m_errors << r.text;
            return MsgBox::mrOk;
        });
        m_panel = std::make_unique<TProjectPanel>();
        // The panel is built only after the folder and the answerer are in place. Its Folder must
        // be the very folder the tests write into.
        QCOMPARE(m_panel->Folder, m_folder);
        m_panel->OpenDocument = [this](const QString &p) { m_opened << p; };
        m_panel->InsertText = [this](const QString &t) { m_inserted << t; };
    }

    void cleanup()
    {
        // The panel goes first, while the answerer and the test folder still exist. The
        // environment is removed last.
        m_panel.reset();
        MsgBox::setAnswerer(nullptr);
        m_env.reset();
    }

    // other.txt is ignored because it does not end in ".ovp". "my.site.ovp" is listed as "my", and
    // the list comes out sorted: {"my", "web"}.
    void listsProjectsByFileNameUpToFirstDot()
    {
        TestEnv::writeFile(project("web"), "[Projekt]\r\nRoot=/srv/www\r\n");
        TestEnv::writeFile(project("my.site"), "[Projekt]\r\nRoot=/srv/my\r\n[Soubory]\r\nSoubor1=a.htm\r\n");
        TestEnv::writeFile(m_folder + "other.txt", "x");
        m_panel->ListProjects();
        QCOMPARE(listed(), QStringList({"my", "web"}));
        QVERIFY(m_panel->rbtnSMAZAT->isEnabled());
        // "my" still loads its own file.
        click("my");
        QCOMPARE(m_panel->treePROJECTS->topLevelItem(0)->text(0), QStringLiteral("/srv/my"));
        QCOMPARE(m_panel->documents(), QStringList({"a.htm"}));
    }

    // The whole road of one project: created, documents added (stored sorted), a picture and
    // a page opened (only the page opens), links inserted, a document removed.
    void projectLifeCycle()
    {
        m_panel->ListProjects();
        QVERIFY(!m_panel->rbtnSMAZAT->isEnabled());
        newProject("web", "/srv/www");
        QCOMPARE(listed(), QStringList({"web"}));
        QVERIFY(m_panel->rbtnSMAZAT->isEnabled());
        QCOMPARE(m_panel->treePROJECTS->topLevelItem(0)->text(0), QStringLiteral("/srv/www"));
        // The stored form: a [Projekt] section with Nazev before Root, every line ending in CR LF.
        QCOMPARE(bytes("web"), QByteArray("[Projekt]\r\nNazev=web\r\nRoot=/srv/www\r\n"));

        QString asked;
        m_panel->ChooseFiles = [&](const QString &dir) {
            asked = dir;
            return QStringList({"/srv/www/index.htm", "/srv/www/img/a.gif"});
        };
        // ChooseFiles is asked for the project's Root. Only file names are kept and stored sorted,
        // so "/srv/www/img/a.gif" becomes "a.gif", which comes before "index.htm".
        m_panel->pl_3Click();
        QCOMPARE(asked, QStringLiteral("/srv/www"));
        QCOMPARE(m_panel->documents(), QStringList({"a.gif", "index.htm"}));
        QCOMPARE(ProjectFile::read(project("web")).files, QStringList({"a.gif", "index.htm"}));

        select({"a.gif", "index.htm"});
        // Both documents are selected, but only the page is opened, joined with Root:
        // "/srv/www/index.htm".
        m_panel->lstPROJECTSDblClick();
        QCOMPARE(m_opened, QStringList({"/srv/www/index.htm"}));

        select({"a.gif"});
        // The mouse-up refreshes which menu items are enabled. With a picture selected, pl_1 is
        // off and pl_2 is on.
        m_panel->lstPROJECTSMouseUp();
        QVERIFY(!m_panel->pl_1->isEnabled());
        QVERIFY(m_panel->pl_2->isEnabled());
        m_panel->pl_2Click();
        select({"index.htm"});
        m_panel->pl_2Click();
        // pl_2 inserts an img tag for a picture and an empty anchor for a page.
        QCOMPARE(m_inserted, QStringList({"<img src=\"a.gif\" border=\"0\">", "<a href=\"index.htm\"></a>"}));

        select({"a.gif"});
        // Delete removes the selected document and rewrites [Soubory] with the rest, renumbered
        // from Soubor1.
        m_panel->lstPROJECTSKeyUp(Qt::Key_Delete);
        QCOMPARE(m_panel->documents(), QStringList({"index.htm"}));
        QCOMPARE(bytes("web"),
                 QByteArray("[Projekt]\r\nNazev=web\r\nRoot=/srv/www\r\n[Soubory]\r\nSoubor1=index.htm\r\n"));
    }

    void cancelledDialogCreatesNothing()
    {
        newProject("web", "/srv/www", false);
        // The cancel handler sets DialogCancelled, and no file is written.
        QVERIFY(DialogCancelled);
        QVERIFY(listed().isEmpty());
        QVERIFY(!QFileInfo::exists(project("web")));
    }

    // Every row must be refused with exactly one message, leaving no file in the project folder or
    // in the program folder.
    void typedNamesNeverLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("slash") << "../x";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot") << "my.site";
        QTest::newRow("empty") << "  ";
        QTest::newRow("line break") << "a\nb";
    }
    void typedNamesNeverLeaveTheFolder()
    {
        QFETCH(QString, name);
        newProject(name, "/srv/www");
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(listed().isEmpty());
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(m_env->appDir()).entryList({"*.ovp"}, QDir::Files), QStringList());

        // Renaming to the same name is refused the same way and keeps the old name.
        newProject("web", "/srv/www");
        // Setting the label ends a label edit, which goes through the rename path; the old name
        // and file stay.
        node("web")->setText(0, name);
        QCOMPARE(m_errors.size(), 2);
        QCOMPARE(listed(), QStringList({"web"}));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList({"web.ovp"}));
    }

    void renameMovesTheFileAndKeepsTheList()
    {
        newProject("web", "/srv/www");
        ProjectFile::saveFiles(project("web"), {"index.htm"});
        newProject("other", "/srv/other");
        click("web");
        node("web")->setText(0, "site"); // the end of a label edit
        QVERIFY(!QFileInfo::exists(project("web")));
        QCOMPARE(ProjectFile::read(project("site")).files, QStringList({"index.htm"}));
        QVERIFY(bytes("site").contains("Nazev=site\r\n"));
        // A name that another project has is refused; both files stay.
        node("site")->setText(0, "other");
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(listed(), QStringList({"site", "other"}));
        QVERIFY(bytes("other").contains("Nazev=other\r\n"));
        // The list still belongs to the renamed project.
        m_panel->ChooseFiles = [](const QString &) { return QStringList({"/srv/www/b.htm"}); };
        // The added document goes into site.ovp, sorted before "index.htm".
        m_panel->pl_3Click();
        QCOMPARE(ProjectFile::read(project("site")).files, QStringList({"b.htm", "index.htm"}));
    }

    void deleteLastProjectDisablesDelete()
    {
        newProject("web", "/srv/www");
        click("web");
        m_panel->pp_3Click();
        QVERIFY(!QFileInfo::exists(project("web")));
        QVERIFY(listed().isEmpty());
        QCOMPARE(m_panel->lstPROJECTS->topLevelItemCount(), 0);
        QCOMPARE(m_panel->treePROJECTS->topLevelItemCount(), 0);
        QVERIFY(!m_panel->rbtnSMAZAT->isEnabled());
        // Nothing loaded: adding and removing write nowhere.
        m_panel->ChooseFiles = [](const QString &) { return QStringList({"/x/a.htm"}); };
        m_panel->pl_3Click();
        // Nothing was written because no project is loaded after the delete.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
    }

    // Selecting another project without loading it must not write the shown list into it.
    void listIsSavedIntoTheLoadedProject()
    {
        newProject("a", "/a");
        newProject("b", "/b");
        click("a");
        // Only "a" is loaded, so pl_3Click must write into a.ovp even though "b" is now the
        // current item.
        m_panel->treeLISTPROJ->setCurrentItem(node("b"));
        m_panel->ChooseFiles = [](const QString &) { return QStringList({"/a/x.htm"}); };
        m_panel->pl_3Click();
        QCOMPARE(ProjectFile::read(project("a")).files, QStringList({"x.htm"}));
        QCOMPARE(ProjectFile::read(project("b")).files, QStringList());
    }

    void saveFilesRemovesOldKeysUpToTheFirstGap()
    {
        TestEnv::writeFile(project("p"), "[Soubory]\r\nSoubor1=a\r\nSoubor2=b\r\nSoubor4=d\r\n");
        ProjectFile::saveFiles(project("p"), {"z"});
        // Soubor1 and Soubor2 are removed and the search stops at the missing Soubor3, so
        // Soubor4=d stays. The new Soubor1=z is appended after it.
        QCOMPARE(bytes("p"), QByteArray("[Soubory]\r\nSoubor4=d\r\nSoubor1=z\r\n"));
        // Reading also stops at the first missing number, so Soubor4 is not returned.
        QCOMPARE(ProjectFile::read(project("p")).files, QStringList({"z"}));
    }

    void readingIsLinear()
    {
        // A project of 100000 documents (about 2.5 MB) loads in time proportional to its size:
        // each "Soubor" key is found without a search from the top of the file.
        QByteArray text = "[Projekt]\r\nNazev=big\r\nRoot=/srv/big\r\n[Soubory]\r\n";
        QStringList expected;
        for (int i = 1; i <= 100000; ++i) {
            text += "Soubor" + QByteArray::number(i) + "=stranka" + QByteArray::number(i) + ".htm\r\n";
            expected << QStringLiteral("stranka%1.htm").arg(i);
        }
        // This confirms the file really is above the 2.5 MB the test is about.
        QVERIFY(text.size() > 2500000);
        TestEnv::writeFile(project("big"), text);
        QElapsedTimer timer;
        timer.start();
        m_panel->ListProjects();
        click("big");
        QCOMPARE(m_panel->documents().size(), expected.size());
        QCOMPARE(ProjectFile::read(project("big")).files, expected);
        // A generous bound: linear reading takes about a second here.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }

    void writeFailureIsReported()
    {
        // The project folder is a regular file: nothing can be created below it.
        QDir(m_folder).removeRecursively();
        // A regular file now has the folder's name, so the project file cannot be created below
        // it.
        TestEnv::writeFile(m_env->appDir() + "PROJEKT", "not a folder");
        bool raised = false;
        try {
            // The Exception passes out through pp_1Click and the dialog hook up to the test.
            newProject("web", "/srv/www");
        } catch (const Exception &) {
            raised = true;
        }
        QVERIFY(raised);
        QVERIFY(listed().isEmpty());
    }
};

// QTEST_MAIN creates the application object that the panel's widgets need.
QTEST_MAIN(tst_Projects)
#include "tst_projects.moc"
