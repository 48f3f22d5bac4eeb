// The names on the map. Each is given here the first level at which it has room, so that a tile can be drawn by itself
// and still agree with its neighbours.
"use strict";

const { COUNTRIES, SEAS, ITALIAN } = require("./italian");

// The least population of a town, in the countries that have pubs.
const SMALLEST = { IT: 5000, ES: 25000, PT: 15000, PL: 20000, GB: 30000, VE: 20000 };
// From level 5 on, the least population of a town that may be named; a capital always may.
const NAMED_FROM = [600000, 140000, 60000, 25000, 10000];
const LAST_LEVEL = 18;

function wanted({ country, population, featureCode, loc }) {
    // The other codes stand for quarters and abandoned places.
    if (!/^PPL(C|A\d?)?$/.test(featureCode) || (country === "IT" && featureCode === "PPL")) return false;
    if (country in SMALLEST) return population >= SMALLEST[country];
    const [longitude, latitude] = loc.coordinates;
    const european = latitude > 35 && longitude > -25 && longitude < 32;
    if (featureCode === "PPLC") return population >= (european ? 100000 : 2000000);
    return european && featureCode === "PPLA" && population >= 150000;
}

// Roughly the room that a name takes at a level, in units of which a tile has 256.
function room({ kind, latitude, longitude, name }, level) {
    const side = 256 * 2 ** level;
    const x = (longitude / 360) * side;
    const y = (-Math.asinh(Math.tan((latitude * Math.PI) / 180)) / (2 * Math.PI)) * side;
    const half = name.length * (kind === "country" ? 4.4 : 3.1) + 5;
    return kind === "town" ? [x - half, y - 9, x + half, y + 22] : [x - half, y - 8, x + half, y + 8];
}

module.exports = function names(cities) {
    const area = (kind, last) => (entry) => {
        const [name, latitude, longitude, first] = entry;
        return { kind, name, latitude, longitude, first, last, population: 0 };
    };
    const placed = [...COUNTRIES.map(area("country", 4)), ...SEAS.map(area("sea", 8))];

    const weight = (town) => town.population * (town.capital ? 10 : 1);
    const towns = cities.filter(wanted).map(({ name, population, featureCode, loc }) => ({
        kind: "town",
        name: ITALIAN[name] ?? name,
        latitude: loc.coordinates[1],
        longitude: loc.coordinates[0],
        population,
        capital: featureCode === "PPLC",
        last: LAST_LEVEL,
    }));
    towns.sort((a, b) => weight(b) - weight(a));

    for (let level = 5; level <= 13; ++level) {
        const taken = placed.filter((name) => name.first <= level && level <= name.last).map((name) => room(name, level));
        for (const town of towns) {
            if (town.first || (!town.capital && town.population < (NAMED_FROM[level - 5] ?? 0))) continue;
            const [left, top, right, bottom] = room(town, level);
            if (taken.some((other) => other[0] < right && left < other[2] && other[1] < bottom && top < other[3])) continue;
            taken.push([left, top, right, bottom]);
            town.first = level;
            placed.push(town);
        }
    }
    return placed.map(({ kind, first, last, latitude, longitude, population, name }) =>
        [kind, first, last, latitude.toFixed(3), longitude.toFixed(3), Math.round(population / 1000), name].join(" "),
    );
};
