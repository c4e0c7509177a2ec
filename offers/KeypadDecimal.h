#pragma once
// The numeric keypad's decimal key in a number field types the decimal separator of the
// user's locale, whatever mark the keyboard layout puts on it, as spreadsheets do.

class QWidget;

namespace quorvex::offers {

// Makes the keypad's decimal key type the locale's decimal separator in widget.
void InstallKeypadDecimal(QWidget* widget);

} // namespace quorvex::offers
