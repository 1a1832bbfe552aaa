// The browser build on a phone-sized screen: headless Chromium with touch emulation, driven
// through puppeteer-core, reading the game with the scripted driver (window.solemillDriver).
// The page is served as players get it: by the project's own server (tools/web/serve.py) and
// by nginx with the shipped configuration (packaging/web/solemill.nginx.conf), both on
// loopback.
//
//   node tests/web/browser_test.js PAGE_DIR --python PYTHON [--nginx NGINX] [--desktop SOLEMILL]
//                                  [--shots DIR] [--measure | --measure-only]
//
// Run by scripts/web-test, which installs Chromium, nginx and puppeteer-core and builds the
// page. --python is a Python with brotli (Debian's), for the server and for publishing a second
// build; --desktop names the desktop program, to carry a save from it to the page and back;
// --shots keeps pictures of the page; --measure also prints what a cold and a warm start send
// and take, at loopback speed and on a Fast 4G line with a 4x slower processor, and the frame
// times in a busy room; --measure-only measures and checks nothing else.
"use strict";

const assert = require("assert");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const {execFileSync, spawn} = require("child_process");
const puppeteer = require("puppeteer-core");

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true};
const TOP = path.resolve(__dirname, "..", "..");

function parseArguments(argv) {
  const options = {page: null, python: "python3", nginx: null, desktop: null, shots: null,
                   measure: false};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--shots") options.shots = argv[++i];
    else if (argv[i] === "--desktop") options.desktop = argv[++i];
    else if (argv[i] === "--python") options.python = argv[++i];
    else if (argv[i] === "--nginx") options.nginx = argv[++i];
    else if (argv[i] === "--measure") options.measure = true;
    else if (argv[i] === "--measure-only") options.measure = options.measureOnly = true;
    else options.page = argv[i];
  }
  if (!options.page) {
    throw new Error("usage: browser_test.js PAGE_DIR --python PYTHON [--nginx NGINX] " +
                    "[--desktop SOLEMILL] [--shots DIR] [--measure]");
  }
  return options;
}

// The page's folder copied where every user may read it (nginx's workers run as nobody), so
// a second build can be published over it.
function site(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-site-"));
  fs.chmodSync(folder, 0o755);
  for (const name of fs.readdirSync(page)) {
    fs.copyFileSync(path.join(page, name), path.join(folder, name));
    fs.chmodSync(path.join(folder, name), 0o644);
  }
  return folder;
}

function freePort() {
  return new Promise((resolve) => {
    const probe = http.createServer().listen(0, "127.0.0.1", () => {
      const port = probe.address().port;
      probe.close(() => resolve(port));
    });
  });
}

async function untilAnswers(url, child, name) {
  const until = Date.now() + 10000;
  while (Date.now() < until) {
    if (child.exitCode !== null) throw new Error(`${name} stopped at once (status ${child.exitCode})`);
    try {
      await get(url, {});
      return;
    } catch (error) {
      await sleep(100);
    }
  }
  throw new Error(`${name} does not answer at ${url}`);
}

// The project's own server (what scripts/web runs) on a port of loopback; `port` keeps the
// address of an earlier run, so a page's service worker finds it again.
async function startOwnServer(options, folder, port) {
  port = port || await freePort();
  const child = spawn(options.python, [path.join(TOP, "tools", "web", "serve.py"), folder,
                                       "--port", String(port), "--bind", "127.0.0.1"],
                      {stdio: ["ignore", "ignore", "inherit"]});
  const url = `http://127.0.0.1:${port}/`;
  await untilAnswers(url, child, "the page's server");
  return {url, port, stop: () => stopChild(child)};
}

// nginx with the shipped site configuration, its root and port put in, on loopback.
async function startNginx(options, folder) {
  const port = await freePort();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-nginx-"));
  const site = fs.readFileSync(path.join(TOP, "packaging", "web", "solemill.nginx.conf"), "utf8")
    .replace(/^(\s*)listen\s+[^;]+;/m, `$1listen 127.0.0.1:${port};`)
    .replace(/^(\s*)root\s+[^;]+;/m, `$1root ${folder};`);
  fs.writeFileSync(path.join(scratch, "site.conf"), site);
  const temp = ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"]
    .map((kind) => `${kind}_temp_path ${scratch}/${kind};`).join(" ");
  fs.writeFileSync(path.join(scratch, "nginx.conf"), `
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
daemon off;
pid ${scratch}/nginx.pid;
error_log ${scratch}/error.log;
events { worker_connections 64; }
http {
  include /etc/nginx/mime.types;
  access_log off;
  ${temp}
  include ${scratch}/site.conf;
}
`);
  const child = spawn(options.nginx, ["-p", scratch, "-c", path.join(scratch, "nginx.conf"),
                                      "-e", path.join(scratch, "error.log")],
                      {stdio: ["ignore", "ignore", "inherit"]});
  const url = `http://127.0.0.1:${port}/`;
  await untilAnswers(url, child, "nginx");
  return {url, port, stop: async () => {
    await stopChild(child);
    fs.rmSync(scratch, {recursive: true, force: true});
  }};
}

function stopChild(child) {
  if (child.exitCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once("exit", resolve);
    child.kill("SIGTERM");
  });
}

// One GET: status, headers and the body as sent.
function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({status: response.statusCode, headers: response.headers,
                                        body: Buffer.concat(chunks)}));
    }).on("error", reject);
  });
}

function decoded(response) {
  const coding = response.headers["content-encoding"];
  if (coding === "br") return zlib.brotliDecompressSync(response.body);
  if (coding === "gzip") return zlib.gunzipSync(response.body);
  return response.body;
}

