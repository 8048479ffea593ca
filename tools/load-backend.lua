-- wrk script of tools/load-backend: every request saves the same 548-byte record for the signed-in
-- account, form-encoded as the game sends it, and any reply that is not a success is counted.
local token = os.getenv("PIBO_TOKEN")

local function encode(text)
  return (text:gsub("[^%w%-%._~]", function(c) return string.format("%%%02X", string.byte(c)) end))
end

local record = '{"level":7,"coins":1250,"gems":40,"pet":{"name":"Pibo","fun":80,"energy":65,"food":72,' ..
  '"hygiene":90,"health":88},"house":{"room":"Kitchen","slots":[1,2,3,4,5,6,7,8]},"pad":"'
record = record .. string.rep("x", 548 - #record - 2) .. '"}'
assert(#record == 548)

wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "token=" .. token .. "&name=Game&type=GameData&data=" .. encode(record)

refused = 0
local threads = {}

function setup(thread)
  table.insert(threads, thread)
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
  io.write(string.format("load-backend: %d requests, %d not a success; p50 %.2f ms, p99 %.2f ms\n",
    summary.requests, total, latency:percentile(50) / 1000, latency:percentile(99) / 1000))
end
