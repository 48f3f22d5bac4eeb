// An ordinary call, timed while a few slow or heavy clients are at the service, which runs as a program of its own.

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <thread>

#include "ServiceProcess.h"
#include "amf/Remoting.h"
#include "api/Codec.h"
#include "api/CredentialsHeader.h"
#include "api/Destinations.h"
#include "api/Entity/ADV/vo/ADVSpot.h"
#include "api/vo/User.h"
#include "loopback/RawClient.h"
#include "profile/Profile.h"

namespace quorvo {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int clientCount = 8;
constexpr std::size_t callsInPacket = 16;
/// For every answer: the loads end by themselves even if the service never answers.
constexpr auto patience = 120s;
/// Ordinary calls are made one after another for at least this long, and until the heavy clients have their answers.
constexpr auto window = 2s;
constexpr int mostOrdinaryCalls = 100;

std::string_view asText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The address of the player whose password a client of the wrong logins guesses.
std::string playerEmail(int client) {
    return "carico" + std::to_string(client) + "@posta.example";
}

enum class Load {
    None,
    StalledHeaders,
    TricklingHeaders,
    SpotPackets,
    WrongLogins,
    IdleConnections,
    SlowReaders,
    NewAddressFlood,
    /// A few clients that read at a fair pace among the slow readers' non-readers.
    FairReaders,
    /// Clients that read nothing of a reply just under 1 MiB.
    SubMiBNonReaders,
    /// Clients that read at full speed, each call of whose packets asks for a width that nobody asked before.
    NewWidths,
    /// Heavy packets at once, at a service whose address space is limited.
    LimitedAddressSpace,
    /// Clients that read at a fair pace and send a little all along.
    ChattyReaders,
};

/// The size of a load: how many times its clients, or for the limited address space, its limit in MB.
struct Sized {
    Load load;
    int size = 1;
};

constexpr int idleConnectionCount = 2000;
/// The fair readers, and their pace.
constexpr int fairReaderCount = 5;
constexpr std::size_t fairReaderBite = 64 << 10;
constexpr auto fairReaderPause = 32ms;
/// The chatty readers, for each size of the load, and their pace: 1.25 MB/s, a kilobyte sent every 10 ms.
constexpr int chattyReaderCount = 4;
constexpr std::size_t chattyReaderBite = 12'500;
constexpr auto chattyReaderPause = 10ms;
/// They may wait for room behind many of the non-readers, each of which holds its room until it is cut.
constexpr auto fairReaderPatience = 300s;
/// The non-readers of replies under 1 MiB, for each size of the load.
constexpr int subMiBNonReaderCount = 2000;
/// The clients asking new widths, for each size of the load.
constexpr int newWidthClientCount = 8;
/// Heavy packets sent at once to the service whose address space is limited.
constexpr int limitedHeavyCount = 20;
/// Clients that ask for a packet of spots and read nothing, and clients that read a little of it now and then.
constexpr int deafCount = 150;
constexpr int slowReaderCount = 60;
constexpr std::size_t slowReaderBite = 64 << 10;
constexpr auto slowReaderPause = 4s;
/// The slow readers are given up on after this long, cut or not.
constexpr auto slowReaderPatience = 60s;

/// How long the clients of the flood of new addresses keep sending, and how often an ordinary call is made meanwhile.
constexpr auto floodTime = 50s;
constexpr int ordinaryCallsInFlood = 1000;
/// The flood's packets are timed over this long at its beginning and at its end.
constexpr auto floodSample = 10s;

amf::Value credentials(std::string_view user, std::string_view password) {
    return amf::makeObject({{credentialsHeader::userId, toValue(std::string(user))},
                            {credentialsHeader::password, toValue(std::string(password))}});
}

Bytes packet(std::string_view destination, std::string_view method, const std::vector<amf::Value>& arguments,
             const amf::Value& credentials = {}, std::size_t calls = 1) {
    amf::Request request;
    if (!credentials.isNull()) request.headers.push_back({credentialsHeader::name, false, credentials});
    for (std::size_t call = 1; call <= calls; ++call) {
        request.calls.push_back(
            {std::string(destination) + "." + std::string(method), "/" + std::to_string(call), arguments});
    }
    return amf::encodeRequest(request);
}

Ref<i_User> accountFrom(int port, const Bytes& call) {
    const Answer answer = exchange(port, postRequest(asText(call)), SteadyClock::now() + patience);
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(answer.body.data()), answer.body.size());
    const std::vector<amf::Reply> replies = amf::decodeReplies(bytes, serviceTypes());
    if (replies.empty() || replies[0].isFault) throw std::runtime_error("the service did not make the account");
    const auto reply = std::static_pointer_cast<r_User_Single>(instanceOf(r_User_Single::wire(), replies[0].body));
    if (reply->failed()) throw std::runtime_error("the service refused the account: " + reply->errorCode());
    return reply->result;
}

