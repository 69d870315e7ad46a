#pragma once

#include "platform/HttpClient.h"
#include "platform/core/Provider.h"

// The HTTP client that every Google Drive request shares.
extern const Provider<HttpClient> httpClientProvider;
