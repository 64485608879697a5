#pragma once
// What assistive technologies see of the main window's own controls: the window as a window, the
// element cells as buttons and the chemist's name as a link.

namespace tp {

void installAccessibleControls();

} // namespace tp
