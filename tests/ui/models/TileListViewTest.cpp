/*
 * Drives a TileListView of three tiles with mouse, keyboard, context menu and tool tip events, and
 * checks which tile or button answers. The delegate decides by row which buttons a tile has, and
 * the view reports what was hit through three signals, which the fixture writes to a log as short
 * texts. The tests find their targets by asking the view for its rectangles, so they depend on few
 * fixed positions. One test checks those rectangles themselves.
 */
#include "ui/models/TileListView.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QStringListModel>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Tiles of 64 pixels; every tile has the button "call", the first one "edit" as well, the last one the
// labelled button "invoice".
class TwoButtonDelegate : public TileDelegate {
public:
    TwoButtonDelegate() : TileDelegate(64, nullptr) {}
    // Row 0 has "call" and "edit", row 1 just "call", and row 2 "call" and "invoice". The tests
    // rely on these differences: two buttons to step through, a single one to stop at, and one
    // with a label.
    std::vector<Button> buttonsOf(const QModelIndex& index) const override {
        std::vector<Button> buttons{{"call", "call", "Call"}};
        if (index.row() == 0) {
            buttons.push_back({"edit", "edit", "Edit"});
        }
        if (index.row() == 2) {
            buttons.push_back({.name = "invoice", .icon = "receipt_long", .label = "Invoice"});
        }
        return buttons;
    }

protected:
    void paintContent(QPainter*, const QRect&, const QStyleOptionViewItem&,
                      const QModelIndex&) const override {}
};

class TileListViewTest : public ::testing::Test {
protected:
    // Three tiles of 64 pixels take up 192 of the view's 260, which leaves empty space below them;
    // the gestures at y = 230 aim there.
    TileListViewTest() {
        view.setModel(&model);
        view.resize(300, 260);
        view.show();
        QObject::connect(&view, &TileListView::openRequested, [this](const QModelIndex& index) {
            log << QStringLiteral("open %1").arg(index.row());
        });
        QObject::connect(&view, &TileListView::buttonPressed,
                         [this](const QModelIndex& index, const QString& name) {
                             log << QStringLiteral("%1 %2").arg(name).arg(index.row());
                         });
        QObject::connect(&view, &TileListView::actionsRequested,
                         [this](const QModelIndex& index, const QPoint& at) {
                             log << QStringLiteral("actions %1").arg(index.row());
                             // The signal gives a global position; it is kept in viewport
                             // coordinates so that it can be compared with visualRect and textOf.
                             menuAt = view.viewport()->mapFromGlobal(at);
                         });
    }
    // Near the tile's left edge, away from its buttons.
    QPoint textOf(int row) const { return view.visualRect(model.index(row)).topLeft() + QPoint(10, 20); }
    QPoint button(int row, const QString& name) const {
        return view.buttonRect(model.index(row), name).center();
    }
    // Sent straight to the viewport, without a mouse press, so it does not move the current tile
    // by itself.
    void contextMenu(QContextMenuEvent::Reason reason, const QPoint& at) {
        QContextMenuEvent event(reason, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

    QStringListModel model{QStringList{"Ana", "Ben", "Cyn"}};
    TileListView view{new TwoButtonDelegate, nullptr};
    QStringList log;
    QPoint menuAt;
};

TEST_F(TileListViewTest, PointerAndKeysReachTheRightTileAndButton) {
    QWidget* viewport = view.viewport();
    struct Gesture {
        const char* name;
        std::function<void()> act;
        QStringList expected;
    };
    // The gestures share one view and run in order, and some start where the one before ended. "A
    // choice is forgotten" needs the first tile with "edit" still chosen, and the two after it
    // need the second tile to be current.
    const std::vector<Gesture> gestures = {
        {"a click on a tile's text",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, textOf(1)); },
         {"open 1"}},
        {"a click on a button",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, button(0, "edit")); },
         {"edit 0"}},
        {"a click on another tile's button",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, button(2, "call")); },
         {"call 2"}},
        {"a click on a labelled button",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, button(2, "invoice")); },
         {"invoice 2"}},
        {"a click on a labelled button's label",
         [&] {
             // Fourteen pixels below the centre of a button 56 high: off the middle, but still 14
             // from its lower edge.
             QTest::mouseClick(viewport, Qt::LeftButton, {},
                               view.buttonRect(model.index(2), "invoice").center() + QPoint(0, 14));
         },
         {"invoice 2"}},
        {"a right click on a button",
         [&] { QTest::mouseClick(viewport, Qt::RightButton, {}, button(0, "call")); },
         {}},
        {"pressed on one tile, released on another",
         [&] {
             // A click counts only if press and release hit the same target, so neither tile
             // opens.
             QTest::mousePress(viewport, Qt::LeftButton, {}, textOf(0));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, textOf(1));
         },
         {}},
        {"pressed on a button, released beside it",
         [&] {
             // Sliding off a button cancels it, and must not count as a click on the tile's text
             // either.
             QTest::mousePress(viewport, Qt::LeftButton, {}, button(0, "call"));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, textOf(0));
         },
         {}},
        {"a click below the last tile",
         [&] { QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 230)); },
         {}},
        {"Down, then Enter",
         [&] {
             view.setCurrentIndex(model.index(0));
             QTest::keyClick(&view, Qt::Key_Down);
             QTest::keyClick(&view, Qt::Key_Return);
         },
         {"open 1"}},
        {"Right twice, then Enter, presses the second button",
         [&] {
             // The first Right chooses "call" and the second "edit", which Enter then presses.
             view.setCurrentIndex(model.index(0));
             QTest::keyClick(&view, Qt::Key_Right);
             QTest::keyClick(&view, Qt::Key_Right);
             QTest::keyClick(&view, Qt::Key_Return);
         },
         {"edit 0"}},
        {"a choice is forgotten on the next tile",
         [&] {
             QTest::keyClick(&view, Qt::Key_Down);
             QTest::keyClick(&view, Qt::Key_Return);
         },
         {"open 1"}},
        {"Right stops at the last button, Space presses it, Left goes back to the tile",
         [&] {
             // The second Right has no further button to go to, so Space presses "call". After
             // Left no button is chosen: the second Space does nothing and Enter opens the tile.
             QTest::keyClick(&view, Qt::Key_Right);
             QTest::keyClick(&view, Qt::Key_Right);
             QTest::keyClick(&view, Qt::Key_Space);
             QTest::keyClick(&view, Qt::Key_Left);
             QTest::keyClick(&view, Qt::Key_Space);
             QTest::keyClick(&view, Qt::Key_Return);
         },
         {"call 1", "open 1"}},
        {"the menu key", [&] { contextMenu(QContextMenuEvent::Keyboard, QPoint()); }, {"actions 1"}},
        {"a right click at a tile", [&] { contextMenu(QContextMenuEvent::Mouse, textOf(2)); }, {"actions 2"}},
        {"a right click below the tiles",
         [&] { contextMenu(QContextMenuEvent::Mouse, QPoint(10, 230)); },
         {}},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        gesture.act();
        // Takes the log and clears it in one step, so a gesture expecting nothing is not blamed
        // for an earlier entry.
        EXPECT_EQ(std::exchange(log, {}), gesture.expected);
    }
    // The keyboard's menu belongs to the current tile, the pointer's at the pointer.
    contextMenu(QContextMenuEvent::Keyboard, QPoint());
    // The event carried the point (0, 0), outside the second tile, so a menu inside that tile must
    // have been placed from the current index. The earlier right click on the third tile has not
    // changed which tile is current.
    EXPECT_TRUE(view.visualRect(model.index(1)).contains(menuAt));
    contextMenu(QContextMenuEvent::Mouse, textOf(2));
    EXPECT_EQ(menuAt, textOf(2));
}

