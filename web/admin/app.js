// The operator dashboard: reads /admin/api/summary with the operator key and draws it. The key stays in
// this tab's session storage only.
"use strict";

const keyStore = "wrigglo-admin-key";
const $ = (id) => document.getElementById(id);

function authHeaders() {
  return { Authorization: "Bearer " + sessionStorage.getItem(keyStore) };
}

async function fetchChecked(url) {
  const res = await fetch(url, { headers: authHeaders(), cache: "no-store" });
  if (!res.ok) {
    const text = (await res.text()).trim();
    const err = new Error(text || res.statusText);
    err.status = res.status;
    throw err;
  }
  return res;
}

function cell(row, text, numeric) {
  const td = document.createElement("td");
  td.textContent = text;
  if (numeric) td.className = "num";
  row.appendChild(td);
}

function fillTable(id, rows, columns, empty) {
  const body = $(id).querySelector("tbody");
  body.replaceChildren();
  if (rows.length === 0) {
    const tr = document.createElement("tr");
    const td = document.createElement("td");
    td.colSpan = columns.length;
    td.className = "muted";
    td.textContent = empty;
    tr.appendChild(td);
    body.appendChild(tr);
    return;
  }
  rows.forEach((r, i) => {
    const tr = document.createElement("tr");
    columns.forEach(([get, numeric]) => cell(tr, String(get(r, i)), numeric));
    body.appendChild(tr);
  });
}

const fmt = (n) => Number(n).toLocaleString("en-US");
const sum = (rows, key) => rows.reduce((s, r) => s + r[key], 0);

let chart = null;
function drawChart(days) {
  const x = days.map((d) => Date.parse(d.day + "T00:00:00Z") / 1000);
  const data = [x, days.map((d) => d.points), days.map((d) => d.tokens), days.map((d) => d.sats)];
  const width = Math.max(320, $("chart").clientWidth || 800);
  const opts = {
    width,
    height: 260,
    tzDate: (ts) => uPlot.tzDate(new Date(ts * 1000), "Etc/UTC"),
    series: [
      { label: "Day" },
      { label: "Points granted", stroke: "#f7b500", width: 2, points: { show: true } },
      { label: "Tokens granted", stroke: "#6fd3ff", width: 2, points: { show: true } },
      { label: "Sats withdrawn", stroke: "#7ee787", width: 2, points: { show: true } },
    ],
    axes: [{ stroke: "#8b9bab", grid: { stroke: "#263444" } }, { stroke: "#8b9bab", grid: { stroke: "#263444" } }],
  };
  if (chart) chart.destroy();
  chart = new uPlot(opts, data, $("chart"));
  $("chart").dataset.points = String(x.length);
}

function render(s) {
  $("players").textContent = fmt(s.players);
  $("activeToday").textContent = fmt(s.activeToday);
  $("activeWeek").textContent = fmt(s.activeWeek);
  $("points30").textContent = fmt(sum(s.days, "points"));
  $("tokens30").textContent = fmt(sum(s.days, "tokens"));
  $("sats30").textContent = fmt(sum(s.days, "sats"));
  $("capHits").textContent = fmt(s.capHitsToday) + " / " + fmt(s.capHits30Days);
  drawChart(s.days);
  fillTable("sources", s.sources, [[(r) => r.source], [(r) => r.currency], [(r) => fmt(r.amount), true]], "No grants yet");
  fillTable("refusals", s.refusals, [[(r) => r.reason], [(r) => fmt(r.count), true]], "No refusals");
  const q = s.verification;
  fillTable("queue", [
    ["Waiting", fmt(q.waiting)],
    ["Oldest wait", q.oldestWaitSeconds + " s"],
    ["Workers", fmt(q.workers)],
  ], [[(r) => r[0]], [(r) => r[1], true]], "");
  fillTable("pending", s.pendingWithdrawals, [
    [(r) => r.name || r.player], [(r) => fmt(r.amount), true], [(r) => r.state], [(r) => r.reason],
    [(r) => new Date(r.since * 1000).toISOString().replace("T", " ").slice(0, 16) + " UTC"],
  ], "None: the title pays a withdrawal in the call that books it");
  fillTable("top", s.topEarners, [
    [(r, i) => i + 1], [(r) => r.player], [(r) => r.name || "—"], [(r) => fmt(r.points), true],
    [(r) => fmt(r.verifiedRuns), true],
  ], "No earnings this week");
  $("asof").textContent = "Server day " + s.today + " · as of " +
    new Date(s.serverTime * 1000).toISOString().slice(11, 16) + " UTC";
  if (!$("csv-from").value) {
    $("csv-to").value = s.today;
    $("csv-from").value = s.days[0].day;
  }
}

async function load() {
  try {
    const res = await fetchChecked("api/summary");
    const summary = await res.json();
    $("login").hidden = true;
    $("board").hidden = false;
    render(summary);
    document.body.dataset.state = "ready";
  } catch (e) {
    sessionStorage.removeItem(keyStore);
    $("board").hidden = true;
    $("login").hidden = false;
    $("login-error").textContent = e.message;
    document.body.dataset.state = "refused";
  }
}

$("key-form").addEventListener("submit", (ev) => {
  ev.preventDefault();
  sessionStorage.setItem(keyStore, $("key").value);
  $("key").value = "";
  load();
});

$("csv-form").addEventListener("submit", async (ev) => {
  ev.preventDefault();
  const from = $("csv-from").value, to = $("csv-to").value;
  $("csv-status").textContent = "Preparing…";
  try {
    const res = await fetchChecked("api/ledger.csv?from=" + encodeURIComponent(from) + "&to=" + encodeURIComponent(to));
    const blob = await res.blob();
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = "ledger-" + from + "-to-" + to + ".csv";
    document.body.appendChild(a);
    a.click();
    a.remove();
    $("csv-status").textContent = "Downloaded " + fmt(blob.size) + " bytes";
  } catch (e) {
    $("csv-status").textContent = e.message;
  }
});

if (sessionStorage.getItem(keyStore)) load();
