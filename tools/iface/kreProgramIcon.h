#pragma once
// The program's icon: two cards, the front one an ace of hearts, with a gold quill laid
// across them. Drawn afresh at every size; the smallest sizes leave out the quill's barbs.

#include <QImage>

namespace kreProgramIcon {

// The sizes of the icon theme's folders.
inline constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage Draw(int size);

} // namespace kreProgramIcon
