#include "ui/widgets/FormScrollArea.h"

#include <QApplication>

FormScrollArea::FormScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Tab within the page scrolls it already; focus coming in from the bars around it must too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        QWidget* page = widget();
        if (page && now && page->isAncestorOf(now) && !(old && page->isAncestorOf(old))) {
            ensureWidgetVisible(now);
        }
    });
}
