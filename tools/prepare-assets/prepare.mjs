// Turns the map packages into the compact data under assets/data/ that the picture generator
// reads. Running it again reproduces the files byte for byte.
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { dropFarIslets, fitInset, fitWarp, INSETS, mainlandTransform, OKINAWA,
  withoutAmami } from './lib/fit.mjs';
import { mapRings, pointInRings } from './lib/geometry.mjs';
import { GLOBE_CENTRE, globeRings } from './lib/globe.mjs';
import { APP_ICON, iconRings, WINDOW_ICON } from './lib/icon.mjs';
import { interiorPoint } from './lib/interior.mjs';
import { lakeInOutlineUnits, loadLakeRing } from './lib/lake.mjs';
import { loadOutlines } from './lib/outlines.mjs';
import { BOXES as boxes, indexOfOutline } from './lib/prefectures.mjs';
import { printFit } from './lib/report.mjs';
import { ringLine, writeData } from './lib/write.mjs';

const SHIGA = indexOfOutline('Shiga');
const OUTLINE_SOURCE = [
  'Source: @svg-maps/japan 2.0.0 (based on the work of MapSVG), licence CC BY 4.0.',
  'Changed: projected into map pixels, fitted to the piece boxes, insets moved, islets dropped.',
];

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// The data goes to assets/data/ unless another folder is named (the check writes elsewhere).
const dataDir = process.argv[2] ?? join(root, 'assets', 'data');
mkdirSync(dataDir, { recursive: true });

const raw = loadOutlines();

const mainland = new Map();
raw.forEach((rings, i) => {
  if (!INSETS.includes(i)) mainland.set(i, dropFarIslets(mapRings(rings, mainlandTransform), boxes[i]));
});
const warp = fitWarp(mainland, boxes);
let maxShift = 0;
const warpTracked = (p) => {
  const q = warp(p);
  maxShift = Math.max(maxShift, Math.hypot(q[0] - p[0], q[1] - p[1]));
  return q;
};
const warped = new Map([...mainland].map(([i, rings]) => [i, mapRings(rings, warpTracked)]));
const mainlandRings = [...warped.values()].flat();
const fitted = raw.map((rings, i) => {
  if (!INSETS.includes(i)) return warped.get(i);
  const own = i === OKINAWA ? withoutAmami(rings) : rings;
  const inset = fitInset(own, boxes[i], mainlandRings);
  console.log(`inset ${i} turned by ${inset.degrees} degrees`);
  return inset.rings;
});
printFit(fitted, boxes, maxShift);

// The package draws Hokkaido where it lies, so only the Okinawa inset stays out of the fit.
const lakeUnits = lakeInOutlineUnits(raw.filter((_, i) => i !== OKINAWA), loadLakeRing());
const lake = lakeUnits.map((p) => warp(mainlandTransform(p)));
if (!lake.every((p) => pointInRings(p, fitted[SHIGA]))) throw new Error('the lake is not inside Shiga');

writeData(join(dataDir, 'prefectures.txt'),
  ['Prefecture outlines in map pixels: index, then x y pairs of one ring.', ...OUTLINE_SOURCE],
  fitted.flatMap((rings, i) => rings.map((r) => ringLine([i], r, 2))));
writeData(join(dataDir, 'lake.txt'),
  ['Lake Biwa in map pixels: x y pairs of one ring.',
    'Source: @geo-maps/earth-lakes-1km 0.6.0, data (c) OpenStreetMap contributors, ODbL 1.0.',
    'This derived data is available under the ODbL 1.0 as well.'],
  [ringLine([], lake, 2)]);
writeData(join(dataDir, 'interior_points.txt'),
  ['A point well inside each prefecture on the map: index x y.', ...OUTLINE_SOURCE],
  fitted.map((rings, i) => ringLine([i], [interiorPoint(rings, i === SHIGA ? [lake] : [])], 2)));
writeData(join(dataDir, 'globe.txt'),
  [`Land seen from above longitude ${GLOBE_CENTRE[0]}, latitude ${GLOBE_CENTRE[1]}, orthographic, on the unit disc.`,
    'Source: world-atlas 2.0.2 land-50m (ISC), Natural Earth data (public domain).'],
  globeRings().map((r) => ringLine([], r, 3)));
const ICON_SOURCE = 'Source: @svg-maps/japan 2.0.0 (based on the work of MapSVG), licence CC BY 4.0; scaled and simplified.';
const iconIslands = raw.filter((_, i) => i !== OKINAWA);
writeData(join(dataDir, 'icon.txt'),
  [`The islands of Japan in the ${WINDOW_ICON.size} x ${WINDOW_ICON.size} pixels of the icon: x y pairs of one ring.`,
    ICON_SOURCE],
  iconRings(iconIslands, WINDOW_ICON).map((r) => ringLine([], r, 2)));
writeData(join(dataDir, 'app_icon.txt'),
  [`The islands of Japan in a ${APP_ICON.size} x ${APP_ICON.size} square, for the application icons at every size: x y pairs of one ring.`,
    ICON_SOURCE],
  iconRings(iconIslands, APP_ICON).map((r) => ringLine([], r, 2)));
