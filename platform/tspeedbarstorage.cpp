/*
 * Saves and restores the tool bar's docking side and which of its items are shown, in one ini
 * section, and offers a dialog of check boxes for the same choice. LoadFrom reads Position and
 * moves the bar, then matches each stored "name,left,top" entry to the bar's items and turns every
 * item on or off. SaveTo rewrites the section from scratch and numbers the shown items as Button1
 * and onward, with positions computed from the fixed button size. The dialog pairs each action
 * with its list item, so accept applies every check box in one pass.
 */
#include "tspeedbarstorage.h"

#include "guarded.h"
#include "storedlist.h"
#include "tinifile.h"
#include "tspeedbar.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only bottom, left and right get their own name; any other area, such as no area at all, is
// stored as "alTop".
const char *positionName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea: return "alBottom";
    case Qt::LeftToolBarArea: return "alLeft";
    case Qt::RightToolBarArea: return "alRight";
    default: return "alTop";
    }
}

// Matching is case-sensitive, and an unknown or empty name falls back to the top, so a damaged
// Position value never leaves the bar without a side.
Qt::ToolBarArea areaOf(const QString &name)
{
    if (name == QLatin1String("alBottom"))
        return Qt::BottomToolBarArea;
    if (name == QLatin1String("alLeft"))
        return Qt::LeftToolBarArea;
    if (name == QLatin1String("alRight"))
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

// An item is stored under its action's objectName; loading compares these names without regard to
// case.
QString itemName(QAction *a)
{
    return a->objectName();
}

} // namespace

void TSpeedBarStorage::LoadFrom(TIniFile &ini, const QString &section)
{
    const TIniReadScope scope(ini);
    // Whether Count is present decides if anything is loaded at all, so a section that was never
    // written leaves the bar exactly as it was built.
    if (!m_bar || !ini.ValueExists(section, QStringLiteral("Count")))
        return;
    // Only a bar docked in a QMainWindow is moved, and addToolBar is called only when the stored
    // side differs from the current one.
    if (auto *window = qobject_cast<QMainWindow *>(m_bar->parentWidget())) {
        const Qt::ToolBarArea area = areaOf(ini.ReadString(section, QStringLiteral("Position"), QStringLiteral("alTop")));
        if (window->toolBarArea(m_bar) != area)
            window->addToolBar(area, m_bar);
    }
    struct Placed {
        QAction *action;
        int left, top;
    };
    QList<Placed> placed;
    const QList<QAction *> all = m_bar->AllItems();
    const QStringList buttons =
        ReadStoredList(ini.ReadSection(section), QStringLiteral("Button"), 1,
                       StoredListCount(ini.ReadString(section, QStringLiteral("Count"), QString())),
                       [&](const QString &key) { return ini.ReadString(section, key, QString()); });
    for (const QString &button : buttons) {
        const QStringList parts = button.split(QLatin1Char(','));
        // An entry with any other number of comma-separated parts, such as "FileOpen,27" or a name
        // that itself holds a comma, is skipped.
        if (parts.size() != 3)
            continue;
        // The name is trimmed before the comparison and the first item that matches wins; a name
        // that no item has is dropped.
        const auto it = std::find_if(all.begin(), all.end(), [&](QAction *a) {
            return itemName(a).compare(parts[0].trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (it != all.end())
            placed.append({*it, parts[1].trimmed().toInt(), parts[2].trimmed().toInt()});
    }
    // Every item is set, not just the listed ones: an item absent from the stored list is taken
    // off the bar, even one added to the program after the save.
    for (QAction *a : all)
        m_bar->SetOnBar(a, std::any_of(placed.begin(), placed.end(), [a](const Placed &p) { return p.action == a; }));
}

void TSpeedBarStorage::SaveTo(TIniFile &ini, const QString &section)
{
    if (!m_bar)
        return;
    // The section is erased first so that Button keys beyond the new Count, left over from an
    // earlier and longer save, do not remain.
    ini.EraseSection(section);
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    if (auto *window = qobject_cast<QMainWindow *>(m_bar->parentWidget()))
        area = window->toolBarArea(m_bar);
    const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
    ini.WriteString(section, QStringLiteral("Position"), QLatin1String(positionName(area)));
    // Width holds the bar's thickness, which is its width on a side and its height at the top or
    // bottom.
    ini.WriteInteger(section, QStringLiteral("Width"), vertical ? m_bar->width() : m_bar->height());
    ini.WriteInteger(section, QStringLiteral("Version"), 1);
    ini.WriteInteger(section, QStringLiteral("PixelsPerInch"), m_bar->logicalDpiY());
    ini.WriteInteger(section, QStringLiteral("BtnWidth"), BtnWidth);
    ini.WriteInteger(section, QStringLiteral("BtnHeight"), BtnHeight);
    QList<QAction *> onBar;
    for (QAction *a : m_bar->AllItems())
        if (m_bar->IsOnBar(a))
            onBar.append(a);
    ini.WriteInteger(section, QStringLiteral("Count"), int(onBar.size()));
    for (int i = 0; i < onBar.size(); ++i) {
        // The offset runs along the bar. For i = 2 on a horizontal bar the entry is "name,51,3",
        // since 3 + 2*24 = 51; on a vertical bar it is "name,3,49", since 3 + 2*23 = 49.
        const int along = Offset + i * BtnWidth;
        ini.WriteString(section, QStringLiteral("Button%1").arg(i + 1),
                        QStringLiteral("%1,%2,%3")
                            .arg(itemName(onBar[i]))
                            .arg(vertical ? Offset : along)
                            .arg(vertical ? Offset + i * BtnHeight : Offset));
    }
}

TSpeedBarSetupDialog::TSpeedBarSetupDialog(TSpeedBar *bar, QWidget *parent) : QDialog(parent), m_bar(bar)
{
    setWindowTitle(tr("Přizpůsobit panel nástrojů"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Zaškrtnutá tlačítka se zobrazí na panelu nástrojů:"), this));
    auto *pages = new QTabWidget(this);
    // Every section's tab in sight, in either language: the window is as wide as its tabs.
    pages->tabBar()->setUsesScrollButtons(false);
    pages->tabBar()->setElideMode(Qt::ElideNone);
    layout->addWidget(pages);
    for (const QString &section : bar->Sections()) {
        auto *list = new QListWidget(pages);
        for (QAction *a : bar->SectionItems(section)) {
            QString caption = a->text();
            // Mnemonic markers are removed, so "&Open" is listed as "Open".
            caption.remove(QLatin1Char('&'));
            auto *item = new QListWidgetItem(a->icon(), caption, list);
            // The items are checkable but not selectable.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(bar->IsOnBar(a) ? Qt::Checked : Qt::Unchecked);
            // Keeping the action with its list item lets accept apply the choice without searching
            // the bar again.
            m_items.append({a, item});
        }
        pages->addTab(list, section);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Storno"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, Guarded(this, &TSpeedBarSetupDialog::accept));
    connect(buttons, &QDialogButtonBox::rejected, this, Guarded(this, &TSpeedBarSetupDialog::reject));
    layout->addWidget(buttons);
}

void TSpeedBarSetupDialog::accept()
{
    // Every check state is applied before the dialog closes; Cancel goes through reject and
    // changes nothing.
    for (const auto &[action, item] : m_items)
        m_bar->SetOnBar(action, item->checkState() == Qt::Checked);
    QDialog::accept();
}
