// The page's redirected runs (?input=) write byte for byte what build/arcsine writes for the
// same standard input into a file, with the same exit code, in both arithmetics: the inputs
// every build is held to (tools/oracle-inputs.txt, printf formats).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, it } from 'node:test';
import { inEachBrowser } from './each_browser.mjs';
import { PageRun } from './page_run.mjs';
import { nativeProgram, sourceRoot } from './paths.mjs';

const formats = fs
    .readFileSync(path.join(sourceRoot, 'tools/oracle-inputs.txt'), 'utf8')
    .split('\n')
    .filter((line) => line !== '');
const arithmetics = [
    { name: 'without NO87', no87: null },
    { name: 'with NO87=on', no87: 'on' },
];

function nativeRun(input, no87) {
    const environment = no87 === null ? {} : { NO87: no87 };
    const run = spawnSync(nativeProgram, [], { input, env: environment });
    return { output: run.stdout.toString('latin1'), exitCode: run.status };
}

function query(input, no87) {
    const bytes = [...input].map((byte) => '%' + byte.toString(16).padStart(2, '0')).join('');
    return `input=${bytes}` + (no87 === null ? '' : `&no87=${no87}`);
}

await inEachBrowser('redirected runs', ({ browserName, browser, address }) => {
    let page;
    after(() => page?.close());
    for (const { name, no87 } of arithmetics) {
        it(`write what the Linux build writes, ${name}`, async () => {
            page ??= await PageRun.open(browserName, browser, address);
            for (const format of formats) {
                const input = execFileSync('printf', ['--', format]);
                await page.go(query(input, no87));
                await page.waitForEnd();
                const { output, exitCode } = await page.page();
                const native = nativeRun(input, no87);
                assert.deepEqual({ output, exitCode }, native, `the input ${format}`);
            }
            assert.deepEqual(page.problems, []);
        });
    }
});
