/*
 * Checks the arithmetic of cropping a picture, from fitting it into an area to the rectangle cut
 * from its source. The free functions do single steps, and CropDrag keeps the state between them:
 * layout places the picture and sets the first selection, then start, update and end change it.
 * Pointer positions are in the coordinates of the area, while a selection is relative to the shown
 * picture's top-left corner. The result is in source pixels.
 */
#include "orders/images/CropDrag.h"
#include "orders/images/CropGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace CropGeometry;

TEST(CropGeometry, FitsThePictureWholeAndCentresItAcrossTheSpareRoom) {
    struct Case {
        QSizeF area;
        QSize source;
        QRectF shown;
    };
    // The smaller of the two ratios is the scale. For 4000x3000 in 800x700 that is 0.2, giving
    // 800x600, and half of the 100 spare pixels lies above. A small picture is enlarged: 20x500 is
    // scaled by 1.4 to 28x700 and starts at (800 - 28) / 2 = 386. An area without width or height
    // gives an empty rectangle.
    const std::vector<Case> cases{
        {{800, 700}, {4000, 3000}, {0, 50, 800, 600}},    // wider than the area: full width
        {{800, 600}, {3000, 4000}, {175, 0, 450, 600}},   // taller: full height
        {{800, 600}, {4000, 3000}, {0, 0, 800, 600}},     // the same shape: exactly the area
        {{800, 700}, {20, 500}, {386, 0, 28, 700}},
        {{0, 700}, {4000, 3000}, {}},
        {{800, -1}, {4000, 3000}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitImageRect(c.area, c.source), c.shown) << c.area.width() << "x" << c.area.height();
    }
}

TEST(CropGeometry, TheFirstSelectionIsInsetByATenthOnEverySide) {
    EXPECT_EQ(initialCropSelection({800, 600}), (CropEdges{80, 60, 720, 540}));
    // Each side is inset by a tenth of its own length, so the margins differ when the picture is
    // not square.
    EXPECT_EQ(initialCropSelection({1000, 250}), (CropEdges{100, 25, 900, 225}));
}

