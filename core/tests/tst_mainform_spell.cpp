// Spelling in the main window: F7, "&Pravopis..." and the "Pravopis" button check the active
// document with the real engine and the installed Czech dictionary. The program is started as
// main() starts it, so the engine is the one start-up registers from the program folder.
#include "apptestmain.h"
#include "customdictfixtures.h"
#include "largedictionary.h"
#include "orvanesession.h"

#include "codepage.h"
#include "msgbox.h"
#include "proofingtools.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "tregistry.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

class TstMainFormSpell : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OrvaneSession> m_session;
    QList<MsgBox::Request> m_boxes;
    TMainForm *m_form = nullptr;

    TRxRichEdit *newDocument(const QString &text, int caret)
    {
        m_form->mmNewClick();
        TRxRichEdit *e = m_form->ActiveEditor();
        e->SetText(text);
        e->SetSelStart(caret);
        return e;
    }
    TSpellerDialog2 *dialog() const { return m_form->Speller() ? m_form->Speller()->Dialog() : nullptr; }
    bool dialogShown() const { return dialog() && dialog()->isVisible(); }
    void pickSuggestion(const QString &word)
    {
        QListWidget *list = dialog()->Variants;
        // The suggestions arrive from the engine's thread.
        QTRY_VERIFY2(!list->findItems(word, Qt::MatchExactly).isEmpty(), qPrintable(word));
        list->setCurrentItem(list->findItems(word, Qt::MatchExactly).first());
    }

    // A run of its own, started with the large-dictionary fixtures' documents (the checked one
    // holding `text`) and their dictionary in place, at `dict`.
    LargeDictionary::Program startWithLargeDictionary(const QString &text, QString &dict)
    {
        m_form = nullptr;
        m_session.reset();
        m_session = std::make_unique<OrvaneSession>();
        m_session->writeIni();
        dict = TestEnv::writeFile(CustomDictFixtures::dictionaryPath(m_session->env()), LargeDictionary::dictionary());
        m_form = m_session->start(LargeDictionary::documents(m_session->env().root(), text));
        const QPointer<TMainForm> form = m_form;
        return {[form] { return form ? form->Speller() : nullptr; },
                [form] { return form ? form->ActiveEditor() : nullptr; },
                [this](const QString &name) { return m_session->chooseMenuItem(name); },
                [form] { return form && form->isVisible(); }};
    }

