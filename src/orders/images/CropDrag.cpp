/*
 * Keeps the crop selection as a small state machine. start chooses a mode from where the press
 * lands, update turns each move into a candidate rectangle that normalizeCropRect brings within
 * bounds, and end forgets the drag. Points arrive in the area's coordinates and are shifted to the
 * picture's corner before use. Until layout has placed a picture, no point counts as inside it.
 */
#include "orders/images/CropDrag.h"

#include <QLineF>

#include <array>
#include <utility>

void CropDrag::layout(QSizeF area) {
    imageRect_ = CropGeometry::fitImageRect(area, source_);
    if (!selection_ && !imageRect_.isEmpty()) {
        selection_ = CropGeometry::initialCropSelection(imageRect_.size());
    }
}

bool CropDrag::insideImage(QPointF point) const {
    // Left and top edges belong to the picture, right and bottom ones do not.
    return point.x() >= imageRect_.left() && point.x() < imageRect_.right() && point.y() >= imageRect_.top() &&
           point.y() < imageRect_.bottom();
}

bool CropDrag::start(QPointF point) {
    if (!insideImage(point)) {
        return false;
    }
    // A press on the picture counts even if nothing is dragged afterwards.
    touched_ = true;
    const QPointF p = point - imageRect_.topLeft();
    if (!selection_) {
        return false;
    }
    const CropEdges& s = *selection_;
    // The first corner in this order wins when several are near.
    const std::array<std::pair<QPointF, CropDragMode>, 4> corners{{
        {{s.left, s.top}, CropDragMode::topLeft},
        {{s.right, s.top}, CropDragMode::topRight},
        {{s.left, s.bottom}, CropDragMode::bottomLeft},
        {{s.right, s.bottom}, CropDragMode::bottomRight},
    }};
    // Corners are tried before the inside test, so a press just within the frame can resize. With
    // a corner at (30, 20), a press at (40, 30) is about 14.1 away and resizes; one at (50, 40) is
    // about 28.3 away and moves.
    for (const auto& [corner, mode] : corners) {
        if (QLineF(p, corner).length() <= CropGeometry::cornerGrabDistance) {
            mode_ = mode;
            lastDragPoint_ = p;
            return true;
        }
    }
    if (p.x() >= s.left && p.x() < s.right && p.y() >= s.top && p.y() < s.bottom) {
        mode_ = CropDragMode::move;
        lastDragPoint_ = p;
        return true;
    }
    // A press on empty ground replaces the old selection at once, even without a move.
    mode_ = CropDragMode::draw;
    drawAnchor_ = p;
    // Not yet limited to the picture: the next move does that.
    selection_ = CropEdges{p.x(), p.y(), p.x() + CropGeometry::minSide, p.y() + CropGeometry::minSide};
    return true;
}

std::optional<CropEdges> CropDrag::candidate(QPointF p) {
    const CropEdges& s = *selection_;
    switch (mode_) {
    // Reached when the button is held but the press began outside the picture.
    case CropDragMode::none:
        return std::nullopt;
    case CropDragMode::draw: {
        const QPointF anchor = drawAnchor_.value_or(p);
        return CropEdges{anchor.x(), anchor.y(), p.x(), p.y()};
    }
    case CropDragMode::move: {
        const QPointF shift = lastDragPoint_ ? p - *lastDragPoint_ : QPointF();
        // The shift counts from the previous move, not from the press, so the point must be stored
        // each time. From (50, 50) to (53, 48) the edges shift by 3 and -2.
        lastDragPoint_ = p;
        return CropEdges{s.left + shift.x(), s.top + shift.y(), s.right + shift.x(), s.bottom + shift.y()};
    }
    // The opposite corner stays put. Dragging past it gives a left edge beyond the right one,
    // which normalizeCropRect puts back in order.
    case CropDragMode::topLeft:
        return CropEdges{p.x(), p.y(), s.right, s.bottom};
    case CropDragMode::topRight:
        return CropEdges{s.left, p.y(), p.x(), s.bottom};
    case CropDragMode::bottomLeft:
        return CropEdges{p.x(), s.top, s.right, p.y()};
    case CropDragMode::bottomRight:
        return CropEdges{s.left, s.top, p.x(), p.y()};
    }
    return std::nullopt;
}

bool CropDrag::update(QPointF point) {
    if (!insideImage(point) || !selection_) {
        return false;
    }
    const std::optional<CropEdges> dragged = candidate(point - imageRect_.topLeft());
    if (!dragged) {
        return false;
    }
    const CropEdges next = CropGeometry::normalizeCropRect(*dragged, imageRect_.size());
    // Spares a repaint when limits leave the selection as it was.
    if (next == *selection_) {
        return false;
    }
    selection_ = next;
    return true;
}

void CropDrag::end() {
    mode_ = CropDragMode::none;
    lastDragPoint_.reset();
    drawAnchor_.reset();
}

std::optional<CropRect> CropDrag::result() const {
    return CropGeometry::sourceCropRect(selection_, imageRect_.size(), source_);
}