// What a server sends: the precompressed copy the request accepts, with its Content-Encoding;
// files named after their content kept for a year, the page and its worker checked each load.
async function checkServer(name, url, folder) {
  const hashed = fs.readdirSync(folder).filter((f) => /^index\.[0-9a-f]{10}\.wasm$/.test(f))[0];
  const script = fs.readdirSync(folder).filter((f) => /^index\.[0-9a-f]{10}\.js$/.test(f))[0];
  assert.ok(hashed && script, "the page's files have no content-hashed names");
  const cases = [
    {file: "", accept: "gzip, deflate, br", coding: "br", cache: /^no-cache$/, type: /^text\/html/},
    {file: hashed, accept: "gzip, deflate, br", coding: "br", cache: /max-age=31536000.*immutable/,
     type: /^application\/wasm$/},
    {file: script, accept: "gzip", coding: "gzip", cache: /max-age=31536000.*immutable/,
     type: /javascript/},
    {file: hashed, accept: "br;q=0, gzip", coding: "gzip", cache: /immutable/, type: /wasm/},
    {file: hashed, accept: "", coding: undefined, cache: /immutable/, type: /wasm/},
    {file: "service-worker.js", accept: "br", coding: "br", cache: /^no-cache$/, type: /javascript/},
  ];
  for (const c of cases) {
    const response = await get(url + c.file, {"Accept-Encoding": c.accept});
    const what = `${name}: ${c.file || "the page"} with Accept-Encoding "${c.accept}"`;
    assert.strictEqual(response.status, 200, what);
    assert.strictEqual(response.headers["content-encoding"], c.coding, `${what}: encoding`);
    assert.match(response.headers["cache-control"] || "", c.cache, `${what}: Cache-Control`);
    assert.match(response.headers["content-type"] || "", c.type, `${what}: Content-Type`);
    if (c.coding) assert.match(response.headers["vary"] || "", /Accept-Encoding/i, `${what}: Vary`);
    const original = fs.readFileSync(path.join(folder, c.file || "index.html"));
    assert.ok(decoded(response).equals(original), `${what}: the body is not the file`);
  }
  const missing = await get(url + "no-such-file.js", {});
  assert.strictEqual(missing.status, 404, `${name}: a missing file`);
  console.log(`${name}: brotli or gzip as accepted, content-named files kept a year, the page checked each load`);
}

function chromium() {
  for (const folder of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium)");
}

async function launch(profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({executablePath: chromium(), headless: true, args,
                           defaultViewport: PHONE, protocolTimeout: 120000});
}

async function driver(page, line) {
  return page.evaluate((command) => window.solemillDriver(command), line);
}

async function expectLine(page, line, expected) {
  const printed = await driver(page, line);
  assert.strictEqual(printed, expected, `${line}: printed ${JSON.stringify(printed)}`);
}

async function waitFor(page, line, expected, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs;
  let printed;
  while (Date.now() < until) {
    printed = await driver(page, line);
    if (printed === expected) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`${line}: still ${JSON.stringify(printed)}, waited for ${JSON.stringify(expected)}`);
}

async function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The page loaded and its first frame drawn; the milliseconds from navigation to that frame.
async function open(page, url) {
  await page.goto(url, {waitUntil: "load"});
  return ready(page);
}

// The page at hand (just navigated to, or back) with its first frame drawn and the main scene up.
async function ready(page) {
  await page.waitForFunction(() => window.solemillPage && (window.solemillPage.firstFrameMs ||
                                                           window.solemillPage.error),
                             {timeout: 60000, polling: 50});
  const state = await page.evaluate(() => window.solemillPage);
  assert.strictEqual(state.error, null, `the page failed: ${state.error}`);
  // The main scene is up once the loading cover has gone.
  await waitFor(page, "get **/loader active", "false", 20000);
  return state.firstFrameMs;
}

function centre(rect) {
  const [x, y, w, h] = rect.split(",").map(Number);
  assert.ok(w > 0 && h > 0, `no size: ${rect}`);
  return {x: x + w / 2, y: y + h / 2};
}

// The page hidden, as when the phone locks or another app comes up, and shown again.
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, "visibilityState",
                          {configurable: true, get: () => (value ? "hidden" : "visible")});
    Object.defineProperty(document, "hidden", {configurable: true, get: () => value});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function frameCount(page) {
  return page.evaluate(() => window.solemillPage.frames);
}

async function waitForPersist(page, since) {
  await page.waitForFunction((t) => (window.solemillPage.lastPersist || 0) > t,
                             {timeout: 10000, polling: 50}, since);
}

async function shot(page, options, name) {
  if (!options.shots) return;
  fs.mkdirSync(options.shots, {recursive: true});
  // Driver lines run frames without drawing them: the picture waits for the page's own frames.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await page.screenshot({path: path.join(options.shots, name)});
}

