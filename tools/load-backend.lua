-- wrk script of tools/load-backend: every request saves a 548-byte record for one of the signed-in
-- accounts (each thread takes them in turn), form-encoded as the game sends it, and any reply that is
-- not a success is counted.
local tokens = {}
for token in string.gmatch(os.getenv("PIBO_TOKENS") or "", "[^,]+") do
  table.insert(tokens, token)
end

local function encode(text)
  return (text:gsub("[^%w%-%._~]", function(c) return string.format("%%%02X", string.byte(c)) end))
end

local record = '{"level":7,"coins":1250,"gems":40,"pet":{"name":"Pibo","fun":80,"energy":65,"food":72,' ..
  '"hygiene":90,"health":88},"house":{"room":"Kitchen","slots":[1,2,3,4,5,6,7,8]},"pad":"'
record = record .. string.rep("x", 548 - #record - 2) .. '"}'
assert(#record == 548)

local bodies = {}
for i, token in ipairs(tokens) do
  bodies[i] = "token=" .. token .. "&name=Game&type=GameData&data=" .. encode(record)
end
local headers = {["Content-Type"] = "application/x-www-form-urlencoded"}

refused = 0
local next = 0
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  -- Threads start apart in the list, so they seldom save for the same account at once.
  next = math.random(0, #bodies - 1)
end

function request()
  next = next % #bodies + 1
  return wrk.format("POST", nil, headers, bodies[next])
end

function response(status, headers, body)
  if status ~= 200 or not body:find('"success":true', 1, true) then
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("refused")
  end
  io.write(string.format("load-backend: %d requests, %d not a success; %.0f requests/s, p50 %.2f ms, p99 %.2f ms\n",
    summary.requests, total, summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000))
end
