// The game's prefecture facts, from the data file the program's table is written from: each
// prefecture's index, the name of its outline in the SVG map package, and its piece box, so that
// the fit follows the game.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const TWIPS_PER_PIXEL = 15;

const TABLE = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'quiz', 'prefectures.tsv');

// Lines read "index  name  outline  left  top  width  height  fill", tab-separated, in index order.
function loadTable(path) {
  const rows = readFileSync(path, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t'));
  if (rows.length !== 47) throw new Error(`expected 47 prefectures in ${path}, found ${rows.length}`);
  return rows.map(([index, , outline, ...box], i) => {
    if (Number(index) !== i) throw new Error(`${path}: index ${index} where ${i} was expected`);
    const [l, t, w, h] = box.slice(0, 4).map((v) => Number(v) / TWIPS_PER_PIXEL);
    return { outline, box: [l, t, l + w, t + h] };
  });
}

const PREFECTURES = loadTable(TABLE);

// The package's names of the outlines, by prefecture index.
export const OUTLINE_NAMES = PREFECTURES.map((p) => p.outline);

// The piece boxes by prefecture index, as [x0, y0, x1, y1] in map pixels.
export const BOXES = PREFECTURES.map((p) => p.box);

export function indexOfOutline(name) {
  const index = OUTLINE_NAMES.indexOf(name);
  if (index < 0) throw new Error(`no prefecture with the outline ${name}`);
  return index;
}
