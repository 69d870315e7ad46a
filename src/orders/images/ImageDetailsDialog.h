#pragma once

#include "orders/images/PendingOrderImage.h"

#include <QCoroTask>
#include <QDialog>

#include <optional>

class QComboBox;
class QPlainTextEdit;

// The type and notes of a picture picked for an order: "Add image" for a new one, "Edit image" for
// a pending one. Its type is "design" or "kain".
class ImageDetailsDialog : public QDialog {
    Q_OBJECT
public:
    // The picture at `path` with the chosen type and trimmed notes; nothing when cancelled.
    static QCoro::Task<std::optional<PendingOrderImage>> ask(QWidget* host, const QString& path,
                                                            const std::optional<PendingOrderImage>& existing);

private:
    ImageDetailsDialog(const QString& path, const std::optional<PendingOrderImage>& existing, QWidget* parent);

    PendingOrderImage answer() const;

    QString path_;
    QComboBox* type_;
    QPlainTextEdit* notes_;
};
