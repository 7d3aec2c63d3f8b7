// The server list dialog "Seznam adres" and its server files, without any network.

#include "ftppassword.h"
#include "ftpserverfile.h"
#include "tfrmservry.h"

#include "msgbox.h"
#include "testsupport/scriptedboxes.h"
#include "testsupport/testenv.h"
#include "tinifile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Returns the FTP folder inside the test environment's application folder, with a trailing slash
// so a file name such as "web.ftp" can be joined on directly.
QString ftpFolder(const TestEnv &env)
{
    return env.appDir() + QStringLiteral("FTP/");
}

// Makes the exactly matching line current; the tests count on that change of current item to load
// the entry into the fields. QVERIFY only returns from this helper, so after a missing line the
// calling test goes on but is already marked failed.
void selectLine(TfrmServry &dlg, const QString &text)
{
    const QList<QListWidgetItem *> items = dlg.lstSTANICE->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    dlg.lstSTANICE->setCurrentItem(items.first());
}

// Line edits carry no caption of their own, so this finds the QLabel whose buddy is the field. It
// returns an empty string when no label points at it, which makes the caption comparison fail
// instead of crashing.
QString labelOf(QWidget *dialog, QWidget *field)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return label->text();
    }
    return QString();
}

// Keeps the permission bits together with setuid, setgid and sticky (mask 07777), so a file
// created 0600 gives exactly 0600. A failed stat yields mode_t(-1), which never equals 0600 or
// 0700.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

} // namespace

// Each test builds its own TestEnv, so every dialog starts from an empty application folder.
// ScriptedBoxes collects message texts and captions, which the tests inspect instead of waiting on
// a modal box.
class TestServry : public QObject
{
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void openingCreatesFolderAndListsEntries();
    void saveWritesKeysInOrder();
    void loadDefaults_data();
    void loadDefaults();
    void emptyNameIsDotFtp();
    void anonymousToggling();
    void storedPasswordForms_data();
    void storedPasswordForms();
    void keyFileIsPrivate();
    void nameWithSlashIsRefused_data();
    void nameWithSlashIsRefused();
    void saveFailureIsReported();
    void badPortKeepsDialogOpen_data();
    void badPortKeepsDialogOpen();
    void connectRequest_data();
    void connectRequest();
    void noConnectWhileBusy();
};

// Buttons and check boxes are checked against their own text and the line edits against their
// buddy label, so one row list covers both kinds.
void TestServry::captions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::newRow("AnonCB") << "AnonCB" << "Anonymous Login";
    QTest::newRow("chkFIREWALL") << "chkFIREWALL" << "Použít firewall";
    QTest::newRow("btnSPOJIT") << "btnSPOJIT" << "Sp&ojit";
    QTest::newRow("Button2") << "Button2" << "Storno";
    QTest::newRow("Button3") << "Button3" << "&Uložit";
    QTest::newRow("Button1") << "Button1" << "&Nový";
    QTest::newRow("edtNazev") << "edtNazev" << "Název:";
    QTest::newRow("edtServer") << "edtServer" << "Adresa:";
    QTest::newRow("edtUser") << "edtUser" << "Uživatel:";
    QTest::newRow("edtPassword") << "edtPassword" << "Heslo:";
    QTest::newRow("edtPort") << "edtPort" << "Port:";
    QTest::newRow("edtPOZN") << "edtPOZN" << "Poznámka:";
    QTest::newRow("edtREMDIR") << "edtREMDIR" << "Počáteční adresář na FTP serveru";
}

void TestServry::captions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    TestEnv env;
    TfrmServry dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Seznam adres"));
    QWidget *w = dlg.findChild<QWidget *>(control);
    QVERIFY(w);
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(button->text(), caption);
    else
        QCOMPARE(labelOf(&dlg, w), caption);
    // These defaults do not depend on the row; they are checked again for each one.
    QVERIFY(dlg.btnSPOJIT->isDefault());
    QCOMPARE(dlg.edtPort->text(), QStringLiteral("21"));
    QCOMPARE(dlg.edtPassword->echoMode(), QLineEdit::Password);
}

