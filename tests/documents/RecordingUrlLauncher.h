#pragma once

#include "platform/UrlLauncher.h"

#include <QList>

#include <stdexcept>

// Records the links the program asks to open and answers as a test tells it; in force for the life
// of the object.
class RecordingUrlLauncher : public UrlLauncher {
public:
    enum class Answer { opened, refused, fails };

    Answer answer = Answer::opened;
    QList<QUrl> launched;

    bool canLaunch(const QUrl&) override { return answer == Answer::opened; }

    bool launch(const QUrl& url) override {
        launched.append(url);
        if (answer == Answer::fails) {
            throw std::runtime_error("no handler for the link");
        }
        return answer == Answer::opened;
    }

private:
    ProgramInstance<UrlLauncher>::ScopedOverride override_{*this};
};
