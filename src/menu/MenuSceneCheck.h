#pragma once
// The start-up check of the menu's content: every panel and text the menu's controllers show,
// hide or write is set in its scene, and every button that calls a controller by its type finds
// one in its scene. Throws ContentError naming the scene file, the place and what is missing.

namespace aloft {
class ContentLibrary;
}

void CheckMenuScenes(aloft::ContentLibrary& content);
