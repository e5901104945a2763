// The scripts and languages written right to left, from the likely subtags of Unicode's CLDR
// (ICU 78.2); made by tools/generate_rtl_languages.mjs, never edited by hand.

#include "host/publish/RightToLeftLanguagesData.h"

// Looked up with the four-letter subtag of a tag, already in lower case: "az-Arab" arrives here as
// "arab" and is found, while "latn" is not and so means left to right.
std::span<const std::string_view> RightToLeftScripts() {
  // Static, because the span returned only points at the array; a plain local array would be gone
  // once the function returns. The entries must stay in ascending order, or the binary search can
  // miss one that is present.
  static constexpr std::string_view kScripts[] = {
      "adlm", "arab", "armi", "avst", "chrs", "cprt", "elym", "gara", "hatr", "hebr", "hung", "khar",
      "lydi", "mand", "mani", "mend", "merc", "mero", "narb", "nbat", "nkoo", "orkh", "ougr", "palm",
      "phli", "phlp", "phnx", "prti", "rohg", "samr", "sarb", "sogd", "sogo", "syrc", "thaa", "yezi",
  };
  return kScripts;
}

// The last table asked, once neither a script nor a row for the region has settled the direction.
// A language that is not listed counts as left to right.
std::span<const std::string_view> RightToLeftLanguages() {
  // Two-letter and three-letter codes of one language are separate entries, such as "ar" and
  // "ara", because the lookup compares the subtag as written and maps no code to another.
  static constexpr std::string_view kLanguages[] = {
      "aao", "abh", "abv", "acm", "acq", "acw", "acx", "adf", "ae",  "aeb", "aec", "aee", "aeq", "afb", "aib", "aii",
      "aij", "aiq", "ajp", "ajt", "aju", "amw", "apc", "apd", "ar",  "ara", "arb", "arc", "arq", "ars", "ary", "arz",
      "ask", "atn", "auj", "auz", "avd", "ave", "avl", "ayh", "ayl", "ayn", "ayp", "azb", "bal", "bcc", "bdz", "bej",
      "bft", "bgn", "bgp", "bhe", "bhm", "bhn", "bjf", "bjm", "bqi", "brh", "brk", "bsh", "bsk", "chg", "cja", "ckb",
      "cld", "clh", "czk", "dcc", "def", "deh", "dgl", "div", "dmk", "dml", "drw", "dv",  "ecy", "esh", "fa",  "fas",
      "fay", "faz", "fia", "fub", "gbz", "ggg", "gha", "ghr", "gig", "gjk", "gju", "glh", "glk", "grr", "gwc", "gwf",
      "gwt", "gzi", "hac", "haz", "hbo", "he",  "heb", "hkh", "hnd", "hno", "hoh", "hrt", "hrz", "hss", "huy", "isk",
      "itk", "iw",  "jad", "jat", "jbe", "jbn", "jdg", "ji",  "jnd", "jog", "jpa", "jpr", "jrb", "jye", "kas", "kbu",
      "kby", "kcy", "kfm", "khw", "klj", "kmz", "kqd", "ks",  "ktl", "kvx", "kxp", "kzh", "lad", "lah", "lhs", "lki",
      "lrc", "lrk", "lrl", "lsa", "lsd", "lss", "luv", "luz", "mby", "mde", "mey", "mfa", "mfi", "mhj", "mid", "mki",
      "mnj", "mve", "mvy", "myz", "mzb", "mzn", "nli", "nlm", "nqo", "ntz", "nyq", "oar", "obm", "odk", "oru", "ota",
      "otk", "oui", "pal", "pbt", "pbu", "per", "pes", "pgd", "phl", "phn", "phr", "phv", "plk", "pmu", "pnb", "prc",
      "prd", "prs", "prx", "ps",  "psh", "psi", "pst", "pus", "qxq", "rdb", "rhg", "rmt", "sam", "sbn", "scl", "sd",
      "sdb", "sdf", "sdg", "sdh", "sds", "sgl", "sgr", "sgy", "shd", "shm", "shu", "shv", "siy", "siz", "skr", "smp",
      "smy", "snd", "sog", "sqo", "sqt", "srh", "srz", "ssh", "sts", "swb", "syc", "syn", "syr", "tjo", "tks", "tmr",
      "tnf", "tov", "tra", "trg", "trm", "trw", "ug",  "uig", "ur",  "urd", "ush", "uzs", "vaf", "vgr", "vmh", "wbk",
      "wlo", "wne", "wni", "wsv", "xco", "xhe", "xka", "xkc", "xkj", "xkp", "xld", "xly", "xmn", "xmr", "xna", "xpr",
      "xsa", "xvi", "ydd", "ydg", "yhd", "yi",  "yid", "yih", "yud", "zba", "zdj", "zrp", "zum",
  };
  return kLanguages;
}

