#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The text wrapped within the width over at most maxLines lines; when it runs on, the last line takes
// the rest, shortened to fit with "…". An empty text is one empty line.
QStringList limitLines(const QString& text, const QFont& font, int width, int maxLines);
