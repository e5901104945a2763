#!/usr/bin/env node
// Writes host/publish/RightToLeftLanguagesData.cpp: the language subtags that zvhost publishes
// with dir="rtl". A language is written right to left when its likely script, in the likely
// subtags of Unicode's CLDR (which Node.js carries in its ICU data), is a script written right
// to left; a few languages change script with the region (pa-PK, uz-AF), and those regions are
// listed on their own. Run it with the Node.js of the machine and commit the table:
//   node tools/generate_rtl_languages.mjs > host/publish/RightToLeftLanguagesData.cpp
//   clang-format -i host/publish/RightToLeftLanguagesData.cpp
// The scripts are those of ISO 15924 whose letters Unicode writes right to left (Bidi class R
// or AL).
const rightToLeftScripts = [
  'Adlm', 'Arab', 'Armi', 'Avst', 'Chrs', 'Cprt', 'Elym', 'Gara', 'Hatr', 'Hebr', 'Hung', 'Khar',
  'Lydi', 'Mand', 'Mani', 'Mend', 'Merc', 'Mero', 'Narb', 'Nbat', 'Nkoo', 'Orkh', 'Ougr', 'Palm',
  'Phli', 'Phlp', 'Phnx', 'Prti', 'Rohg', 'Samr', 'Sarb', 'Sogd', 'Sogo', 'Syrc', 'Thaa', 'Yezi',
];
const isRightToLeftScript = (script) => rightToLeftScripts.includes(script);

const letters = 'abcdefghijklmnopqrstuvwxyz';
const languages = [];
for (const a of letters) for (const b of letters) languages.push(a + b);
for (const a of letters) for (const b of letters) for (const c of letters) languages.push(a + b + c);

// The languages that the likely subtags know: maximizing adds a script to them.
const known = languages.filter((code) => new Intl.Locale(code).maximize().baseName !== code);
const likelyScript = (tag) => new Intl.Locale(tag).maximize().script;
const rightToLeft = known.filter((code) => isRightToLeftScript(likelyScript(code))).sort();

const regions = [];
for (const a of letters.toUpperCase()) for (const b of letters.toUpperCase()) regions.push(a + b);
const regionExceptions = [];
for (const code of known) {
  const byDefault = isRightToLeftScript(likelyScript(code));
  for (const region of regions) {
    const maximized = new Intl.Locale(`${code}-${region}`).maximize();
    if (maximized.region !== region) continue;
    const inRegion = isRightToLeftScript(maximized.script);
    if (inRegion !== byDefault) regionExceptions.push({ language: code, region: region.toLowerCase(), rightToLeft: inRegion });
  }
}
// In the order the table is searched in: by language, then by region.
const byLanguageAndRegion = (left, right) =>
  left.language === right.language ? left.region.localeCompare(right.region) : left.language < right.language ? -1 : 1;
regionExceptions.sort(byLanguageAndRegion);

const wrap = (items, indent = '    ') => {
  const lines = [];
  let line = indent;
  for (const item of items) {
    const piece = `${item}, `;
    if (line.length + piece.trimEnd().length > 118) {
      lines.push(line.trimEnd());
      line = indent;
    }
    line += piece;
  }
  if (line.trim()) lines.push(line.trimEnd());
  return lines.join('\n');
};
const quoted = (list) => list.map((item) => `"${item}"`);

process.stdout.write(`// The scripts and languages written right to left, from the likely subtags of Unicode's CLDR
// (ICU ${process.versions.icu}); made by tools/generate_rtl_languages.mjs, never edited by hand.

#include "host/publish/RightToLeftLanguagesData.h"

std::span<const std::string_view> RightToLeftScripts() {
  static constexpr std::string_view kScripts[] = {
${wrap(quoted(rightToLeftScripts.map((script) => script.toLowerCase())), '      ')}
  };
  return kScripts;
}

std::span<const std::string_view> RightToLeftLanguages() {
  static constexpr std::string_view kLanguages[] = {
${wrap(quoted(rightToLeft), '      ')}
  };
  return kLanguages;
}

std::span<const LanguageInRegion> LanguagesInRegions() {
  static constexpr LanguageInRegion kLanguagesInRegions[] = {
${regionExceptions.map(({ language, region, rightToLeft }) => `      {"${language}", "${region}", ${rightToLeft}},`).join('\n')}
  };
  return kLanguagesInRegions;
}
`);