TEST(CropGeometry, NormalizingOrdersClampsAndKeepsTheMinimumSide) {
    struct Case {
        const char* what;
        CropEdges candidate;
        QSizeF shown;
        CropEdges expected;
    };
    // The minimum side is 36. Crossed edges are put in order first: 60 and 30 become 30 and 60,
    // and the bottom then grows to 66. At the far edge the selection grows backwards, to 800 - 36
    // = 764. In a picture 28 wide the minimum shrinks to 28. In one 50 wide neither 20 + 36 = 56
    // nor 30 - 36 = -6 fits, so the selection runs from 0 to 36.
    const std::vector<Case> cases{
        {"already fine", {80, 60, 720, 540}, {800, 600}, {80, 60, 720, 540}},
        {"edges crossed, then grown to the minimum height", {80, 60, 40, 30}, {800, 600}, {40, 30, 80, 66}},
        {"past every edge", {-50, -20, 900, 700}, {800, 600}, {0, 0, 800, 600}},
        {"too small grows right and down", {80, 60, 85, 65}, {800, 600}, {80, 60, 116, 96}},
        {"too small at the far edges grows left and up", {790, 590, 800, 600}, {800, 600}, {764, 564, 800, 600}},
        {"moved past the right edge narrows", {280, 60, 920, 540}, {800, 600}, {280, 60, 800, 540}},
        {"moved far past the right edge keeps the minimum", {880, 60, 1520, 540}, {800, 600}, {764, 60, 800, 540}},
        {"a picture narrower than the minimum is spanned", {5, 10, 20, 400}, {28, 700}, {0, 10, 28, 400}},
        {"near the far edge of a picture under twice the minimum", {20, 10, 30, 400}, {50, 700}, {0, 10, 36, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalizeCropRect(c.candidate, c.shown), c.expected) << c.what;
    }
}

TEST(CropGeometry, TheSourceRectangleIsRoundedHalfAwayFromZeroAndStaysInsideTheSource) {
    struct Case {
        const char* what;
        std::optional<CropEdges> selection;
        QSizeF shown;
        QSize source;
        std::optional<CropRect> expected;
    };
    // The scale of the first case is 4000 / 800 = 5, so 80 becomes 400 and a width of 640 becomes
    // 3200. From 790 the start is 3950, where 50 of the 180 pixels are left. A start at 800 would
    // be 4000, one past the last column, so it is pulled back to 3999. A shown width of 0 has no
    // scale and gives no rectangle.
    const std::vector<Case> cases{
        {"first selection of a 4000x3000 picture", CropEdges{80, 60, 720, 540}, {800, 600}, {4000, 3000},
         CropRect{400, 300, 3200, 2400}},
        {"halves round up", CropEdges{0.5, 0.5, 10.5, 10.5}, {100, 100}, {100, 100}, CropRect{1, 1, 10, 10}},
        {"reaching past the right and bottom edges", CropEdges{790, 590, 826, 626}, {800, 600}, {4000, 3000},
         CropRect{3950, 2950, 50, 50}},
        {"starting at the far edge keeps one pixel", CropEdges{800, 600, 836, 636}, {800, 600}, {4000, 3000},
         CropRect{3999, 2999, 1, 1}},
        {"no selection", std::nullopt, {800, 600}, {4000, 3000}, std::nullopt},
        {"nothing shown", CropEdges{0, 0, 36, 36}, {0, 600}, {4000, 3000}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sourceCropRect(c.selection, c.shown, c.source), c.expected) << c.what;
    }
}

// One drag on a 4000x3000 picture shown in an 800x700 area, where the picture lies at (0, 50)
// and the first selection is (80, 60)-(720, 540) relative to it.
struct DragCase {
    const char* what;
    std::vector<QPointF> points;  // press, moves, release at the last one
    // Kept apart from the selection because releasing sets the mode back to none.
    CropDragMode modeWhilePressed;
    CropEdges selection;
    bool touched = true;
};

CropDrag laidOut() {
    CropDrag drag(QSize(4000, 3000));
    drag.layout({800, 700});
    return drag;
}

TEST(CropDrag, PressesAndMovesChangeTheSelectionByWhatTheyGrab) {
    const QPointF origin(0, 50);
    // The top-right corner lies at (720, 60), and a press 7.07 away in both directions is 10 from
    // it, near enough to grab. The corner then jumps to the pointer, so the right edge ends at 750
    // with no offset kept. A press 20 away in both directions is about 28 from its corner and
    // moves the whole selection by the pointer's path, here 10 and 10. A press that draws without
    // moving gives the minimum, from 20 to 56.
    const std::vector<DragCase> cases{
        {"a press 10 px from the top-right corner, inside the selection, grabs that corner",
         {origin + QPointF(712.93, 67.07), origin + QPointF(750, 20)}, CropDragMode::topRight, {80, 20, 750, 540}},
        {"a press 20 px from every corner inside the selection moves it",
         {origin + QPointF(100, 80), origin + QPointF(110, 90)}, CropDragMode::move, {90, 70, 730, 550}},
        {"a press outside the selection draws a new one from there",
         {origin + QPointF(20, 20)}, CropDragMode::draw, {20, 20, 56, 56}},
        {"drawing spans the anchor and the pointer in either direction",
         {origin + QPointF(30, 570), origin + QPointF(300, 400)}, CropDragMode::draw, {30, 400, 300, 570}},
        {"the bottom-right corner dragged above and left of the top-left one flips into order",
         {origin + QPointF(720, 540), origin + QPointF(40, 30)}, CropDragMode::bottomRight, {40, 30, 80, 66}},
        {"the bottom-right corner dragged next to the top-left one leaves the minimum",
         {origin + QPointF(720, 540), origin + QPointF(85, 65)}, CropDragMode::bottomRight, {80, 60, 116, 96}},
        {"moving against the right edge narrows the selection",
         {origin + QPointF(400, 300), origin + QPointF(600, 300)}, CropDragMode::move, {280, 60, 800, 540}},
        {"a move outside the picture changes nothing",
         {origin + QPointF(400, 300), QPointF(400, 20)}, CropDragMode::move, {80, 60, 720, 540}},
        {"a press outside the picture does nothing and touches nothing",
         {QPointF(400, 20), QPointF(400, 300)}, CropDragMode::none, {80, 60, 720, 540}, false},
    };
    for (const DragCase& c : cases) {
        CropDrag drag = laidOut();
        drag.start(c.points.front());
        for (std::size_t i = 1; i < c.points.size(); ++i) {
            drag.update(c.points[i]);
        }
        // The mode has to be read before the release; the selection and the touched mark outlast
        // it.
        EXPECT_EQ(drag.mode(), c.modeWhilePressed) << c.what;
        drag.end();
        EXPECT_EQ(drag.mode(), CropDragMode::none) << c.what;
        EXPECT_EQ(drag.selection(), c.selection) << c.what;
        EXPECT_EQ(drag.touched(), c.touched) << c.what;
    }
}

TEST(CropDrag, ApplyingAtOnceGivesTheFirstSelectionInSourcePixels) {
    const CropDrag drag = laidOut();
    EXPECT_EQ(drag.imageRect(), QRectF(0, 50, 800, 600));
    EXPECT_EQ(drag.result(), (CropRect{400, 300, 3200, 2400}));
    EXPECT_FALSE(drag.touched());
}

TEST(CropDrag, ANewSelectionPastTheEdgesStillAppliesInsideTheSource) {
    CropDrag drag = laidOut();
    drag.start({790, 640});
    drag.end();
    // A press alone makes a selection 36 wide and high from its point, even past the picture's
    // edge at 800 and 600. The result is what gets cut to the source, leaving 50 pixels each way.
    EXPECT_EQ(drag.selection(), (CropEdges{790, 590, 826, 626}));
    EXPECT_EQ(drag.result(), (CropRect{3950, 2950, 50, 50}));
}

TEST(CropDrag, ALaterLayoutMovesThePictureButKeepsTheSelection) {
    CropDrag drag = laidOut();
    drag.layout({400, 700});
    // The picture now fits at a scale of 0.1 as 400x300, with half of the 400 spare pixels above
    // it. The selection is not set anew, which would have given (40, 30)-(360, 270).
    EXPECT_EQ(drag.imageRect(), QRectF(0, 200, 400, 300));
    EXPECT_EQ(drag.selection(), (CropEdges{80, 60, 720, 540}));
}

TEST(CropDrag, AMoveThatChangesNothingAsksForNoRepaint) {
    CropDrag drag = laidOut();
    EXPECT_TRUE(drag.start({400, 300}));
    // The returned bool tells whether there is something new to paint; a pointer still at the
    // point of the press has moved the selection by nothing.
    EXPECT_FALSE(drag.update({400, 300}));
    EXPECT_TRUE(drag.update({401, 300}));
}

TEST(CropDrag, APictureNarrowerThanTheMinimumGivesASelectionAsWideAsIt) {
    CropDrag drag(QSize(20, 500));
    drag.layout({800, 700});
    // The picture is shown 28 wide, from x = 386 to 414, so all these points lie on it. The drags
    // follow one another on the same object, each starting from the selection the last one left.
    for (const QPointF& to : {QPointF(390, 300), QPointF(412, 100), QPointF(386, 650)}) {
        drag.start({400, 350});
        drag.update(to);
        drag.end();
        EXPECT_EQ(drag.selection()->left, 0);
        EXPECT_EQ(drag.selection()->right, 28);
    }
}

}  // namespace
