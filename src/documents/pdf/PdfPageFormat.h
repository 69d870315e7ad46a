#pragma once

#include <QPageLayout>
#include <QPageSize>

// Paper, orientation and the margin kept free on all four sides, in points.
struct PdfPageFormat {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 0;
};
