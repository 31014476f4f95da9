#include "platform/headless/PlayerRun.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/headless/PriceBook.h"
#include "platform/headless/Simulation.h"

namespace platform::headless {

namespace {

constexpr double kMinute = 60.0;
// A tolerance for frame times that land on a whole minute.
constexpr double kEpsilon = 1e-6;

long long Whole(double seconds, double unit) { return static_cast<long long>(std::floor(seconds / unit + kEpsilon)); }

}  // namespace

int PlayerRun::Run(const Launch& launch) {
  const engine::DateTime start = _clock->Now();
  const Script noScript;
  bool first = true;
  for (const Player::Session& session : _player->Sessions(_options->seconds.value_or(0.0))) {
    const auto ticks = static_cast<std::int64_t>(std::llround(session.start * engine::DateTime::TicksPerSecond));
    _clock->Set(engine::DateTime(start.Ticks() + ticks, engine::DateTimeKind::Local, start.OffsetMinutes()));
    const std::unique_ptr<engine::Application> app = launch();
    SimOptions options = *_options;
    options.seconds = session.seconds;
    Simulation simulation(*app, options, *_clock, *_out);
    simulation.SetPlayer(_player);
    long long minute = Whole(session.start, kMinute);
    std::vector<long long> periods;
    for (const PeriodicCheck& each : _checks) periods.push_back(Whole(session.start, each.periodSeconds));
    bool baseline = true;
    bool stopped = false;
    simulation.SetFrameWatch([&](double seconds) {
      const double runSeconds = session.start + seconds;
      if (_report && (baseline || Whole(runSeconds, kMinute) > minute)) {
        const std::string document = app->SaveDocument();
        if (baseline) _report->Baseline(document);
        if (first || !baseline) {
          minute = first ? 0 : Whole(runSeconds, kMinute);
          const PriceBook none;
          const PriceBook& book = _player->Prices() ? *_player->Prices() : none;
          _report->Record(static_cast<int>(static_cast<double>(minute) * kMinute), document,
                          book.Cheapest(simulation.Look()).value_or(-1));
        }
        baseline = first = false;
      }
      for (std::size_t i = 0; i < _checks.size() && !stopped; ++i) {
        if (Whole(runSeconds, _checks[i].periodSeconds) <= periods[i]) continue;
        periods[i] = Whole(runSeconds, _checks[i].periodSeconds);
        if (!_checks[i].check(*app, static_cast<int>(periods[i]))) stopped = true;
      }
      return !stopped;
    });
    const int status = simulation.Run(noScript);
    if (stopped) return 4;
    if (status != 0) return status;
    app->Quit();
  }
  return 0;
}

}  // namespace platform::headless
