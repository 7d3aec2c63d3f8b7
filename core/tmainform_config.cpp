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
#include "tmrumanager.h"
#include "tspeedbar.h"
#include "tspeedbarstorage.h"
#include "tstatusbar.h"
#include "vclvalues.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSplitter>

namespace {

// A widget's extent along its splitter (or its own size when it has no splitter).
int extentOf(const QWidget *w, Qt::Orientation o)
{
    return o == Qt::Horizontal ? w->width() : w->height();
}

void setExtent(QWidget *w, Qt::Orientation o, int value)
{
    if (value <= 0)
        return;
    if (auto *splitter = qobject_cast<QSplitter *>(w->parentWidget()); splitter && splitter->orientation() == o) {
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(w);
        int total = 0;
        for (int s : sizes)
            total += s;
        if (index < 0 || sizes.size() < 2 || total <= value)
            return;
        // The neighbour that follows (or precedes, for the last one) gives or takes the space.
        const int other = index + 1 < sizes.size() ? index + 1 : index - 1;
        sizes[other] += sizes[index] - value;
        sizes[index] = value;
        splitter->setSizes(sizes);
        return;
    }
    if (o == Qt::Horizontal)
        w->resize(value, w->height());
    else
        w->resize(w->width(), value);
}

} // namespace

void TMainForm::ReadConfiguration()
{
    TStartupConfig config;
    // A first-run write that fails raises here; what was read before it is kept below.
    struct Apply {
        TMainForm *form;
        TStartupConfig &c;
        ~Apply()
        {
            form->FFirstRun = c.FFirstRun;
            form->FTemplateHead = c.FTemplateHead;
            form->FTemplateFoot = c.FTemplateFoot;
        }
    } apply{this, config};
    ReadStartupConfig(INIFileName(), GetProductVersion(), config);
    m_options = config.Options;
    if (QAction *tray = Command(QStringLiteral("mmENDTRAY")))
        tray->setShortcut(ShortCutToKeySequence(m_options.TrayHotKey));
}

