// Opens the operator dashboard in headless Chromium and checks what it shows against the figures the
// caller computed from the ledger. Usage:
//   node dashboard_check.mjs BASE_URL KEY EXPECTED_JSON SCREENSHOT_PNG
// EXPECTED_JSON: {"players", "activeToday", "activeWeek", "points30", "tokens30", "sats30", "capHits",
//                 "chartPoints", "csvFrom", "csvTo", "csvRows", "refusals": {reason: count}}
// Exits 0 when everything matches, 1 with the differences listed otherwise.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.WRIGGLO_PLAYWRIGHT || "playwright-core");

const [base, key, expectedPath, screenshot] = process.argv.slice(2);
const expected = JSON.parse(readFileSync(expectedPath, "utf8"));
const failures = [];
const check = (what, got, want) => {
  if (String(got) !== String(want)) failures.push(`${what}: shows ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
};
const number = (text) => Number(String(text).replace(/,/g, ""));

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  // The page forbids eval; Playwright's own waits evaluate in the page, so the test context lets them through.
  const context = await browser.newContext({ viewport: { width: 1280, height: 1400 }, acceptDownloads: true, bypassCSP: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(base + "/admin/");

  // A wrong key is refused and shows no figure.
  await page.fill("#key", "not-the-operator-key-at-all");
  await page.click("#key-form button");
  await page.waitForFunction(() => document.body.dataset.state === "refused");
  check("refusal message", await page.textContent("#login-error"), "Wrong operator key");
  check("board hidden after a wrong key", await page.isHidden("#board"), true);

  // The right key shows the figures.
  await page.fill("#key", key);
  await page.click("#key-form button");
  await page.waitForFunction(() => document.body.dataset.state === "ready");
  for (const id of ["players", "activeToday", "activeWeek", "points30", "tokens30", "sats30"])
    check(id, number(await page.textContent("#" + id)), expected[id]);
  check("capHits", await page.textContent("#capHits"), expected.capHits);
  check("chart points", await page.getAttribute("#chart", "data-points"), expected.chartPoints);
  const drawn = await page.evaluate(() => document.querySelectorAll("#chart canvas").length);
  check("chart canvas", drawn > 0, true);
  const refusals = await page.$$eval("#refusals tbody tr", (rows) =>
    Object.fromEntries(rows.filter((r) => r.cells.length === 2).map((r) => [r.cells[0].textContent, Number(r.cells[1].textContent.replace(/,/g, ""))])));
  for (const [reason, count] of Object.entries(expected.refusals || {})) check("refusals " + reason, refusals[reason], count);

  // The CSV download holds the ledger's entries of the range.
  await page.fill("#csv-from", expected.csvFrom);
  await page.fill("#csv-to", expected.csvTo);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#csv-form button")]);
  const csv = readFileSync(await download.path(), "utf8").trim().split("\r\n");
  check("csv header", csv[0], "id,time_utc,player_id,currency,amount,balance_after,function,call_id");
  check("csv rows", csv.length - 1, expected.csvRows);

  if (screenshot) await page.screenshot({ path: screenshot, fullPage: true });
  check("page errors", errors.join("; "), "");
} finally {
  await browser.close();
}
if (failures.length) {
  console.error(failures.join("\n"));
  process.exit(1);
}
console.log("dashboard shows the ledger's figures");