// Building the dialog alone creates the FTP folder, even when there is nothing to list.
void TestServry::openingCreatesFolderAndListsEntries()
{
    TestEnv env;
    QVERIFY(!QFileInfo::exists(ftpFolder(env)));
    {
        TfrmServry dlg;
        QVERIFY(QFileInfo(ftpFolder(env)).isDir());
        QCOMPARE(dlg.lstSTANICE->count(), 0);
    }
    // Entry names, not file names; the extension in any letter case; sorted by file name.
    // windows-1250 text: "ý" is 0xFD, "í" 0xED.
    TestEnv::writeFile(ftpFolder(env) + "b.ftp", "[Server]\r\nname=Druh\xfd\r\n");
    // Lines follow file names, not entry names: "a.FTP" comes before "b.ftp", so "První" is listed
    // above "Druhý" even though D sorts before P. c.txt never appears because only the .ftp
    // extension, in any letter case, is read.
    TestEnv::writeFile(ftpFolder(env) + "a.FTP", "[Server]\r\nname=Prvn\xed\r\n");
    TestEnv::writeFile(ftpFolder(env) + "c.txt", "[Server]\r\nname=Cizí\r\n");
    TfrmServry dlg;
    QStringList lines;
    for (int i = 0; i < dlg.lstSTANICE->count(); ++i)
        lines << dlg.lstSTANICE->item(i)->text();
    QCOMPARE(lines, QStringList({QStringLiteral("První"), QStringLiteral("Druhý")}));

    // "&Nový" appends the placeholder after the two loaded entries, so it lands at index 2.
    dlg.Button1->click();
    QCOMPARE(dlg.lstSTANICE->item(2)->text(), QStringLiteral("[nová stanice]"));
}

void TestServry::saveWritesKeysInOrder()
{
    TestEnv env;
    ScriptedBoxes boxes;
    TfrmServry dlg;
    // The firewall box is set and then cleared again before saving, so the file must carry the
    // final state, firew=0.
    dlg.AnonCB->setChecked(false);
    dlg.chkFIREWALL->setChecked(true);
    dlg.edtNazev->setText(QStringLiteral("Můj web"));
    dlg.edtServer->setText(QStringLiteral("ftp.example.cz"));
    dlg.edtPort->setText(QStringLiteral("2121"));
    dlg.edtPOZN->setText(QStringLiteral("poznámka"));
    dlg.edtUser->setText(QStringLiteral("jan"));
    dlg.edtPassword->setText(QStringLiteral("tajné heslo"));
    dlg.edtREMDIR->setText(QStringLiteral("/www"));
    dlg.chkFIREWALL->setChecked(false);
    dlg.Button3->click();
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u'\n')));

    // The file is named after the entry name plus ".ftp".
    const QByteArray bytes = TestEnv::readFile(ftpFolder(env) + QStringLiteral("Můj web.ftp"));
    const QString text = QString::fromLatin1(bytes);
    const QRegularExpression shape(QStringLiteral("^\\[Server\\]\r\nname=M\u00f9j web\r\nserver=ftp\\.example\\.cz\r\n"
                                                  "Port=2121\r\ndescription=pozn\u00e1mka\r\n(\r\n)?"
                                                  "\\[User\\]\r\nuser=jan\r\npassword=enc1:([A-Za-z0-9+/=]+)\r\n"
                                                  "anonym=0\r\nfirew=0\r\n(\r\n)?"
                                                  "\\[Directories\\]\r\nRemote=/www\r\n$"));
    // windows-1250: "ů" is 0xF9, "á" 0xE1.
    QVERIFY2(shape.match(text).hasMatch(), bytes.constData());
    // No part of the plain password may reach the file.
    QVERIFY(!bytes.contains("tajn"));

    // The list is not reloaded; a new dialog shows the entry and loads it back.
    QCOMPARE(dlg.lstSTANICE->count(), 0);
    // The saving dialog still lists nothing, because the list is not reloaded; a second dialog has
    // to read the file back.
    TfrmServry again;
    selectLine(again, QStringLiteral("Můj web"));
    QCOMPARE(again.edtServer->text(), QStringLiteral("ftp.example.cz"));
    QCOMPARE(again.edtPort->text(), QStringLiteral("2121"));
    QCOMPARE(again.edtPOZN->text(), QStringLiteral("poznámka"));
    QCOMPARE(again.edtUser->text(), QStringLiteral("jan"));
    QCOMPARE(again.edtPassword->text(), QStringLiteral("tajné heslo"));
    QCOMPARE(again.edtREMDIR->text(), QStringLiteral("/www"));
    QVERIFY(!again.AnonCB->isChecked());
    QVERIFY(!again.chkFIREWALL->isChecked());

    // Saving over an existing file keeps keys that are not ours.
    TIniFile(ftpFolder(env) + QStringLiteral("Můj web.ftp")).WriteString("Server", "extra", "keep");
    // The extra key written just above has to survive this save, so saving updates an existing
    // file rather than rewriting it.
    again.edtServer->setText(QStringLiteral("ftp2.example.cz"));
    again.Button3->click();
    const TIniFile ini(ftpFolder(env) + QStringLiteral("Můj web.ftp"));
    QCOMPARE(ini.ReadString("Server", "extra", ""), QStringLiteral("keep"));
    QCOMPARE(ini.ReadString("Server", "server", ""), QStringLiteral("ftp2.example.cz"));
}