/// A fresh service with a device account, which asks for the spots, and a registered player for each client of the
/// wrong logins, so that the guesses of each cost a password check until the service stops checking that address.
struct Scene {
    explicit Scene(std::size_t addressSpaceMegabytes = 0) : service(addressSpaceMegabytes) {
        const auto developer = credentials(profile::developerToken, profile::servicePassword);
        const auto newDevice = [&] {
            return accountFrom(service.port(), packet(destinations::user, "registraUserTemporaneoWithImei",
                                                      toValues("", "", "banco"), developer));
        };
        device = newDevice();
        for (int client = 0; client < clientCount; ++client) {
            accountFrom(service.port(), packet(destinations::user, "registraUser",
                                               toValues(playerEmail(client), "segretissima", "Ada", "Carico",
                                                        "carico" + std::to_string(client), 0.0, "Verona", 0.0, 0.0,
                                                        "banco", "+000123", 2.0, orEmpty(newDevice()->Id), "", ""),
                                               credentials(profile::developerToken, "42")));
        }
    }

    ServiceProcess service;
    Ref<i_User> device;
};

/// What the app does most: a login, here of nobody, which needs neither a hash nor a drawing.
Bytes ordinaryCall(const Scene& scene) {
    return packet(destinations::user, "loginUserTemporaneo",
                  toValues("nessuno@posta.example", "segretissima", orEmpty(scene.device->Id)));
}

Bytes spotPacket(const Scene& scene, int width, std::size_t calls = callsInPacket, int widthStep = 0) {
    amf::Request request{
        .headers = {{credentialsHeader::name, false, credentials(orEmpty(scene.device->UserSessionID), "42")}}};
    for (std::size_t call = 1; call <= calls; ++call) {
        request.calls.push_back(
            {std::string(destinations::adverts) + ".getAllSpotForMobile", "/" + std::to_string(call),
             toValues(width + static_cast<int>(call) * widthStep, 2048, 480, RefList<i_ADVSpot>{})});
    }
    return amf::encodeRequest(request);
}

Bytes heavyPacket(const Scene& scene, Load load, int client) {
    if (load == Load::SpotPackets || load == Load::LimitedAddressSpace) return spotPacket(scene, 2048);
    return packet(destinations::user, "loginUserTemporaneo", toValues(playerEmail(client), "sbagliata", ""), {},
                  callsInPacket);
}

/// A packet of wrong logins, each for an address that nobody has tried before.
Bytes newAddressPacket(int client, std::int64_t& tried) {
    amf::Request request;
    for (std::size_t call = 1; call <= callsInPacket; ++call) {
        const std::string email = "piena" + std::to_string(client) + "-" + std::to_string(tried++) + "@posta.example";
        request.calls.push_back({std::string(destinations::user) + ".loginUserTemporaneo", "/" + std::to_string(call),
                                 toValues(email, "sbagliata", "")});
    }
    return amf::encodeRequest(request);
}

