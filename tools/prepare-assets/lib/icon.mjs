// The islands of Japan as the package draws them (Hokkaido where it lies, without the Okinawa
// inset), scaled into the 32 x 32 pixels of the program's icon.
import { bbox, mapRings, ringArea, simplifyRing } from './geometry.mjs';

const SIZE = 32;
const MARGIN = 1;
const TOLERANCE = 0.1;
// Islands smaller than this (in icon pixels) would not show at this size.
const SMALLEST_AREA = 0.3;

export function iconRings(outlines) {
  const rings = outlines.flat();
  const [x0, y0, x1, y1] = bbox(rings);
  const scale = (SIZE - 2 * MARGIN) / Math.max(x1 - x0, y1 - y0);
  const dx = (SIZE - (x1 - x0) * scale) / 2, dy = (SIZE - (y1 - y0) * scale) / 2;
  return mapRings(rings, ([x, y]) => [dx + (x - x0) * scale, dy + (y - y0) * scale])
    .map((r) => simplifyRing(r, TOLERANCE))
    .filter((r) => r.length >= 3 && ringArea(r) >= SMALLEST_AREA);
}
