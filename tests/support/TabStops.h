#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// The widgets a key (Tab or Shift+Tab) reaches, one press after another, from start until the focus comes
// back there or leaves the page. Each must be one the user can see.
inline std::vector<QWidget*> tabStops(QWidget* page, QWidget* start, Qt::Key key) {
    start->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> stops;
    for (int step = 0; step < 400; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == start || !page->isAncestorOf(focused)) {
            break;
        }
        EXPECT_TRUE(focused->isVisible() && !focused->visibleRegion().isEmpty())
            << focused->objectName().toStdString();
        stops.push_back(focused);
    }
    return stops;
}

// Names of stops given in parts, one after another.
inline std::vector<std::string> joinStops(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