async function checkPlay(page, url, options) {
  const firstFrameMs = await open(page, url);
  console.log(`first frame: ${Math.round(firstFrameMs)} ms after navigation`);
  await shot(page, options, "factory.png");

  // The canvas fills the screen at the device's pixel ratio.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return {width: c.width, height: c.height, css: c.getBoundingClientRect().width};
  });
  assert.strictEqual(canvas.css, PHONE.width);
  assert.ok(Math.abs(canvas.width - PHONE.width * PHONE.deviceScaleFactor) <= 1,
            `canvas ${canvas.width} pixels across`);
  console.log(`canvas: ${canvas.width} x ${canvas.height} pixels`);

  // The viewport is locked: no zoom, no browser gestures or scrolling on the game, no
  // long-press menu, no selection.
  const locked = await page.evaluate(() => {
    const cancelled = (type) => {
      const event = new MouseEvent(type, {bubbles: true, cancelable: true});
      document.getElementById("canvas").dispatchEvent(event);
      return event.defaultPrevented;
    };
    const style = getComputedStyle(document.body);
    return {
      viewport: document.querySelector("meta[name=viewport]").content,
      touchAction: getComputedStyle(document.getElementById("canvas")).touchAction,
      overscroll: style.overscrollBehaviorY,
      select: style.userSelect || style.webkitUserSelect,
      menu: cancelled("contextmenu"),
      manifest: document.querySelector("link[rel=manifest]").href,
    };
  });
  assert.match(locked.viewport, /user-scalable=no/);
  assert.strictEqual(locked.touchAction, "none");
  assert.strictEqual(locked.overscroll, "none");
  assert.strictEqual(locked.select, "none");
  assert.ok(locked.menu, "a long press would open the context menu");
  const manifest = await page.evaluate((url) => fetch(url).then((r) => r.json()), locked.manifest);
  assert.strictEqual(manifest.display, "fullscreen");
  assert.strictEqual(manifest.orientation, "portrait");
  console.log("locked: no zoom, no scrolling, no selection, no long-press menu; full screen, upright");

  // The factory is there: the first room's line and the cash on the heads-up bar.
  await expectLine(page, "get **/Room0/Robots active", "true");
  const robot = centre(await driver(page, "get **/Room0/Robots/#0 rect"));

  // A finger's tap on robot 0 opens its window.
  await expectLine(page, "get **/robotWindow active", "false");
  await page.touchscreen.tap(robot.x, robot.y);
  await waitFor(page, "get **/robotWindow active", "true");
  console.log("tap: robot 0's window opened");
  await shot(page, options, "robot-window.png");
  await page.touchscreen.tap(...Object.values(centre(await driver(page, "get **/robotWindow/close rect"))));
  await waitFor(page, "get **/robotWindow active", "false");

  // Press and hold: the press reaches the game and holds (nothing happens yet), the release
  // ends it (a press and release on the robot without moving is its tap). A second finger,
  // down and up on a selling spot meanwhile, is left out.
  const spot = centre(await driver(page, "get **/Room0/Spots/#0 rect"));
  const client = await page.target().createCDPSession();
  const touch = (type, points) => client.send("Input.dispatchTouchEvent", {type, touchPoints: points});
  const first = {x: robot.x, y: robot.y, id: 0};
  await touch("touchStart", [first]);
  await sleep(700);
  await expectLine(page, "get **/robotWindow active", "false");
  await touch("touchStart", [first, {x: spot.x, y: spot.y, id: 1}]);
  await sleep(100);
  await touch("touchMove", [first]);
  await sleep(100);
  await expectLine(page, "get **/shoeSpotWindow active", "false");
  await touch("touchEnd", []);
  await waitFor(page, "get **/robotWindow active", "true");
  await expectLine(page, "get **/shoeSpotWindow active", "false");
  console.log("press and hold: held 700 ms, released, the second finger left out");
  await driver(page, "tap **/robotWindow/close");

  // Hidden is the background: the game saves and no frame runs; shown, the time away (the
  // device clock moved ten minutes meanwhile) is settled by the resume step.
  let persisted = await page.evaluate(() => window.solemillPage.lastPersist || 0);
  await setHidden(page, true);
  await waitForPersist(page, persisted);
  const framesHidden = await frameCount(page);
  await sleep(500);
  assert.strictEqual(await frameCount(page), framesHidden, "frames ran while the page was hidden");
  await driver(page, "clock +600");
  await setHidden(page, false);
  await page.waitForFunction((n) => window.solemillPage.frames > n + 2, {timeout: 5000}, framesHidden);
  const away = Number(await driver(page, "state idleSecondsPassed"));
  assert.ok(away >= 600 && away < 700, `time away: ${away}`);
  console.log(`hidden and shown: no frames while hidden, ${away} s away settled`);
  await shot(page, options, "welcome-back.png");

  // A save by the game itself (its pause step, here from the driver) goes to IndexedDB too.
  persisted = await page.evaluate(() => window.solemillPage.lastPersist || 0);
  await driver(page, "pause");
  await driver(page, "resume");
  await waitForPersist(page, persisted);

  // A reload keeps the game: the save is in IndexedDB.
  await driver(page, "set cash 123456");
  persisted = await page.evaluate(() => window.solemillPage.lastPersist || 0);
  await setHidden(page, true);
  await waitForPersist(page, persisted);
  await page.reload({waitUntil: "load"});
  await ready(page);
  await expectLine(page, "state cash", "123456");
  console.log("reload: the game came back from IndexedDB");

  // Export then import gives the same state, and a damaged text changes nothing.
  const text = await driver(page, "export");
  await driver(page, "set cash 42");
  const refused = await driver(page, "import " + text.slice(0, text.length / 2));
  if (!refused.startsWith("error: ")) throw new Error("a text cut short was taken: " + refused);
  await expectLine(page, "state cash", "42");
  const taken = await driver(page, "import " + text);
  if (taken !== "") throw new Error("import failed: " + taken);
  await expectLine(page, "state cash", "123456");
  console.log("export and import: the same game came back");

  // The settings window's buttons go through the page: export offers the save in a box to copy,
  // import takes what the player pastes into one.
  let offered = null;
  const answer = (dialog) => {
    if (dialog.type() === "prompt" && dialog.defaultValue() !== "") {
      offered = dialog.defaultValue();
      dialog.accept();
    } else {
      dialog.accept(offered || "");
    }
  };
  page.on("dialog", answer);
  // The import above started the main scene again: its loading cover goes after three seconds.
  await waitFor(page, "get **/loader active", "false", 20000);
  // The time away left the welcome-back window up over the heads-up bar.
  if (await driver(page, "get **/welcomeBackWindow active") === "true") {
    await driver(page, "tap **/welcomeBackWindow/continue");
  }
  for (const line of ["tap **/HUD/settingsBtn", "wait 0.3", "tap **/settingsWindow/exportBtn"]) {
    const printed = await driver(page, line);
    if (printed !== "") throw new Error(line + ": " + printed);
  }
  if (!offered || offered.length < 1000) throw new Error("export offered no save: " + offered);
  await driver(page, "set cash 7");
  await driver(page, "tap **/settingsWindow/importBtn");
  page.off("dialog", answer);
  // The import asks before it replaces the game.
  await waitFor(page, "get **/questionWindow active", "true");
  await expectLine(page, "tap **/questionWindow/yesBtn", "");
  await waitFor(page, "state cash", "123456");
  await waitFor(page, "get **/loader active", "false", 20000);
  console.log("settings: export offered the save to copy, import took it back");
}

// The desktop program headless on a data directory: what the script printed.
function desktop(options, data, lines) {
  return execFileSync(options.desktop, ["--headless", "--data-dir", data],
                      {input: lines.join("\n") + "\n", encoding: "utf8"}).trim();
}

