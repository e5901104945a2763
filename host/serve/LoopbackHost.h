#pragma once
// Whether a request's Host header names the live server itself. A web page elsewhere can make
// the browser send requests to 127.0.0.1 under a name of its own that it points there (DNS
// rebinding), and then read the answers as its own; such a request carries that name, so the
// server answers only requests for 127.0.0.1 or localhost at its own port.

#include <string_view>

// "127.0.0.1:8470", "localhost", "LOCALHOST:8470" for port 8470; a request without a Host
// header (empty) comes from no browser and is taken too.
bool IsLoopbackHost(std::string_view host, int port);
