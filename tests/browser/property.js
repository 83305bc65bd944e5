// The page property test: whatever a project holds, its page keeps its shape and its scripts.
// propertywriter.cpp makes the fixed rows and random projects with hostile texts, each with its
// harmless twin; Chromium parses both pages with its HTML parser and checks that
//   - every script block and every event handler compiles,
//   - the element tree (elements and their attribute names) equals the twin's,
//   - every script and handler has the twin's tokens (strings, names, numbers count as one
//     kind each), so no text can add code, even code that compiles.
// A third page (fixed rows and every sixteenth random case) holds the case's names (members of the
// form, the page's functions, script words, names given twice, empty names) in a project of plain
// texts; Chromium runs it and checks that
//   - it loads without a script error,
//   - filled in, its form is sent, and no check or cookie code fails,
//   - each mandatory field spoiled alone stops the form with one alert, the focus on that field
//     (on the first control of a group).
//   node property.js PROPERTYWRITER [--seed=N] [--cases=N] [--case=N]
// The seed and the number of random cases also come from VELMORA_PROPERTY_SEED and
// VELMORA_PROPERTY_CASES; --case=N checks random case N of the seed alone.
'use strict';

const { spawn } = require('child_process');
const readline = require('readline');
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const writer = args[0];
const option = (name) => {
  const arg = args.find((a) => a.startsWith(`--${name}=`));
  return arg === undefined ? undefined : arg.slice(name.length + 3);
};
if (!writer) {
  console.error('usage: node property.js PROPERTYWRITER [--seed=N] [--cases=N] [--case=N]');
  process.exit(2);
}
const seed = Number(option('seed') ?? process.env.VELMORA_PROPERTY_SEED ?? Math.floor(Math.random() * 0x7fffffff));
const cases = Number(option('cases') ?? process.env.VELMORA_PROPERTY_CASES ?? 2000);
const only = option('case');
if (!Number.isInteger(seed) || seed < 0 || !Number.isInteger(cases) || cases < 0) {
  console.error('the seed and the number of cases are whole numbers');
  process.exit(2);
}

