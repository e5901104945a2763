// The demo's own description (site.json and the recipes its records are made from), so that the
// tests expect what the site asks for rather than numbers of their own.
import { readFileSync } from 'node:fs';
import path from 'node:path';

const source = process.env.ZV_DEMO_SOURCE;
if (!source) throw new Error('ZV_DEMO_SOURCE is not set; run these tests through CTest');

const readJson = (file) => JSON.parse(readFileSync(path.join(source, file), 'utf8'));
const site = readJson('site.json');

// The site file as it stands, its font files resolved against its folder.
export function siteDescription() {
  return {
    ...site,
    webFonts: (site.webFonts ?? []).map((font) => ({ ...font, file: path.resolve(source, font.file) })),
    fontAwesomeFolder: path.resolve(source, site.fontAwesomeFolder),
  };
}

export function pageFiles() {
  return site.pages.map((page) => page.file);
}

// The object `id` on the page `file`: its plug-in, rectangle and the recipe of its record.
export function objectOn(file, id) {
  const page = site.pages.find((candidate) => candidate.file === file);
  const object = page?.objects.find((candidate) => candidate.id === id);
  if (!object) throw new Error(`the demo has no object ${id} on ${file}`);
  const recipe = readJson(path.join('recipes', path.basename(object.record, '.rec') + '.json'));
  return { ...object, recipe };
}

// Font Awesome 4.7 code points of the icons the demo uses.
export const fontAwesomeCodes = {
  home: 0xf015,
  user: 0xf007,
  users: 0xf0c0,
  gear: 0xf013,
  envelope: 0xf0e0,
  building: 0xf1ad,
  'file-pdf-o': 0xf1c1,
};
