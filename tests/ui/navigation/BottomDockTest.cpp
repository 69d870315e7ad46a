#include "ui/navigation/BottomDock.h"

#include "support/InEachTheme.h"
#include "support/LocalizedWindow.h"
#include "ui/navigation/DockMetrics.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct WindowSize {
    const char* name;
    QSize size;
};

void placeDock(LocalizedWindow& window, BottomDock& dock, QSize size) {
    window.resize(size);
    dock.setGeometry(0, size.height() - bottomDockHeight(&window), size.width(), bottomDockHeight(&window));
}

std::unique_ptr<BottomDock> makeDock(LocalizedWindow& window) {
    return std::make_unique<BottomDock>(BottomDockTab::orders,
                                        BottomDock::Callbacks{.onAdd = [] {}, .onCustomers = [] {}}, &window);
}

// The dock keeps its drawing between paints: after the window turns or grows it looks exactly as a
// dock made afresh for that window.
TEST(BottomDockTest, AfterTheWindowChangesTheDockLooksAsOneMadeAfresh) {
    const WindowSize sizes[] = {{"upright", {420, 760}}, {"wide", {1000, 600}}, {"wider", {1200, 600}},
                                {"upright again", {420, 760}}};
    LocalizedWindow window;
    window.setLanguage(QStringLiteral("en"));
    window.show();
    inEachTheme([&](const ThemeColors&) {
        const std::unique_ptr<BottomDock> kept = makeDock(window);
        for (const WindowSize& size : sizes) {
            SCOPED_TRACE(size.name);
            placeDock(window, *kept, size.size);
            const QImage shown = kept->grab().toImage();
            const std::unique_ptr<BottomDock> fresh = makeDock(window);
            placeDock(window, *fresh, size.size);
            EXPECT_EQ(shown, fresh->grab().toImage());
        }
    });
}

}  // namespace
