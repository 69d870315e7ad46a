/*
 * Checks a message bar that queues texts, shows them one at a time and sits at the bottom of its
 * window. The tests push messages with show, move on by hideCurrent or by letting the durations
 * run out, and read the state back through currentText, isHidden and geometry. The later ones
 * cover how the window's content yields space to the bar and how a widget finds the host of its
 * window.
 */
#include "ui/widgets/SnackbarHost.h"

#include "support/WaitForTask.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Uses the width because QRect::right() is left + width - 1: a left of 300 and a width of 200 give
// exactly 400.
double centreX(const QRect& r) { return r.left() + r.width() / 2.0; }

class SnackbarHostTest : public ::testing::Test {
protected:
    // The window owns the host as its child and deletes it. It must stay declared before the
    // pointer, as members are built in that order and the host needs a finished parent.
    SnackbarHostTest() : host(new SnackbarHost(&window)) { window.resize(800, 600); }

    QWidget window;
    SnackbarHost* host;
};

TEST_F(SnackbarHostTest, ShowsQueuedMessagesInOrderAndHideCurrentMovesToTheNext) {
    EXPECT_EQ(host->currentText(), "");
    host->show("Saved.");
    host->show("Copied.");
    host->show("Deleted.");
    EXPECT_EQ(host->currentText(), "Saved.");
    // The window is never shown in this test, so isVisible would be false throughout; isHidden
    // tells the host's own state regardless of its parent.
    EXPECT_FALSE(host->isHidden());

    host->hideCurrent();
    EXPECT_EQ(host->currentText(), "Copied.");
    host->hideCurrent();
    EXPECT_EQ(host->currentText(), "Deleted.");
    host->hideCurrent();
    EXPECT_EQ(host->currentText(), "");
    EXPECT_TRUE(host->isHidden());

    // A message after the queue ran dry shows at once.
    host->show("Again.");
    EXPECT_EQ(host->currentText(), "Again.");
}

// Qt's timers may fire up to 5% early; a slow machine only makes the times longer.
constexpr double earliestShare = 0.95;

TEST_F(SnackbarHostTest, EachMessageStaysForItsOwnDurationThenTheNextFollows) {
    QElapsedTimer sinceShown;
    // Started before the first show, so the measured time cannot come out shorter than the real
    // one; the lower bound below is 0.95 * 600 = 570 ms.
    sinceShown.start();
    host->show("short", 200);
    host->show("longer", 400);
    EXPECT_EQ(host->currentText(), "short");
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->currentText() == "longer"; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->currentText().isEmpty(); }, 3000));
    // The second message gets its full time after the first, not what was left of the first one's.
    EXPECT_GE(sinceShown.elapsed(), earliestShare * (200 + 400));
    EXPECT_TRUE(host->isHidden());
}

// If the first timer ran on, the second message would vanish after about 150 ms, well under the
// 285 ms demanded here.
TEST_F(SnackbarHostTest, HideCurrentRestartsTheTimerForTheNextMessage) {
    host->show("first", 150);
    host->show("second", 300);
    QElapsedTimer sinceHidden;
    sinceHidden.start();
    host->hideCurrent();
    EXPECT_EQ(host->currentText(), "second");
    // The first message's timer must not cut the second one short.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->currentText().isEmpty(); }, 3000));
    EXPECT_GE(sinceHidden.elapsed(), earliestShare * 300);
}

TEST_F(SnackbarHostTest, SitsBottomCentredAndFollowsTheWindowSize) {
    window.show();
    host->show("Order saved.");
    const QRect first = host->geometry();
    EXPECT_NEAR(centreX(first), 400, 1);
    EXPECT_LT(first.bottom(), window.height());
    EXPECT_GT(first.bottom(), window.height() - 60);

    window.resize(1000, 700);
    // No event loop turn comes between the resize and this read, so the host has to move during
    // the resize itself.
    const QRect moved = host->geometry();
    EXPECT_NEAR(centreX(moved), 500, 1);
    EXPECT_EQ(window.height() - moved.bottom(), 600 - first.bottom());
}

// While a message shows, the window's content is laid out above it: a page that comes in meanwhile
// (a new language rebuilds every page) and the floating bars and buttons along its bottom are too.
TEST_F(SnackbarHostTest, TheWindowsContentMakesRoomAboveTheMessageUntilItEnds) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto addPage = [&] {
        auto* page = new QWidget(&window);
        auto* bottomButton = new QPushButton(QStringLiteral("Dashboard"), page);
        // The button ends at 560 + 40 = 600, the bottom edge of the window.
        bottomButton->setGeometry(0, 560, 800, 40);
        layout->addWidget(page);
        return page;
    };
    QWidget* page = addPage();
    window.show();
    host->show("Order saved.");
    EXPECT_LT(page->geometry().bottom(), host->geometry().top());

    delete page;
    page = addPage();
    // Lets the pending layout work for the new page run before its geometry is read.
    runEventTurns();
    EXPECT_LT(page->geometry().bottom(), host->geometry().top());

    host->hideCurrent();
    runEventTurns();
    // With no layout margins, a page that has all its room back covers the window exactly.
    EXPECT_EQ(page->geometry(), window.rect());
}

TEST_F(SnackbarHostTest, LongTextWrapsWithinANarrowWindow) {
    window.resize(400, 300);
    window.show();
    host->show("Please fill in at least business name and bank account details in Settings - Invoices "
               "before sending invoices.");
    const QRect placed = host->geometry();
    EXPECT_GE(placed.left(), 0);
    EXPECT_LE(placed.right(), window.width());
    const int oneLine = host->findChild<QLabel*>("snackbarText")->fontMetrics().height();
    EXPECT_GT(placed.height(), 2 * oneLine);
}

TEST_F(SnackbarHostTest, IsFoundFromNestedWidgetsAndFromADialogOfTheWindow) {
    auto* page = new QWidget(&window);
    auto* card = new QWidget(page);
    auto* button = new QWidget(card);
    EXPECT_EQ(SnackbarHost::of(button), host);
    EXPECT_EQ(SnackbarHost::of(&window), host);

    // A dialog is a window of its own, so the lookup must go on past it to the dialog's parent.
    auto* sheet = new QDialog(&window);
    auto* field = new QWidget(sheet);
    EXPECT_EQ(SnackbarHost::of(field), host);

    showSnackbar(button, "Feedback draft saved.");
    EXPECT_EQ(host->currentText(), "Feedback draft saved.");
}

TEST(SnackbarHostLookup, AWindowWithoutHostGivesNoneAndShowSnackbarDoesNothing) {
    QWidget window;
    auto* child = new QWidget(&window);
    EXPECT_EQ(SnackbarHost::of(child), nullptr);
    showSnackbar(child, "Nobody sees this.");
}

}  // namespace
