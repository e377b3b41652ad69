// The islands of Japan as the package draws them (Hokkaido where it lies, without the Okinawa
// inset), scaled into the square of an icon and simplified to what shows at that size.
import { bbox, mapRings, ringArea, simplifyRing } from './geometry.mjs';

// The window icon: 32 x 32 pixels. Islands smaller than a third of a pixel would not show.
export const WINDOW_ICON = { size: 32, margin: 1, tolerance: 0.1, smallestArea: 0.3 };
// The application icons are drawn at every size from one finer outline in a 512 square; the
// drawing leaves out what is too small for the size at hand.
export const APP_ICON = { size: 512, margin: 8, tolerance: 0.25, smallestArea: 1 };

export function iconRings(outlines, { size, margin, tolerance, smallestArea }) {
  const rings = outlines.flat();
  const [x0, y0, x1, y1] = bbox(rings);
  const scale = (size - 2 * margin) / Math.max(x1 - x0, y1 - y0);
  const dx = (size - (x1 - x0) * scale) / 2, dy = (size - (y1 - y0) * scale) / 2;
  return mapRings(rings, ([x, y]) => [dx + (x - x0) * scale, dy + (y - y0) * scale])
    .map((r) => simplifyRing(r, tolerance))
    .filter((r) => r.length >= 3 && ringArea(r) >= smallestArea);
}
