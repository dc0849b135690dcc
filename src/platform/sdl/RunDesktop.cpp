#include <SDL.h>
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SourceMixer.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Png.h"
#include "platform/render/SceneDrawer.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/FullScreen.h"
#include "platform/sdl/InputScript.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlInput.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Settings.h"
#include "platform/ui/UiSystem.h"

namespace aloft {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

#ifdef __EMSCRIPTEN__
// The bodies below are JavaScript, which the formatter would break.
// clang-format off

// The page's own checks (its browser test) read the running game through `expect` and `print`
// lines of the scenario language, queued by the page (Module.check) and answered between
// frames; nothing else of the language is reachable from the page.
EM_JS(char*, TakePageCheck, (), {
  const queue = Module.pageChecks;
  if (!queue || !queue.length) return 0;
  Module.pageCheck = queue.shift();
  return allocateUTF8(Module.pageCheck.line);
});
EM_JS(void, AnswerPageCheck, (int ok), { Module.pageCheck.resolve(ok !== 0); });
// clang-format on

void RunPageChecks(Engine& engine, DesktopHooks& hooks) {
  while (char* line = TakePageCheck()) {
    const std::string text = line;
    std::free(line);
    const bool reads = text.rfind("expect ", 0) == 0 || text.rfind("print ", 0) == 0;
    std::string error = "only expect and print lines";
    const bool ok = reads && hooks.scriptLine && hooks.scriptLine(engine, text, error);
    if (!ok) std::fprintf(stderr, "%s: %s\n", text.c_str(), error.c_str());
    AnswerPageCheck(ok ? 1 : 0);
  }
}
#endif

double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) {
      std::istringstream in(line.substr(6));
      double kb = 0;
      in >> kb;
      return kb / 1024.0;
    }
  return 0;
}

// Builds the frame's picture in the engine's render phase, after the camera rig has moved.
class DrawSystem : public EngineSystem {
 public:
  explicit DrawSystem(Engine& engine) : engine_(engine) {}
  void render() override {
    CameraBrain* brain = engine_.system<CameraBrain>();
    if (brain) {
      brain->update();
      view = brain->view();
    }
    BuildFrame(engine_, view, list, layout);
    built = true;
  }
  DrawList list;
  FrameLayout layout;
  CameraView view;
  bool built = false;

 private:
  Engine& engine_;
};

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool vsync = false;
  ~SdlSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }
};

bool Screenshot(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  RgbImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h * 3);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, img.pixels.data(), w * 3) !=
      0) {
    Log::error("desktop", std::string("cannot read the screen: ") + SDL_GetError());
    return false;
  }
  if (!WritePng(path, img)) {
    Log::error("desktop", "cannot write " + path);
    return false;
  }
  return true;
}

float StoredVolume(Engine& engine) {
  Settings& s = engine.settings();
  if (!s.hasKey("volume")) return 1;
  float v = s.kindOf("volume") == Settings::Kind::Int ? static_cast<float>(s.getInt("volume"))
                                                      : s.getFloat("volume");
  return std::clamp(v, 0.0f, 1.0f);
}

constexpr const char* kFullScreenKey = "fullscreen";

bool StoredFullScreen(Engine& engine) { return engine.settings().getInt(kFullScreenKey) != 0; }

void FrameTimesOverlay(DrawList& list, double fps, double ms) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f fps  %.1f ms", fps, ms);
  TextRun run;
  run.text = buf;
  run.pixelSize = 18;
  run.alignment = -1;
  run.anchor = {12, 16};
  run.color = {1, 1, 0.6f, 0.9f};
  list.text(run);
}

}  // namespace

namespace {

// One run of the window: what it keeps from frame to frame. On a desktop it lives for the
// loop below; in a browser the page calls step() once per display refresh until the run ends.
struct DesktopRun {
  DesktopRun(Engine& e, const DesktopOptions& o, DesktopHooks& h)
      : engine(e), options(o), hooks(h) {}

  int open();   // 0, or the exit code of a start that failed
  bool step();  // one frame; false when the run is over
  int finish(DesktopReport* reportOut);

