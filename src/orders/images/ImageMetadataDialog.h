#pragma once

#include <QCoroTask>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The three texts of an image row as the image screens' dialog edits them.
struct ImageMetadataFields {
    QString type;
    QString file;
    QString notes;
};

// Adds or corrects the type, file and notes of an image row. "Save" hands the trimmed texts to the
// save action and closes only when it succeeds; the file must name a readable picture, or the
// dialog says so under the field and saves nothing.
class ImageMetadataDialog : public QDialog {
    Q_OBJECT
public:
    using SaveAction = std::function<void(const ImageMetadataFields&)>;

    // Completes when the dialog has closed: true when it was saved.
    static QCoro::Task<bool> ask(QWidget* host, const QString& title, const ImageMetadataFields& fields,
                                 SaveAction save);

private:
    ImageMetadataDialog(const QString& title, const ImageMetadataFields& fields, SaveAction save, QWidget* parent);

    void trySave();
    ImageMetadataFields trimmedFields() const;

    SaveAction save_;
    QLineEdit* type_;
    QLineEdit* file_;
    QLabel* fileError_;
    QPlainTextEdit* notes_;
};
