/*
 * Drives TTagCommands through a real TRxRichEdit and QListWidget and checks the text, caret and
 * selection each command leaves behind. Harness creates a temporary application folder and
 * installs a message-box answerer that records each message text and answers OK. It then hands
 * TTagCommands a Context of lambdas, so each command reads the harness's current editor, options
 * and folders when it runs, not when it was built. Commands that open a modal tag dialog are
 * driven through UiChecks::answerModal, whose second callback fills and closes the dialog while
 * the command is still inside its call. The last two tests build tag dialogs directly with
 * TTagDialogBuilder from the HTML definition files.
 */
#include "ttagcommands.h"

#include "msgbox.h"
#include "appdir.h"
#include "picturefile.h"
#include "tagdefinition.h"
#include "tcolorgrid.h"
#include "testsupport/testenv.h"
#include "testsupport/uichecks.h"
#include "tfrmseznamtagu.h"
#include "tfrmtagedit.h"
#include "trxrichedit.h"
#include "uichecks.h"
#include "ttagdialogbuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Members are destroyed in reverse order, so commands, whose context lambdas point at editor,
// files and options, goes first, and env, built first, outlives everything that reads its folder.
struct Harness {
    TestEnv env;
    TRxRichEdit editor;
    QListWidget files;
    TagMarkup::TagOptions options;
    QStringList errors;
    std::unique_ptr<TTagCommands> commands;

    // A non-empty allTag is written as HTML/all.tag before TTagCommands exists, so the tag list it
    // builds reads that file; the answerer is installed before that too, so a message raised while
    // loading lands in errors, which damagedList checks right after construction.
    explicit Harness(const QByteArray &allTag = QByteArray())
    {
        if (!allTag.isEmpty())
            TestEnv::writeFile(env.appDir() + QStringLiteral("HTML/all.tag"), allTag);
        // The answerer captures this, which is why the destructor clears it before the harness
        // goes away.
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            errors << r.text;
            return MsgBox::mrOk;
        });
        // Extended selection lets a test select several files at once, as dropFromFilePanel does.
        files.setSelectionMode(QAbstractItemView::ExtendedSelection);
        TTagCommands::Context c;
        c.activeEditor = [this] { return &editor; };
        // Returned by value on each call, so a test may change options after construction, as the
        // upperTags rows do, and the next command sees the change.
        c.options = [this] { return options; };
        c.appDir = [this] { return env.appDir(); };
        c.filePanelFolder = [this] { return env.appDir(); };
        c.fileList = [this] { return &files; };
        commands = std::make_unique<TTagCommands>(c);
    }
    ~Harness() { MsgBox::setAnswerer(nullptr); }

    // Replaces the whole text, then selects selLength characters from selStart; a zero length only
    // places the caret.
    void setText(const QString &text, int selStart, int selLength)
    {
        editor.SetText(text);
        editor.Select(selStart, selLength);
    }
};

} // namespace

class TstTagCommands : public QObject
{
    Q_OBJECT
private slots:
    void headingOnWord_data();
    void headingOnWord();
    void undoIsOneStep();
    void dropFromFilePanel_data();
    void dropFromFilePanel();
    void listInsertsAroundWord();
    void damagedList();
    void editEntry();
    void genericCommandOpensDialog();
    void imgDialogKeepsAlt();
    void closeBoxWritesLikeOk_data();
    void closeBoxWritesLikeOk();
    void f4OnUnsafeName();
    void inputCommandEditsNewTag();
    void unreadableColourKept();
    void pictureFillsSize_data();
    void pictureFillsSize();
    void everyShippedDialogBuilds();
};

void TstTagCommands::headingOnWord_data()
{
    // upperTags holds the strings "TRUE" or "FALSE", which pick lower- or upper-case tag names in
    // what the command inserts.
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower") << "FALSE" << "say <h1>word</h1> now";
    QTest::newRow("upper") << "TRUE" << "say <H1>word</H1> now";
}

void TstTagCommands::headingOnWord()
{
    QFETCH(QString, upper);
    Harness h;
    h.options.upperTags = upper;
    h.setText(QStringLiteral("say word now"), 4, 4);
    h.commands->btn_H1Click(QStringLiteral("H1"));
    QTEST(h.editor.Text(), "text");
    // 8 is the 4 characters of "say " plus the 4 of "<h1>": the heading leaves the caret before
    // the wrapped word with nothing selected, unlike B, which keeps the word selected.
    QCOMPARE(h.editor.SelStart(), 8);
    QCOMPARE(h.editor.SelLength(), 0);
}

