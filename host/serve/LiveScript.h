#pragma once
// The script that keeps a served page in step with its site (host/web/live-page.js, with its
// shared worker live-worker.js, both built into zvhost), and its element, which the live
// server adds to every page it sends and which the published files never hold.

#include <cstdint>
#include <string>
#include <string_view>

// Where the server answers with the scripts and the events, beside the site's own files,
// which never have a hidden folder.
inline constexpr std::string_view kLivePageScriptAddress = "/.zvhost/live.js";
inline constexpr std::string_view kLiveWorkerScriptAddress = "/.zvhost/live-worker.js";
inline constexpr std::string_view kLiveEventsAddress = "/.zvhost/events";

std::string_view LivePageScript();
std::string_view LiveWorkerScript();

// The page's HTML with the script's element at the end of its head (or at the start when it
// has none), naming the page's path in the site, the server and the latest change.
std::string WithLiveScript(std::string html, std::string_view page, const std::string& serverId,
                           std::uint64_t latestChange);