TEST_F(TileListViewTest, ButtonsShowTheirToolTipsAndOnlyWhereTheTileHasThem) {
    // A button the tile does not have gives a null rectangle, which tells it from one that is
    // there.
    EXPECT_TRUE(view.buttonRect(model.index(1), "edit").isNull());
    EXPECT_FALSE(view.buttonRect(model.index(0), "edit").isNull());
    QHelpEvent help(QEvent::ToolTip, button(0, "edit"), view.viewport()->mapToGlobal(button(0, "edit")));
    QCoreApplication::sendEvent(view.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "Edit");
    // The tip has to be up at this point, or its disappearance below would prove nothing.
    EXPECT_TRUE(QToolTip::isVisible());
    QHelpEvent onText(QEvent::ToolTip, textOf(0), view.viewport()->mapToGlobal(textOf(0)));
    QCoreApplication::sendEvent(view.viewport(), &onText);
    // Qt hides a tool tip after a short delay, so this waits instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST_F(TileListViewTest, ALabelledButtonFitsItsLabelAndTheTextStopsBeforeIt) {
    const QRect tile = view.visualRect(model.index(2));
    const QRect invoice = view.buttonRect(model.index(2), "invoice");
    const QRect call = view.buttonRect(model.index(2), "call");
    QFont label = QGuiApplication::font();
    // Measures the text at the size and weight expected of the label; the button may be wider, to
    // leave room around it.
    label.setPixelSize(11);
    label.setWeight(QFont::ExtraBold);
    EXPECT_GE(invoice.width(), QFontMetrics(label).horizontalAdvance("Invoice"));
    EXPECT_EQ(invoice.height(), 56);
    EXPECT_TRUE(tile.contains(invoice));
    // QRect::right() is the last pixel inside, so adding 1 means that the two buttons touch with
    // neither gap nor overlap.
    EXPECT_EQ(call.right() + 1, invoice.left());
    auto* delegate = static_cast<TileDelegate*>(view.itemDelegate());
    // The text has to end before the leftmost button, not just before the labelled one.
    EXPECT_LT(delegate->contentRect(tile, model.index(2)).right(), call.left());
}

}  // namespace