void TstTagCommands::undoIsOneStep()
{
    Harness h;
    h.setText(QStringLiteral("a\nb"), 0, 3);
    // Wrapping a selection that spans a line break is still one edit: a single Undo restores the
    // two plain lines.
    h.commands->btn_CENTERClick();
    QCOMPARE(h.editor.Text(), QStringLiteral("<center>a\nb</center>"));
    h.editor.Undo();
    QCOMPARE(h.editor.Text(), QStringLiteral("a\nb"));
}

void TstTagCommands::dropFromFilePanel_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("text");
    QTest::newRow("picture") << "FALSE" << "x<img src=\"Pic.JPG\" border=\"0\">y";
    QTest::newRow("picture upper") << "TRUE" << "x<IMG SRC=\"Pic.JPG\" BORDER=\"0\">y";
}

void TstTagCommands::dropFromFilePanel()
{
    QFETCH(QString, upper);
    QFETCH(QString, text);
    Harness h;
    h.options.upperTags = upper;
    // Item 0 is a page and items 1 and 2 are pictures; the selection steps below rely on this
    // order.
    h.files.addItems({QStringLiteral("index.htm"), QStringLiteral("Pic.JPG"), QStringLiteral("b.gif")});
    h.setText(QStringLiteral("xSELy"), 1, 3);
    // Nothing selected: nothing happens.
    h.commands->editvzor2DragDrop(&h.editor);
    QCOMPARE(h.editor.Text(), QStringLiteral("xSELy"));
    // Selected last "b.gif", then "Pic.JPG": the first in list order counts.
    h.files.item(2)->setSelected(true);
    h.files.item(1)->setSelected(true);
    h.commands->editvzor2DragDrop(&h.editor);
    QCOMPARE(h.editor.Text(), text);
    QCOMPARE(h.editor.SelStart(), 1);
    // text.size() - 2 leaves out the x and y around it: the inserted tag replaced SEL and stays
    // selected from position 1 to just before y.
    QCOMPARE(h.editor.SelLength(), text.size() - 2);
    // A page becomes a link.
    h.files.clearSelection();
    // Only the page is selected and the caret sits at 0 with no selection, so an empty link pair
    // goes in before x.
    h.files.item(0)->setSelected(true);
    h.editor.Select(0, 0);
    h.commands->editvzor2DragDrop(&h.editor);
    QVERIFY(h.editor.Text().startsWith(upper == QLatin1String("TRUE") ? QStringLiteral("<A HREF=\"index.htm\"></A>x")
                                                                      : QStringLiteral("<a href=\"index.htm\"></a>x")));
    // Data that the list did not start is refused.
    QMimeData foreign;
    QVERIFY(!h.commands->editvzor2DragOver(&foreign));
}

void TstTagCommands::listInsertsAroundWord()
{
    Harness h;
    h.setText(QStringLiteral("a word b"), 2, 4);
    h.commands->btn_BClick(QStringLiteral("B"));
    QCOMPARE(h.editor.Text(), QStringLiteral("a <b>word</b> b"));
    // 5 is 2 for "a " plus 3 for "<b>": a pair command keeps the wrapped word selected, and it
    // makes the entry with the given name the tag list's current item.
    QCOMPARE(h.editor.SelStart(), 5);
    QCOMPARE(h.editor.SelLength(), 4);
    QCOMPARE(h.commands->list()->lstSeznamTagu->currentItem()->text(), QStringLiteral("B"));
    // A single tag replaces the selection; the caret stands after it.
    h.commands->btn_BClick(QStringLiteral("COMMENT"));
    QCOMPARE(h.editor.Text(), QStringLiteral("a <b><!--  --></b> b"));
    // 14 is the 5 characters of "a <b>" plus the 9 of "<!--  -->", so the caret stands right after
    // the comment that replaced the selected word.
    QCOMPARE(h.editor.SelStart(), 14);
    // An unknown name inserts nothing.
    h.commands->btn_BClick(QStringLiteral("b"));
    QCOMPARE(h.editor.Text(), QStringLiteral("a <b><!--  --></b> b"));
}

