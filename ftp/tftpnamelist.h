#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QStringList>

// The names of one listing as the rows of a view: the views of the FTP panel hold no item of
// their own per name, so a listing of hundreds of thousands of names is shown at once (the
// view lays out and paints only the rows in sight) and costs little more than the names.
//
// Every row but one named "." shows the list's image and carries its index in the panel's
// image list (Qt::UserRole); "." has neither.
class TFtpNameList : public QAbstractListModel
{
    Q_OBJECT
public:
    TFtpNameList(const QIcon &icon, int imageIndex, QObject *parent = nullptr);

    // Replaces the rows with these names, in order (the list shares the names' storage).
    void SetNames(const QStringList &names);
    void Clear() { SetNames({}); }
    const QStringList &Names() const { return m_names; }

    // The caption of the view's one column.
    QString Caption;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_names;
    QIcon m_icon;
    int m_imageIndex;
};
