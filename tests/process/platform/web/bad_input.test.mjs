// The page under input no careful user would give it: each case ends with the run still
// answering keys, the page starting a new run from its button, and nothing in the browser's
// console.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { inEachBrowser } from './each_browser.mjs';
import { keyNames } from './key_names.mjs';
import { PageRun } from './page_run.mjs';

const request = 'PRESS ANY KEY TO CONTINUE';

async function type(page, keys) {
    for (const name of keyNames(keys)) {
        await page.waitForKeyWait();
        await page.press(name);
    }
}

// Keys given while the program may still be busy, as a held key repeats.
async function hold(page, key, repeats) {
    for (let count = 0; count < repeats; count++) await page.tab.keyboard.down(key);
    await page.tab.keyboard.up(key);
}

// The key request answered and the run's end seen.
async function answerTheKeyRequest(page) {
    await page.waitForText(request);
    await type(page, 'k');
    await page.waitForEnd();
}

// A run from the prompt to its end: a number, its result, the final key.
async function typicalRun(page) {
    await type(page, '0.5 Enter');
    await page.waitForText('The arcsine( .5 )= .5235987755982989');
    await answerTheKeyRequest(page);
    assert.equal((await page.page()).exitCode, 0);
}

async function atPrompt(page) {
    await page.waitForText('Input x?');
    await page.waitForKeyWait();
}

const cases = [
    {
        name: 'a paste of 1 MB',
        act: async (page) => {
            await atPrompt(page);
            await page.paste('1'.repeat(1 << 20));
            await type(page, 'Enter');
            await answerTheKeyRequest(page);
        },
    },
    {
        name: 'keys held down',
        act: async (page) => {
            await atPrompt(page);
            await hold(page, '5', 400);
            await hold(page, 'ArrowLeft', 300);
            await hold(page, 'Delete', 200);
            await hold(page, 'Backspace', 200);
            await hold(page, 'Insert', 51);
            await type(page, 'Escape');
            await typicalRun(page);
        },
    },
    {
        name: 'the window narrowed to 10 columns mid-run',
        act: async (page) => {
            await atPrompt(page);
            await type(page, '0.');
            const width = await page.tab.evaluate(() => {
                const row = document.querySelector('#terminal .xterm-rows > div');
                const columns = window.arcsine.terminal.cols;
                return Math.ceil((row.getBoundingClientRect().width / columns) * 10);
            });
            await page.tab.setViewport({ width, height: 400 });
            await type(page, '5 Enter');
            await answerTheKeyRequest(page);
        },
    },
    {
        name: 'a second run started while one ends',
        act: async (page) => {
            await atPrompt(page);
            await type(page, '0.5 Enter');
            await page.waitForText(request);
            await page.waitForKeyWait();
            await page.press('k');
            await page.press('j');
            await page.tab.evaluate(() => window.arcsine.restart());
            await page.until(() => window.arcsine.state === 'ended' || window.arcsine.runs > 1);
            if ((await page.page()).state === 'ended') {
                const twice = () => [window.arcsine.restart(), window.arcsine.restart()];
                assert.deepEqual(await page.tab.evaluate(twice), [true, false]);
            }
            await atPrompt(page);
            await typicalRun(page);
        },
    },
    {
        name: 'a reload in the middle of a run',
        act: async (page) => {
            await atPrompt(page);
            await type(page, '1 2');
            await page.tab.reload();
            await page.until(() => window.arcsine?.runs === 1);
            await atPrompt(page);
            assert.equal((await page.rows()).filter((row) => row.includes('12')).length, 0);
            await typicalRun(page);
        },
    },
];

// The page usable after it all: its button starts a run that ends as a run should.
async function startsAgain(page) {
    const { runs } = await page.page();
    await page.tab.click('#run-again');
    await page.until((before) => window.arcsine.runs === before + 1, runs);
    await atPrompt(page);
    await typicalRun(page);
}

await inEachBrowser('bad input', ({ browserName, browser, address }) => {
    for (const { name, act } of cases) {
        it(name, async () => {
            const page = await PageRun.open(browserName, browser, address);
            try {
                await page.go();
                await act(page);
                await startsAgain(page);
                assert.deepEqual(page.problems, []);
            } finally {
                await page.close();
            }
        });
    }
});
