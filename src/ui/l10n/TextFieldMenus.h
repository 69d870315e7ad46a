#pragma once

#include <QObject>

// Qt words the right-click menu of a text field in English only, having no Malay of its own. Installed
// on the application, this opens the field's own menu (the same entries, doing the same) with the
// program's words in the language of the window the field is in. Fields that ask for another menu, or
// for none, keep to that.
class TextFieldMenus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
