#pragma once

#include "orders/images/CropGeometry.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>

// What the current drag on the crop area does.
enum class CropDragMode { none, draw, move, topLeft, topRight, bottomLeft, bottomRight };

// The crop screen's state and its answers to the pointer, without any widget: where the picture is
// shown, the selection, the drag under way and whether the user has touched the picture yet. Points
// are in the crop area's pixels.
class CropDrag {
public:
    explicit CropDrag(QSize source) : source_(source) {}

    // At every layout of the area: places the picture; the first layout also makes the first
    // selection. Later layouts keep the selection's numbers.
    void layout(QSizeF area);

    // Press, move and release. The first two answer whether the selection changed (or, for a press,
    // whether the area must be drawn again).
    bool start(QPointF point);
    bool update(QPointF point);
    void end();

    // The selection in source pixels, as "Apply crop" hands it back.
    std::optional<CropRect> result() const;

    const QRectF& imageRect() const { return imageRect_; }
    const std::optional<CropEdges>& selection() const { return selection_; }
    CropDragMode mode() const { return mode_; }
    bool touched() const { return touched_; }

private:
    bool insideImage(QPointF point) const;
    std::optional<CropEdges> candidate(QPointF p);

    QSize source_;
    QRectF imageRect_;
    std::optional<CropEdges> selection_;
    CropDragMode mode_ = CropDragMode::none;
    std::optional<QPointF> lastDragPoint_;
    std::optional<QPointF> drawAnchor_;
    bool touched_ = false;
};
