// The key sessions of key_sessions.mjs typed into the page in each browser and into
// build/arcsine in tmux at the same size: the screens are the same row for row, the run ends
// with the same exit code, and the browser's console stays silent.
import assert from 'node:assert/strict';
import { it } from 'node:test';
import { inEachBrowser } from './each_browser.mjs';
import { keyNames } from './key_names.mjs';
import { keySessions } from './key_sessions.mjs';
import { PageRun } from './page_run.mjs';
import { nativeProgram } from './paths.mjs';
import { TmuxPane } from './tmux_pane.mjs';

async function typeKeys(screen, step) {
    if (step.paste !== undefined) {
        await screen.paste(step.paste);
        return;
    }
    for (const name of keyNames(step.keys)) {
        await screen.waitForKeyWait();
        await screen.press(name);
    }
}

async function assertSameScreens(page, pane, when) {
    const screen = await page.screen();
    assert.deepEqual(await pane.screenOnceEqual(screen), screen, `the screens differ ${when}`);
}

// The page's address settings for the session: its size, and its environment (?no87=).
function pageQuery(columns, environment) {
    const settings = new URLSearchParams({ cols: columns });
    for (const [name, value] of Object.entries(environment)) {
        settings.set(name.toLowerCase(), value);
    }
    return settings.toString();
}

async function runSession({ browserName, browser, address }, session) {
    const columns = session.columns ?? 80;
    const environment = session.environment ?? {};
    const page = await PageRun.open(browserName, browser, address);
    const pane = new TmuxPane(nativeProgram, columns, 25, environment);
    try {
        await page.go(pageQuery(columns, environment));
        for (const step of session.steps) {
            for (const screen of [page, pane]) {
                await screen.waitForText(step.waitFor);
                await screen.waitForKeyWait();
            }
            if (step.compare) await assertSameScreens(page, pane, `at "${step.waitFor}"`);
            await typeKeys(page, step);
            await typeKeys(pane, step);
        }
        await page.waitForEnd();
        const exitCode = await pane.waitForEnd();
        await assertSameScreens(page, pane, 'at the end');
        assert.equal((await page.page()).exitCode, exitCode);
        assert.equal(exitCode, session.end.exitCode);
        const shown = await page.rows();
        assert.ok(shown.some((row) => row.includes(session.end.shows)), session.end.shows);
        assert.deepEqual(page.problems, []);
    } finally {
        pane.close();
        await page.close();
    }
}

await inEachBrowser('key sessions', (browser) => {
    for (const session of keySessions) it(session.name, () => runSession(browser, session));
});