// Runs in the page: parses pages with the browser's HTML parser and checks them.
function installChecker() {
  // Splits a script into the kinds of its tokens; a string, a name, a number and a regular
  // expression each count as one kind, punctuation and keywords as themselves.
  const keywords = new Set(['break', 'case', 'catch', 'continue', 'default', 'delete', 'do', 'else', 'false',
    'finally', 'for', 'function', 'if', 'in', 'instanceof', 'new', 'null', 'return', 'switch', 'this', 'throw',
    'true', 'try', 'typeof', 'var', 'void', 'while', 'with', 'let', 'const']);
  const regexAfter = new Set(['(', ',', '=', ':', '[', '!', '&', '|', '?', '{', '}', ';', '+', '-', '*', '%', '<',
    '>', '~', '^', 'return', 'typeof', 'case', 'do', 'else', 'in', 'new', 'delete', 'void', 'throw', '']);
  const lineEnd = (c) => c === '\n' || c === '\r' || c === '\u2028' || c === '\u2029';
  function tokens(src) {
    const out = [];
    let i = 0;
    let last = '';
    let lineStart = true;
    const n = src.length;
    while (i < n) {
      const c = src[i];
      if (lineEnd(c)) { lineStart = true; i++; continue; }
      if (/\s/.test(c)) { i++; continue; }
      const rest2 = src.substr(i, 2);
      if (rest2 === '//' || src.startsWith('<!--', i) || (lineStart && src.startsWith('-->', i))) {
        while (i < n && !lineEnd(src[i])) i++;
        continue;
      }
      if (rest2 === '/*') {
        const end = src.indexOf('*/', i + 2);
        if (end < 0) { out.push('open comment'); break; }
        if (/[\n\r\u2028\u2029]/.test(src.substring(i, end))) lineStart = true;
        i = end + 2;
        continue;
      }
      lineStart = false;
      if (c === '"' || c === "'" || c === '`') {
        let j = i + 1;
        while (j < n && src[j] !== c && (c === '`' || !lineEnd(src[j]))) j += src[j] === '\\' ? 2 : 1;
        if (j >= n || src[j] !== c) { out.push('open string'); break; }
        out.push(c === '`' ? 'template' : 'string');
        last = 'string';
        i = j + 1;
        continue;
      }
      if (/[A-Za-z_$\u0080-\uffff]/.test(c)) {
        let j = i + 1;
        while (j < n && /[\w$\u0080-\uffff]/.test(src[j]) && !lineEnd(src[j])) j++;
        const word = src.substring(i, j);
        // A property name may be any word.
        const kind = keywords.has(word) && last !== '.' ? word : 'name';
        out.push(kind);
        last = kind;
        i = j;
        continue;
      }
      if (/[0-9]/.test(c) || (c === '.' && /[0-9]/.test(src[i + 1] || ''))) {
        let j = i + 1;
        while (j < n && /[\w.]/.test(src[j])) j++;
        out.push('number');
        last = 'number';
        i = j;
        continue;
      }
      if (c === '/' && regexAfter.has(last)) {
        let j = i + 1;
        let inClass = false;
        while (j < n && !lineEnd(src[j]) && (inClass || src[j] !== '/')) {
          if (src[j] === '\\') j++;
          else if (src[j] === '[') inClass = true;
          else if (src[j] === ']') inClass = false;
          j++;
        }
        if (j >= n || src[j] !== '/') { out.push('open expression'); break; }
        j++;
        while (j < n && /[a-z]/.test(src[j])) j++;
        out.push('regexp');
        last = 'regexp';
        i = j;
        continue;
      }
      out.push(c);
      last = c;
      i++;
    }
    return out.join(' ');
  }

  // Elements with their attribute names, in document order; no texts, no attribute values.
  function tree(element) {
    const names = Array.from(element.attributes, (a) => a.name).sort().join(',');
    return `<${element.tagName}${names ? ' ' + names : ''}>` + Array.from(element.children, tree).join('') + `</>`;
  }

  function collect(html) {
    const doc = new DOMParser().parseFromString(html, 'text/html');
    const scripts = [];
    const handlers = [];
    for (const element of doc.querySelectorAll('*')) {
      if (element.tagName === 'SCRIPT')
        scripts.push(element.text);
      for (const a of element.attributes)
        if (/^on/i.test(a.name))
          handlers.push({ where: `${element.tagName.toLowerCase()} ${a.name}`, code: a.value });
    }
    return { tree: tree(doc.documentElement), scripts, handlers };
  }

  const cut = (text, at) => JSON.stringify(text.substring(Math.max(0, at - 60), at + 60));
  const differ = (a, b) => {
    let i = 0;
    while (i < a.length && a[i] === b[i]) i++;
    return `${cut(a, i)} where the twin has ${cut(b, i)}`;
  };
  const compiled = new Set();
  function compiles(code, asHandler) {
    const key = (asHandler ? 'h' : 's') + code;
    if (compiled.has(key))
      return null;
    try {
      // A function body is parsed like a classic script, HTML-like comments included.
      if (asHandler)
        new Function('event', code);
      else
        new Function(code);
    } catch (error) {
      return error.message;
    }
    if (compiled.size > 5000)
      compiled.clear();
    compiled.add(key);
    return null;
  }

  window.checkCases = (batch) => batch.map((c) => {
    const problems = [];
    const hostile = collect(c.hostile);
    const harmless = collect(c.harmless);
    for (const [page, which] of [[hostile, 'page'], [harmless, 'harmless twin']]) {
      page.scripts.forEach((code, i) => {
        const error = compiles(code, false);
        if (error) problems.push(`script ${i + 1} of the ${which} does not compile (${error}): ${cut(code, 0)}`);
      });
      page.handlers.forEach((h) => {
        const error = compiles(h.code, true);
        if (error) problems.push(`handler ${h.where} of the ${which} does not compile (${error}): ${cut(h.code, 0)}`);
      });
    }
    if (hostile.tree !== harmless.tree) {
      problems.push(`the element tree differs: ${differ(hostile.tree, harmless.tree)}`);
    } else {
      hostile.scripts.forEach((code, i) => {
        const mine = tokens(code);
        const twin = tokens(harmless.scripts[i]);
        if (mine !== twin) problems.push(`script ${i + 1} has other tokens: ${differ(mine, twin)}`);
      });
      hostile.handlers.forEach((h, i) => {
        const mine = tokens(h.code);
        const twin = tokens(harmless.handlers[i].code);
        if (mine !== twin) problems.push(`handler ${h.where} has other tokens: ${differ(mine, twin)}`);
      });
    }
    return { name: c.name, value: c.value, problems };
  });
}

