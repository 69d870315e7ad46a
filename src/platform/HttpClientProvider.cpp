/*
 * Defines the provider; its factory makes a default HttpClient, ignoring the scope.
 */
#include "platform/HttpClientProvider.h"

const Provider<HttpClient> httpClientProvider{"httpClientProvider",
                                              [](ProviderScope&) { return std::make_unique<HttpClient>(); }};
