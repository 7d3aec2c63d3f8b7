#pragma once

// The keyboard's lock indicators. On an X11 session they are read from the server's
// keyboard indicators; elsewhere nothing is known and both report false with known false.
namespace KeyState {

// False when the session gives no way to read the indicators.
bool indicatorsKnown();
bool capsLock();
bool numLock();

} // namespace KeyState
