// Declines issuing-body names with the az morphology package (OpenCorpora dictionaries), as a
// check of tools/make_dictionaries.py that shares none of its rules. Not part of the build:
//   npm install --prefix tools/crosscheck az
//   tools/crosscheck/compare_forms.py
// Reads names (one a line) on stdin and writes name<TAB>genitive<TAB>instrumental ("?" when the
// name does not start with a noun group). Only the first noun group and the groups after " - "
// or "(" are declined; a subject's bracketed name (САХА (ЯКУТИЯ)) is declined too, wrongly.
const Az = require('az');
const fs = require('fs');
const lines = fs.readFileSync(0, 'utf8').split('\n').filter(Boolean);
function nomParse(word, want) {
  const ps = Az.Morph(word.toLowerCase());
  return ps.find(p => p.tag.nomn && want.some(w => p.tag[w]) && !p.tag.Fixd);
}
function inflect(p, c) {
  const want = [c, p.tag.plur ? 'plur' : 'sing'];
  if ((p.tag.ADJF || p.tag.PRTF) && p.tag.sing) {
    want.push(['masc', 'femn', 'neut'].find(g => p.tag[g]));
  }
  const r = p.inflect(want);
  return r ? r.word.toUpperCase().replace(/Ё/g, 'Е') : null;
}
function declineWord(word, c, parse) {
  const parts = word.split('-');
  // hyphenated: СОВЕТ-ХАСЭ declines its first part; КОНТРОЛЬНО-РЕВИЗИОННОЕ its last
  if (parts.length > 1) {
    const lp = nomParse(parts[parts.length - 1], ['ADJF', 'PRTF']);
    if (lp) { const f = inflect(lp, c); if (f) return parts.slice(0, -1).join('-') + '-' + f; }
    const fp = nomParse(parts[0], ['NOUN']);
    if (fp) { const f = inflect(fp, c); if (f) return f + '-' + parts.slice(1).join('-'); }
    return word;
  }
  const f = inflect(parse, c);
  return f || word;
}
function declineGroup(tokens, start, c) {
  // adjectives and participles in the nominative, then a noun in the nominative
  const out = tokens.slice();
  let j = start;
  const plan = [];
  while (j < tokens.length) {
    const core = tokens[j].replace(/^\(/, '').replace(/[),]+$/, '');
    const adj = nomParse(core.includes('-') ? core.split('-').pop() : core, ['ADJF', 'PRTF']);
    const noun = nomParse(core.includes('-') ? core.split('-')[0] : core, ['NOUN']);
    const last = j + 1 >= tokens.length || !nomParse(tokens[j + 1], ['NOUN', 'ADJF']);
    if (noun && (!adj || plan.length > 0 || (j + 1 < tokens.length && last))) {
      plan.push([j, noun, core]);
      break;
    }
    if (adj) { plan.push([j, adj, core]); j++; continue; }
    return null;
  }
  if (!plan.length || !plan[plan.length - 1][1].tag.NOUN) return null;
  const head = plan[plan.length - 1][1].tag;
  const gender = ['masc', 'femn', 'neut'].find(g => head[g]);
  for (const item of plan.slice(0, -1)) {
    const core = item[2].includes('-') ? item[2].split('-').pop() : item[2];
    const agreeing = Az.Morph(core.toLowerCase()).find(
      p => p.tag.nomn && (p.tag.ADJF || p.tag.PRTF) &&
        (head.plur ? p.tag.plur : p.tag[gender] && p.tag.sing));
    if (agreeing) item[1] = agreeing;
  }
  for (const [k, p, core] of plan) {
    const f = declineWord(core, c, p);
    out[k] = tokens[k].replace(core, f);
  }
  return out;
}
Az.Morph.init(require('path').join(__dirname, 'node_modules', 'az', 'dicts'), () => {
  for (const name of lines) {
    const res = [];
    for (const c of ['gent', 'ablt']) {
      let tokens = name.split(' ');
      let starts = [0];
      for (let i = 1; i < tokens.length; i++) {
        if (tokens[i - 1] === '-' || tokens[i].startsWith('(')) starts.push(i);
      }
      for (const s of starts) {
        const r = declineGroup(tokens, s, c);
        if (r) tokens = r; else if (s === 0) { tokens = null; break; }
      }
      res.push(tokens ? tokens.join(' ') : '?');
    }
    console.log([name, ...res].join('\t'));
  }
});
