#pragma once

namespace velmora {

// Ends the program normally when the system asks it to end (SIGTERM, SIGHUP, SIGINT): the event
// loops return and what the program removes at its end, such as the preview folder, goes. The
// handler only writes the signal's number into a pipe that the event loop watches; a second
// such signal ends the program at once, as it would without this. A signal the program was
// started to ignore stays ignored. Call once the application object stands.
void endNormallyOnSignals();

} // namespace velmora
