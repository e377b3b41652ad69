// Thin-plate spline of one scalar displacement over the plane, smoothed by lambda so that
// conflicting pulls of nearby control points are averaged rather than met exactly.

function kernel(r2) {
  return r2 === 0 ? 0 : 0.5 * r2 * Math.log(r2);
}

function solve(a, b) {
  const n = b.length;
  for (let c = 0; c < n; c++) {
    let pivot = c;
    for (let r = c + 1; r < n; r++) if (Math.abs(a[r][c]) > Math.abs(a[pivot][c])) pivot = r;
    [a[c], a[pivot]] = [a[pivot], a[c]];
    [b[c], b[pivot]] = [b[pivot], b[c]];
    for (let r = c + 1; r < n; r++) {
      const f = a[r][c] / a[c][c];
      if (f === 0) continue;
      for (let k = c; k < n; k++) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  const x = new Array(n).fill(0);
  for (let r = n - 1; r >= 0; r--) {
    let s = b[r];
    for (let k = r + 1; k < n; k++) s -= a[r][k] * x[k];
    x[r] = s / a[r][r];
  }
  return x;
}

// points: [[x, y], ...], values: displacement at each point.
export function fitSpline(points, values, lambda) {
  const n = points.length;
  const size = n + 3;
  const a = Array.from({ length: size }, () => new Array(size).fill(0));
  const b = new Array(size).fill(0);
  for (let i = 0; i < n; i++) {
    for (let j = 0; j < n; j++) {
      const dx = points[i][0] - points[j][0], dy = points[i][1] - points[j][1];
      a[i][j] = kernel(dx * dx + dy * dy) + (i === j ? lambda : 0);
    }
    const row = [1, points[i][0], points[i][1]];
    row.forEach((v, k) => {
      a[i][n + k] = v;
      a[n + k][i] = v;
    });
    b[i] = values[i];
  }
  const w = solve(a, b);
  return ([x, y]) => {
    let s = w[n] + w[n + 1] * x + w[n + 2] * y;
    for (let i = 0; i < n; i++) {
      const dx = x - points[i][0], dy = y - points[i][1];
      s += w[i] * kernel(dx * dx + dy * dy);
    }
    return s;
  };
}
