#include "desktop/crawl/Crawl.h"

#include "desktop/crawl/Crawler.h"

namespace desktop {

bool playCrawl(const Options& options) {
    crawl::Crawler crawler(options);
    // Each opening in a program of its own, since a game leaves traces in the process that the guide notices.
    for (const crawl::Opening& opening : crawl::openings) {
        if (options.crawlAs.empty() || options.crawlAs == opening.name) crawler.crawl(opening);
    }
    if (options.crawlShare == 0 && options.crawlAs != "new") crawler.push();
    crawler.record().write(options.crawl);
    return true;
}

}  // namespace desktop
