#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileDelegate.h"

// One tile of an image screen: the picture's thumbnail, a title and a subtitle, and a delete button.
// An order's screen titles a tile by its notes and shows the type as a chip; a profile's screen
// titles it by the stored path and writes the type before the date.
class ImageRowDelegate : public TileDelegate {
    Q_OBJECT
public:
    enum class Kind { orderImages, profileImages };
    static constexpr int tileHeight = 72;

    ImageRowDelegate(Kind kind, const LiveQueryModel<ImageMeta>* model, QObject* parent);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;

    // What a tile writes: its title, and for a profile's screen its subtitle ("type • date").
    static QString titleOf(Kind kind, const ImageMeta& image);
    static QString profileSubtitleOf(const ImageMeta& image);

protected:
    void paintContent(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override;

private:
    Kind kind_;
    const LiveQueryModel<ImageMeta>* model_;
};
