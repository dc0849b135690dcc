/*
 * Routine that drives a background scene load and mirrors its progress into an optional text and
 * slider. Either widget may be unset, and the load still runs.
 */
#include "state/SceneLoading.h"

#include <memory>

#include "state/NumberText.h"

aloft::Routine LoadSceneWithProgress(aloft::Engine& engine, int buildIndex,
                                     aloft::Ref<aloft::Text> progressText,
                                     aloft::Ref<aloft::Slider> progressBar, float leadSeconds) {
  if (leadSeconds < 0) {
    co_await aloft::NextFrame();
  } else {
    co_await aloft::Wait(leadSeconds);
  }
  std::shared_ptr<aloft::AsyncLoad> load = engine.loadSceneAsync(buildIndex);
  if (!load) co_return;  // not in the build list (logged by the engine)
  // Holds the switch back until the loop below sees progress reach 0.9 and releases it.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    if (progressText)
      progressText->text = "Loading progress: " + DefaultFloatText(load->progress * 100) + "%";
    if (progressBar) progressBar->setValue(load->progress);
    // Overwrites the percentage written just above in the same pass.
    if (load->progress >= 0.9f) {
      if (progressText) progressText->text = "Scene is Ready";
      load->allowSceneActivation = true;
    }
    co_await aloft::NextFrame();
  }
}
