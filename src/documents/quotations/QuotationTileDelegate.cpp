/*
 * Draws a quotation tile as a bold number above two grey lines for date and total, and supplies
 * the share button. The tile height is measured once, when the delegate is built, from the
 * application font. Each paint looks up the row in the model afresh, so the model has to outlive
 * the delegate. The labels keep the language picked at construction.
 */
#include "documents/quotations/QuotationTileDelegate.h"

#include "documents/DocumentFormatting.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Has to match the number of lines subtitleLinesOf() returns, because both the tile height and the
// vertical centring count on it.
constexpr int subtitleLines = 2;
// The labelled share button (56 high) with the tile's padding above and below.
constexpr int labelledButtonTileHeight = 72;

QFont titleFont(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

// Takes the taller of texts and button. With a title of 20 and lines of 18 the texts need 20 + 36
// + 16 = 72, equal to the button's height; larger fonts make the tile grow.
int tileHeight() {
    const QFont font = QApplication::font();
    const int texts = QFontMetrics(titleFont(font)).height() + subtitleLines * QFontMetrics(font).height() + 16;
    return std::max(texts, labelledButtonTileHeight);
}

}  // namespace

QuotationTileDelegate::QuotationTileDelegate(const LiveQueryModel<QuotationFile>& quotations,
                                             const QWidget* context)
    : TileDelegate(tileHeight(), nullptr),
      quotations_(quotations),
      dateLabel_(pickText(context, QStringLiteral("Date"), QStringLiteral("Tarikh"))),
      totalLabel_(pickText(context, QStringLiteral("Estimated total"), QStringLiteral("Jumlah anggaran"))),
      share_{.name = shareButton,
             .icon = QStringLiteral("picture_as_pdf"),
             .label = pickText(context, QStringLiteral("Share PDF"), QStringLiteral("Kongsi PDF"))} {}

std::vector<TileDelegate::Button> QuotationTileDelegate::buttonsOf(const QModelIndex&) const {
    return {share_};
}

QStringList QuotationTileDelegate::subtitleLinesOf(const QuotationFile& quotation) const {
    return {dateLabel_ + QStringLiteral(": ") + isoDateText(quotation.createdAt),
            totalLabel_ + QStringLiteral(": ") + formatRinggit(quotation.totalAmount)};
}

void QuotationTileDelegate::paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const ThemeColors& colors = AppTheme::current();
    const QuotationFile& quotation = quotations_.rowAt(index.row());
    const QFont title = titleFont(option.font);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics lineMetrics(option.font);
    const int textsHeight = titleMetrics.height() + subtitleLines * lineMetrics.height();
    // Centres the three lines as one block: in a rect 72 high, texts of 56 start 8 below its top.
    QRect line(rect.left(), rect.top() + (rect.height() - textsHeight) / 2, rect.width(), titleMetrics.height());

    painter->setFont(title);
    painter->setPen(colors.onSurface);
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(quotation.quotationNumber, Qt::ElideRight, line.width()));
    painter->setFont(option.font);
    painter->setPen(colors.onSurfaceVariant);
    for (const QString& text : subtitleLinesOf(quotation)) {
        // QRect::bottom() is top + height - 1, so the + 1 puts the next line directly underneath.
        // The move comes before setHeight() because it needs the bottom of the line just drawn.
        line.moveTop(line.bottom() + 1);
        line.setHeight(lineMetrics.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          lineMetrics.elidedText(text, Qt::ElideRight, line.width()));
    }
}
