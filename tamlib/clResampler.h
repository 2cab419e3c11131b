#pragma once
// Filtered resampling in two separable passes (the general rescaling method of Schumacher):
// every destination column, then every destination row, is a weighted sum of the source
// pixels under the filter centred at its position, the filter widened by the shrink factor
// when shrinking. Source positions past an edge are mirrored back into the picture. All four
// channels are filtered; results are clamped to 0..255.
//
// The weights of each destination pixel are scaled to sum to exactly one (in fixed point), so
// a flat area keeps its value: an opaque picture stays opaque and a uniform colour stays
// uniform, whatever the filter and the scale.

#include <vector>

class clImage;

namespace clResampler {

// Filter kernels by number: 1 box, 2 triangle, 3 bell, 4 cubic B-spline, 5 Hermite,
// 7 Mitchell-Netravali (B = C = 1/3), anything else Lanczos-3.
double Kernel(int filter, double x);
double Support(int filter);

// Resamples all of source into all of destination (both non-empty, of any sizes).
bool Resample(const clImage &source, clImage &destination, int filter);

// Resamples sources[i] into destinations[i] for every i, each exactly as Resample would. The
// pictures of a card sheet share their sizes, so the filter weights are worked out once for
// a size; the pictures are shared out over up to `threads` threads (0: as many as the
// machine has cores). False when the lists differ in length, a picture is empty or memory
// runs out; the destinations are then left part-way.
bool ResampleAll(const std::vector<const clImage *> &sources, const std::vector<clImage *> &destinations, int filter,
                 unsigned threads = 0);

} // namespace clResampler
