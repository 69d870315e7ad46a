/*
 * Builds the labels, dividers and product texts that the dashboard's cards share. The label makers
 * build on each other: a card title is a bold label made larger, and a bold label is a wrapped
 * label with its font changed.
 */
#include "app/dashboard/DashboardLabels.h"

#include "app/dashboard/GarmentSummary.h"
#include "documents/DocumentFormatting.h"
#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"
#include "ui/widgets/WrappedLabel.h"

#include <QLabel>
#include <QStringList>

QLabel* makeCardTitle(const QString& text, QWidget* parent) {
    QLabel* label = makeBoldLabel(text, parent);
    QFont font = label->font();
    // Sized from the label's own font, so a 10 point label gets an 11 point title.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    label->setFont(font);
    return label;
}

QLabel* makeBoldLabel(const QString& text, QWidget* parent) {
    QLabel* label = makeWrappedLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* makeWrappedLabel(const QString& text, QWidget* parent) {
    return new WrappedLabel(text, parent);
}

QWidget* dashboardDivider(QWidget* parent) {
    return makeDivider(parent, AppTheme::current().outlineVariant);
}

QString productLine(const GarmentSummary& product) {
    // The arg call applies to the last literal alone, so a percent sign in a product's name is not
    // taken for a place marker.
    return product.name + QStringLiteral(": ") + formatRinggit(product.collected) + QStringLiteral(" (%1)").arg(product.count);
}

QString productLines(const std::vector<GarmentSummary>& products, std::size_t limit) {
    QStringList lines;
    // A limit above the number of products gives them all; a limit of 0 or an empty list gives an
    // empty text.
    for (std::size_t i = 0; i < products.size() && i < limit; ++i) {
        lines << productLine(products[i]);
    }
    return lines.join(QLatin1Char('\n'));
}

// Direction and colour are read from the parent once, here; the finished pixmap does not follow a
// later change of either.
QLabel* makeChevron(QWidget* parent) {
    auto* chevron = new QLabel(parent);
    const QString name = parent->layoutDirection() == Qt::RightToLeft ? QStringLiteral("chevron_left")
                                                                      : QStringLiteral("chevron_right");
    const QColor colour = parent->palette().color(QPalette::WindowText);
    chevron->setPixmap(MaterialIcons::icon(name, colour).pixmap(24, 24));
    return chevron;
}
