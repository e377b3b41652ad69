// One point well inside each prefecture, for checking the map's fill by index: the grid point
// farthest from the prefecture's own outline (and the lake's shore).
import { bbox, distanceToRings, largestRing, pointInRings } from './geometry.mjs';

const STEPS = 48;

export function interiorPoint(rings, holes) {
  const all = [...rings, ...holes];
  const [x0, y0, x1, y1] = bbox([largestRing(rings)]);
  const step = Math.max(x1 - x0, y1 - y0) / STEPS;
  let best = null, bestD = -1;
  for (let y = y0 + step / 2; y < y1; y += step) {
    for (let x = x0 + step / 2; x < x1; x += step) {
      if (!pointInRings([x, y], all)) continue;
      const d = distanceToRings([x, y], all);
      if (d > bestD) {
        bestD = d;
        best = [x, y];
      }
    }
  }
  return best;
}