/// The clients of one load, from their construction until they are ended.
class Clients {
public:
    Clients(const Scene& scene, Sized sized) : started_(SteadyClock::now()) {
        const int port = scene.service.port();
        const Load load = sized.load;
        if (load == Load::NewAddressFlood) {
            heavyCount_ = clientCount;
            for (int client = 0; client < clientCount; ++client) {
                threads_.emplace_back([this, port, client] { flood(port, client); });
            }
        } else if (load == Load::StalledHeaders || load == Load::TricklingHeaders) {
            threads_.emplace_back([this, port, trickle = load == Load::TricklingHeaders](const std::stop_token& stop) {
                holdOpen(port, trickle, stop);
            });
        } else if (load == Load::IdleConnections) {
            threads_.emplace_back([port](const std::stop_token& stop) { holdIdle(port, stop); });
        } else if (load == Load::SlowReaders || load == Load::FairReaders) {
            startSlowReaders(port, postRequest(asText(heavyPacket(scene, Load::SpotPackets, 0))), sized.size,
                             load == Load::FairReaders);
        } else if (load == Load::ChattyReaders) {
            heavyCount_ = sized.size * chattyReaderCount;
            for (int client = 0; client < heavyCount_; ++client) {
                threads_.emplace_back([this, port, request = postRequest(asText(spotPacket(scene, 2048)))] {
                    if (readPaced(port, request, chattyReaderBite, chattyReaderPause, true)) ++whole_;
                    finished_ = SteadyClock::now();
                    ++ended_;
                });
            }
        } else if (load == Load::SubMiBNonReaders) {
            startSubMiBNonReaders(scene, sized.size * subMiBNonReaderCount);
        } else if (load == Load::NewWidths) {
            heavyCount_ = sized.size * newWidthClientCount;
            for (int client = 0; client < heavyCount_; ++client) {
                // Every call of every client a width of its own, which the service has never been asked.
                const int first = 100 + client * static_cast<int>(callsInPacket);
                threads_.emplace_back(
                    [this, port, request = postRequest(asText(spotPacket(scene, first, callsInPacket, 1)))] {
                        const Answer answer = exchange(port, request, started_ + patience);
                        if (answer.status == 200) ++answered_;
                        finished_ = SteadyClock::now();
                        ++ended_;
                    });
            }
        } else if (load != Load::None) {
            heavyCount_ = load == Load::LimitedAddressSpace ? limitedHeavyCount : clientCount;
            for (int client = 0; client < heavyCount_; ++client) {
                threads_.emplace_back([this, port, request = postRequest(asText(heavyPacket(scene, load, client)))] {
                    RawClient connection(port);
                    connection.send(request);
                    const std::string reply = connection.readToEnd(started_ + patience);
                    const int status = reply.size() >= 12 ? std::atoi(reply.c_str() + 9) : 0;
                    if (status != 0) ++statuses_;
                    if (status == 200) ++answered_;
                    replyBytes_ = reply.size();
                    finished_ = SteadyClock::now();
                    ++ended_;
                });
            }
        }
        // Until the service has taken every connection up.
        std::this_thread::sleep_for(300ms);
    }

    /// Cuts the slow connections and waits for the heavy packets' answers.
    void end() { threads_.clear(); }

    int answered() const { return answered_; }
    /// Those that got a status at all, whatever it was.
    int statuses() const { return statuses_; }
    /// The fair readers that got their whole reply.
    int wholeReplies() const { return whole_; }
    /// Whether every heavy client has its answer, or has given up; the slow ones never end by themselves.
    bool heavyOnesEnded() const { return ended_ == heavyCount_; }
    double replyMegabytes() const { return static_cast<double>(replyBytes_) / (1 << 20); }
    double seconds() const { return std::chrono::duration<double>(finished_.load() - started_).count(); }
    std::int64_t addressesTried() const { return tried_; }
    /// The mean time of a packet of the flood at its beginning and at its end, in milliseconds.
    double firstPacketMs() const { return first_.meanMs(); }
    double lastPacketMs() const { return last_.meanMs(); }

    /// For the slow readers: how many the service cut, and when it had cut the last of them.
    int cut() const { return cut_; }
    double lastCutSeconds() const { return std::chrono::duration<double>(lastCut_.load() - started_).count(); }

private:
    /// Connections that send nothing at all.
    static void holdIdle(int port, const std::stop_token& stop) {
        std::vector<RawClient> idle;
        idle.reserve(idleConnectionCount);
        for (int client = 0; client < idleConnectionCount; ++client) idle.emplace_back(port);
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any nothing;
        nothing.wait(lock, stop, [] { return false; });
    }