// All three rows expect the defaults afterwards. The first file carries server=h under a name
// unlike its file name, yet the fields must still come out empty. The second row has no file at
// all, and the third has a name key but nothing else.
void TestServry::loadDefaults_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("line");
    QTest::newRow("name unlike its file") << "soubor.ftp"
                                          << QByteArray("[Server]\r\nname=jiny\r\nserver=h\r\n[User]\r\nanonym=0\r\nfirew=0\r\n")
                                          << "jiny";
    QTest::newRow("new entry placeholder") << QString() << QByteArray() << "[nová stanice]";
    QTest::newRow("file lacks keys") << "holy.ftp" << QByteArray("[Server]\r\nname=holy\r\n") << "holy";
}

void TestServry::loadDefaults()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, line);
    TestEnv env;
    if (!fileName.isEmpty())
        TestEnv::writeFile(ftpFolder(env) + fileName, content);
    TfrmServry dlg;
    // The placeholder row has no file, so "&Nový" adds its line first.
    if (dlg.lstSTANICE->findItems(line, Qt::MatchExactly).isEmpty())
        dlg.Button1->click();
    // Leave the fields in a non-default state first.
    dlg.AnonCB->setChecked(false);
    dlg.chkFIREWALL->setChecked(false);
    dlg.edtServer->setText("x");
    dlg.edtPort->setText("99");
    selectLine(dlg, line);
    QVERIFY(dlg.AnonCB->isChecked());
    QVERIFY(dlg.chkFIREWALL->isChecked());
    QCOMPARE(dlg.edtServer->text(), QString());
    QCOMPARE(dlg.edtPort->text(), QString());
    QCOMPARE(dlg.edtREMDIR->text(), QString());
    // The texts are read after the check box: the missing user empties what it filled in.
    QCOMPARE(dlg.edtUser->text(), QString());
    QVERIFY(!dlg.edtUser->isEnabled());
    // Only the "holy" row expects its name back in edtNazev; the other two rows expect it empty.
    if (line == QLatin1String("holy"))
        QCOMPARE(dlg.edtNazev->text(), QStringLiteral("holy"));
    else
        QCOMPARE(dlg.edtNazev->text(), QString());
}

