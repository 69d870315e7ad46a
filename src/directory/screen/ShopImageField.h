#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// The shop picture of the directory listing: a 16:9 preview of the local file (or a shop icon),
// "Upload gambar kedai" and, while there is a picture, "Buang". The preview is decoded on a worker
// (the thumbnail cache) and shows once it is ready.
class ShopImageField : public QWidget {
    Q_OBJECT

public:
    explicit ShopImageField(QWidget* parent = nullptr);

    void setLogoPath(const std::optional<QString>& path);

signals:
    void uploadRequested();
    void removeRequested();

private:
    void showPreview();

    QString path_;
    QLabel* preview_;
    QPushButton* remove_;
};
