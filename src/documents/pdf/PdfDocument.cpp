/*
 * Paints through a PDF writer into a memory buffer while a cursor and a page count follow the
 * layout; the bytes are complete only after finish().
 */
#include "documents/pdf/PdfDocument.h"

#include "platform/core/AppError.h"

#include <QMarginsF>

namespace {

// At 72 dots per inch one device unit is one point, so layout numbers go to the painter unchanged.
constexpr int pointsPerInch = 72;

}  // namespace

PdfDocument::PdfDocument(const PdfPageFormat& format, const QString& title) : buffer_(&bytes_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(pointsPerInch);
    writer_->setCreator(QStringLiteral("Tavrosel"));
    writer_->setTitle(title);
    const QMarginsF margins(format.margin, format.margin, format.margin, format.margin);
    writer_->setPageLayout(QPageLayout(QPageSize(format.paper), format.orientation, margins, QPageLayout::Point));
    content_ = writer_->pageLayout().paintRect(QPageLayout::Point);
    // Beginning opens the first page, so the resolution and page layout are set before it.
    if (!painter_.begin(writer_.get())) {
        throw AppError(QStringLiteral("Cannot start the PDF document"));
    }
}

PdfDocument::~PdfDocument() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

QFontMetricsF PdfDocument::metrics(const QFont& font) const { return QFontMetricsF(font, writer_.get()); }

void PdfDocument::newPage() {
    writer_->newPage();
    cursorY_ = 0;
    ++pageCount_;
}

void PdfDocument::ensureRoom(double height) {
    // With 694 pt left, a 700 pt block turns the page and a 694 pt one stays. At the top no page
    // is turned, since that would leave a blank one.
    if (height > remainingHeight() && !atPageTop()) {
        newPage();
    }
}

QByteArray PdfDocument::finish() {
    // Ending the painter writes the rest of the PDF into the buffer. A second call throws, because
    // the painter is no longer active.
    if (!painter_.end()) {
        throw AppError(QStringLiteral("Cannot finish the PDF document"));
    }
    buffer_.close();
    return bytes_;
}
