#pragma once

#include <QString>

// The heading and the request shown wherever a captured error is offered for a report: the prompt
// after a restart and the banner of the feedback form.
struct CapturedErrorTexts {
    QString title;
    QString message;
};

CapturedErrorTexts capturedErrorTexts(bool malay);
