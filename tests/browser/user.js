// End to end, as a user works: the real program (userdriver.cpp, offscreen) opens a project,
// shows the HTML Code tab and exports the page; headless Chromium then fills in the exported page
// and sends it to the intercepted form-mailer. A project with odd sizes is saved and shown too
// (odd_sizes.qxf beside the project), and the form-mailer help pages are checked.
//   node user.js USERDRIVER PROJECT OUTPUT_FOLDER RESOURCE_FOLDER
'use strict';

const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { fromBase64, fromObscured, test, check, equal, finish, openBrowser, htmlProblems } = require('./harness');

const [driver, project, outDir, resources] = process.argv.slice(2);
if (!driver || !project || !outDir || !resources) {
  console.error('usage: node user.js USERDRIVER PROJECT OUTPUT_FOLDER RESOURCE_FOLDER');
  process.exit(2);
}

async function main() {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const exported = path.join(outDir, 'contact.html');

  await test('the program opens the project and exports its page', async () => {
    const run = spawnSync(driver, [`--export=${exported}`, path.resolve(project)], {
      encoding: 'utf8', timeout: 60000, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    });
    check(run.status === 0, `the program ended with ${run.status}: ${run.stderr}`);
    check(fs.existsSync(exported), 'no exported file');
  });

  await test('the file is UTF-8 with a byte-order mark and one LF after every line', async () => {
    const bytes = fs.readFileSync(exported);
    equal([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'byte-order mark');
    check(!bytes.includes(0x0d), 'no CR in the file');
    equal(bytes[bytes.length - 1], 0x0a, 'last byte');
    check(bytes.toString('utf8').includes('Contact – Velmora'), 'the title in UTF-8');
  });

  const browser = await openBrowser(outDir);
  const { page, posts, dialogs, problems, strayRequests, open, submit, send } = browser;

  await test('an empty mandatory field stops the form with its message', async () => {
    await open('contact.html');
    equal(await page.title(), 'Contact – Velmora', 'title');
    await page.fill('[name=email]', 'visitor@example.com');
    await page.fill('[name=message]', 'Hello');
    dialogs.length = 0;
    equal(await submit(), false, 'sent');
    equal(dialogs, ['Please tell us your name.'], 'alert');
    equal(posts.length, 0, 'posts');
  });

  await test('filled in, the form posts its fields and the hidden values of the project', async () => {
    await page.fill('[name=name]', 'Jürgen Müller');
    dialogs.length = 0;
    await send();
    equal(dialogs, [], 'alerts');
    equal(posts.length, 1, 'posts');
    const sent = posts[0].fields;
    equal(posts[0].url, 'https://formmailer.test/cgi-bin/formmail.php', 'address');
    check(/^\d{1,7}$/.test(sent.settings_formid), `form id ${sent.settings_formid}`);
    equal(fromObscured(sent.settings_captcha), 'false', 'captcha flag');
    equal(sent.settings_cryptmail, '1', 'crypt flag');
    equal([sent.settings_recipient, sent.settings_recipient1, sent.settings_recipient2].map(fromObscured),
          ['team@example.com', 'sales@example.com', ''], 'recipients');
    equal(sent.settings_subject, 'Anfrage über das Formular', 'subject');
    equal(sent.settings_thankyou, 'https://www.example.com/thanks.html', 'thank-you page');
    equal(fromObscured(sent.settings_mailtext), 'Hello {#name#},#br#thank you for writing.', 'mail text');
    equal(sent.settings_mailformat, 'html', 'mail format');
    equal(sent.settings_copyfields, '-1', 'copy to sender');
    equal(sent.ReturnToSender, '-1', 'return to sender');
    equal(sent.settings_ip, '0', 'IP');
    equal(sent.settings_hideemptyfields, '0', 'hide empty fields');
    equal(sent.settings_encoding, 'utf-8', 'encoding');
    equal(fromBase64(sent.settings_error_iplock), 'https://www.example.com/locked.html', 'IP-lock page');
    check(!('settings_error_fileerror' in sent) && !('settings_error_captcha' in sent), 'only the error page that is set');
    check(!('captcha_answer' in sent), 'no captcha answer');
    equal([sent.name, sent.email, sent.message], ['Jürgen Müller', 'visitor@example.com', 'Hello'], 'the visitor\'s fields');
    equal(problems, [], 'console and page errors');
  });

  await browser.close();
  await test('no request left the machine', async () => equal(strayRequests, [], 'stray requests'));
  await test('axe-core finds no violation on the exported page', async () => equal(browser.accessibility, [], 'violations'));

  await test('the exported page passes the Nu HTML checker', async () => {
    equal(htmlProblems(exported).map((m) => `${m.lastLine}: ${m.message}`), [], 'checker errors');
  });

  // A project whose sizes are no plain numbers or are missing ("-3", "1.5", "12000", "10px", no
  // text size at all) is saved as it was and gives a page whose text shows.
  const oddProject = path.join(path.dirname(project), 'odd_sizes.qxf');
  const oddSaved = path.join(outDir, 'odd_saved.qxf');
  const oddPage = path.join(outDir, 'odd.html');
  await test('the program saves a project with odd sizes unchanged', async () => {
    const run = spawnSync(driver, [`--save=${oddSaved}`, `--export=${oddPage}`, path.resolve(oddProject)], {
      encoding: 'utf8', timeout: 60000, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    });
    check(run.status === 0, `the program ended with ${run.status}: ${run.stderr}`);
    // Every element as it was; the missing text size is written as empty.
    const stored = fs.readFileSync(oddProject, 'utf8').split('\n');
    const saved = fs.readFileSync(oddSaved, 'utf8').split('\n');
    equal(saved.filter((line) => line.trim() !== '<edtSizeForm/>'), stored, 'saved lines');
    equal(saved.length, stored.length + 1, 'saved line count');
  });

  await test('the page of odd sizes has no zero font size, and Chromium shows its text', async () => {
    const html = fs.readFileSync(oddPage, 'utf8');
    check(!/font-size:\s*0(pt|px)?\s*[;}]/i.test(html), 'a zero font size in the page');
    const oddBrowser = await openBrowser(outDir);
    try {
      await oddBrowser.open('odd.html');
      const texts = await oddBrowser.page.$$eval('td, h1, h2, h3, p', (elements) => elements
        .filter((element) => element.childElementCount === 0 && element.textContent.trim() !== '')
        .map((element) => {
          const range = document.createRange();
          range.selectNodeContents(element);
          const box = range.getBoundingClientRect();
          return { text: element.textContent.trim(), size: parseFloat(getComputedStyle(element).fontSize),
                   width: box.width, height: box.height };
        }));
      for (const caption of ['Your name', 'E-Mail', 'Message'])
        check(texts.some((t) => t.text === caption), `no cell holds "${caption}": ${JSON.stringify(texts)}`);
      for (const t of texts)
        check(t.size >= 6 && t.width > 0 && t.height > 0, `"${t.text}" does not show: ${JSON.stringify(t)}`);
      equal(oddBrowser.problems, [], 'console and page errors');
      equal(oddBrowser.accessibility, [], 'axe-core violations');
      // The odd sizes stand in its style sheet as they are; the rest of the page is sound.
      equal(htmlProblems(oddPage).filter((m) => !m.message.startsWith('CSS:')).map((m) => `${m.lastLine}: ${m.message}`), [],
            'checker errors outside the style sheet');
    } finally {
      await oddBrowser.close();
    }
  });

  await test('the form-mailer help pages are valid HTML and name every value the page sends', async () => {
    const readme = fs.readFileSync(path.join(__dirname, '..', '..', 'README.md'), 'utf8');
    // The first cell of each row of the README's table of sent values.
    const names = readme.split('\n').filter((line) => line.startsWith('| `'))
      .flatMap((line) => [...line.split('|')[1].matchAll(/`([A-Za-z_0-9]+)`/g)].map((m) => m[1]));
    check(names.includes('settings_recipient1') && names.includes('captcha_answer'), `names from the README: ${names}`);
    for (const file of ['de_formmailer.htm', 'en_formmailer.htm']) {
      const full = path.join(resources, file);
      equal(htmlProblems(full).map((m) => `${m.lastLine}: ${m.message}`), [], `${file}: checker errors`);
      const text = fs.readFileSync(full, 'utf8');
      for (const name of names)
        check(text.includes(`<code>${name}</code>`), `${file} names ${name}`);
      for (const request of ['?action=captcha&amp;id=', '?action=checkurl', '{#', '#}'])
        check(text.includes(request), `${file} tells of ${request}`);
    }
  });

  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