// With no name given, saving writes a file called just ".ftp". The new dialog still lists it as
// one empty line and loads its server back.
void TestServry::emptyNameIsDotFtp()
{
    TestEnv env;
    ScriptedBoxes boxes;
    {
        TfrmServry dlg;
        dlg.edtServer->setText(QStringLiteral("host"));
        dlg.Button3->click();
    }
    QVERIFY(QFileInfo(ftpFolder(env) + QStringLiteral(".ftp")).isFile());
    TfrmServry dlg;
    QCOMPARE(dlg.lstSTANICE->count(), 1);
    QCOMPARE(dlg.lstSTANICE->item(0)->text(), QString());
    selectLine(dlg, QString());
    QCOMPARE(dlg.edtServer->text(), QStringLiteral("host"));
}

void TestServry::anonymousToggling()
{
    TestEnv env;
    TfrmServry dlg;
    // The normal base colour is taken before any toggling so that unchecking can be shown to
    // restore it.
    const QColor normal = dlg.edtUser->palette().color(QPalette::Base);
    dlg.edtPassword->setText(QStringLiteral("heslo"));
    dlg.AnonCB->setChecked(true);
    QCOMPARE(dlg.edtUser->text(), QStringLiteral("Anonym"));
    QCOMPARE(dlg.edtPassword->text(), QStringLiteral("anonymous@example.com"));
    for (QLineEdit *e : {dlg.edtUser, dlg.edtPassword}) {
        QVERIFY(!e->isEnabled());
        QCOMPARE(e->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }
    dlg.AnonCB->setChecked(false);
    // Unchecking clears only the user; the anonymous password stays in the field.
    QCOMPARE(dlg.edtUser->text(), QString());
    QCOMPARE(dlg.edtPassword->text(), QStringLiteral("anonymous@example.com"));
    for (QLineEdit *e : {dlg.edtUser, dlg.edtPassword}) {
        QVERIFY(e->isEnabled());
        QCOMPARE(e->palette().color(QPalette::Base), normal);
    }

    // The configuration file's own anonymous login wins.
    TestEnv::writeFile(env.appDir() + "orvane.ini",
                       "[Options]\r\nedtANONYM_Text=ftp\r\nedtEMAIL_Text=me@example.org\r\n");
    // orvane.ini is written after the dialog was built and is still honoured, so its options are
    // read when the box is toggled.
    dlg.AnonCB->setChecked(true);
    QCOMPARE(dlg.edtUser->text(), QStringLiteral("ftp"));
    QCOMPARE(dlg.edtPassword->text(), QStringLiteral("me@example.org"));
}

// A plain value is shown unchanged. An "enc1:" value that fails to decrypt, or is not valid
// base64, shows an empty password.
void TestServry::storedPasswordForms_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QByteArray("stare heslo") << "stare heslo";
    QTest::newRow("damaged") << QByteArray("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==") << QString();
    QTest::newRow("not base64") << QByteArray("enc1:***") << QString();
}

void TestServry::storedPasswordForms()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    TestEnv env;
    // A key exists, but it is not the one that protected the damaged value.
    QString dummy, error;
    // Creating a key first means the damaged row fails on decryption, not on a missing key file.
    QVERIFY(ProtectFtpPassword("x", dummy, error));
    TestEnv::writeFile(ftpFolder(env) + "srv.ftp",
                       "[Server]\r\nname=srv\r\n[User]\r\nuser=u\r\npassword=" + value + "\r\nanonym=0\r\n");
    TfrmServry dlg;
    selectLine(dlg, "srv");
    QCOMPARE(dlg.edtPassword->text(), expected);
}

