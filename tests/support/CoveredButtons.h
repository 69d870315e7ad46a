#pragma once

#include "ui/models/TileDelegate.h"
#include "ui/models/TileListView.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

// The part of the widget that is in view, in its window's coordinates: its rectangle cut by every
// parent's, so a row scrolled out of a list's viewport is not in view. Empty when it is not shown.
inline QRect shownArea(const QWidget* widget, QRect rect) {
    if (!widget->isVisible()) {
        return {};
    }
    const QWidget* window = widget->window();
    QRect shown = QRect(widget->mapTo(window, rect.topLeft()), rect.size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    }
    return shown;
}

inline QRect shownArea(const QWidget* widget) { return shownArea(widget, widget->rect()); }

// Each button shown in the window, with where it is in view: the push and tool buttons, and the
// buttons the list tiles paint (named "<tile row>:<button>").
inline std::vector<std::pair<QString, QRect>> shownButtons(const QWidget* window) {
    std::vector<std::pair<QString, QRect>> buttons;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QRect area = shownArea(button);
        if (!area.isEmpty()) {
            buttons.emplace_back(button->objectName(), area);
        }
    }
    for (const TileListView* list : window->findChildren<TileListView*>()) {
        auto* delegate = qobject_cast<TileDelegate*>(list->itemDelegate());
        if (!delegate || !list->model() || !list->isVisible()) {
            continue;
        }
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            for (const TileDelegate::Button& button : delegate->buttonsOf(index)) {
                const QRect area = shownArea(list->viewport(), list->buttonRect(index, button.name));
                if (!area.isEmpty()) {
                    buttons.emplace_back(QString::number(row) + QLatin1Char(':') + button.name, area);
                }
            }
        }
    }
    return buttons;
}

// The names of the buttons shown in the window that lie under the area (window coordinates), leaving
// out those wholly within `except` (what the area belongs to, such as the dock's bar and its own button).
inline QStringList buttonsUnder(const QWidget* window, const QRect& area, const QRect& except = {}) {
    QStringList covered;
    for (const auto& [name, shown] : shownButtons(window)) {
        if (shown.intersects(area) && !except.contains(shown)) {
            covered << name;
        }
    }
    return covered;
}
