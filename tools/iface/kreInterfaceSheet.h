#pragma once
// "vorta.iface": the tool-bar pictures, the game and group pictures in two sizes, the result
// and arrow pictures, the keyboard label glyphs and the game list's background tile, at the
// places kreIfaceLayout gives.

#include <QImage>

namespace kreInterfaceSheet {

QImage Draw();

// The keyboard label glyph strip alone (912 x 24).
QImage KeyGlyphs();
// The game list's background tile alone (64 x 64), seamless when repeated.
QImage ListTile();

} // namespace kreInterfaceSheet