// One save file for both: a save made on the desktop plays on in the page, and back.
async function checkSameSave(page, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-desktop-"));
  try {
    desktop(options, folder, ["set cash 424242", "pause"]);
    const bytes = Array.from(fs.readFileSync(path.join(folder, "zarn.data")));
    await page.evaluate((data) => Module.FS.writeFile("/data/zarn.data", new Uint8Array(data)), bytes);
    await driver(page, "restart");
    await expectLine(page, "state cash", "424242");

    await driver(page, "set cash 515151");
    await driver(page, "pause");
    await driver(page, "resume");
    const saved = await page.evaluate(() => Array.from(Module.FS.readFile("/data/zarn.data")));
    fs.writeFileSync(path.join(folder, "zarn.data"), Buffer.from(saved));
    assert.strictEqual(desktop(options, folder, ["state cash"]), "515151");
    console.log("one save file: the desktop's loads in the page, the page's on the desktop");
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// Room 2 with everything bought, as bench/BenchHosts.h's busy room: 22 robots at level 30
// making the dearest shoe of their tier, five spots at level 50.
async function makeBusyRoom(page) {
  const robotTiers = [2, 6, 10, 15, 21];
  const shoeTiers = [4, 10, 16, 22, 28];
  const lines = ["set roomId 2"];
  for (let shoe = 0; shoe < 29; ++shoe) lines.push(`set unlockedShoes[${shoe}] true`);
  let tier = 0;
  for (let robot = 0; robot <= 21; ++robot) {
    while (robotTiers[tier] < robot) ++tier;
    lines.push(`set robotLevels[${robot}] 30`, `set robotActiveShoeId[${robot}] ${shoeTiers[tier]}`);
  }
  for (let spot = 0; spot < 5; ++spot) lines.push(`set shoeSpotLevels[${spot}] 50`);
  lines.push("pause", "restart");
  for (const line of lines) {
    const printed = await driver(page, line);
    assert.ok(!printed.startsWith("error"), `${line}: ${printed}`);
  }
}

// The page killed while the save is being copied to IndexedDB: the next page finds the old or
// the new save whole, never a damaged one.
async function checkKilledMidCopy(browser, page, url) {
  await driver(page, "set cash 777");
  const persisted = await page.evaluate(() => window.solemillPage.lastPersist || 0);
  await driver(page, "pause");
  await driver(page, "resume");
  await waitForPersist(page, persisted);
  await driver(page, "set cash 888");
  await driver(page, "pause");  // the save is written, and its copy out begins
  const client = await page.target().createCDPSession();
  client.send("Page.crash").catch(() => {});
  await sleep(500);
  await page.close().catch(() => {});
  const next = await newPhonePage(browser);
  await open(next, url);
  const cash = await driver(next, "state cash");
  assert.ok(cash === "777" || cash === "888", `after the crash the cash is ${cash}`);
  console.log(`killed mid-copy: the next page has the ${cash === "888" ? "new" : "old"} save`);
  return next;
}

async function newPhonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({viewport: PHONE, userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/126.0 Mobile Safari/537.36"});
  page.on("console", (message) => {
    if (message.type() === "error") console.log(`page: ${message.text()}`);
  });
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  return page;
}

// Turned sideways, the page asks for the phone upright; back upright, the game is there again.
async function checkSideways(page, options) {
  const shown = () => page.evaluate(() => getComputedStyle(document.getElementById("upright")).display);
  assert.strictEqual(await shown(), "none", "the turn-upright screen shows on an upright phone");
  await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width});
  await page.waitForFunction((w) => Math.abs(document.getElementById("canvas").width - w) <= 1,
                             {timeout: 5000}, PHONE.height * PHONE.deviceScaleFactor);
  assert.strictEqual(await shown(), "flex", "sideways, the page does not ask to turn the phone");
  const text = await page.evaluate(() => document.getElementById("upright").innerText);
  assert.match(text, /Turn your phone upright/);
  await shot(page, options, "sideways.png");
  await page.setViewport(PHONE);
  await page.waitForFunction(() => getComputedStyle(document.getElementById("upright")).display === "none",
                             {timeout: 5000});
  await expectLine(page, "get **/Room0/Robots active", "true");
  console.log("sideways: \"Turn your phone upright\" over the game; upright again, the game");
}

// A start after time away may greet the player over the factory: the greeting goes first.
async function settle(page) {
  await waitFor(page, "get **/loader active", "false", 20000);
  await sleep(300);
  if (await driver(page, "get **/welcomeBackWindow active") === "true") {
    await driver(page, "tap **/welcomeBackWindow/continue");
    await waitFor(page, "get **/welcomeBackWindow active", "false");
  }
}

// Touches through the DevTools protocol, with real time between them.
async function touchInput(page) {
  const client = await page.target().createCDPSession();
  return (type, points) => client.send("Input.dispatchTouchEvent", {type, touchPoints: points});
}

// Phones cancel touches for system gestures and calls: a cancelled touch taps nothing.
async function checkCancelledTouch(page) {
  await settle(page);
  const touch = await touchInput(page);
  const robot = centre(await driver(page, "get **/Room0/Robots/#0 rect"));
  await expectLine(page, "get **/robotWindow active", "false");
  await touch("touchStart", [{x: robot.x, y: robot.y, id: 0}]);
  await sleep(100);
  await touch("touchCancel", []);
  await sleep(300);
  await expectLine(page, "get **/robotWindow active", "false");
  // The next touch is a tap as ever, also with a finger that trembles up to 7 CSS px.
  await touch("touchStart", [{x: robot.x, y: robot.y, id: 1}]);
  await sleep(40);
  await touch("touchMove", [{x: robot.x + 5, y: robot.y - 5, id: 1}]);
  await sleep(40);
  await touch("touchEnd", []);
  await waitFor(page, "get **/robotWindow active", "true");
  await driver(page, "tap **/robotWindow/close");
  await waitFor(page, "get **/robotWindow active", "false");
  console.log("cancelled touch: no tap; the next touch, moved 7 px, taps");
}

function top(rect) {
  return Number(rect.split(",")[1]);
}

// A flick on the licences list: it glides on past the finger and comes to rest; a hard one
// stops at the list's end.
async function checkFling(page) {
  await settle(page);
  await driver(page, "tap **/HUD/settingsBtn");
  await waitFor(page, "get **/settingsWindow active", "true");
  await sleep(500);  // the window's opening
  const list = await driver(page, "get **/settingsWindow/licences rect");
  const [left, listTop, width, height] = list.split(",").map(Number);
  const first = "get **/licencesContent/#0 rect";
  const before = top(await driver(page, first));
  const client = await page.target().createCDPSession();
  // Chromium's own touch gesture: the finger moves `distance` up at `speed` CSS px a second and
  // lifts while moving (a flick), with the touch slop a phone has before it.
  const flick = (distance, speed) => client.send("Input.synthesizeScrollGesture", {
    x: left + width / 2, y: listTop + height * 0.8, xDistance: 0, yDistance: -distance, speed,
    gestureSourceType: "touch", preventFling: false});
  await flick(60, 1500);
  const lifted = before - top(await driver(page, first));
  await sleep(2500);
  const rested = before - top(await driver(page, first));
  await sleep(300);
  assert.strictEqual(before - top(await driver(page, first)), rested, "the list did not come to rest");
  assert.ok(rested > 90, `a 60-px flick moved the list ${rested} px (${lifted} px as the finger lifted)`);
  // Hard flicks stop at the end: the last licence's bottom at the list's bottom edge or above.
  for (let i = 0; i < 3; ++i) {
    await flick(200, 5000);
    await sleep(2500);
  }
  const last = (await driver(page, "get **/licencesContent rect")).split(",").map(Number);
  const entries = Number(await driver(page, "get **/licencesContent children"));
  const lastRect = (await driver(page, `get **/licencesContent/#${(entries || 1) - 1} rect`))
    .split(",").map(Number);
  assert.ok(lastRect[1] + lastRect[3] <= listTop + height + 1 &&
            lastRect[1] + lastRect[3] >= listTop + height - 60,
            `after hard flicks the last entry ends at ${lastRect[1] + lastRect[3]}, ` +
            `the list at ${listTop + height} (${last})`);
  await driver(page, "tap **/settingsWindow/close");
  await waitFor(page, "get **/settingsWindow active", "false");
  console.log(`fling: a 60-px flick at 1500 px/s moved the list ${Math.round(rested)} px ` +
              `(${Math.round(lifted)} px as the finger lifted) and rested; hard flicks stop at the end`);
}

// The phones the layout is measured on: a 360-wide one (9:20, where 48 CSS px are the 144
// design px of the smallest target) and the test's own 412 x 915.
const SMALL_PHONE = {width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const SMALLEST_TARGET = 48;

// The page at another phone's size, its canvas resized and the game laid out for it.
async function resizeTo(page, phone) {
  await page.setViewport(phone);
  await page.waitForFunction((w, h) => {
    const c = document.getElementById("canvas");
    return Math.abs(c.width - w) <= 1 && Math.abs(c.height - h) <= 1;
  }, {timeout: 5000}, phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor);
  await driver(page, "wait 0.1");
}

// Every button shown below `tops`, with its rect in CSS px, walked in the page through the
// driver: a button is what answers `interactable`.
async function buttonsBelow(page, tops) {
  return page.evaluate((roots) => {
    const d = window.solemillDriver;
    const found = [];
    const walk = (path) => {
      if (d(`get ${path} active`) !== "true") return;
      const interactable = d(`get ${path} interactable`);
      if (interactable === "true" || interactable === "false") {
        found.push({path, rect: d(`get ${path} rect`).split(",").map(Number)});
      }
      const children = Number(d(`get ${path} children`));
      for (let i = 0; i < children; ++i) walk(`${path}/#${i}`);
    };
    for (const root of roots) walk(root);
    return found;
  }, tops);
}

// The buttons on the screen that a finger gets less than 48 CSS px of, each way.
function smallTargets(buttons, phone) {
  const small = [];
  for (const {path, rect: [x, y, w, h]} of buttons) {
    const cx = x + w / 2, cy = y + h / 2;
    if (cx < 0 || cy < 0 || cx > phone.width || cy > phone.height) continue;  // slid off it
    const across = Math.min(x + w, phone.width) - Math.max(x, 0);
    const down = Math.min(y + h, phone.height) - Math.max(y, 0);
    if (across + 0.5 < SMALLEST_TARGET || down + 0.5 < SMALLEST_TARGET) {
      small.push(`${path} ${across.toFixed(1)} x ${down.toFixed(1)}`);
    }
  }
  return small;
}

// The windows a player opens from the main screen, each with the tap that opens it (after the
// lines before it) and whether it comes over another window; one that waits for something
// (`until` prints other than "0", after the lines `before`) and one that is not under Windows/
// and closes its own way.
const WINDOWS = [
  {name: "robotWindow", open: ["tap **/Room0/Robots/#0"]},
  {name: "shoeSpotWindow", open: ["tap **/Room0/Spots/#0"]},
  {name: "handmadeWindow", open: ["tap **/handmadeWarehouseAndOrders/stock"]},
  {name: "orderWindow", open: ["tap **/handmadeWarehouseAndOrders/ordersBtn"]},
  {name: "blueprintWindow", open: ["tap **/Workshop/blueprinterObj"]},
  {name: "blueprintUnlockWindow", open: ["set cash 1000000000000", "tap **/Workshop/blueprinterObj",
                                         "wait 0.3", "tap **/blueprintWindow/blueprintUnlockButton"],
   over: "blueprintWindow"},
  {name: "doorWindow", open: ["tap **/Room0/Door"]},
  {name: "skinWindow", open: ["tap Skins/lavaLamp"]},
  {name: "leaderboardView", open: ["tap SoundCorner/leaderboardBtn"]},
  {name: "settingsWindow", open: ["tap **/HUD/settingsBtn"]},
  // The factory's record, opened from the settings.
  {name: "statsWindow", over: "settingsWindow",
   open: ["tap **/HUD/settingsBtn", "wait 0.4", "tap **/settingsWindow/statsBtn"]},
  {name: "goalsWindow", open: ["tap **/HUD/goalsBtn"]},
  // The import's question, over the settings, when the player pastes a save (`paste`).
  {name: "questionWindow", paste: true, over: "settingsWindow",
   open: ["tap **/HUD/settingsBtn", "wait 0.4", "tap **/settingsWindow/importBtn"]},
  // A bonus box comes to the shelf after a while of play, once the second spot is bought.
  {name: "adBoxWindow", before: ["set shoeSpotLevels[1] 1"],
   until: "get **/Room0/Shelves/adsContent children", open: ["tap **/Room0/Shelves/adsContent/adBox"]},
  // The flower slides the sound wall up; a second tap slides it down.
  {name: "soundWall", root: "SoundCorner/soundWall", open: ["tap **/flower", "wait 0.6"],
   close: ["tap **/flower"]},
  // Back after a quarter of an hour away, with shoes to sell meanwhile.
  {name: "welcomeBackWindow", open: ["set shoeSpotsWarehouseAmounts[0,0] 1000", "pause",
                                     "clock +900", "resume"]},
];

// Every touch target of the main screen and of every window is at least 48 CSS px square on a
// 360 x 800 and a 412 x 915 phone, read from the driver's rect; with --shots, a picture of each.
async function checkTouchTargets(page, options) {
  await settle(page);
  const small = [];
  for (const phone of [SMALL_PHONE, PHONE]) {
    await resizeTo(page, phone);
    const size = `${phone.width}x${phone.height}`;
    const main = await buttonsBelow(page, ["Rooms", "Workshop", "HUD", "IdleHUD", "SoundCorner", "Skins"]);
    small.push(...smallTargets(main, phone).map((s) => `${size} main screen: ${s}`));
    await shot(page, options, `layout-${size}-main.png`);
    let count = main.length;
    for (const window of WINDOWS) {
      for (const line of window.before || []) {
        const printed = await driver(page, line);
        assert.ok(!printed.startsWith("error"), `${line}: ${printed}`);
      }
      for (let waited = 0; window.until && await driver(page, window.until) === "0"; waited += 5) {
        assert.ok(waited < 600, `${window.name}: "${window.until}" still 0 after ${waited} s`);
        await driver(page, "wait 5");
      }
      // The page asks for the text to import: the game's own save, exported now.
      const saved = window.paste ? await driver(page, "export") : "";
      const paste = (dialog) => dialog.accept(saved);
      if (window.paste) page.on("dialog", paste);
      for (const line of window.open) {
        const printed = await driver(page, line);
        assert.ok(!printed.startsWith("error"), `${line}: ${printed}`);
      }
      if (window.paste) page.off("dialog", paste);
      await driver(page, "wait 0.4");  // grown open
      await expectLine(page, `get **/${window.name} active`, "true");
      const buttons = await buttonsBelow(page, [window.root || `Windows/${window.name}`]);
      assert.ok(buttons.length > 0, `${window.name}: no buttons found`);
      count += buttons.length;
      small.push(...smallTargets(buttons, phone).map((s) => `${size} ${window.name}: ${s}`));
      await shot(page, options, `layout-${size}-${window.name}.png`);
      if (window.close) {
        for (const line of window.close) await driver(page, line);
        await driver(page, "wait 0.6");
        continue;
      }
      for (const name of [window.name, window.over].filter(Boolean)) {
        await driver(page, `tap **/${name}/close`);
        await driver(page, "wait 0.3");
        await expectLine(page, `get **/${name} active`, "false");
      }
    }
    console.log(`touch targets at ${size}: ${count} buttons on the main screen and in ` +
                `${WINDOWS.length} windows, none under ${SMALLEST_TARGET} CSS px`);
  }
  assert.deepStrictEqual(small, [], "touch targets under 48 CSS px");
}

// A picture of the page as the phone shows it, read back in the page: how many pixels of its
// outermost rows and columns are the letterbox's bars.
async function barShare(page) {
  const png = await page.screenshot({encoding: "base64"});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const share = (x, y, w, h) => {
      const pixels = g.getImageData(x, y, w, h).data;
      let bars = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if (Math.abs(pixels[i] - 12) <= 1 && Math.abs(pixels[i + 1] - 13) <= 1 &&
            Math.abs(pixels[i + 2] - 20) <= 1) ++bars;
      }
      return bars / (pixels.length / 4);
    };
    return {top: share(0, 0, c.width, 2), bottom: share(0, c.height - 2, c.width, 2),
            left: share(0, 0, 2, c.height), right: share(c.width - 2, 0, 2, c.height)};
  }, png);
}

