// Land of the whole Earth seen from above East Asia, in an orthographic projection onto the
// unit disc (x to the right, y downwards).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { feature } from 'topojson-client';

import { ringArea, simplifyRing } from './geometry.mjs';

const require = createRequire(import.meta.url);
export const GLOBE_CENTRE = [125, 30];
const TOLERANCE = 0.004;
const SMALLEST_AREA = 0.00005;

function orthographic([lon, lat]) {
  const rad = Math.PI / 180;
  const [lon0, lat0] = GLOBE_CENTRE.map((v) => v * rad);
  const l = lon * rad - lon0, p = lat * rad;
  const x = Math.cos(p) * Math.sin(l);
  const y = Math.cos(lat0) * Math.sin(p) - Math.sin(lat0) * Math.cos(p) * Math.cos(l);
  const facing = Math.sin(lat0) * Math.sin(p) + Math.cos(lat0) * Math.cos(p) * Math.cos(l);
  return { point: [x, -y], facing: facing >= 0 };
}

// Points on the far side are laid onto the rim, so a coast that runs round the back of the
// globe follows the rim and the visible part of the land stays filled.
function projectRing(ring) {
  const projected = ring.map(orthographic);
  if (!projected.some((p) => p.facing)) return null;
  return projected.map(({ point: [x, y], facing }) => {
    if (facing) return [x, y];
    const r = Math.hypot(x, y) || 1;
    return [x / r, y / r];
  });
}

export function globeRings() {
  const topology = JSON.parse(readFileSync(require.resolve('world-atlas/land-50m.json'), 'utf8'));
  const land = feature(topology, topology.objects.land);
  const rings = [];
  for (const f of land.features) {
    const polygons = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
    for (const polygon of polygons) {
      for (const ring of polygon) {
        const projected = projectRing(ring.slice(0, -1));
        if (!projected) continue;
        const simple = simplifyRing(projected, TOLERANCE);
        if (simple.length >= 3 && ringArea(simple) >= SMALLEST_AREA) rings.push(simple);
      }
    }
  }
  return rings;
}
