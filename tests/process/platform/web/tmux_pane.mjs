// build/arcsine in a tmux pane of its own server, for the same keys as the page: started on a
// cleared screen with the cursor at the top, as the page's first run is; its exit code kept in a
// file, so that the pane shows only what the program wrote.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { tmuxKey } from './key_names.mjs';
import { hangLimit } from './page_run.mjs';

let panes = 0;

function pause(milliseconds) {
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// Checks the condition until it holds; fails past the hang guard.
async function until(condition, what) {
    const deadline = Date.now() + hangLimit;
    while (!condition()) {
        if (Date.now() > deadline) throw new Error(`tmux: ${what} was not reached`);
        await pause(5);
    }
}

function fileText(name) {
    try {
        return fs.readFileSync(name, 'latin1');
    } catch {
        return '';
    }
}

function childOf(parent) {
    for (const name of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(name)) continue;
        const stat = fileText(`/proc/${name}/stat`);
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        if (Number(fields[1]) === parent) return Number(name);
    }
    return 0;
}

// Asleep in a read, or in a poll or ppoll with no time limit (-1, or no timespec).
function waitsWithoutLimit(pid) {
    const stat = fileText(`/proc/${pid}/stat`);
    if (stat.slice(stat.lastIndexOf(')') + 2, stat.lastIndexOf(')') + 3) !== 'S') return false;
    const [call, , , limit] = fileText(`/proc/${pid}/syscall`).trim().split(' ');
    return (
        call === '0' ||
        (call === '7' && BigInt.asIntN(32, BigInt(limit)) === -1n) ||
        (call === '271' && BigInt(limit) === 0n)
    );
}

export class TmuxPane {
    constructor(program, columns, rows, environment = {}) {
        this.socket = `arcsine-web-${process.pid}-${++panes}`;
        this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'arcsine-web-'));
        this.exitFile = path.join(this.folder, 'exit');
        const settings = Object.entries(environment).map(([name, value]) => `${name}='${value}' `);
        const script = path.join(this.folder, 'run.sh');
        fs.writeFileSync(
            script,
            `printf '\\033[H\\033[2J'; ${settings.join('')}${program}; ` +
                `echo $? > ${this.exitFile}.tmp; mv ${this.exitFile}.tmp ${this.exitFile}; ` +
                'sleep infinity\n',
        );
        this.tmux('new-session', '-d', '-x', String(columns), '-y', String(rows), `sh ${script}`);
    }

    tmux(...words) {
        const { TMUX, ...environment } = process.env;
        return execFileSync('tmux', ['-L', this.socket, '-f', '/dev/null', ...words], {
            encoding: 'utf8',
            env: { ...environment, LANG: 'C.UTF-8' },
        });
    }

    rows() {
        const pane = this.tmux('capture-pane', '-p').replace(/\n$/, '');
        return pane.split('\n').map((row) => row.trimEnd());
    }

    waitForText(text) {
        return until(() => this.rows().some((row) => row.includes(text)), `the text "${text}"`);
    }

    // The rows and the cursor's row and column, from 0.
    screen() {
        const [row, column] = this.tmux('display', '-p', '#{cursor_y} #{cursor_x}').split(' ');
        return { rows: this.rows(), cursor: [Number(row), Number(column)] };
    }

    // The screen once it is the one given: tmux shows the program's last bytes a moment after
    // the program has written them.
    async screenOnceEqual(screen) {
        const same = () => JSON.stringify(this.screen()) === JSON.stringify(screen);
        await until(same, 'the same screen').catch(() => {});
        return this.screen();
    }

    program() {
        if (!this.pid) this.pid = childOf(Number(this.tmux('display', '-p', '#{pane_pid}')));
        return this.pid;
    }

    waitForKeyWait() {
        return until(() => this.program() !== 0 && waitsWithoutLimit(this.program()), 'a key wait');
    }

    // Each key is sent once the program has read the one before it.
    async sent(send) {
        const read = () => {
            const counts = fileText(`/proc/${this.program()}/io`);
            return Number(/rchar: (\d+)/.exec(counts)?.[1] ?? 0);
        };
        const before = read();
        send();
        await until(() => read() > before || fs.existsSync(this.exitFile), 'the key read');
    }

    press(name) {
        return this.sent(() => this.tmux('send-keys', '--', tmuxKey(name)));
    }

    paste(text) {
        this.tmux('set-buffer', '-b', 'pasted', '--', text);
        return this.sent(() => this.tmux('paste-buffer', '-d', '-b', 'pasted'));
    }

    async waitForEnd() {
        await until(() => fs.existsSync(this.exitFile), 'the end of the run');
        return Number(fileText(this.exitFile));
    }

    close() {
        try {
            this.tmux('kill-server');
        } catch {
            // the server had gone already
        }
        fs.rmSync(this.folder, { recursive: true, force: true });
    }
}
