#pragma once

#include "documents/pdf/PdfPageFormat.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

// A PDF drawn as one column of blocks flowing down the pages, in points (1 unit = 1 pt). A cursor
// keeps the top of the next block; a block that does not fit in what is left of the page starts on the
// next one. The painter's origin is the top-left corner of the area inside the margins.
class PdfDocument {
public:
    // The title is the one a reader shows for the file, e.g. "Invoice INV-42".
    PdfDocument(const PdfPageFormat& format, const QString& title);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    QPainter& painter() { return painter_; }
    // The writer, for layouts (text documents) that must measure for it.
    QPaintDevice* device() const { return writer_.get(); }
    // Measures text exactly as the writer will place it.
    QFontMetricsF metrics(const QFont& font) const;

    double contentWidth() const { return content_.width(); }
    double cursorY() const { return cursorY_; }
    double remainingHeight() const { return content_.height() - cursorY_; }
    bool atPageTop() const { return cursorY_ <= 0; }
    int pageCount() const { return pageCount_; }

    void newPage();
    // Starts a new page when a block of that height no longer fits on this one. A block taller than a
    // whole page is left where it is and runs over the bottom margin.
    void ensureRoom(double height);
    void advance(double height) { cursorY_ += height; }

    // Ends the document and returns its bytes; nothing may be drawn afterwards.
    QByteArray finish();

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QRectF content_;
    double cursorY_ = 0;
    int pageCount_ = 1;
};