  void setFullScreen(bool on) { fullScreen.set(sdl.window, on); }

  Letterbox letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &w, &h);
    return Letterbox::Fit(w, h, UiScreen::kWidestAspect);
  }

  Engine& engine;
  const DesktopOptions& options;
  DesktopHooks& hooks;
  Clock::time_point launched;
  DesktopReport report;
  InputScript script;
  // Declared before what draws, sounds and reads input through it, so it goes last.
  SdlSession sdl;
  std::unique_ptr<SdlCanvas> canvas;
  DrawSystem* draw = nullptr;  // owned by the engine
  std::shared_ptr<Mixer> mixer;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlInput> input;
  float fixedVolume = -1;
  std::vector<double> work, intervals;
  std::vector<std::string> frameScenes;  // the scene each frame ran, for the frame log
  Clock::time_point loopStart, lastFrame;
  double fpsShown = 0, msShown = 0;
  int exitCode = 0;
  bool quit = false;
  FullScreen fullScreen;
  bool storedFullScreen = false;  // the stored setting as last seen
  long lastScripted = 0;
  double presentMs = 0, gameMs = 0, drawMs = 0;
  double refreshRate = 60;
  long frame = 0;
};

int DesktopRun::open() {
  launched = options.launched == Clock::time_point{} ? Clock::now() : options.launched;
  if (!options.inputScript.empty()) {
    std::string error;
    if (!script.load(options.inputScript, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches are handled as touches
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "cannot start the display: %s\n", SDL_GetError());
    return 2;
  }
  if (TTF_Init() != 0) Log::warn("desktop", std::string("no text: ") + TTF_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!sdl.window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  SDL_SetWindowMinimumSize(sdl.window, 320, 180);
  storedFullScreen = StoredFullScreen(engine);
  setFullScreen(options.fullscreen || storedFullScreen);
  const bool wantVsync = !options.fixedStep;
  // A software renderer presents its own pixels; without this SDL would present them through a
  // hidden graphics-card renderer (and load its driver) where the display has no framebuffer.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool softwareWanted = driver && std::string(driver) == "software";
  if (softwareWanted) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!softwareWanted)
    sdl.renderer = SDL_CreateRenderer(
        sdl.window, -1, SDL_RENDERER_ACCELERATED | (wantVsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!sdl.renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl.renderer) {
    std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
    return 2;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl.renderer, &info);
  report.renderer = info.name ? info.name : "?";
  sdl.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || report.renderer == "software";
  canvas = std::make_unique<SdlCanvas>(sdl.renderer, options.fontPath, software);
  auto drawOwned = std::make_unique<DrawSystem>(engine);
  draw = drawOwned.get();
  engine.addSystem(std::move(drawOwned));

  // Sound: clips are made before the first frame so nothing waits for one.
  if (!options.mute) {
    mixer = std::make_shared<Mixer>(44100);
    audio = std::make_unique<SdlAudio>(mixer);
    if (audio->isOpen()) {
      auto clips = std::make_shared<ClipBank>(mixer->sampleRate(), LoadSoundBook(engine.content()));
      clips->prepareAll();
      engine.addSystem(std::make_unique<SourceMixer>(mixer, clips));
    } else {
      audio.reset();
      mixer.reset();
    }
  }
  fixedVolume = options.volume;

  input = std::make_unique<SdlInput>(engine, hooks.buttons);
  if (hooks.start) hooks.start(engine);

  work.reserve(options.frames > 0 ? options.frames : 4096);
  loopStart = Clock::now();
  lastFrame = Clock::now();
  lastScripted = script.lastFrame();
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(sdl.window), &mode) == 0 &&
      mode.refresh_rate >= 30)
    refreshRate = mode.refresh_rate;
  return 0;
}