    void startSlowReaders(int port, const std::string& request, int times, bool withFairReaders) {
        // Beside the fair readers, only non-readers.
        const int others = times * (deafCount + (withFairReaders ? 0 : slowReaderCount));
        heavyCount_ = others;
        const auto ended = [this](bool cut) {
            if (cut) {
                ++cut_;
                lastCut_ = std::max(lastCut_.load(), SteadyClock::now());
            }
            ++ended_;
        };
        if (withFairReaders) {
            heavyCount_ += fairReaderCount;
            for (int client = 0; client < fairReaderCount; ++client) {
                threads_.emplace_back([this, port, request, ended, client] {
                    // Among the first that ask, so that they wait behind some of the non-readers.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20 * (1 + client)));
                    if (readPaced(port, request, fairReaderBite, fairReaderPause, false)) ++whole_;
                    ended(false);
                });
            }
        }
        for (int client = 0; client < others; ++client) {
            // Each fourth of them reads a little, spread among those that read nothing.
            const bool reads = !withFairReaders && client % 4 == 1 && client / 4 < times * slowReaderCount;
            threads_.emplace_back([this, port, request, reads, ended](const std::stop_token& stop) {
                RawClient client(port, true);
                client.send(request);
                const auto giveUp = started_ + slowReaderPatience;
                if (!reads) return ended(client.cutBefore(giveUp));
                while (!stop.stop_requested() && SteadyClock::now() < giveUp) {
                    if (!client.read(slowReaderBite, SteadyClock::now() + 1s)) return ended(true);
                    std::this_thread::sleep_for(slowReaderPause);
                }
                ended(false);
            });
        }
    }

    /// Reads the reply a bite at each pause, sending a kilobyte at each if `chatty`; whether it came whole.
    bool readPaced(int port, const std::string& request, std::size_t bite, std::chrono::milliseconds pause,
                   bool chatty) const {
        RawClient connection(port);
        connection.send(request);
        // Never more than what is left of the reply, since a read that meets its end loses its bytes.
        std::string reply;
        std::size_t whole = std::string::npos;
        const std::string chatter(1000, 'k');
        while (reply.size() < whole && SteadyClock::now() < started_ + fairReaderPatience) {
            const std::size_t left = whole == std::string::npos ? 1 : whole - reply.size();
            const std::optional<std::string> piece = connection.read(std::min(bite, left), SteadyClock::now() + pause);
            if (!piece) break;
            reply += *piece;
            const std::size_t headEnd = reply.find("\r\n\r\n");
            const std::size_t lengthAt = reply.find("Content-Length: ");
            if (whole == std::string::npos && headEnd != std::string::npos && lengthAt < headEnd) {
                whole = headEnd + 4 + std::stoul(reply.substr(lengthAt + 16));
            }
            if (whole == std::string::npos) continue;
            if (chatty) connection.send(chatter);
            std::this_thread::sleep_for(pause);
        }
        return reply.size() == whole;
    }

    /// Clients that ask for a packet of spots just under 1 MiB, at a narrow width, and read nothing of it.
    void startSubMiBNonReaders(const Scene& scene, int count) {
        const int port = scene.service.port();
        const Answer one =
            exchange(port, postRequest(asText(spotPacket(scene, 320, 1))), SteadyClock::now() + patience);
        if (one.body.empty()) throw std::runtime_error("no packet of spots");
        const std::size_t calls = std::max<std::size_t>(1, ((1 << 20) - 4096) / one.body.size());
        const std::string request = postRequest(asText(spotPacket(scene, 320, calls)));
        replyBytes_ = exchange(port, request, SteadyClock::now() + patience).body.size();
        heavyCount_ = 0;
        threads_.emplace_back([port, request, count](const std::stop_token& stop) {
            std::vector<RawClient> deaf;
            deaf.reserve(static_cast<std::size_t>(count));
            for (int client = 0; client < count && !stop.stop_requested(); ++client) {
                deaf.emplace_back(port, true).send(request);
            }
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any nothing;
            nothing.wait_for(lock, stop, slowReaderPatience, [] { return false; });
        });
    }

    /// Packets one after another until the flood's time is up.
    void flood(int port, int client) {
        std::int64_t tried = 0;
        int answered = 0;
        int sent = 0;
        for (auto now = SteadyClock::now(); now - started_ < floodTime; now = SteadyClock::now()) {
            const std::string request = postRequest(asText(newAddressPacket(client, tried)));
            const Answer answer = exchange(port, request, now + patience);
            const auto took = SteadyClock::now() - now;
            ++sent;
            if (answer.status == 200) ++answered;
            if (now - started_ < floodSample) first_.add(took);
            if (now - started_ >= floodTime - floodSample) last_.add(took);
        }
        tried_ += tried;
        if (answered == sent) ++answered_;
        finished_ = SteadyClock::now();
        ++ended_;
    }

