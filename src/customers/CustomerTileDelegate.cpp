/*
 * Sizes, lays out and paints the two text lines of a customer row and picks the buttons beside
 * them. The row height is worked out once, from the application font, when the delegate is built,
 * while painting measures the font of the style option it is given. Names, phones and counts are
 * looked up by row and id at the time of the call, through references to the model and the counts,
 * so both must outlive the delegate.
 */
#include "customers/CustomerTileDelegate.h"

#include "customers/CustomerTileSubtitle.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Works on its own copy, so the caller's font keeps its size: 10 pt in gives 11 pt out.
QFont titleFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 1.1);
    return font;
}

constexpr int lineGap = 2;

// Room for the two lines and the padding around them, and never less than a button needs.
int tileHeight() {
    const QFont font = QApplication::font();
    const int texts = QFontMetrics(titleFont(font)).height() + lineGap + QFontMetrics(font).height();
    // Text heights of 17 and 15 give 17 + 2 + 15 = 34, and 34 + 16 = 50 is raised to 52.
    return std::max(texts + 16, 52);
}

}  // namespace

// The button names given here are the ones CustomersScreen::pressButton() compares with, so a
// rename has to be made in both places.
CustomerTileDelegate::CustomerTileDelegate(const LiveQueryModel<Customer>& customers,
                                           const CustomerCounts& counts, const QWidget* context)
    : TileDelegate(tileHeight(), nullptr),
      customers_(customers),
      counts_(counts),
      addOrder_{QStringLiteral("customerAddOrder"), QStringLiteral("add"), QStringLiteral("Add order")},
      contact_{QStringLiteral("customerContact"), QStringLiteral("chat"),
               pickText(context, QStringLiteral("Contact via WhatsApp/SMS"),
                        QStringLiteral("Hubungi melalui WhatsApp/SMS"))},
      edit_{QStringLiteral("customerEdit"), QStringLiteral("edit"),
            pickText(context, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan"))} {}

std::vector<TileDelegate::Button> CustomerTileDelegate::buttonsOf(const QModelIndex& index) const {
    if (customers_.rowAt(index.row()).phone.isEmpty()) {
        return {addOrder_, edit_};
    }
    return {addOrder_, contact_, edit_};
}

QString CustomerTileDelegate::subtitleOf(const QModelIndex& index) const {
    const std::int64_t id = customers_.rowAt(index.row()).id;
    return customerTileSubtitle(counts_.profilesOf(id), counts_.activeOrdersOf(id));
}

void CustomerTileDelegate::paintContent(QPainter* painter, const QRect& rect,
                                        const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ThemeColors& colors = AppTheme::current();
    const QFont title = titleFont(option.font);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics subtitleMetrics(option.font);
    const int textsHeight = titleMetrics.height() + lineGap + subtitleMetrics.height();
    // Centres both lines as one block: texts 34 high in a rectangle of 52 start 9 below its top.
    QRect line(rect.left(), rect.top() + (rect.height() - textsHeight) / 2, rect.width(),
               titleMetrics.height());

    painter->setFont(title);
    painter->setPen(colors.onSurface);
    painter->drawText(
        line, Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(customers_.rowAt(index.row()).fullName, Qt::ElideRight, line.width()));
    // bottom() of a QRect is its last row, hence the + 1: a title at 9 with height 17 has its
    // bottom at 25, so the subtitle starts at 28.
    line.moveTop(line.bottom() + 1 + lineGap);
    line.setHeight(subtitleMetrics.height());
    painter->setFont(option.font);
    painter->setPen(colors.onSurfaceVariant);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      subtitleMetrics.elidedText(subtitleOf(index), Qt::ElideRight, line.width()));
}
