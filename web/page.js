// The page: a terminal (xterm.js) and the program's runs in it. Each run is a fresh instance of
// the module (createArcsine, from arcsine.js), as each run on a terminal is a fresh process; the
// instance talks to the page through the object its run is given (see
// src/platform/web/page_calls.cpp). While the program waits for a key nothing runs: its wait is
// a promise that the terminal's next key, or a timer for a bounded wait, resolves.
//
// The address sets the run: ?no87=value is the environment entry NO87=value; ?cols=N&rows=M the
// terminal's size (80 x 25 by default); ?input=<percent-encoded bytes> runs the program with both
// standard streams redirected, the input those bytes, the output collected in
// window.arcsine.output as one character code 0-255 per byte.
'use strict';

(function () {
    const parameters = new URLSearchParams(location.search);
    const encoder = new TextEncoder();

    function sizeSetting(name, fallback, lowest, highest) {
        const value = Number.parseInt(parameters.get(name), 10);
        return Number.isFinite(value) ? Math.min(Math.max(value, lowest), highest) : fallback;
    }

    // The bytes of a percent-encoded text: %XX is the byte XX and "+" a space, as in a form;
    // anything else is its UTF-8 bytes. (URLSearchParams would read the bytes as UTF-8.)
    function percentDecoded(text) {
        const bytes = [];
        for (let at = 0; at < text.length; at++) {
            const hex = text.slice(at + 1, at + 3);
            if (text[at] === '%' && /^[0-9A-Fa-f]{2}$/.test(hex)) {
                bytes.push(Number.parseInt(hex, 16));
                at += 2;
            } else if (text[at] === '+') {
                bytes.push(0x20);
            } else {
                bytes.push(...encoder.encode(text[at]));
            }
        }
        return Uint8Array.from(bytes);
    }

    function rawParameter(name) {
        for (const part of location.search.slice(1).split('&')) {
            const equals = part.indexOf('=');
            if ((equals < 0 ? part : part.slice(0, equals)) === name) {
                return percentDecoded(equals < 0 ? '' : part.slice(equals + 1));
            }
        }
        return null;
    }

    const columns = sizeSetting('cols', 80, 1, 255);
    const rows = sizeSetting('rows', 25, 2, 255);
    const input = rawParameter('input');
    const environment = parameters.has('no87') ? ['NO87=' + parameters.get('no87')] : [];

    const container = document.getElementById('terminal');
    const status = document.getElementById('status');
    const runAgain = document.getElementById('run-again');
    const terminal = new Terminal({
        cols: columns,
        rows: rows,
        cursorStyle: 'underline',
        cursorBlink: true,
        screenReaderMode: true,
        scrollback: 1000,
    });
    terminal.open(container);

    const page = {
        terminal: terminal,
        state: 'starting',
        runs: 0,
        exitCode: null,
        output: '',
        restart: startRun,
    };
    window.arcsine = page;

    let current = null; // the run going on, which the terminal's keys go to

    // What one run is given: its settings, and the calls of page_calls.cpp.
    class Run {
        constructor() {
            this.typed = []; // byte arrays the terminal sent, the first from offset on
            this.offset = 0;
            this.breakKey = false;
            this.wake = null; // resolves the program's wait
            this.timer = null;
            this.settings = {
                columns: columns,
                rows: rows,
                cursorRow: Math.min(terminal.buffer.active.cursorY + 1, rows),
                cursorColumn: Math.min(terminal.buffer.active.cursorX + 1, columns),
                redirected: input !== null,
            };
            this.environment = environment;
            this.input = input || new Uint8Array(0);
        }

        show(bytes) {
            terminal.write(bytes);
        }

        writeOutput(bytes) {
            const text = [];
            for (let at = 0; at < bytes.length; at += 8192) {
                text.push(String.fromCharCode.apply(null, bytes.subarray(at, at + 8192)));
            }
            page.output += text.join('');
            terminal.write(text.join(''));
        }

        type(bytes) {
            if (bytes.length === 0) return;
            this.typed.push(bytes);
            this.wakeUp(true);
        }

        pressBreak() {
            this.breakKey = true;
            this.wakeUp(true);
        }

        // A part of one piece the terminal sent, a key or a paste; pieceEnds[0] says whether
        // the part ends the piece.
        takeTyped(into, pieceEnds) {
            if (this.typed.length === 0) return 0;
            const first = this.typed[0];
            const part = first.subarray(this.offset, this.offset + into.length);
            into.set(part);
            this.offset += part.length;
            pieceEnds[0] = this.offset === first.length ? 1 : 0;
            if (pieceEnds[0]) {
                this.typed.shift();
                this.offset = 0;
            }
            return part.length;
        }

        takeBreak() {
            const pressed = this.breakKey;
            this.breakKey = false;
            return pressed;
        }

        waitForTyping(milliseconds) {
            if (this.typed.length > 0 || this.breakKey) return Promise.resolve(true);
            return new Promise((resolve) => {
                this.wake = resolve;
                if (milliseconds >= 0) {
                    this.timer = setTimeout(() => this.wakeUp(false), milliseconds);
                }
            });
        }

        wakeUp(typed) {
            if (this.wake === null) return;
            const wake = this.wake;
            this.wake = null;
            clearTimeout(this.timer);
            wake(typed);
        }

        // The run's last output is on the screen before the page says it has ended. The program
        // waits on the promise returned, which is never kept: the page drops the ended run.
        ended(exitCode) {
            current = null;
            terminal.write('', () => showEnded(exitCode));
            return new Promise(() => {});
        }
    }

    function startRun() {
        if (page.state === 'running') return false;
        const run = new Run();
        current = run;
        page.state = 'running';
        page.runs += 1;
        page.output = '';
        runAgain.disabled = true;
        status.textContent = 'The program is running.';
        createArcsine({
            arcsinePage: run,
            onAbort: () => {
                if (current === run) run.ended(null);
            },
        }).catch(() => {});
        return true;
    }

    function showEnded(exitCode) {
        page.exitCode = exitCode;
        page.state = 'ended';
        runAgain.disabled = false;
        status.textContent =
            (exitCode === null ? 'The run stopped on an internal error.'
                               : 'The run has ended (exit code ' + exitCode + ').') +
            ' Press any key in the terminal, or Run again, to start it again.';
    }

    // A key typed while no run is going starts one, and is not typed into it.
    terminal.onData((data) => {
        if (current !== null) {
            current.type(encoder.encode(data));
        } else if (page.state === 'ended') {
            startRun();
        }
    });

    // Ctrl-Break, where the browser gives it, is the break key; the terminal sends nothing for it.
    // While no run is going Tab is the browser's again, so that the keyboard alone can leave the
    // terminal for the button.
    terminal.attachCustomKeyEventHandler((event) => {
        if (event.key === 'Tab' && current === null) return false;
        const breakKey = event.key === 'Cancel' || (event.code === 'Pause' && event.ctrlKey);
        if (!breakKey) return true;
        if (event.type === 'keydown' && current !== null) current.pressBreak();
        return false;
    });

    let bellTimer = null;
    terminal.onBell(() => {
        if (bellTimer !== null) return;
        container.classList.add('bell');
        bellTimer = setTimeout(() => {
            container.classList.remove('bell');
            bellTimer = null;
        }, 120);
    });

    runAgain.addEventListener('click', () => {
        startRun();
        terminal.focus();
    });

    terminal.focus();
    if (typeof createArcsine === 'function') {
        startRun();
    } else {
        status.textContent = 'The program could not be loaded: arcsine.js is missing beside the page.';
    }
})();
