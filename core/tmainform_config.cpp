// The main window's settings in orvane.ini: the start-up reading and the form storage of
// section "Global" with the recent-files list and the tool-bar layout.
#include "tmainform.h"

#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "shortcuts.h"
#include "startupconfig.h"
#include "tfilepanel.h"
#include "tformstorage.h"
#include "tftppanel.h"
#include "tmrumanager.h"
#include "tspeedbar.h"
#include "tspeedbarstorage.h"
#include "tstatusbar.h"
#include "vclvalues.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSplitter>

void TMainForm::ReadConfiguration()
{
    TStartupConfig config;
    // A first-run write that fails raises here; what was read before it is kept below.
    struct Apply {
        TMainForm *form;
        TStartupConfig &c;
        ~Apply()
        {
            form->m_start.FFirstRun = c.FFirstRun;
            form->m_documents.FTemplateHead = c.FTemplateHead;
            form->m_documents.FTemplateFoot = c.FTemplateFoot;
        }
    } apply{this, config};
    ReadStartupConfig(INIFileName(), GetProductVersion(), config);
    m_options = config.Options;
    if (QAction *tray = Command(QStringLiteral("mmENDTRAY")))
        tray->setShortcut(ShortCutToKeySequence(m_options.TrayHotKey));
    if (config.File.refused())
        MsgBox::error(StoredFile::RefusalText(INIFileName(), config.File), this);
}

