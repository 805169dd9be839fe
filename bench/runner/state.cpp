// The loop of one run: its clocks, which the pauses stop, and its error.
#include <benchmark/benchmark.h>

#include <chrono>

#include "thread_clock.h"

namespace benchmark {

namespace {

double RealNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

State::State(std::vector<std::int64_t> args, std::int64_t nMaxIterations)
    : m_args(std::move(args)), m_nMaxIterations(nMaxIterations) {}

State::StateIterator::StateIterator(State* pState)
    : m_pState(pState), m_nLeft(pState->m_bError ? 0 : pState->m_nMaxIterations) {}

State::StateIterator& State::StateIterator::operator++() {
  --m_nLeft;
  ++m_pState->m_nDone;
  return *this;
}

// An error ends the loop after the iteration that raised it.
bool State::StateIterator::operator!=(const StateIterator&) {
  if (m_nLeft > 0 && !m_pState->m_bError) return true;
  m_pState->Finish();
  return false;
}

State::StateIterator State::begin() {
  Start();
  return StateIterator(this);
}

void State::Start() {
  m_nDone = 0;
  ResumeTiming();
}

void State::Finish() { StopIfRunning(); }

void State::PauseTiming() {
  if (!m_bRunning) return;
  m_realSeconds += RealNow() - m_realStart;
  m_cpuSeconds += ThreadCpuSeconds() - m_cpuStart;
  m_bRunning = false;
}

void State::ResumeTiming() {
  if (m_bRunning) return;
  m_realStart = RealNow();
  m_cpuStart = ThreadCpuSeconds();
  m_bRunning = true;
}

void State::StopIfRunning() { PauseTiming(); }

void State::SkipWithError(const char* message) {
  if (!m_bError) m_errorMessage = message;
  m_bError = true;
  PauseTiming();
}

}  // namespace benchmark
