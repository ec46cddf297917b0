/*
 * Holds the rows of a name/value grid as a flat two-column table model, with extra roles for the
 * read-only flag, the edit style and the pick list. Every row access goes through at, which throws
 * std::out_of_range for a position outside 0 to count()-1. Value changes, added rows and deleted
 * rows emit stringsChange. Changes to the flag, style or pick list emit only dataChanged across
 * the row. Name lookups ignore case, and the first match wins.
 */
#include "profiles/valuelistrows.h"

#include "profiles/rownameerror.h"

#include <stdexcept>

ValueListRows::ValueListRows(QObject* parent) : QAbstractTableModel(parent) {}

const ValueListRows::Row& ValueListRows::at(int row) const
{
    if (row < 0 || row >= count())
        throw std::out_of_range("ValueListRows: no such row");
    return m_rows[static_cast<std::size_t>(row)];
}

const QString& ValueListRows::name(int row) const
{
    return at(row).name;
}

const QString& ValueListRows::value(int row) const
{
    return at(row).value;
}

bool ValueListRows::readOnly(int row) const
{
    return at(row).readOnly;
}

ValueListRows::EditStyle ValueListRows::style(int row) const
{
    return at(row).style;
}

const QStringList& ValueListRows::pickList(int row) const
{
    return at(row).pickList;
}

// Linear scan: with rows "Size" and "size", findRow("SIZE") gives 0.
int ValueListRows::findRow(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (QString::compare(m_rows[static_cast<std::size_t>(i)].name, name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString ValueListRows::valueOf(const QString& name) const
{
    const int row = findRow(name);
    return row < 0 ? QString() : value(row);
}

bool ValueListRows::setValueOf(const QString& name, const QString& value)
{
    const int row = findRow(name);
    if (row < 0)
        return false;
    setValue(row, value);
    return true;
}

// The view is told before and after the push, so it sees the new row appear at the position
// count() had. The new row is editable, typed and has no pick list.
int ValueListRows::appendRow(const QString& name, const QString& value)
{
    if (name.contains(QLatin1Char('=')))
        throw RowNameError(name);
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(Row{name, value, false, EditStyle::Simple, {}});
    endInsertRows();
    Q_EMIT stringsChange();
    return row;
}

void ValueListRows::deleteRow(int row)
{
    // Called only to throw on a bad position before beginRemoveRows is told of a row that does not
    // exist.
    at(row);
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    Q_EMIT stringsChange();
}

void ValueListRows::setValue(int row, const QString& value)
{
    // Setting the value a row already has emits nothing, so stringsChange follows only real
    // changes.
    if (at(row).value == value)
        return;
    m_rows[static_cast<std::size_t>(row)].value = value;
    // Only the value cell changed, so dataChanged covers column 1 alone.
    const QModelIndex cell = index(row, 1);
    Q_EMIT dataChanged(cell, cell);
    Q_EMIT stringsChange();
}

void ValueListRows::setReadOnly(int row, bool readOnly)
{
    // Same bounds check as deleteRow. Property setters emit no stringsChange, since no name or
    // value changes.
    at(row);
    m_rows[static_cast<std::size_t>(row)].readOnly = readOnly;
    propsChanged(row);
}

void ValueListRows::setEditStyle(int row, EditStyle style)
{
    at(row);
    m_rows[static_cast<std::size_t>(row)].style = style;
    propsChanged(row);
}

void ValueListRows::setPickList(int row, const QStringList& items)
{
    at(row);
    m_rows[static_cast<std::size_t>(row)].pickList = items;
    propsChanged(row);
}

void ValueListRows::propsChanged(int row)
{
    // A row's properties feed the roles and flags of its cells, so both columns are reported.
    Q_EMIT dataChanged(index(row, 0), index(row, 1));
}

int ValueListRows::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the table flat.
    return parent.isValid() ? 0 : count();
}

int ValueListRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

namespace {

// The volume row keeps the design's name "Volumn", by which profiles and the editor find it; the grid shows
// the word spelt right.
QString shownName(const QString& name)
{
    return name == QLatin1String("Volumn") ? QStringLiteral("Volume") : name;
}

} // namespace

QVariant ValueListRows::data(const QModelIndex& index, int role) const
{
    // An invalid index gives an empty QVariant for every role.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The display role shows "Volume" for "Volumn", while the edit role keeps the stored name
        // that lookups use.
        return index.column() == 0 ? shownName(row.name) : row.value;
    case Qt::EditRole:
        return index.column() == 0 ? row.name : row.value;
    case ReadOnlyRole:
        return row.readOnly;
    case EditStyleRole:
        return static_cast<int>(row.style);
    case PickListRole:
        return row.pickList;
    default:
        return {};
    }
}

bool ValueListRows::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only an edit of the value column in an editable cell is written; anything else returns false
    // and changes nothing.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != 1 ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    setValue(index.row(), value.toString());
    return true;
}

Qt::ItemFlags ValueListRows::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    // Names can be neither edited nor selected.
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    const Row& row = at(index.row());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only flag blocks typing; a pick list can still be chosen from.
    if (row.style == EditStyle::PickList || !row.readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}
