#pragma once

#include <QImage>

class PdfDocument;

// The product's branding at the end of a document: a thin grey divider, then at the right the product
// logo, a line about the product and its website's host name linked to https:// + that host. Kept
// together on one page.
void brandingFooter(PdfDocument& document, const QImage& productLogo);

// The product logo that the footer shows; throws AppError when the bundled picture cannot be read.
QImage loadProductLogo();
