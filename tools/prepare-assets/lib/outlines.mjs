// Reads the prefecture outlines of the SVG map package and orders them by prefecture index.
import japan from '@svg-maps/japan';

import { OUTLINE_NAMES } from './prefectures.mjs';

// The package draws every outline with relative moves and close commands only; after a close
// the pen is back at the start of the closed ring, which is where the next move counts from.
export function parsePath(d) {
  const tokens = d.trim().split(/[\s,]+/);
  const rings = [];
  let x = 0, y = 0, startX = 0, startY = 0, ring = null, command = null;
  for (let i = 0; i < tokens.length;) {
    const token = tokens[i];
    if (/^[a-zA-Z]$/.test(token)) {
      command = token;
      i++;
      if (command === 'z') {
        rings.push(ring);
        ring = null;
        x = startX;
        y = startY;
      } else if (command !== 'm') {
        throw new Error(`unexpected path command ${command}`);
      }
      continue;
    }
    x += Number(tokens[i]);
    y += Number(tokens[i + 1]);
    i += 2;
    if (command === 'm' && ring === null) {
      startX = x;
      startY = y;
      ring = [];
    }
    ring.push([x, y]);
  }
  if (ring) rings.push(ring);
  return rings;
}

export function loadOutlines() {
  const byName = new Map(japan.locations.map((l) => [l.name, l]));
  return OUTLINE_NAMES.map((name) => {
    const location = byName.get(name);
    if (!location) throw new Error(`no outline named ${name}`);
    return parsePath(location.path);
  });
}
