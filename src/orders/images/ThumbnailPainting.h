#pragma once

#include <QRect>
#include <QString>

class QAbstractItemView;
class QPainter;

// Draws the thumbnail of the picture at `path` cropped to fill `target`, with rounded corners. While
// it is being decoded the tile is a plain tinted square; when the file cannot be read or is no
// picture, the named Material icon stands in its place.
void paintThumbnail(QPainter& painter, const QRect& target, const QString& path, int cornerRadius,
                    const QString& placeholderIcon);

// Repaints the view whenever a thumbnail it may show has been decoded.
void repaintOnThumbnails(QAbstractItemView* view);