void TstTagCommands::damagedList()
{
    // Tag2 lacks the "~" separators. Loading reports one message and keeps only Tag1: Tag3, which
    // comes after the damaged entry, is never added, and no row is current.
    Harness h("[Seznam]\r\nTag1=I~<i></i>~Red\r\nTag2=B <b></b>\r\nTag3=U~<u></u>~Red\r\n");
    QCOMPARE(h.errors.size(), 1);
    QVERIFY(h.errors.first().endsWith(QLatin1String("is not a valid integer value")));
    TfrmSEZNAMTAGU *list = h.commands->list();
    QCOMPARE(list->lstSeznamTagu->count(), 1);
    QCOMPARE(list->lstSeznamTagu->currentRow(), -1);
    QVERIFY(list->edtPopis->text().isEmpty());
    h.setText(QStringLiteral("word"), 0, 4);
    // With no current row the double click inserts nothing, and U is unknown because Tag3 was
    // never loaded, so the selected word stays untouched.
    list->lstSeznamTaguDblClick();
    h.commands->btn_BClick(QStringLiteral("U"));
    QCOMPARE(h.editor.Text(), QStringLiteral("word"));
}

void TstTagCommands::editEntry()
{
    Harness h("[Seznam]\r\nTag1=I~<i></i>~Red\r\nTag2=B~<b></b>~Red\r\nTag3=U~<u></u>~Red\r\n");
    TfrmSEZNAMTAGU *list = h.commands->list();
    // The file path is taken once so that each case can compare the file's bytes before and after
    // the dialog.
    const QString file = list->listFile();
    list->lstSeznamTagu->setCurrentRow(2);
    // The hook replaces the interactive colour picker: whatever the starting colour, it reports
    // 0x123456 as chosen and returns true, and that value shows up in StrHolder2 as "$00123456" in
    // the Storno case.
    ColorPick::setHook([](TColor, TColor &chosen) {
        chosen = 0x123456;
        return true;
    });

    // Refused: "~" or a line break; nothing written, the dialog stays open.
    for (const auto &[name, syntax] : {std::pair{"U~", "<u></u>"}, std::pair{"U", "<u>\n</u>"}}) {
        const QByteArray before = TestEnv::readFile(file);
        // Each TfrmUPRAVIT, parented to the list, opens on the list's current entry, row 2, as the
        // Storno case checks.
        TfrmUPRAVIT dlg(list);
        dlg.show();
        dlg.Edit1->setText(QString::fromLatin1(name));
        dlg.Memo1->setPlainText(QString::fromLatin1(syntax));
        h.errors.clear();
        dlg.btnINSERT->click();
        // The refusal goes through MsgBox, so the harness collects exactly this one message and
        // the dialog does not close.
        QCOMPARE(h.errors, QStringList{QStringLiteral("Název ani syntaxe nesmí obsahovat znak ~ ani konec řádku.")});
        QVERIFY(dlg.isVisible());
        QCOMPARE(TestEnv::readFile(file), before);
    }

    // Storno after a colour: the file stays, the colour stays in memory.
    {
        const QByteArray before = TestEnv::readFile(file);
        TfrmUPRAVIT dlg(list);
        QCOMPARE(dlg.Edit1->text(), QStringLiteral("U"));
        QCOMPARE(dlg.Memo1->toPlainText(), QStringLiteral("<u></u>"));
        // Panel2Click asks the hook for a colour and stores it in the list's StrHolder2 straight
        // away, so cancelling the dialog afterwards leaves it there.
        dlg.Panel2Click();
        dlg.btnSTORNO->click();
        QCOMPARE(TestEnv::readFile(file), before);
        QCOMPARE(list->StrHolder2.at(2), QStringLiteral("$00123456"));
    }

    // Saved: exactly the entry's key is written, then reloading shows the same lists.
    TfrmUPRAVIT dlg(list);
    dlg.Edit1->setText(QStringLiteral("EM"));
    dlg.Memo1->setPlainText(QStringLiteral("<em></em>"));
    dlg.ColorGrid2->SetForegroundIndex(12); // blue
    dlg.ColorGrid2Click();
    // Accepting rewrites only Tag3: Tag1 and Tag2 keep their bytes, CRLF line ends included, and
    // the picked colour is stored as "#0000FF".
    dlg.btnINSERT->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(list->edtPopis->text(), QStringLiteral("<em></em>"));
    QCOMPARE(TestEnv::readFile(file), QByteArray("[Seznam]\r\nTag1=I~<i></i>~Red\r\nTag2=B~<b></b>~Red\r\nTag3=EM~<em></em>~#0000FF\r\n"));
    // After a reload, the stored "#0000FF" reads back as "clBlue" and the list returns to row 0.
    list->btnREFRESH->click();
    QCOMPARE(list->lstSeznamTagu->item(2)->text(), QStringLiteral("EM"));
    QCOMPARE(list->StrHolder1.at(2), QStringLiteral("<em></em>"));
    QCOMPARE(list->StrHolder2.at(2), QStringLiteral("clBlue"));
    QCOMPARE(list->lstSeznamTagu->currentRow(), 0);
    // setHook is a static setting, so it is cleared here before the next test runs.
    ColorPick::setHook(nullptr);
}

