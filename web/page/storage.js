// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files in the browser's IndexedDB: the game's data files by name, as the very bytes
// the desktop game writes, and the chosen card back as its picture file's own bytes, by the
// name it was chosen under. Each file the game writes is stored in one transaction of its own,
// so a tab closed meanwhile leaves the old file or the new one, whole; the file that names the
// card back is stored in the same transaction as the picture it names, which is then the only
// one kept.

const database = "tarvine";
const files = "files";
const pictures = "pictures";

function request(made) {
  return new Promise((resolve, reject) => {
    made.onsuccess = () => resolve(made.result);
    made.onerror = () => reject(made.error);
  });
}

function finished(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = transaction.onerror = () => reject(transaction.error);
  });
}

export class Storage {
  static async open() {
    const opening = indexedDB.open(database, 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore(files);
      opening.result.createObjectStore(pictures);
    };
    return new Storage(await request(opening));
  }

  constructor(db) {
    this.db = db;
  }

  // Every stored file and picture, as [name, bytes] pairs.
  async load() {
    const transaction = this.db.transaction([files, pictures], "readonly");
    const all = async (store) => {
      const s = transaction.objectStore(store);
      const [keys, values] = await Promise.all([request(s.getAllKeys()), request(s.getAll())]);
      return keys.map((key, i) => [key, new Uint8Array(values[i])]);
    };
    const [f, p] = await Promise.all([all(files), all(pictures)]);
    return { files: f, pictures: p };
  }

  // One written file; `picture`, when given, is [name, bytes] of the card back it names.
  save(name, bytes, picture = null) {
    const stores = picture ? [files, pictures] : [files];
    const transaction = this.db.transaction(stores, "readwrite", { durability: "strict" });
    transaction.objectStore(files).put(bytes, name);
    if (picture) {
      const kept = transaction.objectStore(pictures);
      kept.clear();
      kept.put(picture[1], picture[0]);
    }
    transaction.commit?.();
    return finished(transaction);
  }
}
