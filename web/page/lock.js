// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game at a time: the page plays only while it holds the game's lock, which the
// browser lets one tab of the site hold and frees when that tab goes.

function refuse(text) {
  const line = document.getElementById("refused");
  line.textContent = text;
  line.hidden = false;
  document.body.dataset.ready = "refused";
}

// Runs `play` while holding the lock, which is kept until the promise `play` returns settles;
// without the lock, the page says so in the one line that `refusal()` resolves to, and does
// nothing else.
export function withTheOnlyCopy(play, refusal) {
  return navigator.locks.request("tarvine", { ifAvailable: true }, async (lock) => {
    if (!lock) {
      refuse(await refusal());
      return;
    }
    await play();
  });
}