bool DesktopRun::step() {
  if (quit) return false;
  const auto frameStart = Clock::now();
  Letterbox box = letterbox();
  std::string scriptError;
  auto scriptLines = script.pushEvents(frame, box, scriptError);
  if (!scriptError.empty()) {
    std::fprintf(stderr, "%s\n", scriptError.c_str());
    exitCode = 2;
    return false;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      box = letterbox();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) &&
        hooks.hidden)
      hooks.hidden(engine);
    if (!options.liveInput && e.type != SDL_QUIT) continue;
    if (input->handle(e, box, draw->layout, draw->view)) quit = true;
  }
  // F11 toggles and is remembered; the settings panel writes the stored setting.
  if (input->fullscreenToggleRequested()) {
    setFullScreen(!fullScreen.on());
    storedFullScreen = fullScreen.on();
    engine.settings().setInt(kFullScreenKey, storedFullScreen ? 1 : 0);
  } else if (StoredFullScreen(engine) != storedFullScreen) {
    storedFullScreen = !storedFullScreen;
    setFullScreen(storedFullScreen);
  }
  if (UiSystem* ui = engine.system<UiSystem>(); ui && ui->quitRequested()) quit = true;
  if (options.liveInput) input->sendAxes();
  if (UiSystem* ui = engine.system<UiSystem>())
    ui->screen = UiScreen::WithAspect(box.viewWidth / kReferenceHeight);
  if (mixer) mixer->setMasterVolume(fixedVolume >= 0 ? fixedVolume : StoredVolume(engine));

  double dt = options.fixedStep ? 1.0 / 60.0
                                : std::chrono::duration<double>(frameStart - lastFrame).count();
  if (frame == 0 && !options.fixedStep) dt = 1.0 / 60.0;
#ifdef __EMSCRIPTEN__
  // Back from a hidden tab, which draws no frames: go on from where the game stood.
  if (dt > 0.25) dt = 1.0 / 60.0;
#endif
  if (frame > 0) intervals.push_back(Ms(frameStart - lastFrame));
  lastFrame = frameStart;
  const auto gameStart = Clock::now();
  if (frame > 0 || !draw->built) {
    if (hooks.beforeFrame) hooks.beforeFrame(engine, dt);
    engine.runFrame(dt);
  }
  const auto drawStart = Clock::now();
  gameMs += Ms(drawStart - gameStart);

  input->drawOverlay(draw->list, draw->layout, hooks.controlsPanel);
  if (options.showFrameTimes) FrameTimesOverlay(draw->list, fpsShown, msShown);
  canvas->draw(draw->list, box);
  drawMs += Ms(Clock::now() - drawStart);
  const double workMs = Ms(Clock::now() - frameStart);
  work.push_back(workMs);
  if (!options.frameLog.empty()) frameScenes.push_back(engine.activeSceneName());
  if (frame % 30 == 0 && frame > 0) {
    double sum = 0;
    std::size_t n = std::min<std::size_t>(30, work.size());
    for (std::size_t i = work.size() - n; i < work.size(); ++i) sum += work[i];
    msShown = sum / static_cast<double>(n);
    fpsShown = msShown > 0
                   ? 1000.0 / std::max(msShown, options.fixedStep ? 0.0 : 1000.0 / refreshRate)
                   : 0;
  }

  for (const ScriptLine* line : scriptLines) {
    std::istringstream in(line->text);
    std::string cmd, path;
    in >> cmd >> path;
    if (cmd == "screenshot") {
      if (!Screenshot(sdl.renderer, path)) exitCode = 2;
      continue;
    }
    std::string error = "no checks in this program";
    if (!hooks.scriptLine || !hooks.scriptLine(engine, line->text, error)) {
      std::fprintf(stderr, "%s:%d: %s\n", script.name().c_str(), line->lineNumber, error.c_str());
      ++report.scriptFailures;
    }
  }
  const bool lastOne = options.frames > 0 && frame + 1 >= options.frames;
  if (lastOne && !options.screenshotPath.empty()) {
    report.screenshotWritten = Screenshot(sdl.renderer, options.screenshotPath);
    if (!report.screenshotWritten) exitCode = 2;
  }
  const auto presentStart = Clock::now();
  SDL_RenderPresent(sdl.renderer);
  // A present that waits for the display is vertical sync at work; renderers that only claim
  // it (the software one) return at once.
  presentMs = presentMs * 0.9 + Ms(Clock::now() - presentStart) * 0.1;
  if (frame == 0) {
    report.startToFirstFrameMs = Ms(Clock::now() - launched);
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
          if (Module.firstFrameDrawn) Module.firstFrameDrawn($0);
        },
        report.startToFirstFrameMs);
