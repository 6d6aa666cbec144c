#pragma once
// The buttons of the start-up pages. A page moves on only through its Next
// button, never because Enter was typed somewhere else on it: no button is
// the page's default, so Enter in a label box or on an option does nothing.
// A button that has the keyboard focus is pressed by Space, as everywhere,
// and by Enter.

class QDialog;

namespace tf {

// Call once all of the page's push buttons exist.
void pressOnlyFocusedButtons(QDialog& page);

} // namespace tf
