/*
 * Tests for a two-column name/value grid and the row list it shows, run with GoogleTest and Qt
 * Test. The fixture fills the rows with three kinds of row and attaches them to the grid.
 * Model-only tests call the rows directly. Widget tests show the grid, make a value cell current
 * and either inspect the editor opened there or grab the window and sample pixel colours at fixed
 * positions. Those positions rely on 18-pixel rows and a 160-pixel name column.
 */
#include "profiles/rownameerror.h"
#include "profiles/valuelistrows.h"
#include "widgets/valuelisteditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using EditStyle = ValueListRows::EditStyle;

// Text colour read-only values are expected to be drawn in; pixels are compared exactly, so any
// blending would fail the check.
const QColor kSilver(192, 192, 192);
// Fill expected for the current row's name cell once the grid has input focus.
const QColor kFocusBlue(49, 106, 197);

// Three rows, one of each kind: a pick list (read-only, as a profile's list rows are), a typed value and a
// fixed one.
class ValueListTest : public testing::Test
{
protected:
    // Row 0 is read-only but a pick list, row 1 is plain and editable, and row 2 is read-only and
    // plain. The height of 3 × 18 fits the three rows exactly, so no blank space shows below them.
    void SetUp() override
    {
        rows.appendRow("Codec", "B");
        rows.setReadOnly(0, true);
        rows.setEditStyle(0, EditStyle::PickList);
        rows.setPickList(0, {"A", "B", "C"});
        rows.appendRow("Rate", "25");
        rows.appendRow("Fixed", "WWWWWWWW");
        rows.setReadOnly(2, true);
        grid.setRows(&rows);
        grid.resize(362, 3 * 18);
    }

    // Column 1 holds values and column 0 holds names.
    QModelIndex value(int row) const { return rows.index(row, 1); }

