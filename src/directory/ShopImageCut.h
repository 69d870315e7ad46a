#pragma once

#include <QRect>
#include <QSize>

// The centred 16:9 part of a picture that the directory shows for a shop, and the size it is sent
// in: pictures wider than 1600 pixels after the cut are reduced to exactly 1600 x 900.
QRect shopImageCut(QSize picture);
QSize shopImageUploadSize(QSize cut);