    /// Packet times added up from several threads.
    struct Sample {
        void add(SteadyClock::duration took) {
            total += std::chrono::duration_cast<std::chrono::microseconds>(took).count();
            ++count;
        }
        double meanMs() const { return count == 0 ? 0 : static_cast<double>(total) / 1000 / count; }
        std::atomic<std::int64_t> total = 0;
        std::atomic<std::int64_t> count = 0;
    };

    /// Partial headers, to which a trickling client adds a byte every two seconds.
    void holdOpen(int port, bool trickle, const std::stop_token& stop) {
        std::vector<RawClient> lines;
        for (int client = 0; client < clientCount; ++client) {
            lines.emplace_back(port).send("POST /weborb.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        }
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any nothing;
        while (!nothing.wait_for(lock, stop, 2s, [] { return false; }) && !stop.stop_requested()) {
            if (!trickle) continue;
            // One that the service has cut takes nothing more.
            for (RawClient& line : lines) line.send("x");
        }
    }

    const SteadyClock::time_point started_;
    std::atomic<SteadyClock::time_point> finished_ = started_;
    std::atomic<int> answered_ = 0;
    std::atomic<int> statuses_ = 0;
    std::atomic<int> whole_ = 0;
    std::atomic<int> ended_ = 0;
    int heavyCount_ = 0;
    std::atomic<std::size_t> replyBytes_ = 0;
    std::atomic<int> cut_ = 0;
    std::atomic<SteadyClock::time_point> lastCut_ = started_;
    std::atomic<std::int64_t> tried_ = 0;
    Sample first_;
    Sample last_;
    std::vector<std::jthread> threads_;
};

/// The time is that of the slowest ordinary call made while the load runs.
void ordinaryCallUnder(benchmark::State& state, Sized sized) {
    const Load load = sized.load;
    for ([[maybe_unused]] const auto iteration : state) {
        const Scene scene(load == Load::LimitedAddressSpace ? static_cast<std::size_t>(sized.size) : 0);
        const std::string call = postRequest(asText(ordinaryCall(scene)));
        Clients clients(scene, sized);
        const auto start = SteadyClock::now();
        SteadyClock::duration slowest{};
        // When the slowest call was sent, from the start of the load.
        SteadyClock::duration slowestAt{};
        int calls = 0;
        const int mostCalls = load == Load::NewAddressFlood ? ordinaryCallsInFlood : mostOrdinaryCalls;
        do {
            const auto sent = SteadyClock::now();
            const Answer answer = exchange(scene.service.port(), call, sent + patience);
            if (SteadyClock::now() - sent > slowest) {
                slowest = SteadyClock::now() - sent;
                slowestAt = sent - start;
            }
            ++calls;
            if (answer.status != 200) {
                state.SkipWithError("an ordinary call had no answer");
                break;
            }
            std::this_thread::sleep_for(50ms);
        } while ((SteadyClock::now() - start < (load == Load::SubMiBNonReaders ? slowReaderPatience : window) ||
                  !clients.heavyOnesEnded()) &&
                 (calls < mostCalls || load == Load::SlowReaders || load == Load::FairReaders ||
                  load == Load::SubMiBNonReaders));
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
        state.counters["calls"] = calls;
        state.counters["slowest_at_s"] = std::chrono::duration<double>(slowestAt).count();
        clients.end();
        if (load == Load::LimitedAddressSpace) {
            state.counters["statuses"] = clients.statuses();
            state.counters["answered"] = clients.answered();
            state.counters["load_s"] = clients.seconds();
        }
        if (load == Load::NewWidths) {
            state.counters["answered"] = clients.answered();
            state.counters["load_s"] = clients.seconds();
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        }
        if (load == Load::SubMiBNonReaders) {
            state.counters["reply_KB"] = static_cast<double>(clients.replyMegabytes()) * 1024;
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        }
        if (load == Load::ChattyReaders) {
            state.counters["whole"] = clients.wholeReplies();
            state.counters["load_s"] = clients.seconds();
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        }
        if (load == Load::FairReaders) {
            state.counters["whole"] = clients.wholeReplies();
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        }
        if (load == Load::SpotPackets || load == Load::WrongLogins) {
            state.counters["answered"] = clients.answered();
            state.counters["load_s"] = clients.seconds();
            state.counters["reply_MB"] = clients.replyMegabytes();
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
            std::this_thread::sleep_for(1s);
            state.counters["held_MB"] = scene.service.megabytes("VmRSS");
        }
        if (load == Load::IdleConnections) state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        if (load == Load::SlowReaders) {
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
            state.counters["cut"] = clients.cut();
            state.counters["last_cut_s"] = clients.lastCutSeconds();
        }
        if (load == Load::NewAddressFlood) {
            state.counters["answered"] = clients.answered();
            state.counters["addresses"] = static_cast<double>(clients.addressesTried());
            state.counters["first_packet_ms"] = clients.firstPacketMs();
            state.counters["last_packet_ms"] = clients.lastPacketMs();
            state.counters["peak_MB"] = scene.service.megabytes("VmHWM");
        }
    }
}

void asLoad(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}

/// These take a minute or more each, and so run once.
void asLongLoad(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ordinaryCallUnder, alone, Sized{Load::None})->Name("service_load/alone")->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, stalled, Sized{Load::StalledHeaders})
    ->Name("service_load/stalled_headers")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, trickling, Sized{Load::TricklingHeaders})
    ->Name("service_load/trickling_headers")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, spots, Sized{Load::SpotPackets})->Name("service_load/spot_packets")->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, logins, Sized{Load::WrongLogins})
    ->Name("service_load/wrong_logins")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, idle, Sized{Load::IdleConnections})
    ->Name("service_load/idle_connections")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, slow_readers, Sized{Load::SlowReaders})
    ->Name("service_load/slow_readers")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, flood, Sized{Load::NewAddressFlood})
    ->Name("service_load/new_address_flood")
    ->Apply(asLoad);
