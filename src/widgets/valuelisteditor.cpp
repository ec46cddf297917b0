/*
 * Draws and edits a two-column grid of rows. A private delegate paints every cell and picks an
 * editor per row. The view keeps the value column current, handles dragging the column line
 * itself, and repaints on focus and current-row changes so the name cells' colours follow. The
 * delegate asks the grid for its current row and focus while painting, so colours depend on the
 * view's state at that moment. The model's roles say whether a row is read-only or a pick list and
 * which items it offers.
 */
#include "widgets/valuelisteditor.h"

#include "profiles/valuelistrows.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdlib>

namespace {

const QColor kSilver(192, 192, 192);
const QColor kFocusBlue(49, 106, 197);
constexpr int kTextInset = 2;
constexpr int kArrowWidth = 14;
constexpr int kMinColumnWidth = 16;

// Painting, editor creation and greying all read the edit-style role per index, so the model
// decides each row's kind.
bool isPickList(const QModelIndex& index)
{
    return index.data(ValueListRows::EditStyleRole).toInt() == static_cast<int>(ValueListRows::EditStyle::PickList);
}

// The grid's cell drawing: name cells on the button face, value cells on the window colour, and the rules for
// read-only values, the current cell and the current row's name.
class CellDelegate final : public QStyledItemDelegate
{
public:
    explicit CellDelegate(ValueListEditor* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& palette = m_grid->palette();
        // Compared by row, because the current index always sits in the value column while the
        // highlight belongs to the name cell.
        const bool current = index.row() == m_grid->currentRow();
        QColor text = Qt::black;
        QColor background = palette.color(QPalette::Base);
        if (index.column() == 0) {
            background = ValueListEditor::buttonFace();
            // The current row's name turns blue only while the grid or a cell editor has focus;
            // otherwise it takes the base colour rather than the button face.
            if (current)
                background = m_grid->hasInputFocus() ? kFocusBlue : palette.color(QPalette::Base);
        } else if (index.data(ValueListRows::ReadOnlyRole).toBool() && !isPickList(index)) {
            text = kSilver;
        }

        painter->save();
        painter->fillRect(option.rect, background);
        // The clip keeps long text from spilling into the neighbouring cell.
        painter->setClipRect(option.rect);
        QRect textRect = option.rect.adjusted(kTextInset, kTextInset, 0, 0);
        // The arrow's width is reserved at the right of a pick-list value, so the text never runs
        // under the arrow.
        if (index.column() == 1 && isPickList(index)) {
            textRect.setRight(textRect.right() - kArrowWidth);
            drawArrow(painter, option);
        }
        painter->setFont(option.font);
        painter->setPen(text);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Name cells never edit: with no editor returned, they cannot be typed into.
        if (index.column() != 1)
            return nullptr;
        if (isPickList(index)) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            combo->addItems(index.data(ValueListRows::PickListRole).toStringList());
            // A choice counts at once, as the drop-down list closes.
            connect(combo, &QComboBox::activated, this,
                    [this, combo] { const_cast<CellDelegate*>(this)->commitData(combo); });
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString value = index.data(Qt::EditRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A value that is no item (a custom video size, say) still shows.
            combo->setPlaceholderText(value);
            // The match ignores case. With no match the index stays -1, so the combo shows the
            // placeholder with the current value and no item chosen.
            int found = -1;
            for (int i = 0; i < combo->count() && found < 0; ++i) {
                if (QString::compare(combo->itemText(i), value, Qt::CaseInsensitive) == 0)
                    found = i;
            }
            combo->setCurrentIndex(found);
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(value);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // With no item chosen the model keeps its value, so an unmatched custom value survives
            // opening and closing the list.
            if (combo->currentIndex() >= 0)
                model->setData(index, combo->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, edit->text());
        }
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

private:
    void drawArrow(QPainter* painter, const QStyleOptionViewItem& option) const
    {
        QStyleOption arrow;
        arrow.initFrom(m_grid);
        // The arrow box is the cell's rightmost 14 pixels, inset 3 on each side, which leaves an
        // arrow 8 pixels wide.
        arrow.rect = QRect(option.rect.right() - kArrowWidth + 1, option.rect.top(), kArrowWidth, option.rect.height())
                         .adjusted(3, 5, -3, -5);
        arrow.palette.setColor(QPalette::ButtonText, QColor(0x16, 0x35, 0x64));
        m_grid->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, m_grid);
    }

    ValueListEditor* m_grid;
};

} // namespace

