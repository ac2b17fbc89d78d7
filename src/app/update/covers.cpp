// Fetching covers as views want them, and clearing their cache. Covers outlast a sign-out.

#include "app/cover_store.hpp"
#include "app/update/requests.hpp"
#include "base/log.hpp"
#include "i18n/translate.hpp"

namespace app {
namespace {

// The covers in memory stay, so that those on the screen keep showing.
Task reset_covers(CoverCache& covers) {
  covers.failed.clear();
  return answer_with<msg::CoverCacheCleared>(clear_cover_cache(covers.store));
}

}  // namespace

Task handle(App& app, const msg::CoverWanted& wanted) {
  const auto* session = signed_in(app);
  if (!session || !want_cover(app.covers, wanted.url)) return {};
  return answer_with<msg::CoverLoaded>(fetch_cover(app.covers.store, session->client, wanted.url),
                                       wanted.url);
}

Task handle(App& app, const msg::CoverLoaded& loaded) {
  cover_loaded(app.covers, loaded.url, loaded.bytes);
  return {};
}

Task handle(App& app, const msg::CoversTick&) {
  if (std::exchange(app.covers.arrived, false)) ++app.covers.arrived_count;
  return {};
}

Task handle(App& app, const msg::ClearCoverCache&) {
  return reset_covers(app.covers);
}

Task handle(App& app, const msg::CoverCacheCleared& cleared) {
  if (!cleared.result) base::log("clear covers: {}", cleared.result.error());
  show_toast(app,
             i18n::tr(cleared.result ? "Cover cache cleared" : "Couldn't clear the cover cache."));
  return {};
}

}  // namespace app
