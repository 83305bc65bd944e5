// Field names against the page's own names, as the browser runs the page (from run.js, over the
// pages pagewriter.cpp makes, each with a text area, a calendar and maybe a third field whose names
// once met a function or variable of the page, or one another).
'use strict';

const { equal } = require('./harness');

async function checkFieldNames({ manifest, page, open, test }) {
  // The page's scripts make their globals whatever the fields are named: a global named after a
  // field (a calendar's pop-up or its callback, a text area's limiter) can meet another made of
  // two names ("formfeld" + "_Cal", "zaehle" + "_Cal"), and one takes the other's place.
  await test('the page\'s globals are the same whatever its fields are named', async () => {
    const globalsOf = async (name) => {
      await open(name);
      return page.evaluate(() => Object.getOwnPropertyNames(window).sort());
    };
    const [first, ...others] = manifest.featurePages;
    const expected = await globalsOf(first.page);
    for (const { page: name } of others) {
      const globals = await globalsOf(name);
      equal([globals.filter((g) => !expected.includes(g)), expected.filter((g) => !globals.includes(g))], [[], []],
            `${name} beside ${first.page}: globals it adds, and lacks`);
    }
  });

  // The element's maxlength cuts a pasted text to what fits; the page's limiter alone, where a
  // browser keeps no maxlength, could only refuse the whole paste.
  await test('a text pasted into a text area is cut at its limit, the text before it kept', async () => {
    const { page: name, area } = manifest.featurePages[0];
    await open(name);
    const selector = `[name="${area}"]`;
    await page.fill(selector, 'abc');
    await page.focus(selector);
    await page.keyboard.press('End');
    await page.keyboard.insertText('q'.repeat(300));
    equal(await page.inputValue(selector), 'abc' + 'q'.repeat(7), 'the text after the paste');
    equal(await page.inputValue(`[name="anzeige_${area}"]`), '0', 'the counter');
  });
}

module.exports = { checkFieldNames };
