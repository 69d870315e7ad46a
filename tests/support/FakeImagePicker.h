#pragma once

#include "ui/widgets/ImagePicker.h"

#include <QList>
#include <QQueue>
#include <QWidget>

// Answers in place of the user: each file choice takes the next queued answer (nothing, as if
// cancelled, once they run out) and records the parent it was asked with. The camera source is the
// real picker's. In force for the life of the object.
class FakeImagePicker : public ImagePicker {
public:
    FakeImagePicker() : override_(*this) {}

    QCoro::Task<std::optional<QString>> chooseFile(QWidget* parent) override {
        parents.append(parent);
        co_return answers.isEmpty() ? std::nullopt : answers.dequeue();
    }

    QQueue<std::optional<QString>> answers;
    QList<const QWidget*> parents;

private:
    ProgramInstance<ImagePicker>::ScopedOverride override_;
};
