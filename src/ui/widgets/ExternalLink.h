#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

class QWidget;

// Opens the link in the application registered for it (the browser, WhatsApp). When none takes it
// and the context is still there, shows the failure text as a snackbar; an empty text shows nothing.
// True when the link was taken.
QCoro::Task<bool> openExternalLink(QWidget* context, QUrl link, QString failureText);