#endif
  }
  if (hooks.afterFrame) hooks.afterFrame(engine, frame);
  report.frames = frame + 1;
  if (lastOne) return false;
  // A scripted run ends after its last line unless told how many frames to run.
  if (options.frames <= 0 && !options.inputScript.empty() && frame >= lastScripted) return false;
#ifdef __EMSCRIPTEN__
  RunPageChecks(engine, hooks);
#else
  // Without vertical sync, hold the frame to the display's rate (60 per second if unknown).
  if (!options.fixedStep && !(sdl.vsync && presentMs > 2.0)) {
    const double frameMs = 1000.0 / refreshRate;
    const double spent = Ms(Clock::now() - frameStart);
    if (spent < frameMs - 1.5) SDL_Delay(static_cast<Uint32>(frameMs - 1.5 - spent));
    while (Ms(Clock::now() - frameStart) < frameMs) {
    }
  }
#endif
  ++frame;
  return true;
}

int DesktopRun::finish(DesktopReport* reportOut) {
  if (!work.empty()) {
    std::vector<double> sorted = work;
    if (sorted.size() > 1) sorted.erase(sorted.begin());  // the first frame is the start-up's
    std::sort(sorted.begin(), sorted.end());
    report.meanFrameMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    report.p50FrameMs = sorted[sorted.size() / 2];
    report.p99FrameMs = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    report.worstFrameMs = sorted.back();
  }
  const double loopSeconds = std::chrono::duration<double>(Clock::now() - loopStart).count();
  if (loopSeconds > 0) report.achievedFps = static_cast<double>(report.frames) / loopSeconds;
  if (!intervals.empty()) {
    std::sort(intervals.begin(), intervals.end());
    report.p99IntervalMs = intervals[std::min(intervals.size() - 1, intervals.size() * 99 / 100)];
  }
  if (report.frames > 0) {
    report.meanGameMs = gameMs / static_cast<double>(report.frames);
    report.meanDrawMs = drawMs / static_cast<double>(report.frames);
  }
  report.peakMemoryMb = PeakMemoryMb();
  if (!options.frameLog.empty()) {
    std::ostringstream csv;
    // The scene column shows where a load lands: the frames from a press to the new scene.
    csv << "frame,work_ms,scene\n";
    for (std::size_t i = 0; i < work.size(); ++i)
      csv << i << ',' << work[i] << ',' << (i < frameScenes.size() ? frameScenes[i] : "") << '\n';
    if (!WriteFileAtomically(options.frameLog, csv.str()))
      Log::warn("desktop", "cannot write " + options.frameLog);
  }
  if (report.scriptFailures > 0 && exitCode == 0) exitCode = 1;
  if (reportOut) *reportOut = report;
  return exitCode;
}

}  // namespace

int RunDesktop(Engine& engine, const DesktopOptions& options, DesktopHooks& hooks,
               DesktopReport* reportOut) {
#ifdef __EMSCRIPTEN__
  // The browser calls back once per display refresh; the run and what it refers to stay alive
  // for as long as the page (see RunDesktopCommandLine).
  auto* run = new DesktopRun(engine, options, hooks);
  if (int rc = run->open()) {
    delete run;
    return rc;
  }
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* run = static_cast<DesktopRun*>(arg);
        if (!run->step()) {
          emscripten_cancel_main_loop();
          run->finish(nullptr);
        }
      },
      run, 0, 0);
  (void)reportOut;
  return 0;
#else
  DesktopRun run(engine, options, hooks);
  if (int rc = run.open()) return rc;
  while (run.step()) {
  }
  return run.finish(reportOut);
#endif
}

}  // namespace aloft
