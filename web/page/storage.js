// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files in the browser's IndexedDB: the game's data files by name, as the very bytes
// the desktop game writes, and the chosen card back as its picture file's own bytes, by the
// name it was chosen under. Each file the game writes is stored in one transaction of its own,
// so a tab closed meanwhile leaves the old file or the new one, whole; the file that names the
// card back is stored in the same transaction as the picture it names, which is then the only
// one kept.
//
// Whatever the store holds, the game starts: it is opened at whatever version it has, the object
// stores it lacks are added (which keeps all it holds: nothing is ever deleted to make room),
// and what is kept under a file's name but is no file's bytes is handed to the game as a file
// there but unreadable. The connection is closed when another tab asks for the store, to delete
// or upgrade it, and opened again for the next write.
import { StoredFault } from "./module.js";

const database = "tarvine";
const files = "files";
const pictures = "pictures";
const stores = [files, pictures];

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

// An upgrade that another tab blocks, holding the store at its old version without letting go,
// fails at once: the page does without the store rather than wait for ever, and closes the
// connection should the upgrade come through later.
function opened(opening) {
  opening.onupgradeneeded = () => {
    const db = opening.result;
    for (const store of stores) {
      if (!db.objectStoreNames.contains(store)) db.createObjectStore(store);
    }
  };
  return new Promise((resolve, reject) => {
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
    opening.onblocked = () => {
      opening.onsuccess = () => opening.result.close();
      reject(new Error("the store is held by another tab"));
    };
  });
}

async function connect() {
  const db = await opened(indexedDB.open(database));
  if (stores.every((store) => db.objectStoreNames.contains(store))) return db;
  db.close();
  return opened(indexedDB.open(database, db.version + 1));
}

// [name, bytes] pairs of what a store keeps as bytes under a name, and the names of the rest.
async function readAll(transaction, store) {
  const s = transaction.objectStore(store);
  const [keys, values] = await Promise.all([request(s.getAllKeys()), request(s.getAll())]);
  const read = [];
  const unreadable = [];
  keys.forEach((key, i) => {
    if (typeof key !== "string") return;
    if (values[i] instanceof Uint8Array) read.push([key, values[i]]);
    else unreadable.push([key, StoredFault.NotBytes]);
  });
  return { read, unreadable };
}

export class Storage {
  constructor() {
    this.db = null;
    this.failed = false;
  }

  // The open connection, opened anew when it was closed; after a failure only when `retry`, as a
  // write does, since a new opening waits behind one that another tab blocks.
  connection(retry = false) {
    if (this.db === null || (retry && this.failed)) {
      this.failed = false;
      this.db = connect().then((db) => {
        db.onversionchange = db.onclose = () => {
          db.close();
          this.db = null;
        };
        return db;
      }, (error) => {
        this.failed = true;
        throw error;
      });
    }
    return this.db;
  }

  // Every stored file and picture, as [name, bytes] pairs, and those there but unreadable, as
  // [name, fault] pairs; when the store cannot be opened at all, each of the data files
  // `names` is there but unreadable, since what the store holds is out of reach.
  async load(names) {
    let db;
    try {
      db = await this.connection();
    } catch {
      const unreadable = names.map((name) => [name, StoredFault.StoreUnavailable]);
      return { files: [], pictures: [], unreadable: { files: unreadable, pictures: [] } };
    }
    const transaction = db.transaction(stores, "readonly");
    const [f, p] = await Promise.all([readAll(transaction, files), readAll(transaction, pictures)]);
    return {
      files: f.read,
      pictures: p.read,
      unreadable: { files: f.unreadable, pictures: p.unreadable },
    };
  }

  // One written file; `picture`, when given, is [name, bytes] of the card back it names.
  async save(name, bytes, picture = null) {
    const db = await this.connection(true);
    const transaction = db.transaction(picture ? stores : [files], "readwrite",
                                       { durability: "strict" });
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
