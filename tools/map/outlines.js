// Coasts and borders, from a TopoJSON topology of the countries.
"use strict";

const STEPS_PER_DEGREE = 500;

// [west, south, east, north, tolerance], all in degrees. The first that holds a point counts.
const DETAIL = [
    [6, 35, 19, 47.5, 0.003], // Italy
    [-11, 35, 25, 59, 0.015], // the rest of Europe
    [-74, 8, -59, 13, 0.015], // the coast of Venezuela
    [-25, 30, 45, 71, 0.06],
    [-Infinity, -90, Infinity, 90, 0.3],
];

function toleranceAt([x, y]) {
    return DETAIL.find(([west, south, east, north]) => x >= west && x <= east && y >= south && y <= north)[4];
}

function distanceToSegment([x, y], [ax, ay], [bx, by]) {
    const [dx, dy] = [bx - ax, by - ay];
    const along = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy) || 0));
    return Math.hypot(x - ax - along * dx, y - ay - along * dy);
}

// Douglas-Peucker, with a tolerance that depends on the place.
function simplify(points) {
    let worst = 0;
    let worstError = 1;
    for (let i = 1; i < points.length - 1; ++i) {
        const error = distanceToSegment(points[i], points[0], points.at(-1)) / toleranceAt(points[i]);
        if (error > worstError) [worst, worstError] = [i, error];
    }
    if (!worst) return [points[0], points.at(-1)];
    return [...simplify(points.slice(0, worst + 1)), ...simplify(points.slice(worst)).slice(1)];
}

// A line that crosses the date line goes on beyond 180 degrees instead of jumping back.
function unwrap(points) {
    let before = points[0][0];
    return points.map(([x, y]) => [(before = x + 360 * Math.round((before - x) / 360)), y]);
}

function encode(kind, points) {
    const steps = points.map((point) => point.map((degrees) => Math.round(degrees * STEPS_PER_DEGREE)));
    return [kind, ...steps.flatMap(([x, y], i) => (i ? [x - steps[i - 1][0], y - steps[i - 1][1]] : [x, y]))].join(" ");
}

module.exports = function outlines({ arcs, transform: { scale, translate }, objects }) {
    const lines = arcs.map((arc) => {
        let [x, y] = [0, 0];
        const points = arc.map(([dx, dy]) => [(x += dx) * scale[0] + translate[0], (y += dy) * scale[1] + translate[1]]);
        return simplify(unwrap(points));
    });
    const line = (index) => (index < 0 ? [...lines[~index]].reverse() : lines[index]);

    const land = objects.land.geometries[0].arcs
        .flat()
        .map((ring) => unwrap(ring.flatMap((index) => line(index).slice(1))))
        .filter((ring) => ring.length > 3);
    for (const ring of land) {
        // Antarctica's coast goes round the world, and is closed over the pole.
        if (Math.abs(ring.at(-1)[0] - ring[0][0]) < 300) continue;
        const end = ring[0][0] + 360 * Math.sign(ring.at(-1)[0] - ring[0][0]);
        ring.push([end, ring[0][1]], [end, -90], [ring[0][0], -90]);
    }

    // A border is a line that two countries share.
    const used = new Set(objects.countries.geometries.flatMap((country) => country.arcs.flat(2)));
    const borders = lines.filter((_, index) => used.has(index) && used.has(~index));

    return [...land.map((ring) => encode("land", ring)), ...borders.map((border) => encode("border", border))];
};