void TMainForm::BindFormStorage()
{
    m_storage.RecentMenu = new TMRUManager(this);
    m_storage.RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    m_storage.RecentMenu->setRecentMenu(Menu(QStringLiteral("ZnovuItem")));
    connect(m_storage.RecentMenu, &TMRUManager::Click, this, Guarded(this, &TMainForm::RecentMenuClick));

    m_storage.FormStorage1 = new TFormStorage(this);
    m_storage.FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    m_storage.FormStorage1->IniFileName = INIFileName();
    m_storage.FormStorage1->IniSection = QStringLiteral("Global");
    m_storage.FormStorage1->FormClassName = QStringLiteral("TMainForm");
    // Coming back from the tray keeps what this run changed.
    m_storage.FormStorage1->ReadOnFirstShowOnly = true;
    m_storage.FormStorage1->addLinked(m_storage.RecentMenu);
    if (m_frame.ToolBar)
        m_storage.FormStorage1->addLinked(new TSpeedBarStorage(m_frame.ToolBar));

    // Controls are looked up by name when the section is read or written, so areas built
    // after this step (file panel, FTP page, special characters) take part as well.
    auto widget = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    auto visible = [this, widget](const char *name) {
        m_storage.FormStorage1->addBoolean(
            QLatin1String(name) + QStringLiteral("_Visible"),
            [widget, name] {
                QWidget *w = widget(name);
                return w && !w->isHidden();
            },
            [widget, name](bool v) {
                if (QWidget *w = widget(name))
                    w->setVisible(v);
            });
    };
    auto checked = [this](const char *name) {
        m_storage.FormStorage1->addBoolean(
            QLatin1String(name) + QStringLiteral("_Checked"),
            [this, name] {
                QAction *a = Command(QLatin1String(name));
                return a && a->isChecked();
            },
            [this, name](bool v) {
                if (QAction *a = Command(QLatin1String(name)))
                    a->setChecked(v);
            });
    };
    auto extent = [this, widget](const char *name, const char *property, Qt::Orientation o) {
        m_storage.FormStorage1->addExtent(QLatin1String(name) + QLatin1Char('_') + QLatin1String(property),
                                          [widget, name] { return widget(name); }, o);
    };

    visible("StatusBar");
    checked("internm1");
    checked("interni");
    checked("ToolBarItem");
    checked("mmStatusBar");
    checked("FilerItem");
    checked("HTMLpanel1");
    checked("WrapItem1");
    extent("Panel3", "Height", Qt::Vertical);
    extent("pnlLevy", "Width", Qt::Horizontal);
    visible("scrbSPEC");
    checked("itemSPEC");
    extent("FilterCombo1", "Width", Qt::Horizontal);
    m_storage.FormStorage1->addString(
        QStringLiteral("FilterCombo1_Filter"),
        [this] {
            return m_side.FilePanel && m_side.FilePanel->FilterCombo1 ? m_side.FilePanel->FilterCombo1->Filter()
                                                                      : QString();
        },
        [this](const QString &filter) {
            // Restoring the list selects its first entry and runs the box's change handler,
            // so the mask label, the listing and the dialogs follow the stored list. The list
            // is stored as shown, so the built-in entries that a session in another language
            // wrote read in this session's language.
            if (!m_side.FilePanel || !m_side.FilePanel->FilterCombo1 || filter.isEmpty())
                return;
            m_side.FilePanel->FilterCombo1->SetFilter(
                FileFilterInLanguage(filter, DefaultFileFilter(), DefaultFileFilterInEveryLanguage()));
            m_side.FilePanel->FilterCombo1Change();
        });
    visible("pnlLevy");
    visible("pnlZalozky");
    // The template editor's colours are kept as the stored colour numbers (clWindow and
    // clWindowText by default), so a system colour stays a system colour.
    m_storage.FormStorage1->addInteger(
        QStringLiteral("editvzor2_Color"),
        [this] {
            const QVariant v = m_hidden.editvzor2 ? m_hidden.editvzor2->property("TColor") : QVariant();
            return v.isValid() ? v.toInt() : int(0xFF000005);
        },
        [this](int v) {
            if (!m_hidden.editvzor2)
                return;
            m_hidden.editvzor2->setProperty("TColor", v);
            m_hidden.editvzor2->SetColor(TColorToQColor(TColor(v), m_hidden.editvzor2->palette()));
        });
    m_storage.FormStorage1->addFont(
        QStringLiteral("editvzor2_Font"),
        [this] {
            if (!m_hidden.editvzor2)
                return TFontRecord();
            const QVariant c = m_hidden.editvzor2->property("TFontColor");
            return RecordFromFont(m_hidden.editvzor2->font(), c.isValid() ? TColor(c.toInt()) : TColor(0xFF000008));
        },
        [this](const TFontRecord &f) {
            if (!m_hidden.editvzor2)
                return;
            m_hidden.editvzor2->setProperty("TFontColor", int(f.Color));
            m_hidden.editvzor2->setFont(FontFromRecord(f));
            m_hidden.fontSettled = true;
        });
    m_storage.FormStorage1->addStrings(
        QStringLiteral("edtQuickFind_Items"),
        [this] {
            QStringList items;
            if (auto *box = findChild<QComboBox *>(QStringLiteral("edtQuickFind")))
                for (int i = 0; i < box->count(); ++i)
                    items << box->itemText(i);
            return items;
        },
        [this](const QStringList &items) {
            if (auto *box = findChild<QComboBox *>(QStringLiteral("edtQuickFind"))) {
                box->clear();
                box->addItems(items);
            }
        });
    // The FTP panel is made on its page's first show: until then its panes keep the heights
    // read, and with none read are written as the panel would lay them out.
    for (const char *name : {"pnl_FTPlog", "pnlDIRFTP"})
        m_storage.FormStorage1->addExtent(
            QLatin1String(name) + QStringLiteral("_Height"),
            [this, name]() -> QWidget * {
                return m_pages.FtpPanel ? m_pages.FtpPanel->findChild<QWidget *>(QLatin1String(name)) : nullptr;
            },
            Qt::Vertical, {}, [this, name] { return FtpPaneHeight(name); });
    m_storage.FormStorage1->addString(
        QStringLiteral("lblIndent_Caption"),
        [this] { return m_hidden.lblIndent ? m_hidden.lblIndent->text() : QString(); },
        [this](const QString &v) {
            if (m_hidden.lblIndent)
                m_hidden.lblIndent->setText(v);
        });
    extent("DriveComboBox1", "Width", Qt::Horizontal);
    m_storage.FormStorage1->addBoolean(
        QStringLiteral("tblFiler_MultiLine"), [this] { return m_side.tblFiler && m_side.tblFiler->MultiLine(); },
        [this](bool v) {
            if (m_side.tblFiler)
                m_side.tblFiler->SetMultiLine(v);
        });
    m_storage.FormStorage1->addString(
        QStringLiteral("tblFiler_TabPosition"),
        [this] {
            return m_side.tblFiler && m_side.tblFiler->TabPosition() == TPageControl::tpBottom
                       ? QStringLiteral("tpBottom")
                       : QStringLiteral("tpTop");
        },
        [this](const QString &v) {
            if (m_side.tblFiler)
                m_side.tblFiler->SetTabPosition(v == QLatin1String("tpTop") ? TPageControl::tpTop
                                                                            : TPageControl::tpBottom);
        });
}

void TMainForm::AddRecentFile(const QString &path)
{
    if (m_storage.RecentMenu)
        m_storage.RecentMenu->Add(path);
}

void TMainForm::RecentMenuClick(const QString &fileName)
{
    if (QFileInfo::exists(fileName)) {
        OpenFile(fileName);
        UpdateMenus();
    } else {
        MsgBox::error(tr("Soubor %1 neexistuje.").arg(fileName), this);
    }
}
