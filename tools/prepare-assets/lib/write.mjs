// The derived data files: '#' lines are comments, every other line is one record of numbers
// separated by single spaces.
import { writeFileSync } from 'node:fs';

const format = (v, digits) => {
  const s = v.toFixed(digits);
  return Number(s) === 0 ? (0).toFixed(digits) : s;
};

export function ringLine(prefix, ring, digits) {
  return [...prefix, ...ring.flat().map((v) => format(v, digits))].join(' ');
}

export function writeData(path, header, lines) {
  const comments = header.map((h) => `# ${h}`);
  writeFileSync(path, [...comments, ...lines, ''].join('\n'));
}
