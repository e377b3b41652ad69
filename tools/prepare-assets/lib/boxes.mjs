// The piece boxes come from the game's own prefecture table, so the fit follows it.
import { readFileSync } from 'node:fs';

export const TWIPS_PER_PIXEL = 15;

// Each row reads {"name", left, top, width, height} in twips; boxes are [x0, y0, x1, y1] pixels.
export function loadBoxes(tablePath) {
  const rows = [...readFileSync(tablePath, 'utf8').matchAll(/\{"[^"]+",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}/g)];
  if (rows.length !== 47) throw new Error(`expected 47 rows in ${tablePath}, found ${rows.length}`);
  return rows.map((m) => {
    const [l, t, w, h] = m.slice(1).map((v) => Number(v) / TWIPS_PER_PIXEL);
    return [l, t, l + w, t + h];
  });
}
