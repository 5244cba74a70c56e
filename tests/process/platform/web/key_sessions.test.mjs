// The key sessions of key_sessions.mjs typed into the page in each browser and into
// build/arcsine in tmux at the same size: the screens are the same row for row, the run ends
// with the same exit code, and the browser's console stays silent.
import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';
import { browserKinds, startBrowser } from './browsers.mjs';
import { keyNames } from './key_names.mjs';
import { keySessions } from './key_sessions.mjs';
import { PageRun } from './page_run.mjs';
import { nativeProgram, pageFolder } from './paths.mjs';
import { serveFolder } from './served_folder.mjs';
import { TmuxPane } from './tmux_pane.mjs';

const served = await serveFolder(pageFolder);
after(() => served.close());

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
    const rows = await page.rows();
    assert.deepEqual(await pane.rowsOnceEqual(rows), rows, `the screens differ ${when}`);
}

async function runSession(browserName, browser, session) {
    const columns = session.columns ?? 80;
    const environment = session.environment ?? {};
    const page = await PageRun.open(browserName, browser, served.address);
    const pane = new TmuxPane(nativeProgram, columns, 25, environment);
    try {
        const settings = { cols: columns, ...Object.fromEntries(
            Object.entries(environment).map(([name, value]) => [name.toLowerCase(), value])) };
        await page.go(new URLSearchParams(settings).toString());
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
        assert.ok((await page.rows()).some((row) => row.includes(session.end.shows)), session.end.shows);
        assert.deepEqual(page.problems, []);
    } finally {
        pane.close();
        await page.close();
    }
}

// Every browser is started before the first test, which the served folder must outlive.
const browsers = await Promise.all(browserKinds.map(async (kind) => ({ kind, started: await startBrowser(kind) })));
for (const { kind, started } of browsers) {
    describe(`key sessions in ${kind.name}`, { skip: started.skip ?? false }, () => {
        after(() => started.browser?.close());
        for (const session of keySessions) {
            it(session.name, () => runSession(kind.name, started.browser, session));
        }
    });
}
