// The keys of a session, named as tmux's send-keys names them, and the key each is in the
// browser. "C-" before a name holds Control. WebDriver BiDi names keys by its own code points.
//
// The program leaves the keypad in its normal mode, in which tmux sends the keypad's digits and
// point as a terminal does with NumLock on: KP5 is the keypad's 5 with NumLock on, which the
// DevTools protocol is given as the event itself. The keypad with NumLock off sends cursor keys
// from the keypad: KPLeft and KPDelete, which tmux types as Left and DC.
const numLockOn = (key, code, keyCode, bidi) => ({
    chromium: { key, code, keyCode, text: key, location: 3 },
    firefox: bidi,
});

const browserKeys = {
    Enter: { chromium: 'Enter', firefox: '\uE006' },
    Escape: 'Escape',
    Space: ' ',
    BSpace: 'Backspace',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    Up: 'ArrowUp',
    Down: 'ArrowDown',
    Home: 'Home',
    End: 'End',
    IC: 'Insert',
    DC: 'Delete',
    KPEnter: { chromium: 'NumpadEnter', firefox: '\uE007' },
    KP5: numLockOn('5', 'Numpad5', 101, '\uE01F'),
    'KP.': numLockOn('.', 'NumpadDecimal', 110, '\uE028'),
    'KP-': numLockOn('-', 'NumpadSubtract', 109, '\uE027'),
    KPLeft: { chromium: 'Numpad4', firefox: '\uE058', tmux: 'Left' },
    KPDelete: { chromium: 'NumpadDecimal', firefox: '\uE05D', tmux: 'DC' },
};

// The modifier held and the browser's key for the name, in the browser of that kind: a key
// name of the driver's, or for the DevTools protocol the key event's fields.
export function browserKey(name, browserName) {
    const control = name.length > 2 && name.startsWith('C-');
    const base = control ? name.slice(2) : name;
    const key = browserKeys[base] ?? base;
    const inBrowser = typeof key === 'string' ? key : key[browserName];
    return { modifier: control ? 'Control' : null, key: inBrowser };
}

export function tmuxKey(name) {
    return browserKeys[name]?.tmux ?? name;
}

// "0.5 Enter" is the keys 0 . 5 Enter: a word that is no key name is its characters.
export function keyNames(words) {
    return words
        .split(' ')
        .filter((word) => word !== '')
        .flatMap((word) => (word in browserKeys || /^C-./.test(word) ? [word] : [...word]));
}
