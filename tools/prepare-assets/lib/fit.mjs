// Fits the package's outlines onto the piece boxes: one scale and offset for the mainland, the
// two insets fitted into their own boxes, far islets left out, then one smooth warp of all
// mainland outlines together so that shared borders stay shared.
import { bbox, largestRing, mapRings, pointInRing } from './geometry.mjs';
import { indexOfOutline } from './prefectures.mjs';
import { fitSpline } from './tps.mjs';

export const HOKKAIDO = indexOfOutline('Hokkaido');
export const OKINAWA = indexOfOutline('Okinawa');
// Its box is wider than the prefecture, so its left and right edges are not pulled.
export const WIDE_BOX = indexOfOutline('Ehime');
export const INSETS = [HOKKAIDO, OKINAWA];

// The map is drawn inside this pixel frame; the rest of the picture stays white.
export const FRAME = [30, 20, 550, 567];

// Measured by least squares against the boxes: package units to map pixels.
export const mainlandTransform = ([x, y]) => [1.985 * x - 164.0, 1.992 * y - 199.6];

// An islet reaching further than this outside its box is left out of the map.
const ISLET_SLACK = 4;
// Outline edges aim this far inside the box, so that their pixels stay inside it.
const EDGE_MARGIN = 1;
const SMOOTHING = 100;
const WARP_ROUNDS = 8;

function withinSlack(ring, box) {
  const [x0, y0, x1, y1] = bbox([ring]);
  return x0 >= box[0] - ISLET_SLACK && y0 >= box[1] - ISLET_SLACK &&
    x1 <= box[2] + ISLET_SLACK && y1 <= box[3] + ISLET_SLACK;
}

export function dropFarIslets(rings, box) {
  const main = largestRing(rings);
  return rings.filter((r) => r === main || withinSlack(r, box));
}

// The package's Okinawa outline also holds the Amami islands, which belong to Kagoshima: the
// rings that lie north-east of Okinawa Island itself are left out.
export function withoutAmami(rings) {
  const [, y0, x1] = bbox([largestRing(rings)]);
  return rings.filter((r) => {
    const [rx0, ry0, rx1, ry1] = bbox([r]);
    return !((rx0 + rx1) / 2 > x1 && (ry0 + ry1) / 2 < y0);
  });
}

function rotate(rings, angle) {
  const c = Math.cos(angle), s = Math.sin(angle);
  return mapRings(rings, ([x, y]) => [c * x - s * y, s * x + c * y]);
}

function overlaps(rings, others) {
  const inside = (p, rs) => rs.some((r) => pointInRing(p, r));
  return rings.flat().filter((p) => inside(p, others)).length +
    others.flat().filter((p) => inside(p, rings)).length;
}

function stretchInto(rings, box) {
  const [x0, y0, x1, y1] = bbox(rings);
  const [bx0, by0, bx1, by1] = targets(box);
  const sx = (bx1 - bx0) / (x1 - x0), sy = (by1 - by0) / (y1 - y0);
  return mapRings(rings, ([x, y]) => [bx0 + (x - x0) * sx, by0 + (y - y0) * sy]);
}

// An inset fills its box. It may turn a little so that its shape suits the box before it is
// stretched, and must not cover any part of the mainland (`others`) that its box overlaps.
export function fitInset(rings, box, others) {
  const boxAspect = Math.log((box[2] - box[0]) / (box[3] - box[1]));
  let best = null;
  for (let degrees = -25; degrees <= 25; degrees++) {
    const turned = rotate(rings, (degrees * Math.PI) / 180);
    const [x0, y0, x1, y1] = bbox(turned);
    const mismatch = Math.log((x1 - x0) / (y1 - y0)) - boxAspect;
    const placed = stretchInto(turned, box);
    const cost = overlaps(placed, others) + mismatch * mismatch + 0.0002 * degrees * degrees;
    if (!best || cost < best.cost) best = { cost, placed, degrees };
  }
  if (best.cost >= 1) throw new Error('an inset covers part of the mainland at every angle');
  return { degrees: best.degrees, rings: best.placed };
}

// Where each edge of a prefecture's outline should come to lie.
export function targets(box) {
  return [
    Math.max(box[0] + EDGE_MARGIN, FRAME[0] - 0.5),
    Math.max(box[1] + EDGE_MARGIN, FRAME[1] - 0.5),
    Math.min(box[2] - EDGE_MARGIN, FRAME[2] + 0.5),
    Math.min(box[3] - EDGE_MARGIN, FRAME[3] + 0.5),
  ];
}

function extremes(rings) {
  const found = [null, null, null, null];
  rings.forEach((ring, r) => ring.forEach((p, v) => {
    const better = [
      !found[0] || p[0] < found[0].p[0], !found[1] || p[1] < found[1].p[1],
      !found[2] || p[0] > found[2].p[0], !found[3] || p[1] > found[3].p[1],
    ];
    better.forEach((b, side) => { if (b) found[side] = { p, r, v }; });
  }));
  return found;
}

// Fits one displacement spline per axis to the pulls gathered so far and applies them.
function warpWith(controls, lambda) {
  const byAxis = [0, 1].map((axis) => {
    const list = [...controls.values()].filter((c) => c.axis === axis);
    return fitSpline(list.map((c) => c.at), list.map((c) => c.shift), lambda);
  });
  return (p) => [p[0] + byAxis[0](p), p[1] + byAxis[1](p)];
}

// How far the prefecture would move along an axis if it moved as a whole: the mean of its two
// edges' moves (the wide box's prefecture is centred in it).
function wholeShift(rings, box, index, axis) {
  const b = bbox(rings);
  const aims = index === WIDE_BOX ? box : targets(box);
  return (aims[axis] - b[axis] + aims[axis + 2] - b[axis + 2]) / 2;
}

// mainland: index -> rings after the plain transform. Returns the warp to apply to them.
export function fitWarp(mainland, boxes) {
  const controls = new Map();
  let warp = (p) => p;
  for (let round = 0; round < WARP_ROUNDS; round++) {
    for (const [index, rings] of mainland) {
      const found = extremes(mapRings(rings, warp));
      const aims = targets(boxes[index]);
      const whole = [0, 1].map((axis) => wholeShift(rings, boxes[index], index, axis));
      // An edge point is pulled onto its edge and moves along the edge with its prefecture,
      // which keeps the warp from bending between the edges.
      found.forEach(({ r, v }, side) => {
        const axis = side % 2;
        const at = rings[r][v];
        const key = `${index}:${side}:${r}:${v}`;
        const free = index === WIDE_BOX && axis === 0;
        const onEdge = free ? { shift: whole[0] } : { shift: aims[side] - at[axis], aim: aims[side] };
        if (!controls.has(`${key}:${axis}`)) controls.set(`${key}:${axis}`, { axis, at, ...onEdge });
        controls.set(`${key}:${1 - axis}`, { axis: 1 - axis, at, shift: whole[1 - axis] });
      });
    }
    warp = warpWith(controls, SMOOTHING);
    // What the smoothing left of an edge pull is asked for again in the next round.
    for (const c of controls.values()) {
      if (c.aim !== undefined) c.shift += c.aim - warp(c.at)[c.axis];
    }
  }
  return warp;
}
