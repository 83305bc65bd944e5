// Browser tests of generated pages: headless Chromium over pages that the real generator made
// from projects built in code (pagewriter.cpp). Pages come from a server on 127.0.0.1; every
// request to the form-mailer address is intercepted, and nothing else may leave the machine.
//   node run.js PAGEWRITER OUTPUT_FOLDER [MORE_WRITERS...] [--part=main|checks]
// Each further writer adds its own pages to the folder. --part=checks runs only the tests of the
// checks page's tables (and the server script's twin of them), --part=main every other; the two
// parts run side by side as two CTest tests. Without --part every test runs.
'use strict';

const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { fromBase64, fromObscured, oneByte, test: runTest, until, check, equal, finish, openBrowser, htmlProblems } = require('./harness');

const equalJson = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const args = process.argv.slice(2);
const part = args.filter((arg) => arg.startsWith('--part=')).map((arg) => arg.slice('--part='.length)).pop();
const [writer, outDir, ...moreWriters] = args.filter((arg) => !arg.startsWith('--part='));
if (!writer || !outDir || ![undefined, 'main', 'checks'].includes(part)) {
  console.error('usage: node run.js PAGEWRITER OUTPUT_FOLDER [MORE_WRITERS...] [--part=main|checks]');
  process.exit(2);
}
// The part the tests below belong to; test() runs those of the part asked for.
let section = 'main';
const test = (name, body) => (part === undefined || part === section ? runTest(name, body) : Promise.resolve());

