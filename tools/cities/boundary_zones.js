// The zones that timezone-boundary-builder's polygons give each point, through the npm package
// geo-tz (its "all" product: every zone of the database, not the unions alike since 1970).
//
//   node boundary_zones.js < points > zones
//
// points: one "latitude longitude" a line (decimal degrees); zones: for each point, one line
// of the zones it lies in, comma-separated, in geo-tz's order. Run by make_city_table.py with
// NODE_PATH naming the folder geo-tz is installed in.
'use strict';

const { find } = require('geo-tz/all');

const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((line) => line.trim() !== '');
const out = lines.map((line) => {
  const [latitude, longitude] = line.trim().split(/\s+/).map(Number);
  return find(latitude, longitude).join(',');
});
process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