// Holds only the exceptions: each row gives the opposite of what RightToLeftLanguages gives for
// the language alone. "pa" is not listed there, so its row for "pk" says true; "ug" is listed, so
// its rows for "kz" and "mn" say false. "ug-CN" has no row and falls back to the language, which
// gives true.
std::span<const LanguageInRegion> LanguagesInRegions() {
  // Rows are ordered by language first and region second, the same pair order that the lower-bound
  // search compares by. The "und" rows answer for a tag that leaves the language undetermined but
  // names a region: "und-EG" is right to left, while "und" alone is not.
  static constexpr LanguageInRegion kLanguagesInRegions[] = {
      {"az", "iq", true},   {"az", "ir", true},   {"aze", "iq", true},  {"aze", "ir", true}, {"azj", "iq", true},
      {"azj", "ir", true},  {"ha", "cm", true},   {"ha", "sd", true},   {"hau", "cm", true}, {"hau", "sd", true},
      {"kaz", "af", true},  {"kaz", "cn", true},  {"kaz", "ir", true},  {"kaz", "mn", true}, {"kir", "cn", true},
      {"kk", "af", true},   {"kk", "cn", true},   {"kk", "ir", true},   {"kk", "mn", true},  {"kmr", "iq", true},
      {"kmr", "ir", true},  {"kmr", "lb", true},  {"ku", "iq", true},   {"ku", "ir", true},  {"ku", "lb", true},
      {"kur", "iq", true},  {"kur", "ir", true},  {"kur", "lb", true},  {"ky", "cn", true},  {"may", "cc", true},
      {"mey", "sn", false}, {"ms", "cc", true},   {"msa", "cc", true},  {"pa", "pk", true},  {"pan", "pk", true},
      {"sd", "in", false},  {"snd", "in", false}, {"tg", "pk", true},   {"tgk", "pk", true}, {"ug", "kz", false},
      {"ug", "mn", false},  {"uig", "kz", false}, {"uig", "mn", false}, {"und", "ae", true}, {"und", "af", true},
      {"und", "bh", true},  {"und", "cc", true},  {"und", "dz", true},  {"und", "eg", true}, {"und", "eh", true},
      {"und", "il", true},  {"und", "iq", true},  {"und", "ir", true},  {"und", "jo", true}, {"und", "km", true},
      {"und", "kw", true},  {"und", "lb", true},  {"und", "ly", true},  {"und", "ma", true}, {"und", "mr", true},
      {"und", "mv", true},  {"und", "om", true},  {"und", "pk", true},  {"und", "ps", true}, {"und", "qa", true},
      {"und", "sa", true},  {"und", "sd", true},  {"und", "ss", true},  {"und", "sy", true}, {"und", "td", true},
      {"und", "tn", true},  {"und", "ye", true},  {"uz", "af", true},   {"uzb", "af", true}, {"uzn", "af", true},
      {"zsm", "cc", true},
  };
  return kLanguagesInRegions;
}
