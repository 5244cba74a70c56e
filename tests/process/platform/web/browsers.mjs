// The browsers the page is tested in, Debian's Chromium and Firefox, started headless through
// puppeteer-core (Chromium over the DevTools protocol, Firefox over WebDriver BiDi). Each is
// found on PATH or through its setting; none is downloaded. A browser that cannot start gives
// the reason, which the tests print as their skip.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// This machine's network is closed: without these Chromium keeps trying hosts of its own.
const quietChromium = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export const browserKinds = [
    {
        name: 'chromium',
        setting: 'ARCSINE_CHROMIUM',
        programs: ['chromium', 'chromium-browser'],
        // Chromium will not start as root with its sandbox; users are not root.
        options: () => ({
            args: [...quietChromium, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
        }),
    },
    {
        name: 'firefox',
        setting: 'ARCSINE_FIREFOX',
        programs: ['firefox-esr', 'firefox'],
        options: () => ({ browser: 'firefox' }),
    },
];

function onPath(program) {
    for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
        const candidate = path.join(folder, program);
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    return null;
}

// { browser } once started, or { skip } saying why it could not be.
export async function startBrowser(kind) {
    const program = process.env[kind.setting] || kind.programs.map(onPath).find(Boolean);
    if (!program) {
        const looked = `${kind.programs.join(', ')} on PATH, ${kind.setting}`;
        return { skip: `${kind.name} is not installed (looked for ${looked})` };
    }
    try {
        const browser = await puppeteer.launch({
            executablePath: program,
            headless: true,
            ...kind.options(),
        });
        return { browser };
    } catch (error) {
        return { skip: `${program} did not start: ${error.message.split('\n')[0]}` };
    }
}
