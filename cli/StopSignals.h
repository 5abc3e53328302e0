// SIGINT and SIGTERM in batch mode. The first one asks the loop to stop: it
// writes every answer it has computed and ends with 128 + the signal number.
// The handler then gives way to the default action, so a second one ends the
// program at once (for a reader that never takes the last answers).
#pragma once

namespace stopsignals {

// Installs the handlers. Interrupted system calls are not restarted, so a
// wait for input ends when a signal comes.
void Catch();

// The first signal caught, 0 when none has been.
int Caught();

// Waits until `fd` is ready for `events` (poll(2) flags) or a caught signal
// asks to stop, without the race of a signal that comes between checking
// for one and starting to wait. False when asked to stop; true when `fd` is
// ready or in a state that reading it will report.
bool WaitUntilReady(int fd, short events);

} // namespace stopsignals
