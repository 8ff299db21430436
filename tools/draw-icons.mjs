#!/usr/bin/env node
// Draws the web page's app icons, the PNG files web/icons/icon-192.png,
// web/icons/icon-512.png and web/icons/icon-maskable.png, which are committed: Euclid's
// method as a picture, an 18 by 12 rectangle cut into the largest squares
// that fit (one of 12, two of 6: the GCD of 12 and 18 is 6), in the page's
// colours. The same bytes on every run; no dependencies.
//
// usage: node tools/draw-icons.mjs
import {writeFileSync} from 'node:fs';
import {deflateSync} from 'node:zlib';

const BACKGROUND = [0x1b, 0x1e, 0x24]; // the page's console
const ACCENT = [0x8f, 0xd1, 0x8f];
const SAMPLES = 4; // per side of a pixel, for smooth edges

// The squares, in units of the rectangle (18 by 12).
const SQUARES = [
  [0, 0, 12],
  [12, 0, 6],
  [12, 6, 6],
];
const GAP = 0.6;

// The colour at (x, y) in [0, 1)², or null where the icon is clear. `width`
// is the rectangle's share of the icon; `corner` rounds the background's
// corners (0 fills the square, as a maskable icon must).
function shape(width, corner) {
  const unit = width / 18;
  const left = (1 - width) / 2;
  const top = (1 - 12 * unit) / 2;
  return (x, y) => {
    const dx = Math.max(corner - x, x - (1 - corner), 0);
    const dy = Math.max(corner - y, y - (1 - corner), 0);
    if (dx * dx + dy * dy > corner * corner) return null;
    const u = (x - left) / unit;
    const v = (y - top) / unit;
    const inside = SQUARES.some(
      ([sx, sy, side]) => u > sx + GAP / 2 && u < sx + side - GAP / 2 && v > sy + GAP / 2 && v < sy + side - GAP / 2,
    );
    return inside ? ACCENT : BACKGROUND;
  };
}

// RGBA rows, each pixel the average of SAMPLES² points.
function draw(size, colourAt) {
  const rows = Buffer.alloc(size * (1 + 4 * size));
  for (let y = 0; y < size; y++) {
    rows[y * (1 + 4 * size)] = 0; // no filter
    for (let x = 0; x < size; x++) {
      const sum = [0, 0, 0, 0];
      for (let i = 0; i < SAMPLES; i++) {
        for (let j = 0; j < SAMPLES; j++) {
          const colour = colourAt((x + (j + 0.5) / SAMPLES) / size, (y + (i + 0.5) / SAMPLES) / size);
          if (colour === null) continue;
          for (let c = 0; c < 3; c++) sum[c] += colour[c];
          sum[3]++;
        }
      }
      const at = y * (1 + 4 * size) + 1 + 4 * x;
      for (let c = 0; c < 3; c++) rows[at + c] = sum[3] === 0 ? 0 : Math.round(sum[c] / sum[3]);
      rows[at + 3] = Math.round((255 * sum[3]) / (SAMPLES * SAMPLES));
    }
  }
  return rows;
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size, colourAt) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA, deflate, no filter, not interlaced
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(draw(size, colourAt), {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const web = new URL('../web/icons/', import.meta.url);
// Rounded as the favicon is; the maskable one fills its square and keeps the
// picture inside the middle circle that every mask leaves whole.
const rounded = shape(0.72, 3 / 16);
writeFileSync(new URL('icon-192.png', web), png(192, rounded));
writeFileSync(new URL('icon-512.png', web), png(512, rounded));
writeFileSync(new URL('icon-maskable.png', web), png(512, shape(0.6, 0)));
