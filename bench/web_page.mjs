// The page's figures in headless Chromium, served from this machine: from navigation to
// "Input x?" on the screen, a key's echo, the processor time spent while the program waits at
// "PRESS ANY KEY TO CONTINUE", and the bytes the page loads. Targets: start under 500 ms, echo
// under 16 ms, no processor time while waiting, the module under 300 KB, the page under 1 MB.
//
//   make bench-web                     (or: node bench/web_page.mjs [--loads N] [--seconds S])
import { parseArgs } from 'node:util';
import { browserKinds, startBrowser } from '../tests/process/platform/web/browsers.mjs';
import { pageFolder } from '../tests/process/platform/web/paths.mjs';
import { serveFolder } from '../tests/process/platform/web/served_folder.mjs';

const { values } = parseArgs({
    options: {
        loads: { type: 'string', default: '20' },
        seconds: { type: 'string', default: '5' },
    },
});

// Before the page's scripts: the time (ms since navigation) at which each text given to
// window.benchWatch first stands in the terminal's drawn rows, and the time of each keydown.
function watchDrawnRows() {
    window.bench = { drawn: {}, keys: [] };
    const watched = ['Input x?'];
    window.benchWatch = (text) => watched.push(text);
    new MutationObserver(() => {
        const rows = document.querySelector('.xterm-rows');
        if (!rows) return;
        const now = performance.now();
        for (const text of watched) {
            if (!(text in window.bench.drawn) && rows.textContent.includes(text)) {
                window.bench.drawn[text] = now;
            }
        }
    }).observe(document, { subtree: true, childList: true, characterData: true });
    document.addEventListener('keydown', (event) => window.bench.keys.push(event.timeStamp), true);
    // The callbacks of timers and frames that run: a wait that polls would show here.
    window.bench.wakeups = 0;
    for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
        const schedule = window[name].bind(window);
        window[name] = (callback, ...rest) =>
            schedule((...given) => {
                window.bench.wakeups++;
                return typeof callback === 'function' ? callback(...given) : undefined;
            }, ...rest);
    }
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const milliseconds = (value) => `${value.toFixed(1)} ms`;
const figure = (list) =>
    `median ${milliseconds(median(list))}, worst ${milliseconds(Math.max(...list))}`;

async function openPage(browser, address) {
    const tab = await browser.newPage();
    await tab.evaluateOnNewDocument(watchDrawnRows);
    const bytes = {};
    tab.on('response', async (response) => {
        const body = await response.buffer().catch(() => Buffer.alloc(0));
        bytes[new URL(response.url()).pathname] = body.length;
    });
    await tab.goto(address);
    await tab.waitForFunction(() => 'Input x?' in window.bench.drawn);
    return { tab, bytes };
}

// The prompt drawn, and before it the page's scripts run (DOMContentLoaded), for each load.
async function startTimes(browser, address, loads) {
    const times = { prompt: [], scripts: [] };
    for (let load = 0; load < loads; load++) {
        const { tab } = await openPage(browser, address);
        const [prompt, scripts] = await tab.evaluate(() => [
            window.bench.drawn['Input x?'],
            performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
        ]);
        times.prompt.push(prompt);
        times.scripts.push(scripts);
        await tab.close();
    }
    return times;
}

// Each digit is typed once the one before it is drawn; its echo is the digits so far.
async function echoTimes(tab, count) {
    const times = [];
    let typed = 'Input x? ';
    for (let key = 0; key < count; key++) {
        const digit = String((key % 9) + 1);
        typed += digit;
        await tab.evaluate((text) => window.benchWatch(text), typed);
        await tab.keyboard.press(digit);
        await tab.waitForFunction((text) => text in window.bench.drawn, {}, typed);
        const echo = (text) => window.bench.drawn[text] - window.bench.keys.at(-1);
        times.push(await tab.evaluate(echo, typed));
    }
    return times;
}

// The renderer's processor time and the main thread's task time over a spell of waiting.
async function idleTimes(browser, tab, seconds) {
    const page = await tab.createCDPSession();
    await page.send('Performance.enable');
    const system = await browser.target().createCDPSession();
    const renderer = async () =>
        (await system.send('SystemInfo.getProcessInfo')).processInfo
            .filter((info) => info.type === 'renderer')
            .reduce((sum, info) => sum + info.cpuTime, 0);
    const tasks = async () => {
        const { metrics } = await page.send('Performance.getMetrics');
        return metrics.find((metric) => metric.name === 'TaskDuration').value;
    };
    const wakeups = () => tab.evaluate(() => window.bench.wakeups);
    const before = { cpu: await renderer(), tasks: await tasks(), wakeups: await wakeups() };
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    return {
        cpu: (await renderer()) - before.cpu,
        tasks: (await tasks()) - before.tasks,
        wakeups: (await wakeups()) - before.wakeups,
    };
}

const served = await serveFolder(pageFolder);
const { browser, skip } = await startBrowser(browserKinds[0]);
if (!browser) {
    console.log(`skipped: ${skip}`);
} else {
    const loads = Number(values.loads);
    const seconds = Number(values.seconds);
    const starts = await startTimes(browser, served.address, loads);
    const { tab, bytes } = await openPage(browser, served.address);
    const echoes = await echoTimes(tab, 30);
    await tab.evaluate(() => window.benchWatch('PRESS ANY KEY TO CONTINUE'));
    await tab.keyboard.press('Enter');
    await tab.waitForFunction(() => 'PRESS ANY KEY TO CONTINUE' in window.bench.drawn);
    const idle = await idleTimes(browser, tab, seconds);
    // The terminal's blinking cursor is drawn anew twice a second; without it, the wait alone.
    await tab.evaluate(() => (window.arcsine.terminal.options.cursorBlink = false));
    const still = await idleTimes(browser, tab, seconds);
    const total = Object.values(bytes).reduce((sum, size) => sum + size, 0);
    console.log(`${await browser.version()}, served from 127.0.0.1`);
    console.log(`navigation to "Input x?" drawn (${loads} loads): ${figure(starts.prompt)}, ` +
        `first ${milliseconds(starts.prompt[0])}; to DOMContentLoaded: ${figure(starts.scripts)}`);
    console.log(`key to echo drawn (${echoes.length} keys): ${figure(echoes)}`);
    for (const [cursor, spent] of [['blinking', idle], ['steady', still]]) {
        console.log(`waiting ${seconds} s at "PRESS ANY KEY TO CONTINUE", cursor ${cursor}: ` +
            `renderer processor time ${milliseconds(spent.cpu * 1000)}, ` +
            `main-thread tasks ${milliseconds(spent.tasks * 1000)}, ` +
            `${spent.wakeups} timer or frame callbacks`);
    }
    const files = Object.keys(bytes).length;
    console.log(`module arcsine.js: ${bytes['/arcsine.js']} bytes; ` +
        `the page's ${files} files as loaded: ${total} bytes`);
    await browser.close();
}
await served.close();