private slots:
    void init()
    {
        m_session = std::make_unique<OrvaneSession>();
        m_session->writeIni();
        m_boxes.clear();
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            m_boxes.append(r);
            return MsgBox::mrOk;
        });
        m_form = m_session->start();
        QVERIFY(m_form);
    }
    void cleanup()
    {
        m_form = nullptr;
        m_session.reset();
        MsgBox::setAnswerer(nullptr);
    }

    void commands()
    {
        QCOMPARE(m_form->Command(QStringLiteral("Pravopis1"))->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(m_form->Command(QStringLiteral("Pravopis1"))->text(), QStringLiteral("&Pravopis..."));
        // Each of the three starts a check of the active document.
        for (const char *how : {"F7", "Pravopis1", "SpellButton"}) {
            TRxRichEdit *e = newDocument(QStringLiteral("Dnes je prilis teplo."), 0);
            if (qstrcmp(how, "F7") == 0)
                QTest::keyClick(e, Qt::Key_F7);
            else
                m_form->Command(QString::fromLatin1(how))->trigger();
            // The first check of the session waits for the dictionaries to load.
            QTRY_VERIFY2(dialogShown(), how);
            QCOMPARE(e->SelText(), QStringLiteral("prilis"));
            dialog()->CancelButton->click();
            QVERIFY(!dialogShown());
        }
        // With no document, nothing happens.
        while (m_form->PageControl1()->PageCount() > 0)
            delete m_form->PageControl1()->Pages(0);
        QVERIFY(!m_form->ActiveEditor());
        m_form->SpellButtonClick();
        QVERIFY(!dialogShown());
        QVERIFY(m_boxes.isEmpty());
    }

    void checkADocument()
    {
        TRxRichEdit *e = newDocument(QStringLiteral("Dnes je prilis teplo a pekne, pekne a kvrdlikov, zitra taky."), 0);
        m_form->SpellButtonClick();
        QTRY_VERIFY(dialogShown());
        QCOMPARE(e->SelText(), QStringLiteral("prilis"));
        QCOMPARE(dialog()->InfoMsg->text(), QStringLiteral("Neznáme slovo"));
        QCOMPARE(dialog()->Misspelling->EditedText(), QStringLiteral("prilis"));
        pickSuggestion(QStringLiteral("příliš"));
        dialog()->ChangeButton->click();
        QCOMPARE(e->Text(), QStringLiteral("Dnes je příliš teplo a pekne, pekne a kvrdlikov, zitra taky."));
        QCOMPARE(e->SelText(), QStringLiteral("pekne"));
        dialog()->SkipAllButton->click(); // the second one passes too
        QCOMPARE(e->SelText(), QStringLiteral("kvrdlikov"));
        dialog()->AddButton->click();
        TRegistry reg(HKEY_LOCAL_MACHINE);
        QVERIFY(reg.OpenKey(ProofingCustomDictionariesKey(), false));
        const QString dict = reg.ReadString(QStringLiteral("1"));
        QVERIFY(dict.startsWith(m_session->env().configDir()));
        QVERIFY(TestEnv::readFile(dict).contains("kvrdlikov"));
        QCOMPARE(e->SelText(), QStringLiteral("zitra"));
        dialog()->CancelButton->click();
        QVERIFY(!dialogShown());
        QCOMPARE(e->Text(), QStringLiteral("Dnes je příliš teplo a pekne, pekne a kvrdlikov, zitra taky."));
        QVERIFY(e->Modified());

        // A clean text, and the caret at the end, never show the dialog.
        newDocument(QStringLiteral("Dnes je teplo."), 0);
        m_form->SpellButtonClick();
        QVERIFY(!dialogShown());
        newDocument(QStringLiteral("Dnes je prilis teplo."), 21);
        m_form->SpellButtonClick();
        QVERIFY(!dialogShown());
        QVERIFY(m_boxes.isEmpty());
    }

    // The custom dictionary keeps every byte the user stored: its words are read in the
    // file's own form, and "Přidat" appends the new word in that form and line ending.
    void customDictionaryKeepsItsBytes_data() { CustomDictFixtures::addRows(); }
    void customDictionaryKeepsItsBytes()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(QByteArray, expected);
        const QString dict = TestEnv::writeFile(CustomDictFixtures::dictionaryPath(m_session->env()), dictionary);
        TRxRichEdit *e = newDocument(QString(), 0);
        // Typed as the user types it (the test library's own typing knows no accented letters).
        for (QChar c : CodePage::decode(CustomDictFixtures::document(), 1250).trimmed())
            if (c.unicode() < 0x80)
                QTest::keyClick(e, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(e->Text(), CodePage::decode(CustomDictFixtures::document(), 1250).trimmed());
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_F7);
        QTRY_VERIFY(dialogShown());
        QCOMPARE(e->SelText(), CustomDictFixtures::newWord()); // the stored words passed
        QTest::mouseClick(dialog()->AddButton, Qt::LeftButton);
        QTRY_VERIFY(!dialogShown());
        QCOMPARE(TestEnv::readFile(dict), expected);
        // Checked again, the document passes and the file stays.
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_F7);
        QVERIFY(!dialogShown());
        QCOMPARE(TestEnv::readFile(dict), expected);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    }

    // F7 with a custom dictionary of a million words: the window answers while it loads.
    void largeCustomDictionary_data() { LargeDictionary::addRows(); }
    void largeCustomDictionary()
    {
        QFETCH(QString, during);
        QString dict;
        const LargeDictionary::Program program = startWithLargeDictionary(LargeDictionary::text(), dict);
        QVERIFY(m_form);
        const QPointer<TMainForm> form = m_form;
        LargeDictionary::run(program, during, dict);
        if (!form)
            m_form = nullptr;
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    }

    // A word whose suggestions take long: the dialog shows it at once and the window answers
    // while they come.
    void slowSuggestions_data() { LargeDictionary::addSuggestionRows(); }
    void slowSuggestions()
    {
        QFETCH(QString, action);
        QString dict;
        const LargeDictionary::Program program = startWithLargeDictionary(LargeDictionary::slowText(), dict);
        QVERIFY(m_form);
        const QPointer<TMainForm> form = m_form;
        LargeDictionary::runSuggestions(program, action);
        if (!form)
            m_form = nullptr;
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    }

    void closingTheCheckedDocument()
    {
        TRxRichEdit *first = newDocument(QStringLiteral("Dnes je prilis teplo."), 0);
        TTabSheet *firstTab = m_form->ActiveDocument();
        TRxRichEdit *second = newDocument(QStringLiteral("Zitra bude zima."), 0);
        m_form->PageControl1()->SetActivePage(firstTab);
        QCOMPARE(m_form->ActiveEditor(), first);
        m_form->SpellButtonClick();
        QTRY_VERIFY(dialogShown());
        delete firstTab; // the tab closes while the dialog waits
        QVERIFY(!dialogShown());
        QVERIFY(!m_form->Speller()->Checking());
        dialog()->CancelButtonClick();
        dialog()->ChangeButtonClick();

        m_form->PageControl1()->SetActivePage(m_form->PageControl1()->Pages(m_form->PageControl1()->PageCount() - 1));
        QCOMPARE(m_form->ActiveEditor(), second);
        // The user comes back to the window the dialog had been over.
        m_form->activateWindow();
        QTRY_VERIFY(m_form->isActiveWindow());
        QTest::keyClick(second, Qt::Key_F7);
        QVERIFY(dialogShown());
        QCOMPARE(second->SelText(), QStringLiteral("Zitra"));
        dialog()->CancelButton->click();
        QVERIFY(m_boxes.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstMainFormSpell)
#include "tst_mainform_spell.moc"
