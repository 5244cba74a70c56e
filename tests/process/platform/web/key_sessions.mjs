// The key sessions typed both into the page and into build/arcsine in tmux. Each step waits for
// its text on the screen and for the program to wait for a key, then types its keys one at a
// time, each once the program waits for a key again (so that Esc is never read as the start of
// the next key's sequence), or pastes its text. A step with `compare` holds the two screens equal
// before its keys; every session ends with the run ended and the screens compared again.
const title = 'Calculate the arcsine(x)';
const request = 'PRESS ANY KEY TO CONTINUE';
const hit = 'Hit any key to return to system';
const digits300 = '1234567890'.repeat(30);

export const keySessions = [
    {
        name: 'a typical run',
        steps: [
            { waitFor: 'Input x?', keys: '0.5 Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( .5 )= .5235987755982989' },
    },
    {
        name: 'the editing keys',
        steps: [
            { waitFor: 'Input x?', keys: '1 2 3 Left Left DC 9 Home IC 0 . End Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( .19 )' },
    },
    {
        name: 'Esc clears the entry',
        steps: [
            { waitFor: 'Input x?', keys: '1 2 3 Escape 0 . 5 Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'Input x? 0.5' },
    },
    {
        name: 'Ctrl-Left and Ctrl-Right',
        steps: [
            { waitFor: 'Input x?', keys: '1 Space 2 Space 3 C-Left C-Left 4 C-Right 5 Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: title },
    },
    {
        name: "the keypad's Enter",
        steps: [
            { waitFor: 'Input x?', keys: '0.5 KPEnter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( .5 )= .5235987755982989' },
    },
    {
        name: "the keypad's keys with NumLock",
        steps: [
            { waitFor: 'Input x?', keys: 'KP- KP. KP5 KPEnter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine(-.5 )=-.5235987755982989' },
    },
    {
        name: "the keypad's keys without NumLock",
        steps: [
            { waitFor: 'Input x?', keys: '0.75 KPLeft KPDelete KPEnter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( .7 )= .775397496610753' },
    },
    {
        name: 'Redo from start',
        steps: [
            { waitFor: 'Input x?', keys: 'abc Enter' },
            { waitFor: 'Redo from start', keys: '-2 Enter' },
            { waitFor: request, keys: 'Space' },
        ],
        end: { exitCode: 0, shows: 'The arcsine(-2 )=(-1.570796326794897 , 1.316957896924817 )' },
    },
    {
        name: 'a fatal Overflow and its key',
        steps: [
            { waitFor: 'Input x?', keys: '1e308 Enter' },
            { waitFor: hit, compare: true, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'Overflow in module QUORVEL  at address 0001:0098' },
    },
    {
        name: 'Ctrl-C at the entry',
        steps: [
            { waitFor: 'Input x?', keys: '1 2' },
            { waitFor: 'Input x? 12', keys: 'C-c' },
            { waitFor: hit, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'Input x? 12*Break*' },
    },
    {
        name: 'Ctrl-T shows the function-key line',
        steps: [
            { waitFor: 'Input x?', keys: 'C-t' },
            { waitFor: '9       10', compare: true, keys: '0.5 Enter' },
            { waitFor: request, compare: true, keys: 'k' },
        ],
        end: { exitCode: 0, shows: request },
    },
    {
        name: 'the final wait ended by an arrow key',
        steps: [
            { waitFor: 'Input x?', keys: '1 Enter' },
            { waitFor: request, keys: 'Up' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( 1 )= 1.570796326794897' },
    },
    {
        name: 'a paste of 300 digits',
        steps: [
            { waitFor: 'Input x?', paste: digits300 },
            { waitFor: 'Input x? 1234567890', compare: true, keys: 'Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( 1.23456789012345' },
    },
    {
        name: 'the software arithmetic chosen by NO87',
        environment: { NO87: 'on' },
        steps: [
            { waitFor: 'Input x?', keys: '2 Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: 'The arcsine( 2 )=( 1.570796326794897 ,-1.316957896924817 )' },
    },
    {
        // The value is shown as its characters, a control code's glyph (the smiling face) too.
        name: 'the NO87 value in UTF-8',
        environment: { NO87: '\u00e9t\u00e9 \u0398\u263a' },
        steps: [
            { waitFor: 'Input x?', keys: '0.5 Enter' },
            { waitFor: request, keys: 'k' },
        ],
        end: { exitCode: 0, shows: '\u00e9t\u00e9 \u0398\u263a' },
    },
    {
        name: 'a run in 10 columns',
        columns: 10,
        steps: [
            { waitFor: 'Input', keys: '0.5 Enter' },
            { waitFor: 'KEY TO CON', keys: 'k' },
        ],
        end: { exitCode: 0, shows: '55982989' },
    },
];
