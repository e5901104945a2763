// The multilingual sites of tests/fixtures/multilingual-sites as the tests expect them: every
// published page with its site's language and its menus, each menu with the recipe of its
// record, so that the tests expect what the sites ask for.
import { readFileSync } from 'node:fs';
import path from 'node:path';

const source = process.env.ZV_SITES_SOURCE;
if (!source) throw new Error('ZV_SITES_SOURCE is not set; run these tests through CTest');

const readJson = (file) => JSON.parse(readFileSync(path.join(source, file), 'utf8'));

export const siteNames = ['en', 'ar', 'ja'];

// Each page as { site, language, file (its address below the served folder), name, objects },
// each object with its plug-in, id, name, rect and recipe.
export const pages = siteNames.flatMap((site) => {
  const description = readJson(path.join(site, 'site.json'));
  return description.pages.map((page) => ({
    site,
    language: description.language,
    file: `${site}/${page.file}`,
    name: page.name,
    title: page.title,
    objects: page.objects.map((object) => ({
      ...object,
      recipe: readJson(path.join('recipes', path.basename(object.record, '.rec') + '.json')),
    })),
  }));
});

export function pageOf(file) {
  const page = pages.find((candidate) => candidate.file === file);
  if (!page) throw new Error(`the sites have no page ${file}`);
  return page;
}

// The selector of the element a visitor clicks to open or close the menu.
export function triggerOf(object) {
  return object.plugin === 'varneth' ? `#${object.id}-label` : `.${object.id}-button`;
}
