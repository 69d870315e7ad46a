#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tall page in a scroll area with a drop-down and a number field near its top.
class WheelGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        combo = new QComboBox(page);
        combo->addItems({"Garment", "Product"});
        spin = new QSpinBox(page);
        spin->setValue(5);
        layout->addWidget(combo);
        layout->addWidget(spin);
        layout->addSpacing(2000);
        scroll.setWidget(page);
        scroll.resize(300, 200);
        scroll.show();
        scroll.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scroll));
    }

    // One notch down, as the mouse sends it, over the widget's centre. Straight to notify(), as the
    // toolkit's own test input does: sendEvent() would mark the event as not from the window system,
    // and only such events travel on to the parents.
    static void wheelDown(QWidget* widget) {
        const QPointF centre = QRectF(widget->rect()).center();
        QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(widget, &wheel);
    }

    QScrollArea scroll;
    QComboBox* combo = nullptr;
    QSpinBox* spin = nullptr;
};

TEST_F(WheelGuardTest, AFieldTheWheelMerelyPassesOverKeepsItsValueAndThePageScrolls) {
    struct Case {
        const char* what;
        QWidget* field;
        std::function<int()> value;
    };
    const Case cases[] = {{"drop-down", combo, [this] { return combo->currentIndex(); }},
                          {"number field", spin, [this] { return spin->value(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroll.verticalScrollBar()->setValue(0);
        scroll.setFocus();
        const int before = c.value();
        wheelDown(c.field);
        EXPECT_EQ(c.value(), before);
        EXPECT_FALSE(c.field->hasFocus());
        EXPECT_GT(scroll.verticalScrollBar()->value(), 0);
    }
}

TEST_F(WheelGuardTest, AFocusedFieldTakesTheWheel) {
    combo->setFocus();
    wheelDown(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    spin->setFocus();
    wheelDown(spin);
    EXPECT_EQ(spin->value(), 4);
}

}  // namespace
