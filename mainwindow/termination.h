// Ends the run in good order when the session or the user asks the process
// to end (SIGTERM, SIGHUP, SIGINT), so the registers are saved.
#pragma once

#include <functional>

class QObject;

namespace kelvo {

// Installs the handlers; `end` runs from the event loop, never from inside
// the signal handler. `owner` keeps the watch alive.
void EndOnTerminationSignals(QObject& owner, std::function<void()> end);

}  // namespace kelvo
