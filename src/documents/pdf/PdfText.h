#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class PdfDocument;

// Text blocks: wrapped at word boundaries within a width, explicit line breaks kept.

// The height the text takes when wrapped within the width.
double wrappedTextHeight(const PdfDocument& document, const QString& text, const QFont& font, double width);

// Draws the text wrapped within the rectangle's width, from its top.
void drawWrappedText(PdfDocument& document, const QRectF& rect, const QString& text, const QFont& font,
                     Qt::Alignment alignment = Qt::AlignLeft, const QColor& colour = Qt::black);

// A paragraph across the whole content width at the cursor; moves the cursor below it.
void addParagraph(PdfDocument& document, const QString& text, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft, const QColor& colour = Qt::black);