void TestServry::keyFileIsPrivate()
{
    TestEnv env;
    const QString key = FtpPasswordKeyFile();
    QCOMPARE(key, env.configDir() + QStringLiteral("orvane/ftp.key"));
    QVERIFY(!QFileInfo::exists(key));
    // With umask cleared, the modes checked below come from the code itself and not from the umask
    // in force.
    const mode_t old = ::umask(0);
    QString first, second, error;
    const bool ok = ProtectFtpPassword(QStringLiteral("heslo"), first, error);
    ::umask(old);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(modeOf(key), mode_t(0600));
    QCOMPARE(modeOf(env.configDir() + QStringLiteral("orvane")), mode_t(0700));
    // The key file holds exactly 32 bytes.
    QCOMPARE(QFileInfo(key).size(), 32);

    // The same key again; a fresh nonce each time.
    QVERIFY(ProtectFtpPassword(QStringLiteral("heslo"), second, error));
    // The same input with the same key gives different output, which shows a fresh nonce on each
    // call, yet both decrypt.
    QVERIFY(first != second);
    QCOMPARE(UnprotectFtpPassword(first), QStringLiteral("heslo"));
    QCOMPARE(UnprotectFtpPassword(second), QStringLiteral("heslo"));

    // Another key cannot open it, and a damaged key file is never replaced.
    QFile::remove(key);
    // With the key file gone, the old value no longer opens.
    QCOMPARE(UnprotectFtpPassword(first), QString());
    TestEnv::writeFile(key, "short");
    // A 5-byte key file makes protection fail with an empty result, and the file is left
    // untouched.
    QVERIFY(!ProtectFtpPassword(QStringLiteral("heslo"), first, error));
    QVERIFY(first.isEmpty());
    QCOMPARE(TestEnv::readFile(key), QByteArray("short"));
}

void TestServry::nameWithSlashIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("climbs out") << "../../venku";
    QTest::newRow("sub folder") << "a/b";
    QTest::newRow("backslash") << "a\\b";
}

void TestServry::nameWithSlashIsRefused()
{
    QFETCH(QString, name);
    TestEnv env;
    ScriptedBoxes boxes;
    TfrmServry dlg;
    // The dialog is shown so that isVisible() can show it stayed open after the error.
    dlg.show();
    dlg.edtNazev->setText(name);
    dlg.edtServer->setText("host");
    dlg.Button3->click();
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Název stanice nesmí obsahovat znak / ani \\.")});
    QCOMPARE(boxes.captions(), QStringList{QStringLiteral("Chyba")});
    QVERIFY(dlg.isVisible());
    // Hidden files are counted as well, so a stray ".ftp" or other dot file in the root,
    // application or FTP folder would fail the check.
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QCOMPARE(QDir(env.appDir()).entryList({"*.ftp"}, QDir::Files | QDir::Hidden).size(), 0);
    QCOMPARE(QDir(ftpFolder(env)).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // A file whose entry name holds such a name: choosing it loads the defaults, never the
    // file the name points at.
    TestEnv::writeFile(env.root() + "/venku.ftp", "[Server]\r\nname=x\r\nserver=evil\r\n");
    TestEnv::writeFile(ftpFolder(env) + "a/b.ftp", "[Server]\r\nname=x\r\nserver=evil\r\n");
    TestEnv::writeFile(ftpFolder(env) + "odkaz.ftp", "[Server]\r\nname=" + name.toLatin1() + "\r\nserver=evil\r\n");
    TfrmServry other;
    selectLine(other, name);
    QCOMPARE(other.edtServer->text(), QString());
    QVERIFY(other.AnonCB->isChecked());
}

void TestServry::saveFailureIsReported()
{
    TestEnv env;
    ScriptedBoxes boxes;
    TfrmServry dlg;
    // The folder's place is taken by a regular file: nothing can be written there.
    QDir(ftpFolder(env)).removeRecursively();
    TestEnv::writeFile(env.appDir() + "FTP", "not a folder");
    dlg.edtNazev->setText("web");
    dlg.Button3->click();
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().first().startsWith(QStringLiteral("Unable to write to ")), qPrintable(boxes.texts().first()));
    QCOMPARE(boxes.captions().first(), QStringLiteral("Chyba"));
}

// Only the range 0 to 65535 is accepted, both ends included. Out-of-range numbers such as 70000 or
// -1 get the same "not a valid integer" text as a word or an empty field.
void TestServry::badPortKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("expected");
    QTest::newRow("word") << "abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("too large") << "70000" << false << 0;
    QTest::newRow("negative") << "-1" << false << 0;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("top") << "65535" << true << 65535;
}

