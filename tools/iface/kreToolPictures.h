#pragma once
// The tool-bar pictures, 32 x 32 each, in the order the tool bars number them (see
// kreIfaceLayout::kToolStrip).

class QPainter;

namespace kreToolPictures {

// Draws picture index (0..kToolCount - 1) into the 32 x 32 square at the painter's origin.
void Draw(QPainter &painter, int index);

} // namespace kreToolPictures