    // Every colour in a part of a cell, so a test can ask whether the text was drawn in a colour.
    static bool contains(const QImage& image, const QRect& area, const QColor& colour)
    {
        // Both loops include the bottom and right edges because QRect reports them inclusively.
        // The first match returns at once; an empty area finds nothing and returns false.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    ValueListRows rows;
    ValueListEditor grid;
};

TEST_F(ValueListTest, RowsAreFoundByNameWithoutRegardToCaseAndRefuseANameWithEquals)
{
    // This name differs from "Rate" only in case. The lookups are expected to find row 1 and its
    // "25", not this later row or its "second".
    rows.appendRow("rate", "second");
    EXPECT_EQ(rows.findRow("RATE"), 1);
    EXPECT_EQ(rows.valueOf("rAtE"), "25");
    EXPECT_EQ(rows.findRow("Size"), -1);
    EXPECT_EQ(rows.valueOf("Size"), "");
    // An unknown name is expected to fail and add nothing, so the count stays at four: the three
    // fixture rows plus "rate".
    EXPECT_FALSE(rows.setValueOf("Size", "x"));
    EXPECT_EQ(rows.count(), 4);

    // The rejected name must not be appended, which the unchanged count confirms.
    EXPECT_THROW(rows.appendRow("a=b", ""), RowNameError);
    EXPECT_EQ(rows.count(), 4);
}

TEST_F(ValueListTest, StringsChangeFollowsRowsAndValuesButNotTheirProperties)
{
    // Only the first setValue should signal. A repeated equal value, a new pick list and a
    // read-only flag should not. The append and the delete add one each, for three in all.
    QSignalSpy changes(&grid, &ValueListEditor::stringsChange);
    rows.setValue(1, "30");
    rows.setValue(1, "30");
    rows.setPickList(0, {"X"});
    rows.setReadOnly(1, true);
    EXPECT_EQ(changes.count(), 1);
    rows.appendRow("More", "");
    rows.deleteRow(3);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(ValueListTest, OnlyValuesAreEditedAndAReadOnlyPlainRowNotAtAll)
{
    EXPECT_FALSE(rows.flags(rows.index(1, 0)) & Qt::ItemIsEditable);
    // The pick list wins over the read-only flag, so this cell still opens an editor.
    EXPECT_TRUE(rows.flags(value(0)) & Qt::ItemIsEditable); // read-only, but a pick list
    EXPECT_TRUE(rows.flags(value(1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(rows.flags(value(2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(rows.setData(value(2), "typed"));
    EXPECT_EQ(rows.value(2), "WWWWWWWW");

    // The name column is fixed: a click there makes the row's value cell current.
    grid.show();
    // A name cell is asked for, but the value cell of the same row is expected to become current.
    grid.setCurrentIndex(rows.index(1, 0));
    EXPECT_EQ(grid.currentIndex(), value(1));
}

TEST_F(ValueListTest, APickListOffersItsItemsWithoutTypingAndAChoiceCountsAtOnce)
{
    grid.show();
    grid.setCurrentIndex(value(0));
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(value(0)));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "B");

    QSignalSpy changes(&rows, &ValueListRows::stringsChange);
    // setCurrentIndex alone does not emit activated, the user-choice signal, so the test emits it
    // too. Item 2 is "C", and one change signal is expected.
    combo->setCurrentIndex(2);
    Q_EMIT combo->activated(2);
    EXPECT_EQ(rows.value(0), "C");
    EXPECT_EQ(changes.count(), 1);

    // A value that is no item still shows while the list is open.
    grid.setCurrentIndex(value(1));
    rows.setValue(0, "640x480");
    grid.setCurrentIndex(value(0));
    combo = qobject_cast<QComboBox*>(grid.indexWidget(value(0)));
    ASSERT_NE(combo, nullptr);
    // No item is selected, and the placeholder carries the out-of-list value so it still shows.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), "640x480");
}

TEST_F(ValueListTest, AnEditableRowTakesTypedText)
{
    grid.show();
    grid.setCurrentIndex(value(1));
    auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(value(1)));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "96");
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call
    EXPECT_EQ(rows.value(1), "96");

    grid.setCurrentIndex(value(2));
    // A read-only plain row gets no editor widget at all.
    EXPECT_EQ(grid.indexWidget(value(2)), nullptr);
}

TEST_F(ValueListTest, DrawsReadOnlyValuesSilverAndNeverHighlightsTheValueColumn)
{
    grid.show();
    grid.setCurrentIndex(value(2));
    const QImage unfocused = grid.grab().toImage();
    const QColor window = grid.palette().color(QPalette::Base);
    const QColor buttonFace = ValueListEditor::buttonFace();

    // Row 2 is current: its value keeps the window colour and its silver text; its name cell, out of focus,
    // takes the window colour; the other names stay on the button face.
    const QRect fixedValue(162, 2 * 18 + 2, 150, 13);
    // The area starts at x 162, just past the 160-pixel name column, and spans 13 of row 2's 18
    // pixels from its top plus 2.
    EXPECT_TRUE(contains(unfocused, fixedValue, kSilver));
    // x 355 samples the value column's background near the right edge, and x 150 samples inside
    // the name column.
    EXPECT_EQ(unfocused.pixelColor(355, 2 * 18 + 8), window);
    EXPECT_EQ(unfocused.pixelColor(150, 2 * 18 + 8), window);
    EXPECT_EQ(unfocused.pixelColor(150, 1 * 18 + 8), buttonFace);
    // A typed value is black.
    EXPECT_TRUE(contains(unfocused, QRect(162, 18 + 2, 30, 13), Qt::black));
    EXPECT_FALSE(contains(unfocused, QRect(162, 18 + 2, 30, 13), kSilver));

    grid.activateWindow();
    grid.setFocus();
    // Without an active window and focus, the name cell would keep the window colour and the blue
    // check would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    ASSERT_TRUE(grid.hasInputFocus());
    const QImage focused = grid.grab().toImage();
    EXPECT_EQ(focused.pixelColor(150, 2 * 18 + 8), kFocusBlue);
    EXPECT_EQ(focused.pixelColor(355, 2 * 18 + 8), window);
    EXPECT_EQ(focused.pixelColor(150, 8), buttonFace);
}

TEST(ValueListEditor, AnEmptyGridShowsOneBlankRowAndRowsAre18PixelsApart)
{
    ValueListRows rows;
    ValueListEditor grid;
    grid.setRows(&rows);
    grid.resize(362, 18);
    grid.show();
    const QImage blank = grid.grab().toImage();
    // Even with no rows, one blank row is painted: the name part at x 100 and the value part at x
    // 300.
    EXPECT_EQ(blank.pixelColor(100, 8), ValueListEditor::buttonFace());
    EXPECT_EQ(blank.pixelColor(300, 8), grid.palette().color(QPalette::Base));

    rows.appendRow("One", "");
    rows.appendRow("Two", "");
    // Row 1 starts at 18 because each row is 18 pixels high. The name column keeps its 160-pixel
    // default.
    EXPECT_EQ(grid.rowViewportPosition(1), 18);
    EXPECT_EQ(grid.columnWidth(0), 160);
}

TEST(ValueListEditor, TheLineBetweenTheColumnsCanBeDragged)
{
    ValueListRows rows;
    rows.appendRow("One", "");
    ValueListEditor grid;
    grid.setRows(&rows);
    grid.resize(362, 18);
    grid.show();
    QSignalSpy mouseDowns(&grid, &ValueListEditor::mouseDown);
    // The press lands exactly on the column boundary at x 160. The move holds the left button down
    // and is sent directly, and the release at x 120 should leave the name column 120 pixels wide.
    // The press alone accounts for the single mouseDown.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(160, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 8), QPointF(120, 8), grid.viewport()->mapToGlobal(QPointF(120, 8)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(120, 8));
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(mouseDowns.count(), 1);
}

} // namespace