async function main() {
  fs.rmSync(outDir, { recursive: true, force: true });
  execFileSync(writer, [outDir], { stdio: 'inherit' });
  for (const more of moreWriters)
    execFileSync(more, [outDir], { stdio: 'inherit' });
  const manifest = JSON.parse(fs.readFileSync(path.join(outDir, 'manifest.json'), 'utf8'));
  const T = manifest.texts;
  // One blank before the caption, whether or not the language text ends in one.
  const dropDownText = T.txtDropDown0.trimEnd();
  const browser = await openBrowser(outDir);
  const { context, page, posts, captchaRequests, strayRequests, problems, dialogs, accessibility, accessibilityChecked,
          checkAccessibility, open, submit, send } = browser;
  const focused = () => page.evaluate(() => {
    const element = document.activeElement;
    return element && element.name ? element.name : element && element.type === 'submit' ? '(submit)' : null;
  });

  const fillValid = async () => {
    await page.fill('[name=name]', 'Jürgen € Test');
    await page.fill('[name=email]', 'j.test@example.com');
    await page.fill('[name=age]', '12,5');
    await page.fill('[name=zip]', '12345');
    await page.fill('[name=city]', 'Hamburg');
    await page.fill('[name=password]', 'secret');
    await page.fill('[name=message]', 'Hello');
    await page.selectOption('[name=country]', { index: 2 });
    await page.selectOption('[name=topics]', { index: 1 });
    await page.check('[name=salutation][value=Ms]');
    await page.check('[name=terms]');
    await page.check('[name=news]');
    await page.uncheck('[name=offers]');
    await page.setInputFiles('[name=attachment]', { name: 'note.txt', mimeType: 'text/plain', buffer: Buffer.from('note') });
    await page.fill('[name=start]', '01.02.2025');
    await page.fill('[name=captcha_answer]', 'abc12');
  };

  // Each case spoils one field of a form that fill() makes valid: the submit shows the case's
  // alert, leaves the focus on its field and posts nothing.
  const expectRefused = async (cases, fill) => {
    posts.length = 0;
    for (const [name, spoil, alert, focus] of cases) {
      await fill();
      await spoil(page);
      dialogs.length = 0;
      equal(await submit(), false, `${name}: sent`);
      equal(dialogs, [alert], `${name}: alert`);
      equal(await focused(), focus, `${name}: focus`);
      equal(posts.length, 0, `${name}: posts`);
    }
  };

  const everyKind = manifest['every-kind.html'];

  await test('every kind of field, calendar, captcha, reset and print load without errors', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('every-kind.html');
    for (const selector of ['input[type=text][name=name]', 'input[type=password]', 'textarea[name=message]',
                            'select[name=country]', 'select[name=topics]', 'input[type=radio][name=salutation]',
                            'input[name=terms]', 'input[name=news]', 'input[type=file]', 'input[name=start]',
                            '#start_Cal_trigger', '#end_Cal_trigger', '#captcha_image', 'input[type=reset]',
                            'input[name=print]'])
      check(await page.locator(selector).count() > 0, 'missing ' + selector);
    equal(await page.title(), 'Contact', 'title');
    equal(await page.inputValue('input[type=submit]'), 'Send "now"', 'send caption');
    equal(await page.$eval('#captcha_image', (img) => img.naturalWidth), 1, 'captcha image loaded');
    await page.click('#start_Cal_trigger');
    await checkAccessibility('every-kind.html with the calendar open');
    equal(problems, [], 'console and page errors');
  });

  await test('the form stays usable on a narrow screen', async () => {
    await page.setViewportSize({ width: 360, height: 640 });
    await open('every-kind.html');
    let width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 360, `page is ${width}px wide on a 360px screen`);
    await page.click('#start_Cal_trigger');
    width = await page.evaluate(() => document.documentElement.scrollWidth);
    check(width <= 360, `page with the calendar open is ${width}px wide on a 360px screen`);
    await page.setViewportSize({ width: 1024, height: 768 });
  });

  await test('a new project\'s page: the heading and the closing text stand where the table stands, at 1280 and 375 pixels', async () => {
    for (const language of ['English', 'Deutsch']) {
      for (const place of ['center', 'right', 'left']) {
        for (const width of [1280, 375]) {
          const name = `default-${language}-${place}.html`;
          await page.setViewportSize({ width, height: 800 });
          problems.length = 0;
          await open(name);
          const box = await page.evaluate(() => {
            const wordsOf = (selector) => {
              const words = document.createRange();
              words.selectNodeContents(document.querySelector(selector));
              const r = words.getBoundingClientRect();
              return [r.left, r.right];
            };
            const table = document.querySelector('table.qxform').getBoundingClientRect();
            return { heading: wordsOf('h1'), closing: wordsOf('div.qxtextende p'), table: [table.left, table.right],
                     pageWidth: document.documentElement.scrollWidth };
          });
          const middle = ([left, right]) => (left + right) / 2;
          for (const what of ['heading', 'closing']) {
            const at = `${name} at ${width}px: ${what} ${box[what]}, table ${box.table}`;
            if (place === 'center')
              check(Math.abs(middle(box[what]) - middle(box.table)) <= 2, at);
            else if (place === 'left')
              check(Math.abs(box[what][0] - box.table[0]) <= 2, at);
            else
              check(Math.abs(box[what][1] - box.table[1]) <= 2, at);
          }
          check(box.pageWidth <= width, `${name} is ${box.pageWidth}px wide on a ${width}px screen`);
          equal(problems, [], `${name}: console and page errors`);
        }
      }
    }
    await page.setViewportSize({ width: 1024, height: 768 });
  });

  await test('each check shows its alert, puts the focus where it belongs and sends nothing', async () => {
    const field = (caption) => `${T.txtCalender3} ${caption} ${T.txtCalender4}`;
    const cases = [
      ['empty text', (p) => p.fill('[name=name]', ''), field('Name <b>*</b>'), 'name'],
      ['invalid e-mail, own message', (p) => p.fill('[name=email]', 'no-address@x'), 'Please give a "valid" <e-mail> address', 'email'],
      ['not a number', (p) => p.fill('[name=age]', '12a'), field('Age'), 'age'],
      ['empty number', (p) => p.fill('[name=age]', ''), field('Age'), 'age'],
      ['too short', (p) => p.fill('[name=zip]', '1234'), field('Postcode'), 'zip'],
      ['empty password', (p) => p.fill('[name=password]', ''), field('Password'), 'password'],
      ['empty text area', (p) => p.fill('[name=message]', ''), field('Message'), 'message'],
      ['drop-down on its first line', (p) => p.selectOption('[name=country]', { index: 0 }), `${dropDownText} Country!`, 'country'],
      ['list box without selection', (p) => p.evaluate(() => { document.QXFORM.topics.selectedIndex = -1; }), `${dropDownText} Topics!`, 'topics'],
      ['no radio button', (p) => p.evaluate(() => { for (const r of document.QXFORM.salutation) r.checked = false; }), `${T.txtRadioButtons0} Salutation `, 'salutation'],
      ['check box not ticked', (p) => p.uncheck('[name=terms]'), `${T.txtCheckbox1} Terms ${T.txtCheckbox2}`, 'terms'],
      ['check-box list without a tick', (p) => p.uncheck('[name=news]'), `${T.txtCheckboxList0} "Extras" ${T.txtCheckboxList1}`, 'news'],
      ['no file', (p) => p.setInputFiles('[name=attachment]', []), field('Attachment'), 'attachment'],
      ['empty date', (p) => p.fill('[name=start]', ''), field('Start'), 'start'],
    ];
    await context.clearCookies();
    await open('every-kind.html');
    await expectRefused(cases, fillValid);
    problems.length = 0;
  });

  let sent;
  await test('valid values post every hidden value, decodable to the project settings', async () => {
    await context.clearCookies();
    await open('every-kind.html');
    await fillValid();
    posts.length = 0;
    dialogs.length = 0;
    await send();
    equal(dialogs, [], 'alerts');
    equal(posts.length, 1, 'posts');
    sent = posts[0].fields;
    const s = everyKind;
    equal(sent.settings_formid, s.formId, 'form id');
    equal(fromObscured(sent.settings_captcha), 'true', 'captcha flag');
    equal(sent.settings_cryptmail, '1', 'crypt flag');
    equal([sent.settings_recipient, sent.settings_recipient1, sent.settings_recipient2].map(fromObscured),
          s.recipients.map(oneByte), 'recipients');
    equal(sent.settings_subject, s.subject, 'subject with quotes');
    equal(sent.settings_thankyou, s.thankYou, 'thank-you page');
    equal(fromObscured(sent.settings_mailtext), oneByte(s.mailText.split('\r\n').join('#br#')), 'mail text');
    equal(sent.settings_mailformat, s.mailFormat, 'mail format');
    equal(sent.settings_copyfields, '-1', 'copy to sender');
    equal(sent.settings_ip, '0', 'IP');
    equal(sent.settings_hideemptyfields, '-1', 'hide empty fields');
    equal(sent.settings_encoding, s.encoding, 'encoding');
    equal(sent.ReturnToSender, '-1', 'return to sender');
    equal(fromBase64(sent.settings_error_iplock), s.errorPages.iplock, 'IP-lock page');
    equal(fromBase64(sent.settings_error_fileerror), s.errorPages.fileerror, 'file error page');
    equal(fromBase64(sent.settings_error_captcha), s.errorPages.captcha, 'captcha error page');
    equal(sent.captcha_answer, 'abc12', 'captcha answer');
    // The visitor's values arrive as UTF-8.
    equal(sent.name, 'Jürgen € Test', 'name');
    equal(sent.country, 'France', 'country');
    equal(sent.salutation, 'Ms', 'salutation');
    equal(sent.attachment.file, 'note.txt', 'file');
    // Each name once; what no field of the project posts, the page posts itself.
    const names = posts[0].names;
    equal(names.filter((name, i) => names.indexOf(name) !== i), [], 'names sent twice');
    const fieldNames = ['name', 'email', 'age', 'zip', 'city', 'password', 'message', 'country', 'topics', 'salutation',
                        'terms', 'news', 'offers', 'attachment', 'start', 'end'];
    equal(names.filter((name) => !fieldNames.includes(name) && !s.pageNames.includes(name)), [],
          'names that are neither a field\'s nor among the page\'s own');
    equal(problems, [], 'console and page errors');
  });

  await test('a field named like a value the page posts itself gets no page: none would post a name twice', async () => {
    if (fs.existsSync(path.join(outDir, 'page-names.html'))) {
      await open('page-names.html');
      await page.fill('input[type=text][name=settings_recipient]', 'attacker@example.net');
      posts.length = 0;
      await send();
      const names = posts[0].names;
      equal(names.filter((name, i) => names.indexOf(name) !== i), [], 'names posted twice');
    }
    const refused = manifest['page-names.html'].refused;
    check(refused, 'the page was made');
    for (const name of ['settings_recipient', 'ReturnToSender', 'captcha_answer', 'anzeige_message'])
      check(refused.includes(name), `the message names ${name}: ${refused}`);
    check(!fs.existsSync(path.join(outDir, 'page-names.html')), 'a page was written');
  });

  await test('recipients as typed when they are not obscured', async () => {
    await open('plain.html');
    posts.length = 0;
    await send();
    const s = manifest['plain.html'];
    const fields = posts[0].fields;
    equal([fields.settings_recipient, fields.settings_recipient1, fields.settings_recipient2], s.recipients, 'recipients');
    equal(fields.settings_cryptmail, '0', 'crypt flag');
    equal(fromObscured(fields.settings_captcha), 'false', 'captcha flag');
    equal(fromObscured(fields.settings_mailtext), 'Line one#br#Line two', 'mail text');
    equal(fields.settings_ip, '-1', 'IP');
    equal(fields.settings_encoding, 'iso-8859-1', 'encoding');
    for (const name of ['settings_error_iplock', 'settings_error_fileerror', 'settings_error_captcha'])
      check(!(name in fields), 'no ' + name);
    equal(problems, [], 'console and page errors');
  });

  await test('remembered values survive a reload; a first visit keeps the defaults', async () => {
    // The previous test sent the every-kind page, which stored its cookies.
    check(sent, 'needs the sent page');
    await open('every-kind.html');
    equal(await page.inputValue('[name=name]'), 'Jürgen € Test', 'name');
    equal(await page.inputValue('[name=city]'), 'Hamburg', 'city');
    equal(await page.inputValue('[name=message]'), 'Hello', 'message');
    equal(await page.$eval('[name=country]', (e) => e.selectedIndex), 2, 'country');
    equal(await page.isChecked('[name=salutation][value=Ms]'), true, 'salutation');
    equal(await page.isChecked('[name=news]'), true, 'news');
    equal(await page.isChecked('[name=offers]'), false, 'offers');
    // Each cookie bears its field's name after the page's key, goes back to this page only and
    // ends with the session.
    const cookies = await context.cookies();
    const key = /^qx[0-9a-f]{8}-/.exec(cookies[0].name);
    check(key, `the page's key in ${cookies[0].name}`);
    equal(cookies.map((c) => c.name).sort(),
          ['city', 'country', 'message', 'name', 'news', 'offers', 'salutation'].map((name) => key[0] + name), 'cookie names');
    equal(cookies.filter((c) => c.path !== '/every-kind.html' || c.expires !== -1).map((c) => c.name), [],
          'cookies for more than this page and this session');
    await context.clearCookies();
    await open('every-kind.html');
    equal(await page.inputValue('[name=name]'), '', 'name on a first visit');
    equal(await page.inputValue('[name=city]'), 'Berlin', 'city on a first visit');
    equal(await page.$eval('[name=country]', (e) => e.selectedIndex), 0, 'country on a first visit');
    equal(problems, [], 'console and page errors');
  });

  await test('another form in the same folder opens empty after the first was sent, and keeps its own values', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('every-kind.html');
    await fillValid();
    await send();
    await open('second-form.html');
    equal([await page.inputValue('[name=name]'), await page.inputValue('[name=city]'), await page.inputValue('[name=message]'),
           await page.isChecked('[name=salutation][value=Ms]')], ['', 'Paris', '', false], 'the second form');
    await page.fill('[name=name]', 'Someone Else');
    await page.fill('[name=message]', 'My complaint');
    await page.check('[name=salutation][value=Mr]');
    await send();
    await open('every-kind.html');
    equal([await page.inputValue('[name=name]'), await page.inputValue('[name=city]'), await page.inputValue('[name=message]'),
           await page.isChecked('[name=salutation][value=Ms]')], ['Jürgen € Test', 'Hamburg', 'Hello', true], 'the first form');
    await open('second-form.html');
    equal([await page.inputValue('[name=name]'), await page.inputValue('[name=message]'),
           await page.isChecked('[name=salutation][value=Mr]')], ['Someone Else', 'My complaint', true], 'the second form again');
    equal(problems, [], 'console and page errors');
    await context.clearCookies();
  });

  await test('the text area stops at its limit and counts down', async () => {
    await open('every-kind.html');
    await page.click('[name=message]');
    await page.keyboard.type('hello');
    equal(await page.inputValue('[name=anzeige_message]'), '15', 'counter after 5 characters');
    await page.keyboard.type('abcdefghijklmnopqrstuvwxyz');
    equal((await page.inputValue('[name=message]')).length, 20, 'text length at the limit');
    equal(await page.inputValue('[name=message]'), 'helloabcdefghijklmno', 'text kept');
    equal(await page.inputValue('[name=anzeige_message]'), '0', 'counter at the limit');
  });

  const format = (day, month, year, kind) => {
    const d = String(day).padStart(2, '0');
    const m = String(month).padStart(2, '0');
    return [`${d}.${m}.${year}`, `${d}-${m}-${year}`, `${m}/${d}/${year}`, `${d}/${m}/${year}`, `${year}-${m}-${d}`][kind];
  };

  await test('a cut by the limiter updates the counter too', async () => {
    await open('every-kind.html');
    await page.fill('[name=message]', 'abcdefghijklmnopqrstuvwxy');
    await page.press('[name=message]', 'End');
    equal(await page.inputValue('[name=message]'), 'abcdefghijklmnopqrst', 'text cut at the limit');
    equal(await page.inputValue('[name=anzeige_message]'), '0', 'counter after the cut');
  });

  await test('a text area holds its limit against paste, drop and a remembered text; its counter is right from the start', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('limits.html');
    equal(await page.getAttribute('[name=note]', 'maxlength'), '40', 'the limit on the element');
    equal(await page.inputValue('[name=anzeige_note]'), '13', 'counter at load, beside a default of 27 characters');
    // Pasted or put in by an input method: input, no key.
    await page.focus('[name=plain]');
    await page.keyboard.insertText('p'.repeat(300));
    equal(await page.inputValue('[name=plain]'), 'p'.repeat(20), 'pasted text');
    equal(await page.inputValue('[name=anzeige_plain]'), '0', 'counter after the paste');
    // Dropped: the link's address is far longer than the limit.
    await page.fill('[name=plain]', '');
    await page.dragAndDrop('#dragme', '[name=plain]');
    equal(await page.inputValue('[name=plain]'), 'https://example.com/', 'dropped text');
    equal(await page.inputValue('[name=anzeige_plain]'), '0', 'counter after the drop');
    // A browser that keeps no maxlength: the page's script holds the limit on every input, and
    // of a text over it only what came in is cut, as maxlength cuts a paste.
    await page.evaluate(() => document.querySelector('[name=plain]').removeAttribute('maxlength'));
    await page.fill('[name=plain]', 'abc');
    await page.keyboard.insertText('q'.repeat(300));
    equal(await page.inputValue('[name=plain]'), 'abc' + 'q'.repeat(17), 'pasted text without maxlength');
    equal(await page.inputValue('[name=anzeige_plain]'), '0', 'counter without maxlength');
    // Put in between: what stood after it stays.
    await page.fill('[name=plain]', 'abcdef');
    await page.evaluate(() => document.querySelector('[name=plain]').setSelectionRange(3, 3));
    await page.keyboard.insertText('XYZ'.repeat(10));
    equal(await page.inputValue('[name=plain]'), 'abc' + 'XYZ'.repeat(10).substring(0, 14) + 'def', 'text put in between');
    // A remembered text longer than the limit, as a page without the limit stored it.
    await page.evaluate(() => {
      const note = document.querySelector('[name=note]');
      note.value = 'r'.repeat(427);
      SetCookies();
    });
    await open('limits.html');
    equal(await page.inputValue('[name=note]'), 'r'.repeat(40), 'remembered text');
    equal(await page.inputValue('[name=anzeige_note]'), '0', 'counter after the restore');
    await page.focus('[name=plain]');
    await page.keyboard.insertText('s'.repeat(300));
    posts.length = 0;
    await send();
    equal([posts[0].fields.note.length, posts[0].fields.plain.length], [40, 20], 'posted lengths');
    equal(problems, [], 'console and page errors');
    await context.clearCookies();
  });

  await test('a text area\'s limit counts each line break as the two characters it is posted as', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('limits.html');
    // Fifteen lines on a limit of 20: six lines and a seventh without its break fit.
    await page.fill('[name=plain]', 'a\n'.repeat(15));
    equal(await page.inputValue('[name=plain]'), 'a\n'.repeat(6) + 'a', 'lines kept');
    equal(await page.inputValue('[name=anzeige_plain]'), '1', 'counter');
    // Typed: ten letters and five line breaks fill it; no further key gets in.
    await page.fill('[name=plain]', '');
    await page.click('[name=plain]');
    await page.keyboard.type('abcdefghij');
    for (let i = 0; i < 5; i++)
      await page.keyboard.press('Enter');
    equal(await page.inputValue('[name=anzeige_plain]'), '0', 'counter after the line breaks');
    await page.keyboard.type('x');
    await page.keyboard.press('Enter');
    equal(await page.inputValue('[name=plain]'), 'abcdefghij\n\n\n\n\n', 'nothing more');
    // A character of two script units is never cut in half.
    await page.fill('[name=plain]', '\u{1f600}'.repeat(15));
    equal(await page.inputValue('[name=plain]'), '\u{1f600}'.repeat(10), 'whole characters');
    await page.fill('[name=plain]', 'a\n'.repeat(15));
    posts.length = 0;
    await send();
    equal(posts[0].fields.plain, 'a\r\n'.repeat(6) + 'a', 'posted');
    check(posts[0].fields.plain.length <= 20 && posts[0].fields.note.length <= 40, 'posted within the limits');
    equal(problems, [], 'console and page errors');
  });

  await test('a text area\'s counter is right after reset, after the browser restores the form on Back and after autofill', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('limits.html');
    const state = () => Promise.all(['note', 'anzeige_note', 'plain', 'anzeige_plain'].map((n) => page.inputValue(`[name=${n}]`)));
    const defaultNote = 'Twenty-seven characters in.';
    await page.click('[name=note]');
    await page.keyboard.press('End');
    await page.keyboard.type(' More.');
    await page.fill('[name=plain]', 'abc');
    equal(await state(), [defaultNote + ' More.', '7', 'abc', '17'], 'typed');
    await page.click('input[type=reset]');
    await until(async () => equalJson(await state(), [defaultNote, '13', '', '20']), 'the counters after reset');
    // Autofill that sets the text with only a change event; a text over the limit is cut, not wiped.
    await page.evaluate(() => {
      const plain = document.querySelector('[name=plain]');
      plain.value = 'filled';
      plain.dispatchEvent(new Event('change', { bubbles: true }));
    });
    equal((await state()).slice(2), ['filled', '14'], 'after autofill');
    await page.evaluate(() => {
      const plain = document.querySelector('[name=plain]');
      plain.value = 'z'.repeat(300);
      plain.dispatchEvent(new Event('change', { bubbles: true }));
    });
    equal((await state()).slice(2), ['z'.repeat(20), '0'], 'after autofill over the limit');
    // Away and back: the browser puts the texts back after the page's scripts ran.
    await page.fill('[name=plain]', 'hello\nworld');
    await open('plain.html');
    await page.goBack();
    await until(async () => equalJson((await state()).slice(2), ['hello\nworld', '8']), 'the counter after Back');
    equal(problems, [], 'console and page errors');
  });

  for (const { page: name, area, calendar } of manifest.featurePages) {
    await test(`${name}: print, captcha reload, limiter, counter and calendar work`, async () => {
      problems.length = 0;
      await open(name);
      const byName = (n) => `[name="${n}"]`;
      await page.evaluate(() => { window.printed = 0; window.print = () => { window.printed++; }; });
      await page.click('input[type=button][name=print]');
      equal(await page.evaluate(() => window.printed), 1, 'print');
      // The image is one pixel, too small for the mouse: it gets its click event alone.
      for (const [control, click] of [['#captcha_image', () => page.dispatchEvent('#captcha_image', 'click')],
                                      ['.captcha-refresh', () => page.click('.captcha-refresh')]]) {
        captchaRequests.length = 0;
        await click();
        await until(() => captchaRequests.some((url) => url.includes('&t=')), `${control} loads a new image`);
      }
      await page.click(byName(area));
      await page.keyboard.type('abcdefghijklmno');
      equal(await page.inputValue(byName(area)), 'abcdefghij', 'text at the limit');
      equal(await page.inputValue(byName('anzeige_' + area)), '0', 'counter');
      const popup = `[id="${calendar}_Cal_popup"]`;
      await page.click(`[id="${calendar}_Cal_trigger"]`);
      await page.selectOption(`${popup} .dyncal-year`, '2025');
      await page.selectOption(`${popup} .dyncal-month`, '2');
      await page.click(`${popup} button[data-day="7"]`);
      equal(await page.inputValue(byName(calendar)), format(7, 3, 2025, 0), 'picked date');
      check(!(await page.isVisible(popup)), 'the pop-up closes');
      // Typing afterwards leaves the date alone.
      await page.click(byName(area));
      await page.keyboard.press('Backspace');
      await page.keyboard.type('z');
      equal([await page.inputValue(byName(area)), await page.inputValue(byName('anzeige_' + area)),
             await page.inputValue(byName(calendar))], ['abcdefghiz', '0', format(7, 3, 2025, 0)], 'after more typing');
      equal(problems, [], 'console and page errors');
    });
  }

  await require('./fieldnames').checkFieldNames({ manifest, page, open, test });

  await test('a form-mailer address with a query gets the captcha\'s request joined with "&"', async () => {
    problems.length = 0;
    captchaRequests.length = 0;
    await open('query-mailer.html');
    const link = `https://formmailer.test/fm.php?site=7&action=captcha&id=${manifest['query-mailer.html'].formId}`;
    equal(await page.$eval('#captcha_image', (img) => img.getAttribute('src')), link, 'image address');
    await until(() => captchaRequests.includes(link), 'the image is requested');
    equal(await page.$eval('#captcha_image', (img) => img.naturalWidth), 1, 'captcha image loaded');
    await page.click('.captcha-refresh');
    await until(() => captchaRequests.some((url) => url.startsWith(link + '&t=')), 'refresh loads a new image');
    equal(problems, [], 'console and page errors');
  });

  await test('a stale radio cookie restores no button and stops no later restore', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('every-kind.html');
    // The group has two buttons; a project that once had more stored the sixth.
    await page.evaluate(() => { document.cookie = qxCookie('salutation=5'); document.cookie = qxCookie('news=true'); });
    await open('every-kind.html');
    equal(await page.isChecked('[name=salutation][value=Mr]') || await page.isChecked('[name=salutation][value=Ms]'), false,
          'no button restored');
    equal(await page.isChecked('[name=news]'), true, 'the check box after it restored');
    equal(problems, [], 'console and page errors');
    await context.clearCookies();
  });

  await test('fields whose names are no plain names are checked, sent, remembered and picked', async () => {
    const N = { mail: 'e-mail', first: 'first name', text: 'my "text"', number: '1', radio: 'a b', box: 'x/*"+alert(1)+"*/',
                date: 'date of birth' };
    const byName = (name) => `[name="${name.replace(/["\\]/g, '\\$&')}"]`;
    const fill = async () => {
      await page.fill(byName(N.mail), 'kim@example.com');
      await page.fill(byName(N.first), 'Kim');
      await page.fill(byName(N.text), 'hello');
      await page.selectOption(byName(N.number), { index: 2 });
      await page.check(`${byName(N.radio)}[value="<yes>"]`);
      await page.check(byName(N.box));
      await page.fill(byName(N.date), '01.02.2025');
    };
    const cases = [
      ['hyphen, e-mail check', (p) => p.fill(byName(N.mail), 'no address'), 'mail', N.mail],
      ['blank', (p) => p.fill(byName(N.first), ''), 'first name', N.first],
      ['quotes, text area', (p) => p.fill(byName(N.text), ''), 'text', N.text],
      ['digits only, drop-down', (p) => p.selectOption(byName(N.number), { index: 0 }), 'number', N.number],
      ['blank, radio buttons', (p) => p.evaluate(() => { for (const r of document.getElementsByName('a b')) r.checked = false; }),
       'radio', N.radio],
      ['script in a comment, check box', (p) => p.uncheck(byName(N.box)), 'box', N.box],
      ['blanks, calendar', (p) => p.fill(byName(N.date), ''), 'date', N.date],
    ];
    problems.length = 0;
    await context.clearCookies();
    dialogs.length = 0;
    await open('names.html');
    equal(dialogs, [], 'no script of a name runs');
    await expectRefused(cases, fill);
    await page.click('[id="date$0020of$0020birth_Cal_trigger"]');
    await page.selectOption('[id="date$0020of$0020birth_Cal_popup"] .dyncal-year', '2025');
    await page.selectOption('[id="date$0020of$0020birth_Cal_popup"] .dyncal-month', '2');
    await page.click('[id="date$0020of$0020birth_Cal_popup"] button[data-day="7"]');
    equal(await page.inputValue(byName(N.date)), format(7, 3, 2025, 0), 'picked date');
    // A fresh page, so that the limiter has accepted no text yet and cuts the one too long.
    await open('names.html');
    await page.fill(byName(N.text), 'abcdefghijklmno');
    await page.press(byName(N.text), 'End');
    equal(await page.inputValue(byName(N.text)), 'abcdefghij', 'text cut at the limit');
    equal(await page.inputValue(byName('anzeige_' + N.text)), '0', 'counter');

    await fill();
    dialogs.length = 0;
    await send();
    equal(dialogs, [], 'alerts of the valid form');
    // The browser writes a quote in a part's name as %22.
    const sent = posts[0].fields;
    equal([N.mail, N.first, N.text, N.number, N.radio, N.box, N.date].map((n) => sent[n.replace(/"/g, '%22')]),
          ['kim@example.com', 'Kim', 'hello', 'two', '<yes>', 'x', '01.02.2025'], 'values under their names');

    await open('names.html');
    equal([await page.inputValue(byName(N.mail)), await page.inputValue(byName(N.first)), await page.inputValue(byName(N.text)),
           await page.$eval(byName(N.number), (e) => e.selectedIndex), await page.isChecked(`${byName(N.radio)}[value="<yes>"]`),
           await page.isChecked(byName(N.box)), await page.inputValue(byName(N.date))],
          ['kim@example.com', 'Kim', 'hello', 2, true, true, '01.02.2025'], 'remembered values');
    equal(problems, [], 'console and page errors');
    await context.clearCookies();
  });

  section = 'checks';
  // Every row the checks page judged, with the values its controls held when the send button was
  // pressed: the server script's checks must judge each alike.
  const judged = [];
  const validChecks = { mail: 'anna@example.org', amount: '1', name: 'Kim', code: '12345', secret: 's', note: 'n' };
  // Fills in the checks page with the valid values and those of spoiled and presses the send
  // button: sent is true when the form was sent, posted what the form-mailer received then.
  const tryChecks = async (spoiled) => {
    // A refused form stays on the page; a sent one has left it.
    if (!page.url().endsWith('/checks.html'))
      await open('checks.html');
    const typed = await page.evaluate((values) => {
      const form = document.getElementById('QXFORM');
      const held = {};
      for (const name of Object.keys(values)) {
        const control = form.elements[name];
        control.value = values[name];
        // As the form posts it: a text area's line breaks as CR LF.
        held[name] = control.type === 'textarea' ? control.value.replace(/\n/g, '\r\n') : control.value;
      }
      return held;
    }, { ...validChecks, ...spoiled });
    dialogs.length = 0;
    posts.length = 0;
    const sent = await submit();
    let posted = null;
    if (sent) {
      await until(() => posts.length > 0, 'the form-mailer receives the post');
      posted = Object.fromEntries(Object.keys(validChecks).map((name) => [name, posts[0].fields[name]]));
    }
    judged.push({ typed, sent, posted });
    return { sent, dialogs: [...dialogs], typed, posted };
  };
  // Each row of rows ([value, sent]) in the field name: the rows judged otherwise, and those
  // posted otherwise than expectedPost(value as the control held it) when sent.
  const judgeChecks = async (name, caption, rows, expectedPost = (value) => value) => {
    const alert = `${T.txtCalender3} ${caption} ${T.txtCalender4}`;
    const wrong = [];
    for (const [value, expected] of rows) {
      const result = await tryChecks({ [name]: value });
      const held = result.typed[name];
      if (result.sent !== expected || !equalJson(result.dialogs, expected ? [] : [alert]))
        wrong.push(`${JSON.stringify(value)}: ${result.sent ? 'sent' : 'refused'} ${JSON.stringify(result.dialogs)}`);
      else if (result.sent && result.posted[name] !== expectedPost(held))
        wrong.push(`${JSON.stringify(value)}: posted as ${JSON.stringify(result.posted[name])}`);
    }
    return wrong;
  };
  const rowsOf = (taken, refused) => [...taken.map((value) => [value, true]), ...refused.map((value) => [value, false])];

  await test('the e-mail check takes every address an e-mail input takes that has a top-level domain, and no other; blanks around it are dropped', async () => {
    const taken = ['anna@example.org', 'anna+news@example.org', "o'brien@example.ie", 'anna@example.technology',
                   'anna@example.photography', 'first.last@mail.example.co.uk', 'ANNA@EXAMPLE.ORG', '1@2.example.de',
                   "a!#$%&'*+/=?^_`{|}~-@example.org", 'x@my-host.example.com',
                   // Punycode top-level domains: the Cyrillic ".rf", a label of 63 characters.
                   'user@example.xn--p1ai', 'USER@EXAMPLE.XN--P1AI', 'anna@xn--80aswg.xn--p1ai', `anna@example.xn--${'a'.repeat(59)}`,
                   // A phone's keyboard or a paste puts blanks around the address.
                   ' anna@example.org', 'anna@example.org ', '\tanna@example.org  ', '\u00a0anna@example.org\u3000',
                   '\ufeffuser@example.xn--p1ai\u2009'];
    const refused = ['', ' ', '\u00a0', 'anna@@example.org', 'anna@example@example.org', 'anna @example.org', 'anna@ example.org',
                     '@example.org', 'anna@', 'anna@.org', 'anna@example.org.',
                     'anna@localhost', 'anna@example.c', 'anna@example.123', 'anna@-example.org', 'anna@example-.org',
                     'anna@exa_mple.org', 'anna@example..org', 'annaexample.org', 'anna(x)@example.org', 'anna\\@example.org',
                     'anna@example.xn--', 'anna@example.xn--p1ai-', 'anna@example.xn-p1ai', 'anna@example.xn--p1ai.',
                     `anna@example.xn--${'a'.repeat(60)}`, 'anna@\u00a0example.org'];
    equal(await judgeChecks('mail', 'E-mail', rowsOf(taken, refused), (value) => value.trim()), [], 'addresses judged wrongly');
    // None of those taken is refused by the browser's own e-mail input, once the blanks are gone.
    const browserRefuses = await page.evaluate((addresses) => addresses.filter((address) => {
      const input = document.createElement('input');
      input.type = 'email';
      input.value = address.trim();
      return !input.checkValidity();
    }), taken);
    equal(browserRefuses, [], 'taken here, refused by an e-mail input');
    equal(problems, [], 'console and page errors');
  });

  await test('an e-mail field brings a phone\'s e-mail keyboard, a number field the decimal one; the page\'s check still speaks', async () => {
    await open('checks.html');
    const hints = await page.evaluate(() => ['mail', 'amount', 'name'].map((name) => {
      const input = document.getElementById('QXFORM').elements[name];
      return [input.type, input.getAttribute('inputmode'), input.getAttribute('autocomplete'), input.getAttribute('autocapitalize')];
    }));
    equal(hints, [['text', 'email', 'email', 'off'], ['text', 'decimal', null, null], ['text', null, null, null]], 'hints');
  });

  await test('the number check takes a decimal number with blanks around it, and nothing else', async () => {
    const taken = ['12', '0', '12,5', '12.5', '-3', '+3', ',5', '.5', ' 42 ', '\t7,25 ', '007', '\u00a042\u00a0', '\u3000 7\u2028',
                   '\ufeff1'];
    const refused = ['', ' ', '   ', '\u00a0', '0x1A', 'Infinity', '-Infinity', 'NaN', '1e5', '1e3', '12a', '1.', '1,', '5.', '5,',
                     '1,5,3', '1.5.3', '1,5.3', '1 000', '+', '-', '.', ',', '--1', '\u00bd', '\u0661', '1\u0085'];
    // A number is posted as typed.
    equal(await judgeChecks('amount', 'Amount', rowsOf(taken, refused)), [], 'numbers judged wrongly');
    equal(problems, [], 'console and page errors');
  });

  await test('only blanks and line breaks are no entry; a minimum counts the characters between the blanks', async () => {
    const wrong = [
      ...await judgeChecks('name', 'Name', rowsOf([' Kim ', 'K', '\u00a0K'], ['', ' ', '\t', '\u00a0\u2003', '\u3000'])),
      ...await judgeChecks('code', 'Code', rowsOf(['12345', '  12345  ', '12 45', '\u00e4\u00f6\u00fc\u00df\u00e9', '\u{1f600}'.repeat(5)],
                                                  [' 1234 ', '1234', '\u00e4\u00f6\u00fc\u00df', '\u{1f600}'.repeat(3), '\u00a0'.repeat(5),
                                                   '     ', ''])),
      ...await judgeChecks('secret', 'Password', rowsOf([' s '], ['   ', '\u00a0'])),
      ...await judgeChecks('note', 'Note', rowsOf(['\n x \n', 'a'], ['', '\n\n', ' \n \u00a0\r\n', '\u2028'])),
    ];
    equal(wrong, [], 'values judged wrongly');
    equal(problems, [], 'console and page errors');
  });

  // The server script's checks, as the program writes them for the checks page, run by PHP over
  // rows of posted values: for each row whether the form passed, the fields that failed and the
  // posted values as the checks left them.
  const serverChecks = (rows) => {
    const run = spawnSync('php', ['-d', 'display_errors=stderr', '-d', 'error_reporting=-1', '-d', 'memory_limit=1G',
                                  path.join(__dirname, 'servercheck.php'), path.join(outDir, 'checks-server.php')],
                          { input: JSON.stringify(rows), encoding: 'utf8', maxBuffer: 1 << 28 });
    check(run.status === 0 && run.stderr === '', `php failed: ${run.error || run.stderr}`);
    return JSON.parse(run.stdout);
  };

  await test('the server script decides every row of the page\'s tables as the page does', async () => {
    check(judged.length > 100, `rows judged by the page: ${judged.length}`);
    const results = serverChecks(judged.map((row) => row.typed));
    const wrong = [];
    judged.forEach((row, i) => {
      const server = results[i];
      if (server.ok !== row.sent)
        wrong.push(`${JSON.stringify(row.typed)}: page ${row.sent ? 'sent' : 'refused'}, server ${server.ok ? 'passed' : 'failed ' + server.failed}`);
      else if (row.sent && !equalJson(server.posted, row.posted))
        wrong.push(`${JSON.stringify(row.typed)}: page posted ${JSON.stringify(row.posted)}, server left ${JSON.stringify(server.posted)}`);
    });
    equal(wrong, [], 'rows decided otherwise');
  });

  await test('the server script drops the very blanks the page\'s trim() drops', async () => {
    await open('checks.html');
    const codes = [];
    for (let c = 0; c <= 0xffff; c++)
      if (c < 0xd800 || c > 0xdfff)
        codes.push(c);
    const pageBlanks = await page.evaluate((all) => all.filter((c) => String.fromCharCode(c).trim() === ''), codes);
    const results = serverChecks(codes.map((c) => ({ ...validChecks, name: String.fromCharCode(c) })));
    const serverBlanks = codes.filter((c, i) => results[i].failed.includes('name'));
    const hex = (list) => list.map((c) => c.toString(16));
    equal(hex(serverBlanks), hex(pageBlanks), 'blanks');
    check(results.every((result, i) => result.failed.length === (serverBlanks.includes(codes[i]) ? 1 : 0)), 'only the name fails');
  });

  section = 'main';
  await test('the closing text below the table is in the form\'s font', async () => {
    await open('checks.html');
    const fonts = await page.evaluate(() => [document.querySelector('td.my'), document.querySelector('div.qxtextende')]
      .map((element) => { const style = getComputedStyle(element); return [style.fontFamily, style.fontSize, style.color]; }));
    equal(fonts[1], fonts[0], 'closing text beside a caption');
  });

  await test('two fields of one name each get back their own remembered value', async () => {
    problems.length = 0;
    await context.clearCookies();
    await open('twins.html');
    const twins = page.locator('[name=contact]');
    await twins.nth(0).fill('kim@example.com');
    await twins.nth(1).fill('Kim Park');
    posts.length = 0;
    await send();
    await open('twins.html');
    equal([await twins.nth(0).inputValue(), await twins.nth(1).inputValue()], ['kim@example.com', 'Kim Park'], 'restored values');
    check((await context.cookies()).some((c) => /^qx[0-9a-f]{8}-contact$/.test(c.name)), 'the first keeps the cookie of the name');
    equal(problems, [], 'console and page errors');
    await context.clearCookies();
  });

  await test('the captcha image comes from the form-mailer and reloads', async () => {
    await open('every-kind.html');
    const link = `${everyKind.formMailer}?action=captcha&id=${everyKind.formId}`;
    equal(await page.$eval('#captcha_image', (img) => img.getAttribute('src')), link, 'image address');
    captchaRequests.length = 0;
    await page.click('.captcha-refresh');
    await until(() => captchaRequests.some((url) => url.startsWith(link + '&t=')), 'refresh loads a new image');
    equal(problems, [], 'console and page errors');
  });

  await test('the calendar writes the picked day in each of the five formats into its own field', async () => {
    for (let kind = 0; kind <= 4; kind++) {
      await open(`calendar-${kind}.html`);
      await page.click('#second_Cal_trigger');
      check(await page.isVisible('#second_Cal_popup'), `format ${kind}: pop-up opens`);
      check(!(await page.isVisible('#first_Cal_popup')), `format ${kind}: the other pop-up stays closed`);
      equal(await page.$eval('#second_Cal_popup .dyncal-month option', (o) => o.textContent), T.calJan, 'month names');
      equal(await page.$eval('#second_Cal_popup th', (o) => o.textContent), T.calMo, 'day names');
      await page.selectOption('#second_Cal_popup .dyncal-year', '2025');
      await page.selectOption('#second_Cal_popup .dyncal-month', '2');
      await page.click('#second_Cal_popup button[data-day="7"]');
      equal(await page.inputValue('[name=second]'), format(7, 3, 2025, kind), `format ${kind}`);
      equal(await page.inputValue('[name=first]'), '', `format ${kind}: the other field`);
      check(!(await page.isVisible('#second_Cal_popup')), `format ${kind}: pop-up closes`);
    }
    equal(problems, [], 'console and page errors');
  });

  await test('the calendar works with the keyboard', async () => {
    await open('calendar-4.html');
    await page.focus('#first_Cal_trigger');
    await page.keyboard.press('Enter');
    check(await page.isVisible('#first_Cal_popup'), 'Enter opens the pop-up');
    await page.keyboard.press('PageDown');
    await page.keyboard.press('ArrowRight');
    const state = await page.evaluate(() => ({
      day: Number(document.activeElement.getAttribute('data-day')),
      month: Number(document.querySelector('#first_Cal_popup .dyncal-month').value) + 1,
      year: Number(document.querySelector('#first_Cal_popup .dyncal-year').value),
    }));
    check(state.day > 0, 'the focus is on a day');
    await page.keyboard.press('Enter');
    equal(await page.inputValue('[name=first]'), format(state.day, state.month, state.year, 4), 'picked by keyboard');
    equal(await page.evaluate(() => document.activeElement.id), 'first_Cal_trigger', 'focus back on the trigger');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    check(!(await page.isVisible('#first_Cal_popup')), 'Escape closes the pop-up');
    equal(problems, [], 'console and page errors');
  });

  if (moreWriters.length) {
    await test('a form made through the dialogs: each mandatory check fires, the valid form posts', async () => {
      const field = (caption) => `${T.txtCalender3} ${caption} ${T.txtCalender4}`;
      const fill = async () => {
        await page.fill('[name=d_text]', 'user@example.com');
        await page.fill('[name=d_pass]', 'secret');
        await page.fill('[name=d_area]', 'Hello März');
        await page.selectOption('[name=d_list]', 'Red');
        await page.check('[name=d_box]');
        await page.check('[name=d_radio][value=No]');
        await page.setInputFiles('[name=d_file]', { name: 'a.txt', mimeType: 'text/plain', buffer: Buffer.from('a') });
        await page.check('[name=d_b]');
        await page.fill('[name=d_date]', '01.02.2025');
      };
      const cases = [
        ['single-line, own message', (p) => p.fill('[name=d_text]', 'no address'), 'Please give an e-mail address', 'd_text'],
        ['password', (p) => p.fill('[name=d_pass]', ''), field('Password'), 'd_pass'],
        ['text area', (p) => p.fill('[name=d_area]', ''), field('Area'), 'd_area'],
        ['drop-down', (p) => p.selectOption('[name=d_list]', { index: 0 }), `${dropDownText} List!`, 'd_list'],
        ['check box', (p) => p.uncheck('[name=d_box]'), `${T.txtCheckbox1} Box ${T.txtCheckbox2}`, 'd_box'],
        ['radio buttons', (p) => p.evaluate(() => { for (const r of document.QXFORM.d_radio) r.checked = false; }),
         `${T.txtRadioButtons0} Radio `, 'd_radio'],
        ['file upload', (p) => p.setInputFiles('[name=d_file]', []), field('File'), 'd_file'],
        ['check-box list', (p) => p.uncheck('[name=d_b]'), `${T.txtCheckboxList0} "Boxes" ${T.txtCheckboxList1}`, 'd_a'],
        ['calendar', (p) => p.fill('[name=d_date]', ''), field('Date'), 'd_date'],
      ];
      problems.length = 0;
      await context.clearCookies();
      await open('dialogs.html');
      check(await page.isVisible('text=Added through the dialogs'), 'the text row');
      await expectRefused(cases, fill);
      await fill();
      dialogs.length = 0;
      await send();
      equal(dialogs, [], 'alerts of the valid form');
      equal(posts.length, 1, 'posts');
      const sent = posts[0].fields;
      equal([sent.d_text, sent.d_area, sent.d_list, sent.d_box, sent.d_radio, sent.d_b, sent.d_date],
            ['user@example.com', 'Hello März', 'Red', 'X', 'No', 'x', '01.02.2025'], 'values');
      equal(sent.d_file.file, 'a.txt', 'file');
      equal(problems, [], 'console and page errors');
    });
  }

  await test('a radio group and a check-box list that fail their checks take the focus, named by their captions', async () => {
    // What a screen reader is given for the focused control: its role, name and state, and the
    // group around it, as Chromium's accessibility tree holds them.
    const cdp = await context.newCDPSession(page);
    const announced = async () => {
      const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.activeElement' });
      const { node } = await cdp.send('DOM.describeNode', { objectId: result.objectId });
      const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { backendNodeId: node.backendNodeId, fetchRelatives: true });
      const describe = (n) => {
        const property = (name) => ((n.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
        return { role: n.role.value, name: n.name.value, required: property('required') === true };
      };
      const focused = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
      // The ancestors, nearest first, up to the first group.
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      let group = byId.get(focused.parentId);
      while (group && !['radiogroup', 'group'].includes(group.role.value))
        group = byId.get(group.parentId);
      return { control: describe(focused), group: group && describe(group) };
    };
    const pressSend = async () => {
      await page.focus('input[type=submit]');
      await page.keyboard.press('Enter');
    };
    const cases = [
      ['radio group', () => page.evaluate(() => { for (const r of document.QXFORM.salutation) r.checked = false; }),
       `${T.txtRadioButtons0} Salutation `, '[name=salutation][value=Mr]',
       { control: { role: 'radio', name: 'Mr', required: false }, group: { role: 'radiogroup', name: 'Salutation', required: true } }],
      ['check-box list', () => page.uncheck('[name=news]'), `${T.txtCheckboxList0} "Extras" ${T.txtCheckboxList1}`, '[name=news]',
       { control: { role: 'checkbox', name: 'news', required: false }, group: { role: 'group', name: 'Extras', required: false } }],
    ];
    for (const [what, spoil, alert, first, expected] of cases) {
      await context.clearCookies();
      await open('every-kind.html');
      await fillValid();
      await spoil();
      dialogs.length = 0;
      equal(await submit(pressSend), false, `${what}: sent`);
      equal(dialogs, [alert], `${what}: alert`);
      check(await page.$eval(first, (e) => e === document.activeElement), `${what}: the focus is not on ${first}`);
      equal(await announced(), expected, `${what}: announced`);
      // The visitor goes on from there with the keyboard alone.
      await page.keyboard.press('Space');
      check(await page.isChecked(first), `${what}: Space ticks the focused control`);
      posts.length = 0;
      await Promise.all([page.waitForURL('https://formmailer.test/**'), submit(pressSend)]);
      equal(posts.length, 1, `${what}: sent after the tick`);
    }
    await cdp.detach();
    await context.clearCookies();
  });

  await browser.close();

  // Each part: no stray request, no violation on the pages it loaded; the main part loads every page.
  await runTest('no request left the machine', async () => equal(strayRequests, [], 'stray requests'));

  await runTest('axe-core finds no violation on any page loaded, nor with the calendar open', async () => {
    const pages = fs.readdirSync(outDir).filter((name) => name.endsWith('.html')).sort();
    if (part !== 'checks')
      equal(pages.filter((name) => !accessibilityChecked.has(name)), [], 'pages axe-core did not check');
    equal(accessibility, [], 'violations');
  });

  await test('the Nu HTML checker finds no error and no warning on any page', async () => {
    const files = fs.readdirSync(outDir).filter((name) => name.endsWith('.html')).sort();
    check(files.length >= 16, `pages: ${files}`);
    const errors = htmlProblems(...files.map((name) => path.join(outDir, name)));
    equal(errors.map((m) => `${path.basename(m.url)}:${m.lastLine}: ${m.message}`), [], 'checker errors and warnings');
  });

  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
