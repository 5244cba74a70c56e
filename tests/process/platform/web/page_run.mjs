// The page in one browser tab: opened with its address settings, its screen read through
// xterm.js's buffer, its keys typed as a person types them, and everything the browser's console
// said or any request to another host kept as a problem of the page.
import { browserKey } from './key_names.mjs';

// A hang guard, not a wait: every wait is for a state, and fails only past this.
export const hangLimit = 30000;

// Before the page's scripts: reports when the program waits for a key with no time limit (the
// wait of page_calls.cpp's waitForTyping with no limit), as the tmux side reads the program's
// system call. The module is given its run through createArcsine.
function observeKeyWaits() {
    window.arcsineTest = { waiting: false, runsObserved: 0 };
    let factory;
    Object.defineProperty(window, 'createArcsine', {
        configurable: true,
        get: () => factory,
        set(create) {
            factory = (options) => {
                const run = options.arcsinePage;
                const wait = run.waitForTyping.bind(run);
                window.arcsineTest.runsObserved++;
                run.waitForTyping = (milliseconds) => {
                    const typed = wait(milliseconds);
                    if (milliseconds < 0) {
                        window.arcsineTest.waiting = true;
                        typed.then(() => (window.arcsineTest.waiting = false));
                    }
                    return typed;
                };
                return create(options);
            };
        },
    });
}

export class PageRun {
    constructor(browserName, tab, address) {
        this.browserName = browserName;
        this.tab = tab;
        this.address = address;
        this.problems = [];
    }

    static async open(browserName, browser, address) {
        const tab = await browser.newPage();
        const run = new PageRun(browserName, tab, address);
        tab.on('console', (message) =>
            run.problems.push(`console ${message.type()}: ${message.text()}`));
        tab.on('pageerror', (error) => run.problems.push(`page error: ${error.message}`));
        tab.on('request', (request) => {
            if (!request.url().startsWith(address) && !request.url().startsWith('data:')) {
                run.problems.push(`request to another host: ${request.url()}`);
            }
        });
        await tab.evaluateOnNewDocument(observeKeyWaits);
        return run;
    }

    // The page with the address's query ("cols=10&no87=on"), its first run going.
    async go(query = '') {
        await this.tab.goto(this.address + (query ? '?' + query : ''));
        await this.until(() => window.arcsine?.runs >= 1);
        const observed = await this.tab.evaluate(() => window.arcsineTest.runsObserved);
        if (observed === 0) {
            throw new Error('the page started its run without createArcsine({ arcsinePage }): ' +
                            "the tests cannot see the program's key waits");
        }
    }

    until(condition, ...values) {
        return this.tab.waitForFunction(condition, { timeout: hangLimit }, ...values);
    }

    // The rows of the screen, as tmux's capture-pane gives them: blanks at the end cut off;
    // read once the terminal has drawn all it was given.
    rows() {
        return this.tab.evaluate(async () => {
            const terminal = window.arcsine.terminal;
            await new Promise((drawn) => terminal.write('', drawn));
            const buffer = terminal.buffer.active;
            const rows = [];
            for (let row = 0; row < terminal.rows; row++) {
                rows.push(buffer.getLine(buffer.baseY + row).translateToString(true).trimEnd());
            }
            return rows;
        });
    }

    // The rows and the cursor's row and column, from 0.
    async screen() {
        const rows = await this.rows();
        const cursor = await this.tab.evaluate(() => {
            const buffer = window.arcsine.terminal.buffer.active;
            return [buffer.cursorY, buffer.cursorX];
        });
        return { rows, cursor };
    }

    // The text on one line of the screen, a line the terminal wrapped counting as one.
    waitForText(text) {
        return this.until((wanted) => {
            const terminal = window.arcsine.terminal;
            const buffer = terminal.buffer.active;
            let line = '';
            for (let row = 0; row < terminal.rows; row++) {
                const shown = buffer.getLine(buffer.baseY + row);
                line = (shown.isWrapped ? line : '') + shown.translateToString(true);
                if (line.includes(wanted)) return true;
            }
            return false;
        }, text);
    }

    waitForKeyWait() {
        return this.until(() => window.arcsineTest.waiting && window.arcsine.state === 'running');
    }

    waitForEnd() {
        return this.until(() => window.arcsine.state === 'ended');
    }

    async press(name) {
        const { modifier, key } = browserKey(name, this.browserName);
        if (typeof key === 'object') {
            await this.dispatch(key);
            return;
        }
        if (modifier) await this.tab.keyboard.down(modifier);
        await this.tab.keyboard.press(key);
        if (modifier) await this.tab.keyboard.up(modifier);
    }

    // A key that the driver's own key names do not give, as the DevTools protocol's events.
    async dispatch({ key, code, keyCode, text, location }) {
        this.devTools ??= await this.tab.createCDPSession();
        const event = { key, code, windowsVirtualKeyCode: keyCode, location };
        await this.devTools.send('Input.dispatchKeyEvent', { type: 'keyDown', text, ...event });
        await this.devTools.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
    }

    paste(text) {
        return this.tab.evaluate((pasted) => window.arcsine.terminal.paste(pasted), text);
    }

    page() {
        return this.tab.evaluate(() => {
            const { state, runs, exitCode, output } = window.arcsine;
            return { state, runs, exitCode, output };
        });
    }

    close() {
        return this.tab.close();
    }
}
