// Lake Biwa: the outline package has no lakes, so the lake ring comes from the lakes package in
// longitude and latitude and is carried into the outline package's units by a projection fitted
// to the Japan polygon of the world atlas against the outlines themselves.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { feature } from 'topojson-client';

import { bbox, largestRing, pointInRing } from './geometry.mjs';

const require = createRequire(import.meta.url);
const INSIDE_LAKE = [136.08, 35.3];
const ROUNDS = 40;

export function loadLakeRing() {
  const lakes = require('@geo-maps/earth-lakes-1km')();
  for (const geometry of lakes.geometries) {
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    for (const polygon of polygons) {
      if (pointInRing(INSIDE_LAKE, polygon[0])) return polygon[0].slice(0, -1);
    }
  }
  throw new Error('Lake Biwa not found');
}

function loadJapanPoints() {
  const path = require.resolve('world-atlas/countries-10m.json');
  const topology = JSON.parse(readFileSync(path, 'utf8'));
  const japan = topology.objects.countries.geometries.find((g) => g.properties.name === 'Japan');
  const polygons = feature(topology, japan).geometry.coordinates;
  return polygons.map((polygon) => polygon[0]);
}

const PROJECTIONS = {
  mercator: (lat) => Math.log(Math.tan(Math.PI / 4 + (lat * Math.PI) / 360)),
  plain: (lat) => lat,
};

function fitLine(pairs) {
  const n = pairs.length;
  let su = 0, sx = 0, suu = 0, sux = 0;
  for (const [u, x] of pairs) {
    su += u;
    sx += x;
    suu += u * u;
    sux += u * x;
  }
  const a = (n * sux - su * sx) / (n * suu - su * su);
  return [a, (sx - a * su) / n];
}

// Iterative closest points: each outline vertex is paired with the nearest projected coast
// point, and the scale and offset of both axes are fitted to the closest nine tenths of them.
function fitProjection(outlinePoints, coast, project, start) {
  let params = start;
  let rms = Infinity;
  for (let round = 0; round < ROUNDS; round++) {
    const projected = coast.map(([lon, lat]) => [params[0] * lon + params[1], params[2] * project(lat) + params[3]]);
    const pairs = outlinePoints.map((p) => {
      let best = 0, bestD = Infinity;
      projected.forEach((q, i) => {
        const d = (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2;
        if (d < bestD) {
          bestD = d;
          best = i;
        }
      });
      return { p, c: coast[best], d: bestD };
    });
    pairs.sort((a, b) => a.d - b.d);
    const kept = pairs.slice(0, Math.floor(pairs.length * 0.9));
    rms = Math.sqrt(kept.reduce((s, k) => s + k.d, 0) / kept.length);
    const [a, b] = fitLine(kept.map((k) => [k.c[0], k.p[0]]));
    const [c, d] = fitLine(kept.map((k) => [project(k.c[1]), k.p[1]]));
    params = [a, b, c, d];
  }
  return { params, rms };
}

// Border points shared by two prefectures have no coast to match, so only the others take part.
function coastPoints(outlines) {
  const key = ([x, y]) => `${Math.round(x * 20)},${Math.round(y * 20)}`;
  const owners = new Map();
  outlines.forEach((rings, i) => rings.flat().forEach((p) => {
    owners.set(key(p), (owners.get(key(p)) ?? new Set()).add(i));
  }));
  return outlines.flat(2).filter((p) => owners.get(key(p)).size === 1);
}

// outlines: rings of the mainland prefectures in package units. Returns the lake ring in them.
export function lakeInOutlineUnits(outlines, lakeRing) {
  const coast = loadJapanPoints();
  const bigCoast = coast.filter((r) => r.length > 400).flat();
  const outlinePoints = coastPoints(outlines);
  const mainBodies = bbox(outlines.map(largestRing));
  const coastBox = bbox([bigCoast]);
  let best = null;
  for (const [name, project] of Object.entries(PROJECTIONS)) {
    const a = (mainBodies[2] - mainBodies[0]) / (coastBox[2] - coastBox[0]);
    const c = (mainBodies[1] - mainBodies[3]) / (project(coastBox[3]) - project(coastBox[1]));
    const start = [a, mainBodies[0] - a * coastBox[0], c, mainBodies[1] - c * project(coastBox[3])];
    const coastPoints = coast.flat().filter((_, i) => i % 2 === 0);
    const fit = fitProjection(outlinePoints, coastPoints, project, start);
    if (!best || fit.rms < best.rms) best = { ...fit, name, project };
  }
  console.log(`lake projection: ${best.name}, coast fit ${best.rms.toFixed(2)} units`);
  const [a, b, c, d] = best.params;
  return lakeRing.map(([lon, lat]) => [a * lon + b, c * best.project(lat) + d]);
}
