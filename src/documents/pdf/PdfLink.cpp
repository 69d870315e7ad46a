/*
 * Lays link text out in a small text document, once to measure it and again to paint it. Both go
 * through the same helper with the same device, font and width, so the measured height is the one
 * drawn. Neither moves the cursor or turns the page; that is left to the caller.
 */
#include "documents/pdf/PdfLink.h"

#include "documents/pdf/PdfDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// The PDF writer turns text that carries an anchor into a link annotation, so the text goes through a
// text document laid out for the writer.
std::unique_ptr<QTextDocument> linkDocument(QPaintDevice* device, const QString& text, const QUrl& url,
                                            const QFont& font, const QColor& colour, Qt::Alignment alignment,
                                            double width) {
    auto document = std::make_unique<QTextDocument>();
    // Makes the layout measure at the writer's 72 dots per inch instead of the screen's
    // resolution.
    document->documentLayout()->setPaintDevice(device);
    // A text document has a margin of its own by default, which would shift the text from the
    // rectangle's corner and add to its height.
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    document->setTextWidth(width);
    QTextCursor cursor(document.get());
    QTextBlockFormat block;
    block.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    cursor.setBlockFormat(block);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    // Set after setFont, which would otherwise replace the underline with the font's own setting.
    format.setFontUnderline(true);
    format.setAnchor(true);
    format.setAnchorHref(url.toString(QUrl::FullyEncoded));
    cursor.insertText(text, format);
    return document;
}

}  // namespace

double linkTextHeight(const PdfDocument& document, const QString& text, const QFont& font, double width) {
    // The address, colour and alignment do not change the height, so placeholders do.
    return linkDocument(document.device(), text, QUrl(), font, Qt::black, Qt::AlignLeft, width)->size().height();
}

void drawLinkText(PdfDocument& document, const QRectF& rect, const QString& text, const QUrl& url,
                  const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    QPainter& painter = document.painter();
    const auto content = linkDocument(document.device(), text, url, font, colour, alignment, rect.width());
    painter.save();
    // The layout paints from its own origin, so the painter's is moved to the rectangle's corner
    // and put back by restore().
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour);
    content->documentLayout()->draw(&painter, context);
    painter.restore();
}
