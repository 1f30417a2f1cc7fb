#include "platform/audio/OggPages.h"

#include <algorithm>
#include <map>

#include <ogg/ogg.h>

namespace peach::ogg {
namespace {

/// The library's scanner of pages, holding a copy of the whole file.
class Pages {
public:
    explicit Pages(std::string_view file) {
        ogg_sync_init(&sync);
        const auto size = static_cast<long>(file.size());
        std::ranges::copy(file, ogg_sync_buffer(&sync, size));
        ogg_sync_wrote(&sync, size);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync); }

    /// The length of the page that it finds next; less than 0 for bytes that are no page, which it skips, and 0 when
    /// what is left is no whole page.
    long next(ogg_page& page) { return ogg_sync_pageseek(&sync, &page); }

private:
    ogg_sync_state sync{};
};

}  // namespace

std::optional<std::string> findFault(std::string_view file) {
    if (file.empty()) return "it holds no Ogg page";

    Pages pages(file);
    std::map<int, long> openStreams;  ///< the number of the page that each one expects next, by its serial number
    std::size_t at = 0;
    ogg_page page{};
    for (long length = 0; (length = pages.next(page)) != 0; at += static_cast<std::size_t>(length)) {
        const std::string where = " at byte " + std::to_string(at);
        if (length < 0) return at == 0 ? "it starts with no Ogg page" : "it is garbled" + where;

        const int stream = ogg_page_serialno(&page);
        const auto expected = openStreams.find(stream);
        if (expected == openStreams.end() && !ogg_page_bos(&page)) {
            return "the page" + where + " belongs to no stream that has begun, or to one that has ended";
        }
        if (expected != openStreams.end() && ogg_page_pageno(&page) != expected->second) {
            return "pages are missing before byte " + std::to_string(at);
        }
        if (ogg_page_eos(&page)) {
            openStreams.erase(stream);
        } else {
            openStreams[stream] = ogg_page_pageno(&page) + 1;
        }
    }
    if (at < file.size()) return "it ends within the page at byte " + std::to_string(at);
    if (!openStreams.empty()) return "it ends before the last page of its stream";
    return {};
}

}  // namespace peach::ogg
