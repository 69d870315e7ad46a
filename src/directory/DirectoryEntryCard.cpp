/*
 * Builds a one-row card of two icons around a title and subtitle, and turns a mouse click or key
 * press on it into a jump to the "/directory" location. Both event handlers end in open(), so the
 * two ways of activating the card cannot drift apart. Events they don't use go on to Card.
 */
#include "directory/DirectoryEntryCard.h"

#include "platform/MaterialIcons.h"
#include "ui/navigation/Navigation.h"
#include "ui/theme/AppTheme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QLabel* iconLabel(const QString& icon, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(MaterialIcons::icon(icon, AppTheme::current().onSurfaceVariant).pixmap(size, size));
    return label;
}

}  // namespace

DirectoryEntryCard::DirectoryEntryCard(QWidget* parent) : Card(parent) {
    setCursor(Qt::PointingHandCursor);
    // Without a focus policy the card could not be reached with Tab, and keyPressEvent would get
    // no keys.
    setFocusPolicy(Qt::StrongFocus);
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(iconLabel(QStringLiteral("storefront"), 28, rowWidget));
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Direktori"), rowWidget);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    texts->addWidget(title);
    auto* subtitle = new QLabel(QStringLiteral("Lengkapkan profil direktori kedai dan hantar untuk semakan."), rowWidget);
    subtitle->setWordWrap(true);
    subtitle->setProperty("role", QStringLiteral("muted"));
    texts->addWidget(subtitle);
    // Stretch 1 gives the text column the spare width, which keeps the chevron at the right edge.
    row->addLayout(texts, 1);
    row->addWidget(iconLabel(QStringLiteral("chevron_right"), 24, rowWidget));
    addWidget(rowWidget);
}

void DirectoryEntryCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        open();
        return;
    }
    Card::keyPressEvent(event);
}

void DirectoryEntryCard::mouseReleaseEvent(QMouseEvent* event) {
    // The widget that took the press also gets the release, even outside its bounds, so dragging
    // off the card before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
        return;
    }
    Card::mouseReleaseEvent(event);
}

void DirectoryEntryCard::open() { pushLocation(this, QStringLiteral("/directory"), {}); }
