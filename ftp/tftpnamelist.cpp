/*
 * Serves a list of names as a flat, one-column model: SetNames replaces the whole list inside a
 * model reset, and data answers each row from the stored names, giving every row except "." the
 * shared icon and image index.
 */
#include "tftpnamelist.h"

TFtpNameList::TFtpNameList(const QIcon &icon, int imageIndex, QObject *parent)
    : QAbstractListModel(parent), m_icon(icon), m_imageIndex(imageIndex)
{
}

void TFtpNameList::SetNames(const QStringList &names)
{
    beginResetModel();
    m_names = names;
    endResetModel();
}

int TFtpNameList::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so any valid parent gets 0 and the model stays flat.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant TFtpNameList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return Caption;
    return {};
}

QVariant TFtpNameList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    const QString &name = m_names.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name;
    case Qt::DecorationRole:
        return name == QLatin1String(".") ? QVariant() : QVariant(m_icon);
    case Qt::UserRole:
        return name == QLatin1String(".") ? QVariant() : QVariant(m_imageIndex);
    default:
        return {};
    }
}