// The bounds at other sizes than the one above.
BENCHMARK_CAPTURE(ordinaryCallUnder, slow_readers_x4, Sized{Load::SlowReaders, 4})
    ->Name("service_load/slow_readers_x4")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, slow_readers_x8, Sized{Load::SlowReaders, 8})
    ->Name("service_load/slow_readers_x8")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, fair_readers, Sized{Load::FairReaders})
    ->Name("service_load/fair_readers")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, fair_readers_x4, Sized{Load::FairReaders, 4})
    ->Name("service_load/fair_readers_x4")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, chatty_readers, Sized{Load::ChattyReaders})
    ->Name("service_load/chatty_readers_4")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, chatty_readers_x4, Sized{Load::ChattyReaders, 4})
    ->Name("service_load/chatty_readers_16")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, chatty_readers_x16, Sized{Load::ChattyReaders, 16})
    ->Name("service_load/chatty_readers_64")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, sub_mib, Sized{Load::SubMiBNonReaders})
    ->Name("service_load/sub_mib_non_readers")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, sub_mib_x2, Sized{Load::SubMiBNonReaders, 2})
    ->Name("service_load/sub_mib_non_readers_x2")
    ->Apply(asLongLoad);
// Twice as many as the service holds connections: the idle cut takes its part.
BENCHMARK_CAPTURE(ordinaryCallUnder, sub_mib_x4, Sized{Load::SubMiBNonReaders, 4})
    ->Name("service_load/sub_mib_non_readers_x4")
    ->Apply(asLongLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, new_widths, Sized{Load::NewWidths, 2})
    ->Name("service_load/new_widths_16")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, new_widths_x4, Sized{Load::NewWidths, 8})
    ->Name("service_load/new_widths_64")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, address_space_400, Sized{Load::LimitedAddressSpace, 400})
    ->Name("service_load/address_space_400MB")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, address_space_500, Sized{Load::LimitedAddressSpace, 500})
    ->Name("service_load/address_space_500MB")
    ->Apply(asLoad);
BENCHMARK_CAPTURE(ordinaryCallUnder, address_space_700, Sized{Load::LimitedAddressSpace, 700})
    ->Name("service_load/address_space_700MB")
    ->Apply(asLoad);

}  // namespace
}  // namespace quorvo
