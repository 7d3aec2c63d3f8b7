#pragma once

#include <QAction>
#include <QList>
#include <QString>
#include <QToolBar>

// The tool bar: its items belong to named sections; each item is on the bar or kept aside
// (the user can put it on the bar later). The bar shows its items section by section.
class TSpeedBar : public QToolBar
{
    Q_OBJECT
public:
    explicit TSpeedBar(QWidget *parent = nullptr);

    void AddSection(const QString &name);
    QStringList Sections() const;
    void AddItem(const QString &section, QAction *item, bool onBar);
    QList<QAction *> SectionItems(const QString &section) const;
    bool IsOnBar(QAction *item) const;
    void SetOnBar(QAction *item, bool onBar);
    // Every item of every section, in section order.
    QList<QAction *> AllItems() const;

signals:
    // A double click on the bar (customisation).
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    struct Item {
        QAction *action;
        bool onBar;
    };
    struct Section {
        QString name;
        QList<Item> items;
    };
    void rebuild();
    QList<Section> m_sections;
    // The sequence the bar shows now, in the form rebuild() computes (nullptr: a separator).
    QList<QAction *> m_shown;
};