void TstTagCommands::genericCommandOpensDialog()
{
    // The A button opens the link dialog instead of inserting the syntax.
    Harness h;
    h.setText(QStringLiteral("text"), 0, 4);
    UiChecks::answerModal([&h] { h.commands->btn_BClick(QStringLiteral("A")); }, [](QDialog *dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Editor HTML značek - Odkaz"));
        setControlText(dlg->findChild<QWidget *>(QStringLiteral("xhref")), QStringLiteral("doma.htm"));
        dlg->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    // 19 is the length of <a href="doma.htm">: the selected text ends up inside the link, and the
    // caret sits before it.
    QCOMPARE(h.editor.Text(), QStringLiteral("<a href=\"doma.htm\">text</a>"));
    QCOMPARE(h.editor.SelStart(), 19);
}

void TstTagCommands::imgDialogKeepsAlt()
{
    Harness h;
    // Caret 10 lies inside the img tag, which is the tag mmEDITHTMLClick edits; the dialog opens
    // filled from that tag's attributes.
    h.setText(QStringLiteral("<p><img src=\"a.gif\" alt=\"my pic\"></p>"), 10, 0);
    UiChecks::answerModal([&h] { h.commands->mmEDITHTMLClick(); }, [](QDialog *dlg) {
        auto *alt = dlg->findChild<QLineEdit *>(QStringLiteral("xalt"));
        QCOMPARE(alt->text(), QStringLiteral("my pic"));
        dlg->findChild<QLineEdit *>(QStringLiteral("xwidth"))->setText(QStringLiteral("100"));
        dlg->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    QCOMPARE(h.editor.Text(), QStringLiteral("<p><img src=\"a.gif\" alt=\"my pic\" width=\"100\"></p>"));
    // 45 is just past the closing > of the rewritten img tag: 3 for <p> plus 42 for the tag
    // itself.
    QCOMPARE(h.editor.SelStart(), 45);
}

void TstTagCommands::closeBoxWritesLikeOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("written");
    // Closing the window counts as OK; only Esc and Storno cancel.
    QTest::newRow("close box") << "close" << true;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("Storno") << "storno" << false;
}

void TstTagCommands::closeBoxWritesLikeOk()
{
    QFETCH(QString, how);
    QFETCH(bool, written);
    Harness h;
    // Caret 2 lies inside the 13-character tag, and F4 selects the whole tag, from 0 to 13, before
    // it opens the dialog.
    h.setText(QStringLiteral("<hr size=\"1\">"), 2, 0);
    UiChecks::answerModal([&h] { h.commands->mmEDITHTMLClick(); }, [how](QDialog *dlg) {
        dlg->findChild<QLineEdit *>(QStringLiteral("xsize"))->setText(QStringLiteral("3"));
        if (how == QLatin1String("close"))
            dlg->close();
        else if (how == QLatin1String("esc"))
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            dlg->findChild<QPushButton *>(QStringLiteral("btnStorno"))->click();
    });
    QCOMPARE(h.editor.Text(), written ? QStringLiteral("<hr size=\"3\">") : QStringLiteral("<hr size=\"1\">"));
    // DialogCancelled is read after the command returns: true after Esc or Storno, false after the
    // close box.
    QCOMPARE(DialogCancelled, !written);
    if (!written) {
        // The tag F4 selected stays selected.
        QCOMPARE(h.editor.SelStart(), 0);
        QCOMPARE(h.editor.SelLength(), 13);
    }
}

void TstTagCommands::f4OnUnsafeName()
{
    Harness h;
    // A definition file named "x y.TAG" does exist in the application folder, so a missing file is
    // not why no dialog opens: the name "../../x y" is refused, as definitionFile does in
    // tst_tagdefinition.
    TestEnv::writeFile(h.env.appDir() + QStringLiteral("x y.TAG"), "[Global]\r\nSyntaxe=<X>\r\n");
    h.setText(QStringLiteral("<../../x y>"), 5, 0);
    // runWithModal closes any dialog that appears and records in shown whether one did.
    const UiChecks::ModalRun run = UiChecks::runWithModal([&h] { h.commands->mmEDITHTMLClick(); },
                                                          [](QWidget *dlg) { dlg->close(); });
    // The command shows its dialog modally, inside the call: none was shown when it returns
    // without one seen, and none is waiting to be shown.
    QVERIFY(!run.shown);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(h.editor.Text(), QStringLiteral("<../../x y>"));
    QCOMPARE(h.editor.SelStart(), 5);
    QCOMPARE(h.editor.SelLength(), 0);
}

void TstTagCommands::inputCommandEditsNewTag()
{
    Harness h;
    // 25 is the length of <form><input type="text">, so the selection is the X after the existing
    // input tag.
    h.setText(QStringLiteral("<form><input type=\"text\">X</form>"), 25, 1);
    // RADIO opens the input dialog with type radio already picked, and what it writes replaces X
    // as a new tag, leaving the neighbouring input untouched.
    UiChecks::answerModal([&h] { h.commands->btn_SUBMITClick(QStringLiteral("RADIO")); }, [](QDialog *dlg) {
        QCOMPARE(static_cast<QComboBox *>(dlg->findChild<QWidget *>(QStringLiteral("xtype")))->currentText(), QStringLiteral("radio"));
        dlg->findChild<QLineEdit *>(QStringLiteral("xname"))->setText(QStringLiteral("volba"));
        dlg->findChild<QCheckBox *>(QStringLiteral("CHECKED"))->setChecked(true);
        dlg->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    QCOMPARE(h.editor.Text(), QStringLiteral("<form><input type=\"text\"><input type=\"radio\" name=\"volba\" checked></form>"));
}

void TstTagCommands::unreadableColourKept()
{
    Harness h;
    // Caret 1 is inside the body tag, whose two colours are written in forms the dialog keeps as
    // they are.
    h.setText(QStringLiteral("<body bgcolor=\"#fff\" text=\"Navy\">"), 1, 0);
    UiChecks::answerModal([&h] { h.commands->mmEDITHTMLClick(); }, [](QDialog *dlg) { dlg->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); });
    QVERIFY(h.errors.isEmpty());
    // OK without changes raises no message and keeps both colour values verbatim; the attributes
    // come back with text before bgcolor.
    QCOMPARE(h.editor.Text(), QStringLiteral("<body text=\"Navy\" bgcolor=\"#fff\">"));
}

void TstTagCommands::pictureFillsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    // The numbers come from the copied test images; "w" and "h" are the starting values, which
    // stay when the extension is neither jpg nor gif, with the extension compared ignoring case,
    // as the Gif row shows.
    QTest::newRow("jpg") << "foto.jpg" << "45" << "30";
    QTest::newRow("Gif") << "pics/anim.Gif" << "13" << "7";
    QTest::newRow("jpeg changes nothing") << "foto.jpeg" << "w" << "h";
    QTest::newRow("png changes nothing") << "foto.png" << "w" << "h";
}

void TstTagCommands::pictureFillsSize()
{
    QFETCH(QString, name);
    TestEnv env;
    const QString folder = env.appDir() + QStringLiteral("site/");
    // The same JPEG bytes go under three extensions, so only the file name decides whether a size
    // is read.
    const QByteArray jpg = TestEnv::readFile(TestEnv::testData(QStringLiteral("progressive.jpg")));
    for (const char *f : {"foto.jpg", "foto.jpeg", "foto.png"})
        TestEnv::writeFile(folder + QLatin1String(f), jpg);
    TestEnv::writeFile(folder + QStringLiteral("pics/anim.Gif"), TestEnv::readFile(TestEnv::testData(QStringLiteral("tiny.gif"))));

    TfrmTAGEDIT dlg;
    TTagDialogBuilder::Context c;
    c.filePanelFolder = [folder] { return folder; };
    TTagDialogBuilder b(&dlg, c);
    // findNoCase finds HTML/img.tag whatever the case of the name on disk; the existing attributes
    // end in a blank, the form existingAttributes produces.
    b.build(TagDefinition::load(AppDir::findNoCase(env.appDir(), QStringLiteral("HTML/img.tag"))),
            QStringLiteral("width=\"w\" height=\"h\" "));
    auto *src = b.findControl(QStringLiteral("XSRC"));
    // Setting the source text alone triggers the size lookup; no button is pressed.
    setControlText(src, folder + name);
    QTEST(controlText(b.findControl(QStringLiteral("xwidth"))), "width");
    QTEST(controlText(b.findControl(QStringLiteral("xheight"))), "height");
    QFETCH(QString, width);
    // Rows that read a size also rewrite the source, turning folder + name back into name.
    if (width != QLatin1String("w"))
        QCOMPARE(controlText(src), name); // made relative to the file panel's folder
}

void TstTagCommands::everyShippedDialogBuilds()
{
    TestEnv env;
    const QDir dir(env.appDir() + QStringLiteral("HTML"));
    // With QDir::CaseSensitive the upper-case pattern lists only files ending in .TAG.
    for (const QString &f : dir.entryList({QStringLiteral("*.TAG")}, QDir::Files | QDir::CaseSensitive)) {
        const TagDefinition::Definition def = TagDefinition::load(dir.filePath(f));
        TfrmTAGEDIT dlg;
        // setDialogSize takes the height first, then the width.
        dlg.setDialogSize(def.height, def.width);
        TTagDialogBuilder b(&dlg, {});
        b.build(def, QString());
        for (const TagDefinition::ControlLine &line : def.controls) {
            if (line.name.isEmpty())
                continue;
            QWidget *w = b.findControl(line.name);
            QVERIFY2(w, qPrintable(f + u' ' + line.name));
            // Every control lies inside the frame.
            QWidget *placed = line.kind == TagDefinition::Kind::Image ? w->parentWidget()->parentWidget()->parentWidget() : w;
            // geometry() is in parent coordinates and GroupBox1->rect() in the frame's own, so the
            // check is meaningful for widgets directly inside GroupBox1.
            QVERIFY2(dlg.GroupBox1->rect().contains(placed->geometry()), qPrintable(f + u' ' + line.name));
        }
        QCOMPARE(b.values().isEmpty(), false);
        // With this desktop's fonts no label is cut, by its own size or by a control over
        // it, and no check box text; the frame and the buttons lie inside the dialog.
        dlg.show();
        // Processing the events of show lets the widgets take their final sizes before they are
        // measured.
        QCoreApplication::processEvents();
        QStringList cut = UiChecks::cutLabels(&dlg);
        const QList<QWidget *> placed = dlg.GroupBox1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : placed) {
            // A check box narrower than its size hint cuts its text.
            if (auto *c = qobject_cast<QCheckBox *>(w); c && c->width() < c->sizeHint().width())
                cut << c->text();
            if (auto *l = qobject_cast<QLabel *>(w)) {
                // Each direct child of the frame is tested against every other one, so a label
                // overlapped by any control is reported together with that control's class.
                for (QWidget *other : placed)
                    if (other != l && other->geometry().intersects(l->geometry()))
                        cut << l->text() + QStringLiteral(" under ") + other->metaObject()->className();
            }
        }
        // The frame and both buttons must lie within the dialog's own rectangle.
        for (QWidget *w : {static_cast<QWidget *>(dlg.GroupBox1), static_cast<QWidget *>(dlg.btnOK), static_cast<QWidget *>(dlg.btnStorno)})
            if (!dlg.rect().contains(w->geometry()))
                cut << w->objectName();
        QVERIFY2(cut.isEmpty(), qPrintable(f + QStringLiteral(": ") + cut.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TstTagCommands)
#include "tst_tagcommands.moc"
