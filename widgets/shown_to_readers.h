// Tells assistive tools a window's controls as they are the moment it shows:
// what they learnt while it was hidden (its values, "not showing") is stale.
#pragma once

class QWidget;

namespace kelvo {

// Sends, for each control of the window, that it is shown and what it is
// named now. Call from the window's show event.
void TellReadersShown(QWidget& window);

}  // namespace kelvo
