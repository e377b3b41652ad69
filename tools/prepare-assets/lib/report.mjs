// Figures of the fit, printed by the tool so that a change of the fit can be judged.
import { bbox } from './geometry.mjs';

// Distances of the outline's extent from the box edges (left, top, right, bottom); a negative
// value is the part that reaches outside the box.
export function edgeDistances(rings, box) {
  const [x0, y0, x1, y1] = bbox(rings);
  return [x0 - box[0], y0 - box[1], box[2] - x1, box[3] - y1];
}

export function printFit(outlines, boxes, maxShift) {
  const lines = ['index  left    top  right bottom'];
  outlines.forEach((rings, i) => {
    const d = edgeDistances(rings, boxes[i]).map((v) => v.toFixed(1).padStart(6));
    lines.push(`${String(i).padStart(5)} ${d.join(' ')}`);
  });
  lines.push(`largest warp shift: ${maxShift.toFixed(2)} px`);
  console.log(lines.join('\n'));
}
