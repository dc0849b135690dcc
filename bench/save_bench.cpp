// Saving and loading the game record: encoding, the atomic write (with its two fsyncs) and
// decoding of a first-launch record (200 heroes, 10 arenas, 3 x 1100 stars). Goal: encoding
// plus the atomic write under 1 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "state/SaveFile.h"
#include "state/nrbf/GamaDataCodec.h"

namespace {

namespace fs = std::filesystem;

// Sets 19 of the 200 hero flags, nine listed singly and ten from the run 31 to 40, whose upper
// bound is inclusive. The benchmarks below all build their input here, so their figures describe
// the same record.
aloft::GamaData FreshRecord() {
  aloft::GamaData data;
  data.UnLockHeros = aloft::Array<bool>::Make(200);
  for (int i : {0, 1, 2, 3, 8, 10, 11, 15, 25}) data.UnLockHeros[i] = true;
  for (int i = 31; i <= 40; ++i) data.UnLockHeros[i] = true;
  data.UnlockStage = aloft::Array<bool>::Make(10, true);
  data.star_1_S = aloft::Array<bool>::Make(1100);
  data.star_2_S = aloft::Array<bool>::Make(1100);
  data.star_3_S = aloft::Array<bool>::Make(1100);
  data.PlayingFisrtTime = true;
  data.IsPlaying1stTimeFuturePenal = true;
  return data;
}

// A scratch folder for the benchmark's save file, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string of our own.
    // path_ is set only on success, and an empty path_ means no folder was made.
    std::string pattern = (fs::temp_directory_path() / "aloft-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_EncodeFreshRecord(benchmark::State& state) {
  const aloft::GamaData data = FreshRecord();
  for (auto _ : state) {
    auto bytes = aloft::EncodeGamaData(data);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_EncodeFreshRecord);

void BM_EncodeAndWriteAtomically(benchmark::State& state) {
  const aloft::GamaData data = FreshRecord();
  ScratchFolder folder;
  const fs::path path = folder.path() / "Data.dat";
  for (auto _ : state) {
    // Encoding sits inside the timed loop, so each iteration pays for both encoding and writing.
    // Creating the folder stays outside it.
    if (!aloft::save::WriteAtomically(path, aloft::EncodeGamaData(data))) {
      state.SkipWithError("write failed");
      break;
    }
  }
}
BENCHMARK(BM_EncodeAndWriteAtomically)->Unit(benchmark::kMicrosecond);

void BM_DecodeFreshRecord(benchmark::State& state) {
  // Encoded once before timing, so the loop measures decoding alone.
  const auto bytes = aloft::EncodeGamaData(FreshRecord());
  for (auto _ : state) {
    auto data = aloft::DecodeGamaData(bytes);
    benchmark::DoNotOptimize(data);
  }
  // Throughput counts encoded bytes: iterations times the size of one record.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeFreshRecord);

void BM_LoadFreshRecord(benchmark::State& state) {
  ScratchFolder folder;
  const fs::path path = folder.path() / "Data.dat";
  // Written once, untimed, so that each iteration loads the same file.
  aloft::save::WriteAtomically(path, aloft::EncodeGamaData(FreshRecord()));
  for (auto _ : state) {
    auto loaded = aloft::save::Load(path);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadFreshRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