// Runs in the page: loads each case's behaviour page into a frame, fills its form, spoils each
// mandatory field in turn and submits.
function installBehaviour() {
  const errorHook = '<script>window.__errors = []; window.addEventListener("error", function (e) {' +
                    ' window.__errors.push(String(e.message)); });' +
                    ' document.addEventListener("DOMContentLoaded", function () { window.__ready = true; });</' + 'script>';
  // A frame of its own, written into rather than navigated: its scripts run as the page is
  // written, with the checker's address (so that cookies are kept).
  function load(html) {
    const frame = document.createElement('iframe');
    frame.style.cssText = 'width: 1px; height: 1px';
    document.body.appendChild(frame);
    const doc = frame.contentDocument;
    doc.open();
    doc.write(html.replace('<head>', '<head>' + errorHook));
    doc.close();
    return frame;
  }

  function run(win, plan) {
    const problems = [];
    const doc = win.document;
    const errors = win.__errors;
    const alerts = [];
    win.alert = (text) => { alerts.push(String(text)); };
    if (errors.length)
      problems.push(`the page does not load cleanly: ${errors.join('; ')}`);
    const form = doc.getElementById('QXFORM');
    const rows = Array.from(doc.querySelectorAll('table.qxform > tbody > tr')).filter((tr) => !tr.querySelector('div.qxintro'));
    const fields = plan.map((field, i) => Object.assign({}, field, {
      controls: rows[i] ? Array.from(rows[i].querySelectorAll('input, select, textarea')) : [],
    }));
    const fill = (f) => {
      const c = f.controls;
      if (f.kind === 'text')
        c[0].value = f.check === 1 ? 'a@b.de' : f.check === 2 ? '12' : f.check === 3 ? 'x'.repeat(Math.max(1, f.minimum)) : 'x';
      else if (f.kind === 'choice')
        c[0].selectedIndex = f.first;
      else if (f.kind === 'radio')
        c[0].checked = true;
      else if (f.kind === 'boxes')
        c.forEach((box) => { box.checked = true; });
      else if (f.kind === 'file') {
        const files = new win.DataTransfer();
        files.items.add(new win.File(['x'], 'x.txt'));
        c[0].files = files.files;
      }
    };
    // A submission as the browser makes it; whether the page stopped it, and what it showed.
    const submit = () => {
      alerts.length = 0;
      errors.length = 0;
      const event = new win.SubmitEvent('submit', { bubbles: true, cancelable: true });
      win.EventTarget.prototype.dispatchEvent.call(form, event);
      return { stopped: event.defaultPrevented, alerts: alerts.slice(), errors: errors.slice() };
    };
    const said = (r) => `${r.stopped ? 'stopped' : 'sent'}, alerts ${JSON.stringify(r.alerts)}` +
                        (r.errors.length ? `, errors: ${r.errors.join('; ')}` : '');
    const where = (f, i) => `field ${i + 1} (${f.kind}${f.controls[0] ? ' "' + f.controls[0].getAttribute('name') + '"' : ''})`;
    if (fields.some((f) => f.kind !== 'none' && !f.controls.length))
      problems.push('a field row has no control');
    fields.forEach(fill);
    const filled = submit();
    if (filled.stopped || filled.alerts.length || filled.errors.length)
      problems.push(`the filled form is not sent cleanly: ${said(filled)}`);
    // The names the page gives its own controls (hidden values, the captcha's answer, the counter
    // boxes) are posted once each: no field posts a second value under one.
    const posted = Array.from(new win.FormData(form).keys());
    const own = Array.from(form.querySelectorAll('div > input[type=hidden], #captcha_answer, input[readonly]'),
                           (c) => c.getAttribute('name'));
    const twice = own.filter((name) => posted.filter((p) => p === name).length > 1);
    if (twice.length)
      problems.push(`the form posts a name of the page's own twice: ${JSON.stringify(twice)}`);

    // Each spoil: what it does, and the control that then has the focus (a group's first).
    fields.forEach((f, i) => {
      const spoils = [];
      const c = f.controls;
      if (f.mandatory && f.kind === 'text' && !(f.check === 3 && f.minimum <= 0))
        spoils.push([() => { c[0].value = ''; }, c[0]]);
      if (f.mandatory && f.kind === 'file')
        spoils.push([() => { c[0].value = ''; }, c[0]]);
      if (f.mandatory && f.kind === 'choice')
        spoils.push([() => { c[0].selectedIndex = f.first - 1; }, c[0]]);
      if (f.mandatory && f.kind === 'radio') {
        // The browser's group: every radio button of the form with that name; a field without a
        // name writes buttons without one, which the page's check takes as one group.
        const name = c[0].getAttribute('name');
        const group = Array.from(name === null ? form.querySelectorAll('input[type=radio]:not([name])') : doc.getElementsByName(name))
          .filter((b) => b.type === 'radio' && b.form === form);
        spoils.push([() => { group.forEach((b) => { b.checked = false; }); }, c[0]]);
      }
      if (f.kind === 'boxes') {
        if (f.mandatory && c.length)
          spoils.push([() => { c.forEach((box) => { box.checked = false; }); }, c[0]]);
        (f.items || []).forEach((mandatory, k) => {
          if (mandatory && c[k])
            spoils.push([() => { c[k].checked = false; }, c[k]]);
        });
      }
      spoils.forEach(([spoil, focus], k) => {
        fields.forEach(fill);
        spoil();
        const r = submit();
        if (!r.stopped || r.alerts.length !== 1 || r.errors.length)
          problems.push(`${where(f, i)}, spoiled${spoils.length > 1 ? ' (' + (k + 1) + ')' : ''}, does not stop the form with one alert: ${said(r)}`);
        else if (focus && doc.activeElement !== focus)
          problems.push(`${where(f, i)}, spoiled: the focus is on ${doc.activeElement && doc.activeElement.getAttribute('name')}`);
      });
    });
    features(win, doc, form, fields, problems);
    return problems;
  }

  // The page's own features, whatever the names of the fields: print, the captcha's reload, the
  // limiter and counter of each text area, and each calendar.
  function features(win, doc, form, fields, problems) {
    const errors = win.__errors;
    const act = (what, action, ok) => {
      errors.length = 0;
      let failed = null;
      try {
        action();
      } catch (error) {
        failed = String(error && error.message || error);
      }
      if (failed || errors.length || !ok())
        problems.push(`${what} does not work${failed ? ': ' + failed : ''}${errors.length ? ', errors: ' + errors.join('; ') : ''}`);
    };
    const print = form.querySelector('input[type=button][name=print]');
    if (print) {
      let printed = 0;
      win.print = () => { printed++; };
      act('print', () => print.click(), () => printed === 1);
    }
    const image = doc.getElementById('captcha_image');
    if (image) {
      for (const control of [image, doc.querySelector('.captcha-refresh')]) {
        const src = image.getAttribute('src');
        act('the captcha\'s reload', () => control.click(), () => image.getAttribute('src').includes('&t='));
        image.setAttribute('src', src);
      }
    }
    const areas = fields.filter((f) => f.limit !== undefined && /^\s*[0-9]{1,6}\s*$/.test(f.limit) && f.controls[0]);
    const calendars = fields.filter((f) => f.calendar && f.controls[0]);
    const limit = () => areas.forEach((f) => {
      const n = Number(f.limit.trim());
      const area = f.controls[0];
      const counter = f.counter ? f.controls.find((c) => c.readOnly) : null;
      const counted = () => !counter || counter.value === String(n - area.value.length);
      act(`the limiter of a text area of ${n}`, () => {
        area.value = 'y'.repeat(n + 5);
        area.dispatchEvent(new win.Event('input', { bubbles: true }));
      }, () => area.value.length <= n && counted());
      if (n >= 2)
        act(`the limiter of a text area of ${n}, within the limit`, () => {
          area.value = 'ab';
          area.dispatchEvent(new win.Event('input', { bubbles: true }));
        }, () => area.value === 'ab' && counted());
    });
    limit();
    calendars.forEach((f) => {
      const row = f.controls[0].closest('tr');
      const trigger = row.querySelector('.dyncal-trigger');
      f.controls[0].value = '';
      act('a calendar', () => {
        trigger.click();
        row.querySelector('.dyncal-day').click();
      }, () => f.controls[0].value !== '');
      f.picked = f.controls[0].value;
    });
    // Text put in afterwards leaves the dates alone.
    limit();
    calendars.forEach((f) => {
      if (f.controls[0].value !== f.picked)
        problems.push(`a calendar's date changed from ${JSON.stringify(f.picked)} to ${JSON.stringify(f.controls[0].value)}`);
    });
  }

  // Waits until the page has run what it runs once the form stands.
  const ready = (win) => new Promise((resolve, reject) => {
    const started = Date.now();
    const look = () => (win.__ready ? resolve() : Date.now() - started > 10000 ? reject(new Error('the page never stood'))
                                                                              : setTimeout(look, 5));
    look();
  });

  window.checkBehaviour = async (batch) => {
    const results = [];
    for (const c of batch.filter((c) => c.behaviour)) {
      const frame = load(c.behaviour);
      let problems;
      try {
        await ready(frame.contentWindow);
        problems = run(frame.contentWindow, c.plan);
      } catch (error) {
        problems = [`the behaviour check failed: ${error && error.stack || error}`];
      }
      frame.remove();
      results.push({ name: c.name, problems });
    }
    return results;
  };
}