// Tall phones are filled: at 9:19.5 and 9:20 the game reaches every edge, no bars; the bar at
// the top and the workshop at the bottom keep to the screen's edges.
async function checkNoBars(page, options) {
  await settle(page);
  for (const [name, phone] of [["9:19.5", {...SMALL_PHONE, height: 780}], ["9:20", SMALL_PHONE]]) {
    await resizeTo(page, phone);
    const edges = await barShare(page);
    for (const [edge, share] of Object.entries(edges)) {
      assert.ok(share < 0.05, `at ${name} the ${edge} edge is ${Math.round(share * 100)} % bars`);
    }
    const hud = (await driver(page, "get **/HUD/bar rect")).split(",").map(Number);
    assert.ok(Math.abs(hud[1]) <= 1, `at ${name} the heads-up bar starts at ${hud[1]} CSS px`);
    const bench = (await driver(page, "get **/Room0/Background/shop rect")).split(",").map(Number);
    assert.ok(Math.abs(bench[1] + bench[3] - phone.height) <= 1,
              `at ${name} the workshop ends at ${bench[1] + bench[3]} of ${phone.height} CSS px`);
    await shot(page, options, `tall-${name.replace(":", "x")}.png`);
  }
  await resizeTo(page, PHONE);
  console.log("tall phones: no bars at 9:19.5 and 9:20, the bar at the top and the workshop at the bottom");
}

