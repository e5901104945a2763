#pragma once
// zvhost serve's life once the session serves: it waits for the site's inputs to change and
// publishes each change once they have been quiet a moment, until a stop signal comes.

#include "host/serve/CServeSession.h"
#include "host/serve/CStopSignalDescriptor.h"

void ServeUntilStopped(CServeSession& session, const CStopSignalDescriptor& stop);
