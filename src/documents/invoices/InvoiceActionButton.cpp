/*
 * Sets up a tool button's look once, in its constructor, from the theme's primary colour at that
 * moment; it holds no state and handles no clicks itself.
 */
#include "documents/invoices/InvoiceActionButton.h"

#include "platform/MaterialIcons.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

InvoiceActionButton::InvoiceActionButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("invoiceButton"));
    const QColor primary = AppTheme::current().primary;
    setText(pickText(parent, QStringLiteral("Invoice"), QStringLiteral("Invois")));
    setIcon(MaterialIcons::icon(QStringLiteral("receipt_long"), primary));
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(56);
    setMinimumWidth(56);
    QFont label = font();
    // A 10 pt font becomes 8.5 pt.
    label.setPointSizeF(label.pointSizeF() * 0.85);
    label.setWeight(QFont::ExtraBold);
    setFont(label);
    QColor hover = primary;
    // The hover background is the primary colour at a tenth of its opacity. It has to be written
    // out with HexArgb, as the plain name() leaves the alpha out.
    hover.setAlphaF(0.1);
    setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: none; border-radius: 12px; padding: 4px 6px; }"
                       "QToolButton:hover { background: %2; }")
            .arg(primary.name(), hover.name(QColor::HexArgb)));
}