void TestServry::badPortKeepsDialogOpen()
{
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    TestEnv env;
    ScriptedBoxes boxes;
    TfrmServry dlg;
    int connects = 0;
    TFtpConnectRequest got;
    // Both hooks are replaced, so no network is touched; StartConnect just counts the calls and
    // keeps the last request.
    dlg.CanConnect = [] { return true; };
    dlg.StartConnect = [&](const TFtpConnectRequest &r) {
        ++connects;
        got = r;
    };
    dlg.show();
    dlg.edtPort->setText(port);
    dlg.btnSPOJIT->click();
    if (accepted) {
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(connects, 1);
        QCOMPARE(int(got.port), expected);
        // An accepted port closes the dialog with the Accepted result once the request has been
        // handed over.
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("'%1' is not a valid integer value").arg(port)});
        QCOMPARE(boxes.captions(), QStringList{QStringLiteral("Chyba")});
        QCOMPARE(connects, 0);
        QVERIFY(dlg.isVisible());
    }
}

void TestServry::connectRequest_data()
{
    QTest::addColumn<bool>("firewall");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::newRow("direct") << false << QByteArray("[Options]\r\nedtFIREWALL_Text=fw.local\r\n") << "ftp.example.cz" << "jan";
    QTest::newRow("firewall") << true << QByteArray("[Options]\r\nedtFIREWALL_Text=fw.local\r\n") << "fw.local"
                              << "jan@ftp.example.cz";
    QTest::newRow("firewall unset") << true << QByteArray() << "" << "jan@ftp.example.cz";
}

void TestServry::connectRequest()
{
    QFETCH(bool, firewall);
    QFETCH(QByteArray, options);
    QFETCH(QString, server);
    QFETCH(QString, user);
    TestEnv env;
    if (!options.isEmpty())
        TestEnv::writeFile(env.appDir() + "orvane.ini", options);
    TestEnv::writeFile(ftpFolder(env) + "web.ftp", "[Server]\r\nname=web\r\nserver=ftp.example.cz\r\nPort=2121\r\n"
                                                   "[User]\r\nuser=jan\r\npassword=heslo\r\nanonym=0\r\nfirew="
                                                       + QByteArray(firewall ? "1" : "0")
                                                       + "\r\n[Directories]\r\nRemote=/www\r\n");
    TfrmServry dlg;
    QList<TFtpConnectRequest> got;
    dlg.CanConnect = [] { return true; };
    dlg.StartConnect = [&](const TFtpConnectRequest &r) { got << r; };
    dlg.show();
    selectLine(dlg, "web");
    // A double click on a line connects as "Sp&ojit" does.
    emit dlg.lstSTANICE->itemDoubleClicked(dlg.lstSTANICE->currentItem());
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].server, server);
    QCOMPARE(got[0].user, user);
    QCOMPARE(got[0].password, QStringLiteral("heslo"));
    QCOMPARE(int(got[0].port), 2121);
    QCOMPARE(got[0].initialDirectory, QStringLiteral("/www"));
    QVERIFY(!dlg.isVisible());
}

void TestServry::noConnectWhileBusy()
{
    TestEnv env;
    ScriptedBoxes boxes;
    TfrmServry dlg;
    int connects = 0;
    // When CanConnect says no, the click does nothing at all: the bad port "abc" is never checked,
    // no box appears and the dialog stays open.
    dlg.CanConnect = [] { return false; };
    dlg.StartConnect = [&](const TFtpConnectRequest &) { ++connects; };
    dlg.show();
    dlg.edtPort->setText("abc");
    dlg.btnSPOJIT->click();
    QCOMPARE(connects, 0);
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY(dlg.isVisible());
    // Storno closes the dialog with the Rejected result.
    dlg.Button2->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

// QTEST_MAIN rather than the GUI-less variant, since the dialog's widgets need a QApplication.
QTEST_MAIN(TestServry)
#include "tst_servry.moc"