void TMainForm::BindFormStorage()
{
    RecentMenu = new TMRUManager(this);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    RecentMenu->setRecentMenu(Menu(QStringLiteral("ZnovuItem")));
    connect(RecentMenu, &TMRUManager::Click, this, Guarded(this, &TMainForm::RecentMenuClick));

    FormStorage1 = new TFormStorage(this);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->IniFileName = INIFileName();
    FormStorage1->IniSection = QStringLiteral("Global");
    FormStorage1->FormClassName = QStringLiteral("TMainForm");
    // Coming back from the tray keeps what this run changed.
    FormStorage1->ReadOnFirstShowOnly = true;
    FormStorage1->addLinked(RecentMenu);
    if (ToolBar)
        FormStorage1->addLinked(new TSpeedBarStorage(ToolBar));

    // Controls are looked up by name when the section is read or written, so areas built
    // after this step (file panel, FTP page, special characters) take part as well.
    auto widget = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    auto visible = [this, widget](const char *name) {
        FormStorage1->addBoolean(QLatin1String(name) + QStringLiteral("_Visible"),
                                 [widget, name] { QWidget *w = widget(name); return w && !w->isHidden(); },
                                 [widget, name](bool v) {
                                     if (QWidget *w = widget(name))
                                         w->setVisible(v);
                                 });
    };
    auto checked = [this](const char *name) {
        FormStorage1->addBoolean(QLatin1String(name) + QStringLiteral("_Checked"),
                                 [this, name] { QAction *a = Command(QLatin1String(name)); return a && a->isChecked(); },
                                 [this, name](bool v) {
                                     if (QAction *a = Command(QLatin1String(name)))
                                         a->setChecked(v);
                                 });
    };
    auto extent = [this, widget](const char *name, const char *property, Qt::Orientation o) {
        FormStorage1->addInteger(QLatin1String(name) + QLatin1Char('_') + QLatin1String(property),
                                 [widget, name, o] { QWidget *w = widget(name); return w ? extentOf(w, o) : 0; },
                                 [widget, name, o](int v) {
                                     if (QWidget *w = widget(name))
                                         setExtent(w, o, v);
                                 });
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
    FormStorage1->addString(
        QStringLiteral("FilterCombo1_Filter"),
        [this] { return FilePanel && FilePanel->FilterCombo1 ? FilePanel->FilterCombo1->Filter() : QString(); },
        [this](const QString &filter) {
            // Restoring the list selects its first entry and runs the box's change handler,
            // so the mask label, the listing and the dialogs follow the stored list. The list
            // is stored as shown, so the built-in entries that a session in another language
            // wrote read in this session's language.
            if (!FilePanel || !FilePanel->FilterCombo1 || filter.isEmpty())
                return;
            FilePanel->FilterCombo1->SetFilter(
                FileFilterInLanguage(filter, DefaultFileFilter(), DefaultFileFilterInEveryLanguage()));
            FilePanel->FilterCombo1Change();
        });
    visible("pnlLevy");
    visible("pnlZalozky");
    // The template editor's colours are kept as the stored colour numbers (clWindow and
    // clWindowText by default), so a system colour stays a system colour.
    FormStorage1->addInteger(QStringLiteral("editvzor2_Color"),
                             [this] {
                                 const QVariant v = editvzor2 ? editvzor2->property("TColor") : QVariant();
                                 return v.isValid() ? v.toInt() : int(0xFF000005);
                             },
                             [this](int v) {
                                 if (!editvzor2)
                                     return;
                                 editvzor2->setProperty("TColor", v);
                                 editvzor2->SetColor(TColorToQColor(TColor(v), editvzor2->palette()));
                             });
    FormStorage1->addFont(QStringLiteral("editvzor2_Font"),
                          [this] {
                              if (!editvzor2)
                                  return TFontRecord();
                              const QVariant c = editvzor2->property("TFontColor");
                              return RecordFromFont(editvzor2->font(), c.isValid() ? TColor(c.toInt()) : TColor(0xFF000008));
                          },
                          [this](const TFontRecord &f) {
                              if (!editvzor2)
                                  return;
                              editvzor2->setProperty("TFontColor", int(f.Color));
                              editvzor2->setFont(FontFromRecord(f));
                          });
    FormStorage1->addStrings(QStringLiteral("edtQuickFind_Items"),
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
    extent("pnl_FTPlog", "Height", Qt::Vertical);
    extent("pnlDIRFTP", "Height", Qt::Vertical);
    FormStorage1->addString(QStringLiteral("lblIndent_Caption"),
                            [this] { return lblIndent ? lblIndent->text() : QString(); },
                            [this](const QString &v) {
                                if (lblIndent)
                                    lblIndent->setText(v);
                            });
    extent("DriveComboBox1", "Width", Qt::Horizontal);
    FormStorage1->addBoolean(QStringLiteral("tblFiler_MultiLine"),
                             [this] { return tblFiler && tblFiler->MultiLine(); },
                             [this](bool v) {
                                 if (tblFiler)
                                     tblFiler->SetMultiLine(v);
                             });
    FormStorage1->addString(QStringLiteral("tblFiler_TabPosition"),
                            [this] {
                                return tblFiler && tblFiler->TabPosition() == TPageControl::tpBottom
                                           ? QStringLiteral("tpBottom")
                                           : QStringLiteral("tpTop");
                            },
                            [this](const QString &v) {
                                if (tblFiler)
                                    tblFiler->SetTabPosition(v == QLatin1String("tpTop") ? TPageControl::tpTop
                                                                                          : TPageControl::tpBottom);
                            });
}

void TMainForm::AddRecentFile(const QString &path)
{
    if (RecentMenu)
        RecentMenu->Add(path);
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
