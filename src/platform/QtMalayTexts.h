#pragma once

#include <QTranslator>

// Qt has no Malay of its own. The few of its texts the program shows where it cannot set them itself
// (the file dialog's column headers and its "Computer" place) come in Malay while the program's
// default locale is Malay; every other text stays Qt's own.
class QtMalayTexts : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
