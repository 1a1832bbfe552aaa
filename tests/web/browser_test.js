// The browser build on a phone-sized screen: headless Chromium with touch emulation, driven
// through puppeteer-core, reading the game with the scripted driver (window.solemillDriver).
//
//   node tests/web/browser_test.js PAGE_DIR [--desktop SOLEMILL] [--shots DIR] [--measure]
//
// Run by scripts/web-test, which installs Chromium and puppeteer-core and builds the page.
// --desktop names the desktop program, to carry a save from it to the page and back; --shots
// keeps pictures of the page; --measure also prints the download size, the time to the first
// frame and the frame times in a busy room.
"use strict";

const assert = require("assert");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const {execFileSync} = require("child_process");
const puppeteer = require("puppeteer-core");

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true};
const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

function parseArguments(argv) {
  const options = {page: null, desktop: null, shots: null, measure: false};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === "--shots") options.shots = argv[++i];
    else if (argv[i] === "--desktop") options.desktop = argv[++i];
    else if (argv[i] === "--measure") options.measure = true;
    else options.page = argv[i];
  }
  if (!options.page) throw new Error("usage: browser_test.js PAGE_DIR [--shots DIR] [--measure]");
  return options;
}

// A static server for the page's folder on a free port of this machine.
function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name === "/" ? "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                             "Cache-Control": "no-store"});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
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
  await open(page, url);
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

// Turned sideways, the portrait frame stays whole, centred between bars, at the new size.
async function checkLandscape(page, options) {
  await page.setViewport({...PHONE, width: PHONE.height, height: PHONE.width});
  await page.waitForFunction((w) => Math.abs(document.getElementById("canvas").width - w) <= 1,
                             {timeout: 5000}, PHONE.height * PHONE.deviceScaleFactor);
  const robot = await driver(page, "get **/Room0/Robots/#0 rect");
  const [x, y] = robot.split(",").map(Number);
  assert.ok(x > 0 && x < PHONE.height && y > 0 && y < PHONE.width, `robot 0 at ${robot}`);
  await waitFor(page, "get **/loader active", "false", 20000);
  await sleep(200);
  await shot(page, options, "landscape.png");
  await page.setViewport(PHONE);
  console.log("sideways: the canvas follows the screen, the game letterboxed in it");
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

// Ten seconds of frames: how long the game's frames took to run and draw (the WebGL drawing
// itself runs after, in the browser's compositor), and the gaps between the browser's frames.
async function frameFigures(page, where) {
  await page.evaluate(() => { window.solemillPage.frameGaps = []; });
  await sleep(10000);
  const times = (await page.evaluate(() => window.solemillFrameTimes())).sort((a, b) => a - b);
  const gaps = (await page.evaluate(() => window.solemillPage.frameGaps)).sort((a, b) => a - b);
  await page.evaluate(() => { window.solemillPage.frameGaps = null; });
  console.log(`${where} frame (run and draw): p50 ${percentile(times, 0.5).toFixed(2)} ms, ` +
              `p99 ${percentile(times, 0.99).toFixed(2)} ms over ${times.length} frames`);
  console.log(`${where} frame interval: p50 ${percentile(gaps, 0.5).toFixed(2)} ms, ` +
              `p99 ${percentile(gaps, 0.99).toFixed(2)} ms over ${gaps.length} frames`);
}

async function measure(page, url, options) {
  const sizes = {};
  for (const name of ["index.html", "index.js", "index.wasm", "index.data"]) {
    const bytes = fs.readFileSync(path.join(options.page, name));
    sizes[name] = {raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
  }
  const total = Object.values(sizes).reduce((sum, s) => sum + s.gzip, 0);
  for (const [name, size] of Object.entries(sizes)) {
    console.log(`size ${name}: ${(size.raw / 1024).toFixed(0)} KiB, gzip ${(size.gzip / 1024).toFixed(0)} KiB`);
  }
  console.log(`size total gzip: ${(total / 1024).toFixed(0)} KiB`);

  await frameFigures(page, "first room");
  await makeBusyRoom(page);
  await waitFor(page, "state roomId", "2");
  await sleep(5000);  // the line fills up
  await frameFigures(page, "busy room");
  await shot(page, options, "busy-room.png");
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  options.page = path.resolve(options.page);
  const server = await serve(options.page);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "solemill-chromium-"));
  const browser = await launch(profile);
  let failed = false;
  try {
    let page = await newPhonePage(browser);
    await checkPlay(page, url, options);
    if (options.desktop) await checkSameSave(page, options);
    await checkLandscape(page, options);
    page = await checkKilledMidCopy(browser, page, url);
    if (options.measure) await measure(page, url, options);
    console.log("browser test: passed");
  } catch (error) {
    failed = true;
    console.log(`browser test: FAILED: ${error.message}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  process.exit(failed ? 1 : 0);
}

main();
