// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <set>
#include <thread>

namespace backend::test {
namespace {

using Load = BackendTest;

// Together these make 6 * 2 = 12 threads and 12 * 250 = 3000 saves. Keep savesPerThread even: half
// of each thread's saves go to the shared record and half to records of its own, and the expected
// catalogue size below is worked out from that split.
constexpr int users = 6;
constexpr int threadsPerUser = 2;
constexpr int savesPerThread = 250;

// The text depends on nothing but its two arguments, so the checks can rebuild what a thread sent
// instead of keeping it. The padding runs from 200 to 249 characters, so neighbouring saves differ
// in length: save 57 gets 200 + 57 % 50 = 207.
std::string RecordText(int thread, int save)
{
    return "{\"thread\":" + std::to_string(thread) + ",\"save\":" + std::to_string(save) + ",\"pad\":\"" +
           std::string(200 + save % 50, 'x') + "\"}";
}

// Many saves at once from several users, each thread on its own kept-alive connection: every save is
// answered, none is lost, and records written by two threads at once are always one whole write.
TEST_F(Load, ConcurrentSavesFromSeveralUsersLoseNothing)
{
    // Accounts are made before the clock starts, and the workers only read this vector, so it
    // needs no lock.
    std::vector<std::string> tokens;
    for (int user = 0; user < users; ++user) {
        tokens.push_back(ActiveAccount("load" + std::to_string(user) + "@example.com"));
    }

    const int threads = users * threadsPerUser;
    // One inner vector per thread, all made up front: each worker appends to its own, and the
    // outer vector never changes size while they run.
    std::vector<std::vector<double>> latencies(threads);
    std::atomic<int> failures{0};
    auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int thread = 0; thread < threads; ++thread) {
        // The thread number is captured by value because the loop goes on changing it. Everything
        // else is captured by reference and outlives the workers, which are joined below.
        workers.emplace_back([&, thread] {
            httplib::Client client("127.0.0.1", server->port());
            client.set_keep_alive(true);
            // Without this, small writes could be held back to be merged, and the latencies would
            // measure that wait too.
            client.set_tcp_nodelay(true);
            // Threads a multiple of the user count apart share an account: with six users, threads
            // 1 and 7 both save as user 1.
            const std::string& token = tokens[thread % users];
            for (int save = 0; save < savesPerThread; ++save) {
                // Every other save goes to one record that both threads of a user write at once.
                std::string name =
                    save % 2 == 0 ? "Shared" : "r" + std::to_string(thread) + "-" + std::to_string(save);
                std::string body = BackendProcess::Encode({{"token", token},
                                                           {"name", name},
                                                           {"type", "GameData"},
                                                           {"data", RecordText(thread, save)}});
                // Taken after the body is encoded, so the latency covers only the request and its
                // answer.
                auto sent = std::chrono::steady_clock::now();
                auto result = client.Post("/storage/save", body, "application/x-www-form-urlencoded");
                latencies[thread].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                        .count());
                // The result is tested first because there is no body to read when no response
                // came. Failures are counted here and asserted once on the main thread.
                if (!result ||
                    nlohmann::json::parse(result->body, nullptr, false).value("success", false) != true) {
                    ++failures;
                }
            }
        });
    }
    // Latencies are plain vectors, so they may be read only after every worker has ended. The
    // elapsed time then also covers the slowest thread.
    for (std::thread& worker : workers) {
        worker.join();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<double> all;
    for (const std::vector<double>& each : latencies) {
        all.insert(all.end(), each.begin(), each.end());
    }
    std::sort(all.begin(), all.end());
    // Picks the sorted entry at the rank rounded down. With 3000 samples, p = 0.5 gives 1499.5 and
    // so index 1499, and p = 0.99 gives index 2969.
    auto percentile = [&all](double p) {
        return all[static_cast<std::size_t>(p * static_cast<double>(all.size() - 1))];
    };
    // Speed is printed but not asserted, so a slow machine does not fail the test.
    std::cout << "Load: " << all.size() << " saves from " << users << " users on " << threads
              << " connections in " << seconds
              << " s: " << static_cast<int>(static_cast<double>(all.size()) / seconds) << " requests/s, p50 "
              << percentile(0.5) << " ms, p99 " << percentile(0.99) << " ms\n";
    EXPECT_EQ(failures.load(), 0);

    for (int user = 0; user < users; ++user) {
        const std::string& token = tokens[user];
        nlohmann::json catalogue = server->Post("/storage/get", {{"token", token}}).Data()["storages"];
        std::set<std::string> names;
        for (const nlohmann::json& entry : catalogue) {
            names.insert(entry["name"].get<std::string>());
        }
        // Each of a user's two threads wrote 125 odd-numbered saves under names of their own, and
        // all even ones went to "Shared": 2 * 250 / 2 + 1 = 251 distinct names.
        EXPECT_EQ(names.size(), static_cast<std::size_t>(threadsPerUser * savesPerThread / 2 + 1)) << user;
        // Steps through this user's threads by the same rule that gave them their tokens: user 1
        // visits threads 1 and 7. Only odd saves have their own record.
        for (int thread = user; thread < threads; thread += users) {
            for (int save = 1; save < savesPerThread; save += 2) {
                std::string name = "r" + std::to_string(thread) + "-" + std::to_string(save);
                Reply loaded =
                    server->Post("/storage/load", {{"token", token}, {"name", name}, {"type", "GameData"}});
                ASSERT_EQ(loaded.data, RecordText(thread, save)) << name;
            }
        }
        nlohmann::json shared =
            server->Post("/storage/load", {{"token", token}, {"name", "Shared"}, {"type", "GameData"}})
                .Data();
        ASSERT_TRUE(shared.is_object());
        // Either thread may have written last, so the stored record itself tells which text to
        // expect. A mix of two writes would not match, for instance when the padding length
        // belongs to another save.
        EXPECT_EQ(shared.dump(), nlohmann::json::parse(RecordText(shared["thread"], shared["save"])).dump());
        // The writer must be one of this user's own threads, so a record that crossed over from
        // another account is caught.
        EXPECT_EQ(shared["thread"].get<int>() % users, user);
    }
}

// The same account asked for at once from many connections still ends up as one account.
TEST_F(Load, RacingSignUpsMakeOneAccount)
{
    constexpr int racers = 8;
    // Sized before the threads start; each thread fills only slot i, so the replies need no lock.
    std::vector<Reply> registrations(racers);
    std::vector<Reply> guests(racers);
    std::vector<std::thread> threads;
    for (int i = 0; i < racers; ++i) {
        threads.emplace_back([&, i] {
            // Nicknames differ and the email is the same, so the email is what the racers compete
            // for.
            registrations[i] = server->Post("/user/register", {{"nickname", "Racer" + std::to_string(i)},
                                                               {"email", "race@example.com"},
                                                               {"password", "Secret123"}});
            guests[i] = server->Post("/user/guest", {{"identifier", "shared-device"}});
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    int registered = 0;
    std::set<std::string> guestNicknames;
    for (int i = 0; i < racers; ++i) {
        registered += registrations[i].success ? 1 : 0;
        if (!registrations[i].success) {
            EXPECT_EQ(registrations[i].message, "error_user_exists");
        }
        // Unlike registration, a guest request must succeed for every racer. That they all reached
        // one account shows in the single nickname.
        ASSERT_TRUE(guests[i].success) << guests[i].message;
        guestNicknames.insert(guests[i].Data()["nickname"].get<std::string>());
    }
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(guestNicknames.size(), 1U);
}

} // namespace
} // namespace backend::test
