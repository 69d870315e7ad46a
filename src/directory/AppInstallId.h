#pragma once

#include <QString>

// This installation's identifier for the product web service, made at random the first time it is
// asked for and kept in the preferences under "app_install_id". No secret: it only lets the service
// tell apart the installations of one account. A local data wipe makes the next one new.
QString appInstallId();