// The driver hook takes or refuses a line of any length, and the page lives on.
async function checkLongLines(page) {
  for (const length of [1 << 20, 2 << 20, 16 << 20]) {
    const printed = await page.evaluate((n) => window.solemillDriver("import " + "A".repeat(n)), length);
    assert.match(printed, /^error: /, `a line of ${length} characters: ${printed.slice(0, 80)}`);
  }
  await expectLine(page, "get **/Room0/Robots active", "true");
  console.log("long lines: refused at 1, 2 and 16 M characters, the page lives on");
}

// A page of another site, to leave the game for and come back from.
function elsewhere() {
  const server = http.createServer((request, response) => {
    response.writeHead(200, {"Content-Type": "text/html", "Cache-Control": "no-store"});
    response.end("<!doctype html><title>Elsewhere</title><p>Another site</p>");
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Leaving the page works (the game does not bring itself back), and what was played just
// before is in the save when the game comes back: by Back, a link, a typed address and
// closing the tab. Nothing waits for the save between the play and the leaving.
// The cash a game came back with is the newest save's: the line sells on while the page goes and
// while it is away (a spot may finish a sale), so it may have grown a little, but never back to
// an older save's (each leave sets it 1111 higher).
async function expectNewestCash(page, cash) {
  const printed = Number(await driver(page, "state cash"));
  assert.ok(printed >= cash && printed < cash + 1111,
            `state cash: printed ${printed}, the newest save had ${cash}`);
  return printed;
}

async function checkLeaving(browser, page, url, otherUrl) {
  const leaves = [
    {how: "a link", leave: async (p) => {
      await Promise.all([p.waitForNavigation({waitUntil: "load"}), p.evaluate((to) => {
        const link = document.createElement("a");
        link.href = to;
        document.body.appendChild(link);
        link.click();
      }, otherUrl)]);
    }, back: (p) => p.goBack({waitUntil: "load"})},
    {how: "a typed address", leave: (p) => p.goto(otherUrl, {waitUntil: "load"}),
     back: (p) => p.goto(url, {waitUntil: "load"})},
  ];
  let cash = 232323;
  for (const {how, leave, back} of leaves) {
    cash += 1111;
    await expectLine(page, `set cash ${cash}`, "");
    await leave(page);
    await sleep(300);
    assert.strictEqual(page.url(), otherUrl, `left by ${how}, the browser is at ${page.url()}`);
    await back(page);
    await ready(page);
    await expectNewestCash(page, cash);
    console.log(`left by ${how} and came back: the newest save (${cash})`);
  }
  // Back, from a game arrived at from another site; forward to come back, some seconds later:
  // the time away is settled as on a phone.
  await page.goto(otherUrl, {waitUntil: "load"});
  await open(page, url);
  cash += 1111;
  await expectLine(page, `set cash ${cash}`, "");
  await page.goBack({waitUntil: "load"});
  await sleep(300);
  assert.strictEqual(page.url(), otherUrl, `Back went to ${page.url()}`);
  await sleep(3000);
  await page.goForward({waitUntil: "load"});
  await ready(page);
  await expectNewestCash(page, cash);
  const away = Number(await driver(page, "state idleSecondsPassed"));
  assert.ok(away >= 3, `back after 3 s away the game settled ${away} s`);
  console.log(`left by Back and came back: the newest save (${cash}), ${away} s away settled`);

  // Closing the tab.
  cash += 1111;
  await expectLine(page, `set cash ${cash}`, "");
  await page.close();
  const next = await newPhonePage(browser);
  await open(next, url);
  await expectNewestCash(next, cash);
  console.log(`tab closed and opened again: the newest save (${cash})`);
  return next;
}

// Started with no network after one load: the service worker has the page and its files.
async function checkOffline(browser, page, server, url) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                             {timeout: 20000, polling: 100});
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const kept = [];
    for (const name of names) kept.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
    return {names, kept};
  });
  assert.strictEqual(cached.names.length, 1, `caches: ${cached.names}`);
  assert.ok(cached.kept.some((u) => /index\.[0-9a-f]{10}\.wasm$/.test(u)) &&
            cached.kept.some((u) => /index\.[0-9a-f]{10}\.data$/.test(u)),
            `the cache lacks the game: ${cached.kept}`);
  await expectLine(page, "set cash 31337", "");
  await page.close();
  await server.stop();
  const offline = await newPhonePage(browser);
  await open(offline, url);
  await expectLine(offline, "state cash", "31337");
  await expectLine(offline, "get **/Room0/Robots active", "true");
  console.log(`offline: the game started with its server stopped (${cached.kept.length} files kept)`);
  return offline;
}