// The cases the writer makes, in batches.
async function* batches(writerArgs, size) {
  const child = spawn(writer, writerArgs, { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.on('close', resolve));
  const lines = readline.createInterface({ input: child.stdout, crlfDelay: Infinity });
  let batch = [];
  for await (const line of lines) {
    batch.push(JSON.parse(line));
    if (batch.length >= size) {
      yield batch;
      batch = [];
    }
  }
  if (batch.length)
    yield batch;
  const code = await exited;
  if (code !== 0)
    throw new Error(`the case writer ended with ${code}`);
}

async function main() {
  const started = Date.now();
  console.log(`seed ${seed}: repeat with VELMORA_PROPERTY_SEED=${seed} (or --seed=${seed})`);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                          args: ['--no-sandbox', '--disable-gpu'] });
  const page = await browser.newPage();
  await page.evaluate(installChecker);
  // The pages run in a tab of their own, beside the parsing: a site of its own has a process of
  // its own. Its address keeps the cookies of the frames it writes; nothing leaves the machine.
  const runner = await browser.newPage();
  await runner.route('**/*', (route) => (route.request().url().startsWith('http://velmora.test/')
    ? route.fulfill({ status: 200, contentType: 'text/html', body: '<!DOCTYPE html><html><body></body></html>' })
    : route.abort()));
  await runner.goto('http://velmora.test/');
  await runner.evaluate(installBehaviour);
  // A page far beyond any twin's size had texts filled into it again and again; the writer gives
  // only its length, and it is reported, not handed to the browser.
  const megabytes = (length) => (length / 1024 / 1024).toFixed(1);
  // A case whose page was refused: the hostile page, for a field bearing a name the page posts.
  const refusal = (c) => {
    const pageName = c.names.some((n) => c.posted.includes(n) || c.counters.includes(n));
    if (c.refusedPage !== 'hostile')
      return [`the ${c.refusedPage} page was refused, the page was not: ${c.refused}`];
    return pageName ? [] : [`the page was refused, but no field bears a name the page posts: ${c.refused}`];
  };
  const check = async (all) => {
    const refused = all.filter((c) => c.refused !== undefined);
    const batch = all.filter((c) => c.refused === undefined);
    const running = runner.evaluate((b) => window.checkBehaviour(b),
                                    batch.map((c) => ({ name: c.name, behaviour: c.behaviour, plan: c.plan })));
    const big = batch.filter((c) => c.hostile.length < c.hostileLength || c.harmless.length < c.harmlessLength);
    const results = big.map((c) => ({ name: c.name, value: c.value,
      problems: [`the page has ${megabytes(c.hostileLength)} MB, its twin ${megabytes(c.harmlessLength)} MB`] }));
    results.push(...refused.map((c) => ({ name: c.name, value: c.value, problems: refusal(c) })));
    // Large pages one at a time, so that no message to the browser grows too large.
    const rest = batch.filter((c) => !big.includes(c));
    const large = (c) => c.hostile.length + c.harmless.length > 4 * 1024 * 1024;
    for (const group of [rest.filter((c) => !large(c)), ...rest.filter(large).map((c) => [c])])
      if (group.length)
        results.push(...await page.evaluate((b) => window.checkCases(b), group));
    for (const { name, problems } of await running)
      results.find((r) => r.name === name).problems.push(...problems);
    // A page was made: no field may bear a name the page posts.
    for (const c of batch)
      if (c.names.some((n) => c.posted.includes(n) || c.counters.includes(n)))
        results.find((r) => r.name === c.name).problems.push('a field bears a name the page posts, and the page was made');
    return results;
  };
  const short = (text) => (text.length > 300 ? text.substring(0, 300) + '...' : text);

  const writerArgs = [String(seed), String(cases)];
  if (only !== undefined)
    writerArgs.push(`--case=${only}`);
  let fixed = 0;
  let random = 0;
  const failed = [];
  for await (const batch of batches(writerArgs, 20)) {
    for (const result of await check(batch)) {
      const isFixed = result.name.startsWith('fixed: ');
      if (isFixed) fixed++; else random++;
      if (isFixed)
        console.log(`${result.problems.length ? 'FAIL' : 'PASS'}  ${result.name}`);
      if (!result.problems.length)
        continue;
      failed.push(result.name);
      if (!isFixed)
        console.log(`FAIL  ${result.name} (node property.js ... --seed=${seed} --case=${result.name.split(' ')[1]})`);
      for (const problem of result.problems.slice(0, 5))
        console.log(`      ${short(problem)}`);
    }
  }

  // Which texts of the first failing random cases fail on their own: each is a row to keep.
  for (const name of failed.filter((n) => n.startsWith('random ')).slice(0, 3)) {
    const index = name.split(' ')[1];
    console.log(`      ${name}: the texts that fail on their own`);
    for await (const batch of batches([String(seed), String(cases), `--explain=${index}`], 20))
      for (const result of await check(batch))
        if (result.problems.length)
          console.log(`        ${result.name.replace(/^random \d+, only /, '')} = ${short(JSON.stringify(result.value ?? null))}` +
                      `\n          ${short(result.problems[0])}`);
  }
  await browser.close();

  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`${fixed} fixed rows and ${random} random cases of seed ${seed} in ${seconds} s: ` +
              `${failed.length ? failed.length + ' failed' : 'all pass'}`);
  process.exit(failed.length ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
