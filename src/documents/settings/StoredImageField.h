#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class ButtonBusyIcon;
class QLabel;
class QPushButton;

// A row of the invoice settings card for one stored picture: a rounded preview (the picture covering
// the box, a placeholder icon without one, a broken-picture icon when it cannot be shown), a button
// that picks a picture, a remove button shown only with a picture, and an optional error line below.
// The preview is decoded on a worker (the thumbnail cache) and shows once it is ready.
class StoredImageField : public QWidget {
    Q_OBJECT
public:
    struct Look {
        const char* objectPrefix;  // "logo" gives logoPreview, logoPick, logoRemove, logoError
        int previewSide;
        QString placeholderIcon;
        int placeholderIconSize;
        QString pickIcon;
        QString pickText;     // without a picture
        QString replaceText;  // with one
        QString removeText;
    };

    StoredImageField(const Look& look, QWidget* parent);

    // The stored file's path, "" for none; the error text, "" for none.
    void showImage(const QString& path, const QString& error = QString());
    // While a picked picture is being stored: the pick button turns and takes no second pick.
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

signals:
    void pickRequested();
    void removeRequested();

private:
    void showPreview();

    Look look_;
    QString path_;
    QLabel* preview_;
    QPushButton* pick_;
    ButtonBusyIcon* pickBusy_;
    QPushButton* remove_;
    QLabel* error_;
    bool busy_ = false;
};

// The business logo row: an 84 pt preview, "Choose logo" and "Remove".
StoredImageField* makeBusinessLogoField(QWidget* parent);
// The payment QR row: a 120 pt preview, "Upload QR" / "Replace QR", "Remove QR" and the QR error.
StoredImageField* makePaymentQrField(QWidget* parent);