// A new build published over the old one: the old build's worker goes on serving the old
// build whole while the new one fills its cache; once no page of the old build is open, the
// new build comes, and only its cache is left.
async function checkNewBuild(browser, page, options, folder, url) {
  const raw = path.join(options.page, "..", "web-raw");
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-build-"));
  fs.copyFileSync(path.join(raw, "index.js"), path.join(scratch, "index.js"));
  fs.appendFileSync(path.join(scratch, "index.js"), "\n// another build\n");
  const icons = fs.readdirSync(path.join(options.page, "..", "web-icons"))
    .map((f) => path.join(options.page, "..", "web-icons", f));
  execFileSync(options.python, [path.join(TOP, "tools", "web", "publish.py"), "--out", scratch + "-out",
    "--page", path.join(raw, "index.html"), "--worker", path.join(TOP, "app", "web", "service-worker.js"),
    "--manifest", path.join(TOP, "app", "web", "manifest.webmanifest"), path.join(scratch, "index.js"),
    path.join(raw, "index.wasm"), path.join(raw, "index.data"), ...icons,
    path.join(options.page, "..", "web-assets", "fallback.otf")], {stdio: "ignore"});
  const oldScript = await page.evaluate(() => document.querySelector("script[src]").getAttribute("src"));
  for (const name of fs.readdirSync(folder)) fs.rmSync(path.join(folder, name));
  for (const name of fs.readdirSync(scratch + "-out")) {
    fs.copyFileSync(path.join(scratch + "-out", name), path.join(folder, name));
    fs.chmodSync(path.join(folder, name), 0o644);
  }
  const newScript = fs.readFileSync(path.join(folder, "index.html"), "utf8").match(/src="(index\.[0-9a-f]{10}\.js)"/)[1];
  assert.notStrictEqual(newScript, oldScript);
  fs.rmSync(scratch, {recursive: true, force: true});
  fs.rmSync(scratch + "-out", {recursive: true, force: true});

  // A reload still has the old build, whole; the new worker installs and waits.
  await page.reload({waitUntil: "load"});
  await ready(page);
  assert.strictEqual(await page.evaluate(() => document.querySelector("script[src]").getAttribute("src")),
                     oldScript, "a page of the old build got the new build's script");
  // The browser looks for a new worker at navigations (at most once a while); here at once.
  const found = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    try {
      await registration.update();
    } catch (error) {
      return "update failed: " + error.message;
    }
    const worker = registration.installing || registration.waiting;
    if (!worker) return "no new worker";
    if (worker.state === "installing") {
      await new Promise((resolve) => worker.addEventListener("statechange", resolve));
    }
    return worker.state;
  });
  assert.strictEqual(found, "installed", "the new build's worker");
  await page.close();
  await sleep(500);
  const next = await newPhonePage(browser);
  await open(next, url);
  const now = await next.evaluate(async () => ({
    script: document.querySelector("script[src]").getAttribute("src"),
    caches: await caches.keys(),
  }));
  assert.strictEqual(now.script, newScript, "the new build did not come");
  assert.strictEqual(now.caches.length, 1, `the old cache stayed: ${now.caches}`);
  console.log("new build: the old one served whole until its pages closed, then only the new one");
  return next;
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

// Ten seconds of frames: how long the game's frames took to run and draw (the WebGL drawing
// itself runs after, in the browser's compositor), and the gaps between the browser's frames.
async function frameFigures(page, where) {
  await page.evaluate(() => { window.solemillPage.frameGaps = []; });
  const before = await page.evaluate(() => window.solemillPage.frames);
  await sleep(10000);
  // Only the frames of these ten seconds: at a few frames a second the last 600 the page keeps
  // reach back to the room being made.
  const figures = await page.evaluate(() => ({times: window.solemillFrameTimes(),
                                               frames: window.solemillPage.frames}));
  const times = figures.times.slice(-Math.max(1, figures.frames - before)).sort((a, b) => a - b);
  const gaps = (await page.evaluate(() => window.solemillPage.frameGaps)).sort((a, b) => a - b);
  await page.evaluate(() => { window.solemillPage.frameGaps = null; });
  console.log(`${where} frame (run and draw): p50 ${percentile(times, 0.5).toFixed(2)} ms, ` +
              `p99 ${percentile(times, 0.99).toFixed(2)} ms over ${times.length} frames`);
  console.log(`${where} frame interval: p50 ${percentile(gaps, 0.5).toFixed(2)} ms, ` +
              `p99 ${percentile(gaps, 0.99).toFixed(2)} ms over ${gaps.length} frames`);
}

