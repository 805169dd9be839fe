#pragma once
// The processor time the calling thread has used, in seconds.

namespace benchmark {

double ThreadCpuSeconds();

}  // namespace benchmark
