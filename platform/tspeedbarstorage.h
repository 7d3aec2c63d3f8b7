#pragma once

#include "tformstorage.h"

#include <QDialog>

class TSpeedBar;

// Stores the tool bar's layout through its form's storage, in the section
// "<section>\<form class>ToolBar": Position (the bar's side), Width (its thickness), Version,
// PixelsPerInch, BtnWidth, BtnHeight, Count and Button1.. ("name,left,top") for every item
// shown on the bar. Loading puts exactly the listed items on the bar, in the stored order;
// a section without Count leaves the bar as built.
class TSpeedBarStorage : public TLinkedStorage
{
public:
    explicit TSpeedBarStorage(TSpeedBar *bar) : m_bar(bar) {}

    QString sectionSuffix() const override { return QStringLiteral("ToolBar"); }
    void LoadFrom(TIniFile &ini, const QString &section) override;
    void SaveTo(TIniFile &ini, const QString &section) override;

    static constexpr int BtnWidth = 24;
    static constexpr int BtnHeight = 23;
    static constexpr int Offset = 3;

private:
    TSpeedBar *m_bar;
};

// The tool bar's customisation window: every item of every section with a check box that
// puts it on the bar or takes it off. OK applies the choice.
class TSpeedBarSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TSpeedBarSetupDialog(TSpeedBar *bar, QWidget *parent = nullptr);

    void accept() override;

private:
    TSpeedBar *m_bar;
    QList<QPair<QAction *, class QListWidgetItem *>> m_items;
};