// One start of the page: the bytes that came over the network (as sent: compressed), the
// first frame (the game's first picture on the canvas: its loading cover), the first frame of
// the page's loop and the start of play (the loading cover gone), from the navigation on.
async function timedStart(page, url, slow) {
  const client = await page.target().createCDPSession();
  await client.send("Network.enable");
  if (slow) {
    const line = puppeteer.PredefinedNetworkConditions["Fast 4G"];
    await client.send("Network.emulateNetworkConditions", {
      offline: false, latency: line.latency, downloadThroughput: line.download,
      uploadThroughput: line.upload});
    await client.send("Emulation.setCPUThrottlingRate", {rate: 4});
  }
  let bytes = 0;
  const fromWorker = new Set();
  client.on("Network.responseReceived", (e) => {
    if (e.response.fromServiceWorker) fromWorker.add(e.requestId);
  });
  client.on("Network.loadingFinished", (e) => {
    if (!fromWorker.has(e.requestId)) bytes += e.encodedDataLength;
  });
  await page.goto(url, {waitUntil: "load"});
  await page.waitForFunction(() => window.solemillPage && window.solemillPage.firstFrameMs,
                             {timeout: 120000, polling: 20});
  await page.waitForFunction(() => window.solemillDriver("get **/loader active") === "false",
                             {timeout: 120000, polling: 20});
  const played = await page.evaluate(() => performance.now());
  const first = await page.evaluate(() => window.solemillPage.bootDrawnMs);
  const loop = await page.evaluate(() => window.solemillPage.firstFrameMs);
  const steps = await page.evaluate(() => {
    const at = (pattern) => {
      const entry = performance.getEntriesByType("resource").find((e) => pattern.test(e.name));
      return entry ? Math.round(entry.responseEnd) : -1;
    };
    const page = window.solemillPage;
    return `wasm ${at(/\.wasm$/)}, data ${at(/\.data$/)}, runtime ${Math.round(page.runtimeMs)}, ` +
           `loading cover drawn ${Math.round(page.bootDrawnMs)}, started ${Math.round(page.startedMs)} ms`;
  });
  if (slow) {
    await client.send("Emulation.setCPUThrottlingRate", {rate: 1});
    await client.send("Network.emulateNetworkConditions",
                      {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  }
  await client.detach();
  return {bytes, first, loop, played, steps};
}

// Cold (a new profile: nothing cached, no worker) and warm (the worker's cache), at loopback
// speed and on Fast 4G with a 4x slower processor; then the frames of a busy room.
async function measure(browser, url, options) {
  for (const slow of [false, true]) {
    const context = await browser.createBrowserContext();
    const where = slow ? "Fast 4G, 4x slower CPU" : "loopback";
    for (const start of ["cold", "warm"]) {
      const page = await context.newPage();
      await page.emulate({viewport: PHONE, userAgent: await browser.userAgent()});
      const figures = await timedStart(page, url, slow);
      console.log(`${start} start (${where}): ${(figures.bytes / 1024).toFixed(0)} KiB sent, ` +
                  `first frame ${Math.round(figures.first)} ms, loop ${Math.round(figures.loop)} ms, ` +
                  `play ${Math.round(figures.played)} ms ` +
                  `(${figures.steps})`);
      if (start === "cold") {
        await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                                   {timeout: 60000, polling: 100});
        await sleep(1000);
      }
      await page.close();
    }
    await context.close();
  }
  const page = await newPhonePage(browser);
  await open(page, url);
  await frameFigures(page, "first room");
  await makeBusyRoom(page);
  await waitFor(page, "state roomId", "2");
  await sleep(5000);  // the line fills up
  await frameFigures(page, "busy room");
  const client = await page.target().createCDPSession();
  await client.send("Emulation.setCPUThrottlingRate", {rate: 4});
  await frameFigures(page, "busy room, 4x slower CPU");
  await client.send("Emulation.setCPUThrottlingRate", {rate: 1});
  await shot(page, options, "busy-room.png");
  await page.close();
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  options.page = path.resolve(options.page);
  const folder = site(options.page);
  let server = await startOwnServer(options, folder);
  const other = await elsewhere();
  const otherUrl = `http://127.0.0.1:${other.address().port}/elsewhere`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-chromium-"));
  const browser = await launch(profile);
  let failed = false;
  const stops = [];
  try {
    if (options.measureOnly) {
      await measure(browser, server.url, options);
      return;
    }
    await checkServer("the page's server", server.url, folder);
    if (options.nginx) {
      const nginx = await startNginx(options, folder);
      stops.push(nginx.stop);
      await checkServer("nginx", nginx.url, folder);
      const page = await newPhonePage(browser);
      await open(page, nginx.url);
      await expectLine(page, "get **/Room0/Robots active", "true");
      console.log("nginx: the game plays");
      await page.close();
    }
    const url = server.url;
    let page = await newPhonePage(browser);
    await checkPlay(page, url, options);
    if (options.desktop) await checkSameSave(page, options);
    await checkCancelledTouch(page);
    await checkFling(page);
    await checkTouchTargets(page, options);
    await checkNoBars(page, options);
    await checkLongLines(page);
    await checkSideways(page, options);
    page = await checkLeaving(browser, page, url, otherUrl);
    page = await checkKilledMidCopy(browser, page, url);
    page = await checkOffline(browser, page, server, url);
    server = await startOwnServer(options, folder, server.port);
    page = await checkNewBuild(browser, page, options, folder, url);
    await page.close();
    if (options.measure) await measure(browser, url, options);
    console.log("browser test: passed");
  } catch (error) {
    failed = true;
    console.log(`browser test: FAILED: ${error.stack || error.message}`);
  } finally {
    await browser.close();
    await server.stop();
    for (const stop of stops) await stop();
    other.close();
    fs.rmSync(profile, {recursive: true, force: true});
    fs.rmSync(folder, {recursive: true, force: true});
  }
  process.exit(failed ? 1 : 0);
}

main();
