#pragma once

class QLineEdit;

namespace orvex {

// A text a display field cannot hold at its font size is drawn smaller, down to a floor that stays
// readable, so that a long caption (another language, a wider substitute font) is not cut off.
// A shorter text later gets the field's own size back. The field shows the text's beginning.
void fitToField(QLineEdit *field);

} // namespace orvex
