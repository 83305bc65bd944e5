// What the browser tests share: a server for a folder of pages on 127.0.0.1, headless Chromium
// with every request to the form-mailer intercepted (nothing else may leave the machine), the
// form-mailer's decoding, and a small runner that prints one line per test.
'use strict';

const { chromium } = require('playwright-core');
const { spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

// axe-core, put into each page it checks.
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds broken on the page as it stands, every rule and every impact: one line
// per rule, "rule (impact): the elements".
async function accessibilityViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object')))
    await page.evaluate(AXE);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// A 1x1 PNG the intercepted form-mailer serves as captcha image.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64');
const MIME = { '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.json': 'application/json' };

function serve(folder) {
  const server = http.createServer((request, response) => {
    const file = path.join(folder, path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': MIME[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The fields of a multipart/form-data body: name -> value (UTF-8 decoded) or file name; the last
// of a name that comes twice. names holds every part's name in order, so that a name sent twice
// shows.
function parseMultipart(body, contentType) {
  const boundary = '--' + /boundary=(.+)$/.exec(contentType)[1];
  const text = body.toString('latin1');
  const fields = {};
  const names = [];
  for (const part of text.split(boundary).slice(1, -1)) {
    const split = part.indexOf('\r\n\r\n');
    const head = part.substring(0, split);
    const value = part.substring(split + 4, part.length - 2);
    const name = /name="([^"]*)"/.exec(head)[1];
    const file = /filename="([^"]*)"/.exec(head);
    const decoded = Buffer.from(value, 'latin1').toString('utf8');
    fields[name] = file ? { file: file[1], content: decoded } : decoded;
    names.push(name);
  }
  return { fields, names };
}

// The form-mailer's decoding: Base64 to bytes, one character per byte; obscured values are
// XORed with 0xC9 first.
const fromBase64 = (text) => Buffer.from(text, 'base64').toString('latin1');
const fromObscured = (text) => String.fromCharCode(...Buffer.from(text, 'base64').map((b) => b ^ 0xc9));
// What survives the one-byte coding: characters above U+00FF become "?".
const oneByte = (text) => text.replace(/[^\u0000-\u00ff]/g, '?');

const results = [];
async function test(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`PASS  ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}\n      ${String(error && error.stack || error).split('\n').join('\n      ')}`);
  }
}

// Waits until condition() holds (it may be async), looking every 10 ms; throws when it does not
// within timeout ms. A check waits for the state it asserts, never for an event that only comes
// before it, nor for a fixed time.
async function until(condition, what, timeout = 30000) {
  const end = Date.now() + timeout;
  while (!(await condition())) {
    if (Date.now() > end)
      throw new Error(`${what}: not within ${timeout / 1000} s`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

function check(condition, message) {
  if (!condition)
    throw new Error(message);
}

function equal(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected))
    throw new Error(`${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
}

// Prints the closing line and ends the run.
function finish() {
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

// Headless Chromium over the pages of folder. Posts to and captcha requests of the host
// formmailer.test are answered here and recorded; every other request off the local server is
// refused and recorded as stray.
async function openBrowser(folder) {
  const server = await serve(path.resolve(folder));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });

  const posts = [];
  const captchaRequests = [];
  const strayRequests = [];
  await context.route('**/*', async (route) => {
    const request = route.request();
    const url = new URL(request.url());
    if (url.origin === base.replace(/\/$/, ''))
      return route.continue();
    if (url.hostname === 'formmailer.test' && request.method() === 'POST') {
      posts.push({ url: request.url(), ...parseMultipart(request.postDataBuffer(), request.headers()['content-type']) });
      return route.fulfill({ status: 200, contentType: 'text/html', body: '<!DOCTYPE html><title>sent</title><p>sent</p>' });
    }
    if (url.hostname === 'formmailer.test' && url.searchParams.get('action') === 'captcha') {
      captchaRequests.push(request.url());
      return route.fulfill({ status: 200, contentType: 'image/png', body: PNG });
    }
    strayRequests.push(request.url());
    return route.abort();
  });

  // Each submit of a form, as the page handled it: true when the form went on to be sent. The
  // listener runs after the form's own handler, so it speaks once every alert of the checks has
  // been answered and the focus set.
  const submits = [];
  await context.exposeBinding('velmoraSubmitted', (source, sent) => { submits.push(sent); });
  await context.addInitScript(() => {
    window.addEventListener('submit', (event) => { window.velmoraSubmitted(!event.defaultPrevented); });
  });

  const page = context.pages()[0] || await context.newPage();
  // What axe-core found on each page loaded (once a page) and on each state checkAccessibility()
  // was asked for: "page: rule (impact): elements".
  const accessibility = [];
  const checked = new Set();
  const checkAccessibility = async (what) => {
    for (const violation of await accessibilityViolations(page))
      accessibility.push(`${what}: ${violation}`);
  };
  const problems = [];
  const dialogs = [];
  page.on('console', (message) => { if (message.type() === 'error') problems.push('console: ' + message.text()); });
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  page.on('dialog', async (dialog) => { dialogs.push(dialog.message()); await dialog.dismiss(); });

  return {
    context, page, posts, captchaRequests, strayRequests, problems, dialogs, accessibility, checkAccessibility,
    accessibilityChecked: checked,
    // Loads the page; the first time, axe-core checks it.
    open: async (name) => {
      await page.goto(base + name);
      await page.waitForLoadState('load');
      if (!checked.has(name)) {
        checked.add(name);
        await checkAccessibility(name);
      }
    },
    // Presses the send button (or does press) and waits until the page has handled the submit:
    // true when the form goes on to be sent, false when a check stopped it.
    submit: async (press = () => page.click('input[type=submit]')) => {
      const before = submits.length;
      await press();
      await until(() => submits.length > before, 'the page handles the submit');
      return submits[before];
    },
    // Sends the form, which must pass its checks, and waits until the form-mailer has the post and
    // the browser shows its answer.
    send: async () => {
      const before = posts.length;
      await Promise.all([page.waitForURL('https://formmailer.test/**'), page.click('input[type=submit]')]);
      await until(() => posts.length > before, 'the form-mailer receives the post');
    },
    close: async () => {
      await context.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The errors and warnings the Nu HTML checker finds in the files, each with its file (url) and
// line.
function htmlProblems(...files) {
  const jar = require.resolve('vnu-jar/build/dist/vnu.jar');
  // The checker writes its report to the error stream.
  const run = spawnSync('java', ['-jar', jar, '--format', 'json', '--exit-zero-always', ...files],
                        { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  check(run.status === 0, `the checker failed: ${run.error || run.stderr}`);
  return JSON.parse(run.stderr).messages.filter((m) => m.type === 'error' || m.subType === 'warning');
}

module.exports = { fromBase64, fromObscured, oneByte, test, until, check, equal, finish, openBrowser, htmlProblems };
