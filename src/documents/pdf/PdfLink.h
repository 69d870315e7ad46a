#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QUrl>

class PdfDocument;

// A line of underlined text that PDF readers open as a link (a /URI annotation over the text).

double linkTextHeight(const PdfDocument& document, const QString& text, const QFont& font, double width);

// Draws the link text wrapped within the rectangle's width, from its top.
void drawLinkText(PdfDocument& document, const QRectF& rect, const QString& text, const QUrl& url,
                  const QFont& font, const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft);