ValueListEditor::ValueListEditor(QWidget* parent) : QTableView(parent)
{
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The minimum is lowered first, so the 18-pixel default set next (17 for the row plus 1 for
    // the grid line) is not held up by a larger minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kLineWidth);
    horizontalHeader()->setMinimumSectionSize(kMinColumnWidth);
    // The value column fills the remaining width; only the name column's width is set or dragged.
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged opens the editor as soon as a value cell becomes current, so moving with the
    // keys starts editing at once.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // With this off, Tab leaves the grid instead of stepping between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    // Mouse tracking makes mouseMoveEvent run with no button held, so the cursor can change over
    // the column line.
    viewport()->setMouseTracking(true);
}

void ValueListEditor::setRows(ValueListRows* rows)
{
    // Cuts every connection from the old rows to this grid, so the old rows' signals no longer
    // reach it.
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = rows;
    setModel(rows);
    if (rows) {
        connect(rows, &ValueListRows::stringsChange, this, &ValueListEditor::stringsChange);
        // Each new model resets the name column to its default width, undoing any earlier drag.
        setColumnWidth(0, kNameWidth);
    }
}

QColor ValueListEditor::buttonFace()
{
    // The application's colour: a style sheet that whitens the grid's own palette leaves it alone.
    return QApplication::palette().color(QPalette::Button);
}

int ValueListEditor::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool ValueListEditor::hasInputFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    // isAncestorOf covers an open cell editor, which lives inside the grid.
    return focus && (focus == this || isAncestorOf(focus));
}

void ValueListEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The name column is fixed: the value cell of the row becomes current instead.
    if (current.isValid() && current.column() == 0 && model()) {
        // Moves to column 1 of the same row and returns. The nested currentChanged call then
        // passes the check and does the base work and repaint.
        setCurrentIndex(model()->index(current.row(), 1));
        return;
    }
    QTableView::currentChanged(current, previous);
    // The name cells of both rows change colour.
    viewport()->update();
}

bool ValueListEditor::onColumnLine(const QPoint& position) const
{
    // True within 2 pixels of the name column's right edge, for example x from 158 to 162 at the
    // default width of 160. Always false with no rows set.
    return m_rows && std::abs(position.x() - columnWidth(0)) <= 2;
}

void ValueListEditor::mousePressEvent(QMouseEvent* event)
{
    // Emitted before anything else, even when the press starts a column drag.
    Q_EMIT mouseDown();
    if (event->button() == Qt::LeftButton && onColumnLine(event->position().toPoint())) {
        // The press is swallowed, so the base view neither moves the current cell nor starts an
        // edit.
        m_resizing = true;
        return;
    }
    QTableView::mousePressEvent(event);
}

void ValueListEditor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (m_resizing) {
        setColumnWidth(0,
                       std::clamp(position.x(), kMinColumnWidth, std::max(kMinColumnWidth, width() - kMinColumnWidth)));
        return;
    }
    viewport()->setCursor(onColumnLine(position) ? Qt::SplitHCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

void ValueListEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_resizing) {
        // The release ends the drag and is not passed on, matching the swallowed press.
        m_resizing = false;
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void ValueListEditor::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Repaints so the current row's name switches between blue and the base colour.
    viewport()->update();
}

void ValueListEditor::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Repaints so the current row's name loses its blue when focus leaves the grid and its
    // editors.
    viewport()->update();
}

void ValueListEditor::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // With no rows set or none in the model, a blank row is drawn over the empty view after the
    // base painting.
    if (!m_rows || m_rows->count() == 0)
        paintBlankRow();
}

void ValueListEditor::paintBlankRow()
{
    QPainter painter(viewport());
    // Without rows the default name width is used, keeping the blank row's split where a new model
    // would put it.
    const int nameWidth = m_rows ? columnWidth(0) : kNameWidth;
    const QRect name(0, 0, nameWidth - kLineWidth, kRowHeight);
    const QRect value(nameWidth, 0, viewport()->width() - nameWidth - kLineWidth, kRowHeight);
    painter.fillRect(name, buttonFace());
    painter.fillRect(value, palette().color(QPalette::Base));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Uses the style's grid-line colour, so these lines match the ones the table draws between
    // real rows.
    painter.setPen(
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    // At the default width the vertical line runs at x 159 from y 0 to 17, meeting the horizontal
    // line drawn at y 17.
    painter.drawLine(name.topRight() + QPoint(1, 0), name.bottomRight() + QPoint(1, 1));
    painter.drawLine(0, kRowHeight, viewport()->width(), kRowHeight);
}
