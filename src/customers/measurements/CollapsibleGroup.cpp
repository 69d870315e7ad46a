/*
 * Shows a titled group whose content opens and closes with its header. The header's checked state
 * is what counts: toggling it sets the arrow, shows or hides the content and emits
 * expandedChanged. Entries go into the content's layout, which is also the order in which
 * placeInTabOrderAfter() links them.
 */
#include "customers/measurements/CollapsibleGroup.h"

#include "ui/widgets/MnemonicText.h"

#include <QToolButton>
#include <QVBoxLayout>

CollapsibleGroup::CollapsibleGroup(const QString& title, bool expanded, QWidget* parent)
    : QWidget(parent),
      header_(new QToolButton(this)),
      content_(new QWidget(this)),
      contentLayout_(new QVBoxLayout(content_)) {
    setObjectName(QStringLiteral("collapsibleGroup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_->setObjectName(QStringLiteral("groupHeader"));
    header_->setText(escapeMnemonics(title));
    header_->setCheckable(true);
    header_->setAutoRaise(true);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    layout->addWidget(header_);
    contentLayout_->setContentsMargins(16, 0, 16, 8);
    layout->addWidget(content_);
    connect(header_, &QToolButton::toggled, this, [this](bool open) {
        header_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        content_->setVisible(open);
        emit expandedChanged(open);
    });
    // A new button is unchecked, so setChecked(false) changes nothing and emits no toggled. The
    // arrow and the visibility are therefore set by hand below, or a group that starts closed
    // would show its content.
    header_->setChecked(expanded);
    header_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    content_->setVisible(expanded);
}

void CollapsibleGroup::addWidget(QWidget* widget) {
    contentLayout_->addWidget(widget);
    // Undoes an earlier hide() on the widget; in a closed group it still stays out of sight,
    // because content_ is hidden.
    widget->show();
}

namespace {

// An entry made of a caption and a field is reached at its field; a caption alone is no stop.
QWidget* tabStopOf(QWidget* entry) {
    if (entry->focusPolicy() & Qt::TabFocus) {
        return entry;
    }
    for (QWidget* part : entry->findChildren<QWidget*>()) {
        if (part->focusPolicy() & Qt::TabFocus) {
            return part;
        }
    }
    return nullptr;
}

}  // namespace

// Returns the last stop, so the caller can pass it on to whatever follows. Entries A, a caption
// and B give previous, header, A, B and return B; an empty group returns its header.
QWidget* CollapsibleGroup::placeInTabOrderAfter(QWidget* previous) {
    QWidget::setTabOrder(previous, header_);
    previous = header_;
    for (int index = 0; index < contentLayout_->count(); ++index) {
        QWidget* entry = contentLayout_->itemAt(index)->widget();
        if (QWidget* stop = entry ? tabStopOf(entry) : nullptr) {
            QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    return previous;
}

void CollapsibleGroup::addHeaderWidget(QWidget* widget) {
    // Inserted right before content_, so such widgets keep the order in which they were added and
    // stay visible when the group is closed.
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(content_), widget);
}
